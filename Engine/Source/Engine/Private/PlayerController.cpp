/*
 * Receives key and axis input for one player, tells the engine observers about it and passes it to
 * the player's UPlayerInput, which maps it to actions and axes. InitInputSystem has to run first:
 * until it has created PlayerInput, input is refused with false. The controller owns the stack of
 * input components, and PlayerInput reads it through a pointer.
 */
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerInput.h"
#include "Components/InputComponent.h"
#include "EngineObservers.h"

IMPLEMENT_STATIC_CLASS_BODY(APlayerController)
BEGIN_CLASS_TABLE(APlayerController, Z_Construct_UClass_AActor, Z_Construct_UPackage_Engine)
	.ClassFlags(CLASS_Native | CLASS_NotPlaceable | CLASS_Config | CLASS_HasInstancedReference)
END_CLASS_TABLE()

APlayerController::APlayerController(const FObjectInitializer& ObjectInitializer)
	: AActor(ObjectInitializer)
	, PlayerInput(nullptr)
	, PlayerIndex(INDEX_NONE)
{
	// Controllers run every frame, as the engine's do.
	PrimaryActorTick.bCanEverTick = true;
}

// Can be called again: each object is created only while it is missing.
void APlayerController::InitInputSystem()
{
	if (PlayerInput == nullptr)
	{
		PlayerInput = NewObject<UPlayerInput>(this, UPlayerInput::StaticClass(), NAME_None);
		if (PlayerInput != nullptr)
		{
			// Passes the address of the stack, so later pushes and pops show up in PlayerInput at
			// once.
			PlayerInput->SetInputStack(&CurrentInputStack);
		}
	}
	if (InputComponent == nullptr)
	{
		// The controller's own bindings sit at the bottom of its input stack.
		InputComponent = NewObject<UInputComponent>(this, UInputComponent::StaticClass(), NAME_None);
		if (InputComponent != nullptr)
		{
			InputComponent->RegisterComponent();
			PushInputComponent(InputComponent);
		}
	}
}

bool APlayerController::InputKey(FKey Key, EInputEvent EventType, float AmountDepressed, bool bGamepad)
{
	// Observers hear raw input from the first player only, before any binding runs and even if no
	// mapping matches.
	if (PlayerIndex == 0 && FEngineObservers::HasObservers())
	{
		FEngineObservers::NotifyKeyInput(Key, EventType);
	}
	return PlayerInput != nullptr && PlayerInput->InputKey(Key, EventType, AmountDepressed, bGamepad);
}

bool APlayerController::InputAxis(FKey Key, float Delta, float DeltaTime, int32 NumSamples, bool bGamepad)
{
	if (PlayerIndex == 0 && FEngineObservers::HasObservers())
	{
		FEngineObservers::NotifyAnalogInput(Key, Delta);
	}
	return PlayerInput != nullptr && PlayerInput->InputAxis(Key, Delta, DeltaTime, NumSamples, bGamepad);
}

void APlayerController::PushInputComponent(UInputComponent* Input)
{
	if (Input == nullptr)
	{
		return;
	}
	// Pushing again moves the component to the top.
	CurrentInputStack.Remove(Input);
	// The end of the array is the top. With own bindings and then a menu on the stack, pushing the
	// own bindings again puts them above the menu, so they hear input first.
	CurrentInputStack.Add(Input);
}

bool APlayerController::PopInputComponent(UInputComponent* Input)
{
	// True only if the component was on the stack.
	return Input != nullptr && CurrentInputStack.Remove(Input) > 0;
}

bool APlayerController::IsInputKeyDown(FKey Key) const
{
	return PlayerInput != nullptr && PlayerInput->IsPressed(Key);
}

void APlayerController::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	APlayerController* This = static_cast<APlayerController*>(InThis);
	Collector.AddReferencedObject(This->PlayerInput, This);
	// Iterates by reference, so the collector is given the stack's own slot, not a copy of the
	// pointer.
	for (UInputComponent*& Input : This->CurrentInputStack)
	{
		Collector.AddReferencedObject(Input, This);
	}
	AActor::AddReferencedObjects(InThis, Collector);
}
