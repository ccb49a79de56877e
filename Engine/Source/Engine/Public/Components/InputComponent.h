// UInputComponent: bindings of native or script callbacks to named actions and axes.
#pragma once

#include "Components/ActorComponent.h"

DECLARE_DELEGATE(FInputActionHandlerSignature);
DECLARE_DELEGATE_OneParam(FInputAxisHandlerSignature, float);

struct FInputActionBinding
{
	FName ActionName;
	EInputEvent KeyEvent = IE_Pressed;
	FInputActionHandlerSignature ActionDelegate;
};

struct FInputAxisBinding
{
	FName AxisName;
	FInputAxisHandlerSignature AxisDelegate;
	/** The last value the axis received. */
	float AxisValue = 0.f;
};

/** The class construction function: builds the reflection of UInputComponent once. */
UClass* Z_Construct_UClass_UInputComponent();

class UInputComponent : public UActorComponent
{
	DECLARE_CLASS(UInputComponent, UActorComponent, CLASS_Intrinsic, CASTCLASS_None, Engine, ENGINE_API)
public:
	UInputComponent(const FObjectInitializer& ObjectInitializer);

	TArray<FInputActionBinding> ActionBindings;
	TArray<FInputAxisBinding> AxisBindings;

	FInputActionBinding& BindAction(const FName ActionName, const EInputEvent KeyEvent, const FInputActionHandlerSignature& Handler);
	template<class UserClass>
	FInputActionBinding& BindAction(const FName ActionName, const EInputEvent KeyEvent, UserClass* Object, void (UserClass::*Func)())
	{
		return BindAction(ActionName, KeyEvent, FInputActionHandlerSignature::CreateRaw(Object, Func));
	}
	FInputAxisBinding& BindAxis(const FName AxisName, const FInputAxisHandlerSignature& Handler);
	template<class UserClass>
	FInputAxisBinding& BindAxis(const FName AxisName, UserClass* Object, void (UserClass::*Func)(float))
	{
		return BindAxis(AxisName, FInputAxisHandlerSignature::CreateRaw(Object, Func));
	}

	bool HasBindings() const { return ActionBindings.Num() > 0 || AxisBindings.Num() > 0; }
	/** Runs the bindings of ActionName for KeyEvent; returns how many ran. */
	int32 FireAction(FName ActionName, EInputEvent KeyEvent);
	/** Runs the bindings of AxisName with Value; returns how many ran. */
	int32 FireAxis(FName AxisName, float Value);

private:
	void ApplyPendingBindings();

	TArray<FInputActionBinding> PendingActionBindings;
	TArray<FInputAxisBinding> PendingAxisBindings;
	int32 FiringDepth = 0;
};
