/*
 * Turns raw key and axis input into named actions and axes. Each input first updates the key's
 * stored state, then goes through the mappings; a matching one tells the observers and fires the
 * name on the input components, from the top of the stack down. No component consumes the input,
 * so lower ones hear it too.
 */
#include "GameFramework/PlayerInput.h"
#include "Components/InputComponent.h"
#include "EngineObservers.h"

IMPLEMENT_STATIC_CLASS_BODY(UPlayerInput)
BEGIN_CLASS_TABLE(UPlayerInput, Z_Construct_UClass_UObject, Z_Construct_UPackage_Engine)
	.ClassFlags(CLASS_Native | CLASS_Transient)
END_CLASS_TABLE()

UPlayerInput::UPlayerInput(const FObjectInitializer& ObjectInitializer)
	: UObject(ObjectInitializer)
	, InputStack(nullptr)
{
}

void UPlayerInput::AddActionMapping(const FInputActionKeyMapping& KeyMapping)
{
	// Adding an equal mapping twice has no effect, so one key press does not fire the action
	// twice.
	ActionMappings.AddUnique(KeyMapping);
}

void UPlayerInput::AddAxisMapping(const FInputAxisKeyMapping& KeyMapping)
{
	AxisMappings.AddUnique(KeyMapping);
}

bool UPlayerInput::InputKey(FKey Key, EInputEvent Event, float AmountDepressed, bool /*bGamepad*/)
{
	// State is kept for unmapped keys too, so IsPressed and GetKeyValue work for them.
	FKeyState& State = KeyStateMap.FindOrAdd(Key);
	if (Event == IE_Pressed || Event == IE_Repeat)
	{
		State.bDown = true;
		State.Value = AmountDepressed;
	}
	else if (Event == IE_Released)
	{
		State.bDown = false;
		State.Value = 0.f;
	}

	bool bMatched = false;
	// By index: a binding may change the mappings while it runs.
	for (int32 MappingIndex = 0; MappingIndex < ActionMappings.Num(); ++MappingIndex)
	{
		if (ActionMappings[MappingIndex].Key != Key)
		{
			continue;
		}
		bMatched = true;
		// Copied, because a handler may change the mappings and move or free the element.
		const FName ActionName = ActionMappings[MappingIndex].ActionName;
		FEngineObservers::NotifyActionTriggered(ActionName, Event);
		if (InputStack != nullptr)
		{
			// The most recently pushed component hears it first.
			for (int32 StackIndex = InputStack->Num() - 1; StackIndex >= 0; --StackIndex)
			{
				// A handler may pop components. If the one at index 2 of three pops two, index 1
				// no longer exists and is skipped, and index 0 still runs.
				if (StackIndex < InputStack->Num() && (*InputStack)[StackIndex] != nullptr)
				{
					(*InputStack)[StackIndex]->FireAction(ActionName, Event);
				}
			}
		}
	}
	// Tells whether a mapping matched, not whether a handler ran.
	return bMatched;
}

bool UPlayerInput::InputAxis(FKey Key, float Delta, float /*DeltaTime*/, int32 /*NumSamples*/, bool /*bGamepad*/)
{
	FKeyState& State = KeyStateMap.FindOrAdd(Key);
	// Only the value changes: axis input alone does not make IsPressed true.
	State.Value = Delta;

	bool bMatched = false;
	for (int32 MappingIndex = 0; MappingIndex < AxisMappings.Num(); ++MappingIndex)
	{
		if (AxisMappings[MappingIndex].Key != Key)
		{
			continue;
		}
		bMatched = true;
		const FName AxisName = AxisMappings[MappingIndex].AxisName;
		// The scale applies to the event, not to the stored state: a Delta of 0.5 with Scale -1
		// fires -0.5, while GetKeyValue still gives 0.5.
		const float Value = Delta * AxisMappings[MappingIndex].Scale;
		FEngineObservers::NotifyAxisTriggered(AxisName, Value);
		if (InputStack != nullptr)
		{
			for (int32 StackIndex = InputStack->Num() - 1; StackIndex >= 0; --StackIndex)
			{
				if (StackIndex < InputStack->Num() && (*InputStack)[StackIndex] != nullptr)
				{
					(*InputStack)[StackIndex]->FireAxis(AxisName, Value);
				}
			}
		}
	}
	return bMatched;
}

bool UPlayerInput::IsPressed(FKey InKey) const
{
	// Find adds no entry; a key that never had input reads as up, with value 0.
	const FKeyState* State = KeyStateMap.Find(InKey);
	return State != nullptr && State->bDown;
}

float UPlayerInput::GetKeyValue(FKey InKey) const
{
	const FKeyState* State = KeyStateMap.Find(InKey);
	return State != nullptr ? State->Value : 0.f;
}
