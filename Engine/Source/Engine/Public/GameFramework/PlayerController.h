// APlayerController: a local player's controller, the place where the player's input arrives.
#pragma once

#include "GameFramework/Actor.h"
#include "InputCoreTypes.h"

class UPlayerInput;
class UInputComponent;

/** The class construction function: builds the reflection of APlayerController once. */
UClass* Z_Construct_UClass_APlayerController();

class APlayerController : public AActor
{
	DECLARE_CLASS(APlayerController, AActor, CLASS_Intrinsic, CASTCLASS_None, Engine, ENGINE_API)
	DECLARE_CONFIG_NAME(TEXT("Game"))
public:
	APlayerController(const FObjectInitializer& ObjectInitializer);

	/** Key state and the key mappings of this player. */
	UPlayerInput* PlayerInput;

	/** Creates PlayerInput and the controller's own input component; done when the world spawns it as a player. */
	virtual void InitInputSystem();
	/** A key press or release of this player: recorded and its action bindings fired at once. */
	virtual bool InputKey(FKey Key, EInputEvent EventType, float AmountDepressed, bool bGamepad);
	/** An analog value of this player: recorded and its axis bindings fired at once. */
	virtual bool InputAxis(FKey Key, float Delta, float DeltaTime, int32 NumSamples, bool bGamepad);

	void PushInputComponent(UInputComponent* Input);
	bool PopInputComponent(UInputComponent* Input);
	/** The input components that receive this player's bindings, bottom first. */
	const TArray<UInputComponent*>& GetInputStack() const { return CurrentInputStack; }
	bool IsInputKeyDown(FKey Key) const;
	/** The local player index this controller serves, or INDEX_NONE. */
	int32 GetPlayerIndex() const { return PlayerIndex; }

	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

private:
	friend class UWorld;
	TArray<UInputComponent*> CurrentInputStack;
	int32 PlayerIndex;
};
