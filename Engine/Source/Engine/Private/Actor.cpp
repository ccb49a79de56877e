/*
 * Runs an actor's life from spawning to destruction, together with the components it owns.
 * FinishSpawning registers the tick function and the components, initialises them, and begins play
 * if the world already has. After that TickActor and TickComponents do the work of a frame, and
 * Destroy hands over to the world or, without one, marks the objects for the collector. The native
 * BeginPlay and Tick forward to script events, which run when a subclass supplies a handler.
 * OwnedComponents is shared by most of these steps and may grow while they walk it.
 */
#include "GameFramework/Actor.h"
#include "GameFramework/PlayerController.h"
#include "Components/ActorComponent.h"
#include "Components/InputComponent.h"
#include "Engine/World.h"

// Neither event has a thunk, so AActor declares them without a native body. The single float of
// ReceiveTick must agree with the parameter block built in AActor::ReceiveTick.
IMPLEMENT_STATIC_CLASS_BODY(AActor)
BEGIN_CLASS_TABLE(AActor, Z_Construct_UClass_UObject, Z_Construct_UPackage_Engine)
	.ClassFlags(CLASS_Native | CLASS_HasInstancedReference)
	.Function(TEXT("ReceiveBeginPlay"), FUNC_Event | FUNC_BlueprintEvent | FUNC_Public)
	.Function(TEXT("ReceiveTick"), FUNC_Event | FUNC_BlueprintEvent | FUNC_Public)
		.Param<float>(TEXT("DeltaSeconds"))
END_CLASS_TABLE()

DEFINE_LOG_CATEGORY_STATIC(LogActor, Log, All);

namespace
{
	const FName& NAME_ReceiveBeginPlay()
	{
		// Created on the first call and not during static initialisation, then reused without
		// another name lookup.
		static const FName Name(TEXT("ReceiveBeginPlay"));
		return Name;
	}

	const FName& NAME_ReceiveTick()
	{
		static const FName Name(TEXT("ReceiveTick"));
		return Name;
	}

	/**
	 * The handler of a script event of AActor on this object's class, or null when only AActor's own
	 * declaration (which has no body) is there.
	 */
	UFunction* FindEventHandler(const UObject* Object, FName EventName)
	{
		UFunction* Function = Object->FindFunction(EventName);
		// A function's outer is the class that declares it. On a plain actor the lookup ends at
		// AActor's own entry and gives null; on a subclass that overrides the event the outer is
		// that subclass, and the function is returned.
		return (Function != nullptr && Function->GetOuter() != AActor::StaticClass()) ? Function : nullptr;
	}
}

AActor::AActor(const FObjectInitializer& ObjectInitializer)
	: UObject(ObjectInitializer)
	, InputComponent(nullptr)
	, OwningWorld(nullptr)
	, bActorInitialized(false)
	, bActorHasBegunPlay(false)
	, bActorIsBeingDestroyed(false)
	, bActorSpawnDeferred(false)
	, bTickingComponents(false)
	, bComponentsNeedCompaction(false)
{
	PrimaryActorTick.Target = this;
}

UWorld* AActor::GetWorld() const
{
	return OwningWorld;
}

void AActor::BeginPlay()
{
	// The script event is raised from here, so a native override that does not call this version
	// also silences the script handler.
	ReceiveBeginPlay();
}

void AActor::Tick(float DeltaSeconds)
{
	ReceiveTick(DeltaSeconds);
}

void AActor::TickActor(float DeltaTime, ELevelTick /*TickType*/, FActorTickFunction& /*ThisTickFunction*/)
{
	// Components are not ticked from here; TickComponents is a separate call.
	Tick(DeltaTime);
}

void AActor::EndPlay(const EEndPlayReason::Type /*EndPlayReason*/)
{
	bActorHasBegunPlay = false;
}

void AActor::PostInitializeComponents()
{
	bActorInitialized = true;
}

void AActor::EnableInput(APlayerController* PlayerController)
{
	if (PlayerController == nullptr)
	{
		return;
	}
	if (InputComponent == nullptr)
	{
		InputComponent = NewObject<UInputComponent>(this, UInputComponent::StaticClass(), NAME_None);
		if (InputComponent == nullptr)
		{
			return;
		}
		// On an actor without a world or still being spawned, this records ownership and nothing
		// more. RegisterAllComponents picks the component up later.
		InputComponent->RegisterComponent();
	}
	PlayerController->PushInputComponent(InputComponent);
}

void AActor::DisableInput(APlayerController* PlayerController)
{
	if (PlayerController != nullptr && InputComponent != nullptr)
	{
		// The component is popped but kept, so a later EnableInput pushes the same one again.
		PlayerController->PopInputComponent(InputComponent);
	}
}

bool AActor::Destroy()
{
	if (bActorIsBeingDestroyed)
	{
		// Repeated calls report success without doing the work twice.
		return true;
	}
	if (OwningWorld == nullptr)
	{
		// Never spawned: nothing plays, so only the collector has to take it.
		bActorIsBeingDestroyed = true;
		for (UActorComponent* Component : OwnedComponents)
		{
			if (Component != nullptr)
			{
				Component->MarkPendingKill();
			}
		}
		MarkPendingKill();
		return true;
	}
	return OwningWorld->DestroyActor(this);
}

void AActor::FinishSpawning()
{
	// Nothing happens unless bActorSpawnDeferred was set beforehand, since the constructor leaves
	// it false.
	if (!bActorSpawnDeferred || bActorIsBeingDestroyed)
	{
		return;
	}
	// Cleared before the steps below, so a second call stops at the guard and a component added
	// from OnRegister can register at once.
	bActorSpawnDeferred = false;
	// A script class that handles ReceiveTick asks for ticks, as the engine's script actors do.
	if (!PrimaryActorTick.bCanEverTick && FindEventHandler(this, NAME_ReceiveTick()) != nullptr)
	{
		PrimaryActorTick.bCanEverTick = true;
	}
	PrimaryActorTick.RegisterTickFunction();
	// bActorInitialized is normally still false here, so registering does not initialise a
	// component on the spot. Initialisation waits until the whole list has been registered, and
	// InitializeComponents skips whatever is not.
	RegisterAllComponents();
	InitializeComponents();
	PostInitializeComponents();
	// Repeated here because an override of PostInitializeComponents may not call the base version
	// that sets it.
	bActorInitialized = true;
	// The destroyed flag is tested again because the overridable steps above may have destroyed
	// the actor.
	if (OwningWorld != nullptr && OwningWorld->HasBegunPlay() && !bActorIsBeingDestroyed)
	{
		DispatchBeginPlay();
	}
}

UActorComponent* AActor::CreateComponentObject(UClass* ComponentClass, FName ComponentName)
{
	if (ComponentClass == nullptr || !ComponentClass->IsChildOf(UActorComponent::StaticClass()))
	{
		UE_LOG(LogActor, Warning, TEXT("%s: %s is not a component class"), *GetName(),
			ComponentClass != nullptr ? *ComponentClass->GetName() : TEXT("None"));
		return nullptr;
	}
	// Looks for an object of whatever class inside this actor, not just a component. NAME_None
	// skips the test and leaves the naming to NewObject.
	if (!ComponentName.IsNone() && StaticFindObjectFast(nullptr, this, ComponentName) != nullptr)
	{
		UE_LOG(LogActor, Warning, TEXT("%s already has a component named %s"), *GetName(), *ComponentName.ToString());
		return nullptr;
	}
	UActorComponent* Component = Cast<UActorComponent>(NewObject<UObject>(this, ComponentClass, ComponentName));
	if (Component != nullptr)
	{
		AddOwnedComponent(Component);
	}
	return Component;
}

UActorComponent* AActor::AddComponent(UClass* ComponentClass, FName ComponentName)
{
	UActorComponent* Component = CreateComponentObject(ComponentClass, ComponentName);
	if (Component != nullptr && Component->bAutoRegister)
	{
		Component->RegisterComponent();
	}
	return Component;
}

void AActor::AddOwnedComponent(UActorComponent* Component)
{
	if (Component != nullptr)
	{
		// A component may arrive here from its constructor, from CreateComponentObject and again
		// from RegisterComponent. A duplicate entry would make it tick twice per frame.
		OwnedComponents.AddUnique(Component);
	}
}

void AActor::RegisterAllComponents()
{
	// By index: OnRegister may add components, which register themselves.
	for (int32 Index = 0; Index < OwnedComponents.Num(); ++Index)
	{
		UActorComponent* Component = OwnedComponents[Index];
		if (Component != nullptr && Component->bAutoRegister && !Component->IsRegistered() && !Component->IsPendingKill())
		{
			Component->RegisterComponentWithWorld(OwningWorld);
		}
	}
}

void AActor::UnregisterAllComponents()
{
	for (int32 Index = 0; Index < OwnedComponents.Num(); ++Index)
	{
		UActorComponent* Component = OwnedComponents[Index];
		if (Component != nullptr && Component->IsRegistered())
		{
			// The component stays in the list and keeps its initialised flag, so registering it
			// again does not initialise it a second time.
			Component->UnregisterComponent();
		}
	}
}

void AActor::InitializeComponents()
{
	for (int32 Index = 0; Index < OwnedComponents.Num(); ++Index)
	{
		UActorComponent* Component = OwnedComponents[Index];
		if (Component != nullptr && Component->IsRegistered() && Component->bWantsInitializeComponent
			&& !Component->HasBeenInitialized())
		{
			Component->InitializeComponent();
			// Set here as well, since an override of InitializeComponent may skip the base
			// version.
			Component->bHasBeenInitialized = true;
		}
	}
}

void AActor::DispatchBeginPlay()
{
	// Set before BeginPlay so that code called from it already sees the actor as playing.
	bActorHasBegunPlay = true;
	BeginPlay();
}

void AActor::TickComponents(float DeltaSeconds, ELevelTick TickType)
{
	bTickingComponents = true;
	// Components added during the frame tick from the next frame on.
	const int32 NumComponents = OwnedComponents.Num();
	// The bound is fixed: with three components at the start and a fourth added by the second,
	// indices 0 to 2 run. Entries must therefore not be removed during the loop; a slot set to
	// null is skipped and taken out afterwards.
	for (int32 Index = 0; Index < NumComponents; ++Index)
	{
		UActorComponent* Component = OwnedComponents[Index];
		if (Component != nullptr && Component->IsRegistered() && !Component->IsPendingKill()
			&& Component->PrimaryComponentTick.bCanEverTick && Component->IsComponentTickEnabled())
		{
			Component->TickComponent(DeltaSeconds, TickType, &Component->PrimaryComponentTick);
		}
	}
	bTickingComponents = false;
	if (bComponentsNeedCompaction)
	{
		// Going backwards, RemoveAt shifts only entries already checked. In A, null, null, B a
		// forward walk would step over the second null.
		for (int32 Index = OwnedComponents.Num() - 1; Index >= 0; --Index)
		{
			if (OwnedComponents[Index] == nullptr)
			{
				OwnedComponents.RemoveAt(Index);
			}
		}
		bComponentsNeedCompaction = false;
	}
}

void AActor::ReceiveBeginPlay()
{
	if (UFunction* Function = FindEventHandler(this, NAME_ReceiveBeginPlay()))
	{
		ProcessEvent(Function, nullptr);
	}
}

void AActor::ReceiveTick(float DeltaSeconds)
{
	if (UFunction* Function = FindEventHandler(this, NAME_ReceiveTick()))
	{
		struct FReceiveTickParms
		{
			float DeltaSeconds;
		};
		// ProcessEvent receives this as raw memory, so its layout must match the event's declared
		// parameters.
		FReceiveTickParms Parms{ DeltaSeconds };
		ProcessEvent(Function, &Parms);
	}
}

void AActor::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	AActor* This = static_cast<AActor*>(InThis);
	// The class table lists no properties, so components are reported by hand. Taking each by
	// reference passes the array slot itself and not a copy of the pointer.
	for (UActorComponent*& Component : This->OwnedComponents)
	{
		Collector.AddReferencedObject(Component, This);
	}
	Collector.AddReferencedObject(This->InputComponent, This);
	UObject::AddReferencedObjects(InThis, Collector);
}
