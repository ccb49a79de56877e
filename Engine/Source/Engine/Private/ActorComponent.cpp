#include "Components/ActorComponent.h"
#include "GameFramework/Actor.h"
#include "Engine/World.h"

IMPLEMENT_STATIC_CLASS_BODY(UActorComponent)
BEGIN_CLASS_TABLE(UActorComponent, Z_Construct_UClass_UObject, Z_Construct_UPackage_Engine)
	.ClassFlags(CLASS_Native | CLASS_DefaultToInstanced)
END_CLASS_TABLE()

DEFINE_LOG_CATEGORY_STATIC(LogActorComponent, Log, All);

UActorComponent::UActorComponent(const FObjectInitializer& ObjectInitializer)
	: UObject(ObjectInitializer)
	, bAutoActivate(false)
	, bWantsInitializeComponent(false)
	, bAutoRegister(true)
	, bRegistered(false)
	, bIsActive(false)
	, bHasBeenInitialized(false)
	, RegisteredWorld(nullptr)
{
	PrimaryComponentTick.Target = this;
	// A component made inside an actor belongs to it from the start, whoever made it.
	if (AActor* Owner = GetOwner())
	{
		Owner->AddOwnedComponent(this);
	}
}

AActor* UActorComponent::GetOwner() const
{
	for (UObject* Outer = GetOuter(); Outer != nullptr; Outer = Outer->GetOuter())
	{
		if (AActor* Actor = Cast<AActor>(Outer))
		{
			return Actor;
		}
	}
	return nullptr;
}

UWorld* UActorComponent::GetWorld() const
{
	if (RegisteredWorld != nullptr)
	{
		return RegisteredWorld;
	}
	AActor* Owner = GetOwner();
	return Owner != nullptr ? Owner->GetWorld() : nullptr;
}

void UActorComponent::OnRegister()
{
	if (bAutoActivate)
	{
		Activate(true);
	}
}

void UActorComponent::OnUnregister()
{
}

void UActorComponent::InitializeComponent()
{
	bHasBeenInitialized = true;
}

void UActorComponent::Activate(bool bReset)
{
	if (bReset || !bIsActive)
	{
		bIsActive = true;
		SetComponentTickEnabled(true);
	}
}

void UActorComponent::Deactivate()
{
	if (bIsActive)
	{
		bIsActive = false;
		SetComponentTickEnabled(false);
	}
}

void UActorComponent::TickComponent(float /*DeltaTime*/, ELevelTick /*TickType*/, FActorComponentTickFunction* /*ThisTickFunction*/)
{
}

void UActorComponent::BeginDestroy()
{
	// Normally unregistered when its actor or itself was destroyed. The owner may already be gone
	// in the same collection, so only the component's own state is touched here.
	bRegistered = false;
	RegisteredWorld = nullptr;
	PrimaryComponentTick.UnRegisterTickFunction();
	Super::BeginDestroy();
}

void UActorComponent::RegisterComponent()
{
	if (bRegistered)
	{
		return;
	}
	AActor* Owner = GetOwner();
	if (Owner == nullptr)
	{
		UE_LOG(LogActorComponent, Warning, TEXT("RegisterComponent: %s has no owning actor"), *GetName());
		return;
	}
	Owner->AddOwnedComponent(this);
	UWorld* World = Owner->GetWorld();
	if (World == nullptr || Owner->bActorSpawnDeferred || Owner->IsActorBeingDestroyed() || IsPendingKill())
	{
		// Registered with the owner's other components when the owner finishes spawning.
		return;
	}
	RegisterComponentWithWorld(World);
}

void UActorComponent::RegisterComponentWithWorld(UWorld* InWorld)
{
	if (bRegistered || InWorld == nullptr)
	{
		return;
	}
	RegisteredWorld = InWorld;
	bRegistered = true;
	PrimaryComponentTick.RegisterTickFunction();
	OnRegister();

	// An owner already past its components' initialisation initialises late arrivals at once.
	AActor* Owner = GetOwner();
	if (Owner != nullptr && Owner->IsActorInitialized() && bRegistered && bWantsInitializeComponent && !bHasBeenInitialized)
	{
		InitializeComponent();
		bHasBeenInitialized = true;
	}
}

void UActorComponent::UnregisterComponent()
{
	if (!bRegistered)
	{
		return;
	}
	OnUnregister();
	bRegistered = false;
	PrimaryComponentTick.UnRegisterTickFunction();
	RegisteredWorld = nullptr;
}

void UActorComponent::SetComponentTickEnabled(bool bEnabled)
{
	PrimaryComponentTick.SetTickFunctionEnable(bEnabled);
}

bool UActorComponent::IsComponentTickEnabled() const
{
	return PrimaryComponentTick.IsTickFunctionEnabled();
}
