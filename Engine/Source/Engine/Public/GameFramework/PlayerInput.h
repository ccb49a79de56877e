// UPlayerInput: a player's key state and the mappings from keys to named actions and axes.
#pragma once

#include "EngineBaseTypes.h"
#include "InputCoreTypes.h"

class UInputComponent;

/** A key that triggers a named action on press and release. */
struct FInputActionKeyMapping
{
	FName ActionName;
	FKey Key;
	uint32 bShift : 1;
	uint32 bCtrl : 1;
	uint32 bAlt : 1;
	uint32 bCmd : 1;

	FInputActionKeyMapping(const FName InActionName = NAME_None, const FKey InKey = EKeys::Invalid,
		const bool bInShift = false, const bool bInCtrl = false, const bool bInAlt = false, const bool bInCmd = false)
		: ActionName(InActionName), Key(InKey), bShift(bInShift), bCtrl(bInCtrl), bAlt(bInAlt), bCmd(bInCmd)
	{
	}
	bool operator==(const FInputActionKeyMapping& Other) const
	{
		return ActionName == Other.ActionName && Key == Other.Key && bShift == Other.bShift && bCtrl == Other.bCtrl
			&& bAlt == Other.bAlt && bCmd == Other.bCmd;
	}
};

/** A key that feeds a named axis with its value times Scale. */
struct FInputAxisKeyMapping
{
	FName AxisName;
	FKey Key;
	float Scale;

	FInputAxisKeyMapping(const FName InAxisName = NAME_None, const FKey InKey = EKeys::Invalid, const float InScale = 1.f)
		: AxisName(InAxisName), Key(InKey), Scale(InScale)
	{
	}
	bool operator==(const FInputAxisKeyMapping& Other) const
	{
		return AxisName == Other.AxisName && Key == Other.Key && Scale == Other.Scale;
	}
};

/** The class construction function: builds the reflection of UPlayerInput once. */
UClass* Z_Construct_UClass_UPlayerInput();

class UPlayerInput : public UObject
{
	DECLARE_CLASS(UPlayerInput, UObject, CLASS_Intrinsic, CASTCLASS_None, Engine, ENGINE_API)
public:
	UPlayerInput(const FObjectInitializer& ObjectInitializer);

	TArray<FInputActionKeyMapping> ActionMappings;
	TArray<FInputAxisKeyMapping> AxisMappings;

	void AddActionMapping(const FInputActionKeyMapping& KeyMapping);
	void AddAxisMapping(const FInputAxisKeyMapping& KeyMapping);

	/**
	 * A key event: records the key state, then fires, on every component of the input stack
	 * (top first), the bindings of the actions mapped to the key. Returns true when a mapping matched.
	 */
	bool InputKey(FKey Key, EInputEvent Event, float AmountDepressed, bool bGamepad);
	/** An analog value: records it, then fires the bindings of the axes mapped to the key with value * scale. */
	bool InputAxis(FKey Key, float Delta, float DeltaTime, int32 NumSamples, bool bGamepad);

	bool IsPressed(FKey InKey) const;
	/** The last analog value (or 1/0 for a button) seen on the key. */
	float GetKeyValue(FKey InKey) const;

	/** The input stack the bindings are searched in; set by the player controller. */
	void SetInputStack(const TArray<UInputComponent*>* InInputStack) { InputStack = InInputStack; }

private:
	struct FKeyState
	{
		float Value = 0.f;
		bool bDown = false;
	};
	TMap<FKey, FKeyState> KeyStateMap;
	const TArray<UInputComponent*>* InputStack;
};
