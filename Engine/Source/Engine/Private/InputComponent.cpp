/*
 * Holds a component's action and axis bindings and runs the handlers that match a fired name, in
 * the order they were bound. FiringDepth tells whether handlers are running: while it is above
 * zero, new bindings collect in the pending arrays, and the outermost Fire call moves them over
 * when it ends. A binding made inside a handler therefore first runs on a later event.
 */
#include "Components/InputComponent.h"

IMPLEMENT_STATIC_CLASS_BODY(UInputComponent)
BEGIN_CLASS_TABLE(UInputComponent, Z_Construct_UClass_UActorComponent, Z_Construct_UPackage_Engine)
	.ClassFlags(CLASS_Native | CLASS_DefaultToInstanced | CLASS_Transient)
END_CLASS_TABLE()

UInputComponent::UInputComponent(const FObjectInitializer& ObjectInitializer)
	: UActorComponent(ObjectInitializer)
{
}

FInputActionBinding& UInputComponent::BindAction(const FName ActionName, const EInputEvent KeyEvent, const FInputActionHandlerSignature& Handler)
{
	// While bindings run, new ones wait aside: a running handler must stay where it is.
	TArray<FInputActionBinding>& Target = FiringDepth > 0 ? PendingActionBindings : ActionBindings;
	// The returned reference points into the array, so use it before anything else is bound or the
	// pending bindings are moved.
	FInputActionBinding& Binding = Target[Target.AddDefaulted()];
	Binding.ActionName = ActionName;
	Binding.KeyEvent = KeyEvent;
	Binding.ActionDelegate = Handler;
	return Binding;
}

FInputAxisBinding& UInputComponent::BindAxis(const FName AxisName, const FInputAxisHandlerSignature& Handler)
{
	TArray<FInputAxisBinding>& Target = FiringDepth > 0 ? PendingAxisBindings : AxisBindings;
	FInputAxisBinding& Binding = Target[Target.AddDefaulted()];
	Binding.AxisName = AxisName;
	Binding.AxisDelegate = Handler;
	return Binding;
}

int32 UInputComponent::FireAction(FName ActionName, EInputEvent KeyEvent)
{
	int32 Fired = 0;
	// A count, not a flag, because a handler may fire again: the nested call goes from 2 back to 1
	// and leaves the pending bindings for the outer one.
	++FiringDepth;
	for (int32 Index = 0; Index < ActionBindings.Num(); ++Index)
	{
		FInputActionBinding& Binding = ActionBindings[Index];
		if (Binding.ActionName == ActionName && Binding.KeyEvent == KeyEvent)
		{
			++Fired;
			Binding.ActionDelegate.ExecuteIfBound();
		}
	}
	--FiringDepth;
	ApplyPendingBindings();
	return Fired;
}

int32 UInputComponent::FireAxis(FName AxisName, float Value)
{
	int32 Fired = 0;
	++FiringDepth;
	for (int32 Index = 0; Index < AxisBindings.Num(); ++Index)
	{
		FInputAxisBinding& Binding = AxisBindings[Index];
		if (Binding.AxisName == AxisName)
		{
			++Fired;
			// Stored before the handler runs, so a handler that reads the binding sees the new
			// value.
			Binding.AxisValue = Value;
			Binding.AxisDelegate.ExecuteIfBound(Value);
		}
	}
	--FiringDepth;
	ApplyPendingBindings();
	return Fired;
}

void UInputComponent::ApplyPendingBindings()
{
	if (FiringDepth > 0)
	{
		return;
	}
	for (FInputActionBinding& Binding : PendingActionBindings)
	{
		ActionBindings.Add(Binding);
	}
	PendingActionBindings.Reset();
	for (FInputAxisBinding& Binding : PendingAxisBindings)
	{
		AxisBindings.Add(Binding);
	}
	PendingAxisBindings.Reset();
}
