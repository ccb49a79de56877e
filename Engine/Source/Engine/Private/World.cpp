/*
 * Runs the life of a world and its actors: spawning, begin play, ticks, end play and destruction.
 * SpawnActor appends to Actors, and BeginPlay, Tick and EndPlay walk that array by index while the
 * code they call may spawn or destroy more. ActorWalkDepth therefore guards the array: during a
 * walk DestroyActor leaves null slots, and the outermost EndActorWalk removes them. Player
 * controllers sit in a second array as well, where the position is the player index.
 */
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/PlayerController.h"
#include "Components/ActorComponent.h"

IMPLEMENT_STATIC_CLASS_BODY(UWorld)
BEGIN_CLASS_TABLE(UWorld, Z_Construct_UClass_UObject, Z_Construct_UPackage_Engine)
	.ClassFlags(CLASS_Native)
END_CLASS_TABLE()

DEFINE_LOG_CATEGORY_STATIC(LogSpawn, Warning, All);

UWorld* GWorld = nullptr;

UWorld::UWorld(const FObjectInitializer& ObjectInitializer)
	: UObject(ObjectInitializer)
	, TimeSeconds(0.f)
	, DeltaTimeSeconds(0.f)
	, FrameCount(0)
	, bBegunPlay(false)
	, bInTick(false)
	, bEndingPlay(false)
	, bNeedsCompaction(false)
	, ActorWalkDepth(0)
{
}

UWorld* UWorld::CreateWorld(FName WorldName)
{
	UWorld* World = NewObject<UWorld>(GetTransientPackage(), UWorld::StaticClass(), WorldName);
	if (World == nullptr)
	{
		return nullptr;
	}
	// The world holds every actor for the collector; it lives until DestroyWorld.
	World->AddToRoot();
	// Only an empty GWorld is filled, so a world created while another is current does not replace
	// it.
	if (GWorld == nullptr)
	{
		GWorld = World;
	}
	return World;
}

void UWorld::DestroyWorld()
{
	// Ending play first gives the actors RemovedFromWorld as their reason; DestroyActor on its own
	// would pass Destroyed.
	if (bBegunPlay)
	{
		EndPlay(EEndPlayReason::RemovedFromWorld);
	}
	// Player controllers last: actors may drop their input from them as they go. DestroyActor
	// takes each actor out of the list, so the walk goes over a copy.
	const TArray<AActor*> Doomed = Actors;
	for (AActor* Actor : Doomed)
	{
		if (Actor != nullptr && !Actor->IsA(APlayerController::StaticClass()))
		{
			DestroyActor(Actor);
		}
	}
	for (AActor* Actor : Doomed)
	{
		// The actors from the first pass come round again here, but DestroyActor returns false for
		// them because bActorIsBeingDestroyed is set, which leaves the controllers.
		DestroyActor(Actor);
	}
	CompactActors();
	PlayerControllers.Empty();
	RemoveFromRoot();
	MarkPendingKill();
	if (GWorld == this)
	{
		GWorld = nullptr;
	}
}

AActor* UWorld::SpawnActor(UClass* Class, const FActorSpawnParameters& SpawnParameters)
{
	if (Class == nullptr)
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because no class was specified"));
		return nullptr;
	}
	if (!Class->IsChildOf(AActor::StaticClass()))
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because %s is not an actor class"), *Class->GetName());
		return nullptr;
	}
	if (Class->HasAnyClassFlags(CLASS_Abstract))
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because class %s is abstract"), *Class->GetName());
		return nullptr;
	}
	// Refusing spawns while play ends keeps the EndPlay walk finite, as that loop reads the array
	// size afresh on each pass.
	if (IsPendingKill() || bEndingPlay)
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because the world %s is going away"), *GetName());
		return nullptr;
	}
	// The name only has to be unused within this world; an empty one skips the lookup.
	if (!SpawnParameters.Name.IsNone() && StaticFindObjectFast(nullptr, this, SpawnParameters.Name) != nullptr)
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because an object named %s already exists in %s"),
			*SpawnParameters.Name.ToString(), *GetName());
		return nullptr;
	}

	AActor* Actor = Cast<AActor>(NewObject<UObject>(this, Class, SpawnParameters.Name));
	if (Actor == nullptr)
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because %s could not be created"), *Class->GetName());
		return nullptr;
	}
	// The owner and the list entry are set before FinishSpawning, so code it runs can already find
	// the actor in its world and destroy it. The pointer is still returned in that case, so
	// callers may receive an actor that is pending kill.
	Actor->OwningWorld = this;
	Actor->bActorSpawnDeferred = true;
	Actors.Add(Actor);
	if (!SpawnParameters.bDeferConstruction)
	{
		Actor->FinishSpawning();
	}
	return Actor;
}

bool UWorld::DestroyActor(AActor* Actor)
{
	if (Actor == nullptr || Actor->OwningWorld != this || Actor->bActorIsBeingDestroyed)
	{
		return false;
	}
	// Set before EndPlay, so a nested DestroyActor for the same actor returns false instead of
	// ending play twice.
	Actor->bActorIsBeingDestroyed = true;
	if (Actor->HasActorBegunPlay())
	{
		Actor->EndPlay(EEndPlayReason::Destroyed);
	}
	Actor->UnregisterAllComponents();

	// Nothing keeps feeding input to a destroyed actor.
	for (APlayerController* Controller : PlayerControllers)
	{
		if (Controller != nullptr && Controller != Actor && Actor->InputComponent != nullptr)
		{
			Controller->PopInputComponent(Actor->InputComponent);
		}
	}
	if (APlayerController* Controller = Cast<APlayerController>(Actor))
	{
		// The slot is cleared rather than removed. With players 0 and 1, destroying 0 leaves
		// [null, player 1]; GetPlayerController(1) still works and the next controller gets index
		// 2.
		const int32 Index = PlayerControllers.Find(Controller);
		if (Index != INDEX_NONE)
		{
			// Later players keep their index.
			PlayerControllers[Index] = nullptr;
		}
	}

	const int32 ActorIndex = Actors.Find(Actor);
	if (ActorIndex != INDEX_NONE)
	{
		if (ActorWalkDepth > 0)
		{
			// Begin play, the tick and end play walk the array by index; it is compacted after them.
			Actors[ActorIndex] = nullptr;
			bNeedsCompaction = true;
		}
		else
		{
			Actors.RemoveAt(ActorIndex);
		}
	}

	for (UActorComponent* Component : Actor->OwnedComponents)
	{
		if (Component != nullptr)
		{
			Component->MarkPendingKill();
		}
	}
	Actor->MarkPendingKill();
	return true;
}

APlayerController* UWorld::SpawnPlayerController(UClass* Class, FName Name)
{
	FActorSpawnParameters Parameters;
	Parameters.Name = Name;
	return SpawnPlayerController(Class, Parameters);
}

APlayerController* UWorld::SpawnPlayerController(UClass* Class, const FActorSpawnParameters& SpawnParameters)
{
	if (Class == nullptr)
	{
		Class = APlayerController::StaticClass();
	}
	if (!Class->IsChildOf(APlayerController::StaticClass()))
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnPlayerController failed because %s is not a player controller class"), *Class->GetName());
		return nullptr;
	}
	FActorSpawnParameters Parameters = SpawnParameters;
	// Construction is always deferred here so that index, list entry and input system exist before
	// FinishSpawning. The caller's own choice is read from SpawnParameters further down.
	Parameters.bDeferConstruction = true;
	APlayerController* Controller = Cast<APlayerController>(SpawnActor(Class, Parameters));
	if (Controller == nullptr)
	{
		return nullptr;
	}
	// A player before its begin play, so that actors and the controller itself find it there.
	Controller->PlayerIndex = PlayerControllers.Num();
	PlayerControllers.Add(Controller);
	Controller->InitInputSystem();
	if (!SpawnParameters.bDeferConstruction)
	{
		Controller->FinishSpawning();
	}
	return Controller;
}

APlayerController* UWorld::GetFirstPlayerController() const
{
	return GetPlayerController(0);
}

APlayerController* UWorld::GetPlayerController(int32 PlayerIndex) const
{
	if (!PlayerControllers.IsValidIndex(PlayerIndex))
	{
		return nullptr;
	}
	APlayerController* Controller = PlayerControllers[PlayerIndex];
	return (Controller != nullptr && !Controller->IsPendingKill()) ? Controller : nullptr;
}

void UWorld::BeginPlay()
{
	if (bBegunPlay)
	{
		return;
	}
	// Set before the walk, so a nested BeginPlay call returns at once.
	bBegunPlay = true;
	// Actors spawned by a begin play begin at once themselves, so only those here now are walked.
	BeginActorWalk();
	// The count stays valid throughout: spawns only append, and destroyed actors keep their slot
	// as null until the walk ends.
	const int32 NumActors = Actors.Num();
	for (int32 Index = 0; Index < NumActors; ++Index)
	{
		AActor* Actor = Actors[Index];
		if (Actor != nullptr && !Actor->IsPendingKill() && Actor->IsActorInitialized() && !Actor->HasActorBegunPlay())
		{
			Actor->DispatchBeginPlay();
		}
	}
	EndActorWalk();
}

void UWorld::Tick(ELevelTick TickType, float DeltaSeconds)
{
	// A nested tick would advance the time and the frame count twice in one frame.
	if (bInTick)
	{
		return;
	}
	bInTick = true;
	DeltaTimeSeconds = DeltaSeconds;
	TimeSeconds += DeltaSeconds;
	++FrameCount;

	// Actors spawned during the frame tick from the next frame on.
	BeginActorWalk();
	const int32 NumActors = Actors.Num();
	for (int32 Index = 0; Index < NumActors; ++Index)
	{
		AActor* Actor = Actors[Index];
		if (Actor == nullptr || Actor->IsPendingKill() || !Actor->HasActorBegunPlay())
		{
			continue;
		}
		if (Actor->PrimaryActorTick.bCanEverTick && Actor->PrimaryActorTick.IsTickFunctionEnabled())
		{
			Actor->TickActor(DeltaSeconds, TickType, Actor->PrimaryActorTick);
		}
		// TickActor may have destroyed the actor, so it is tested again. Components tick even when
		// the actor's own tick is off.
		if (!Actor->IsPendingKill())
		{
			Actor->TickComponents(DeltaSeconds, TickType);
		}
	}

	EndActorWalk();
	bInTick = false;
}

void UWorld::EndPlay(EEndPlayReason::Type Reason)
{
	if (!bBegunPlay || bEndingPlay)
	{
		return;
	}
	// bBegunPlay stays true until the walk is over, so this second flag is what stops a nested
	// EndPlay.
	bEndingPlay = true;
	BeginActorWalk();
	for (int32 Index = 0; Index < Actors.Num(); ++Index)
	{
		AActor* Actor = Actors[Index];
		if (Actor != nullptr && Actor->HasActorBegunPlay())
		{
			Actor->EndPlay(Reason);
		}
	}
	EndActorWalk();
	bEndingPlay = false;
	bBegunPlay = false;
}

void UWorld::BeginActorWalk()
{
	++ActorWalkDepth;
}

void UWorld::EndActorWalk()
{
	// Walks can nest: a BeginPlay called from a tick raises the depth to 2, and its end lowers it
	// to 1 without compacting, so the tick's indexes stay valid.
	if (--ActorWalkDepth == 0 && bNeedsCompaction)
	{
		CompactActors();
	}
}

void UWorld::CompactActors()
{
	// Going backwards, a removal shifts only slots already checked: [A, null, B, null] loses index
	// 3, then index 1, and leaves [A, B] in spawn order.
	for (int32 Index = Actors.Num() - 1; Index >= 0; --Index)
	{
		if (Actors[Index] == nullptr)
		{
			Actors.RemoveAt(Index);
		}
	}
	bNeedsCompaction = false;
}

void UWorld::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	// The cast is unchecked, so InThis must be a UWorld.
	UWorld* This = static_cast<UWorld*>(InThis);
	for (AActor*& Actor : This->Actors)
	{
		Collector.AddReferencedObject(Actor, This);
	}
	for (APlayerController*& Controller : This->PlayerControllers)
	{
		Collector.AddReferencedObject(Controller, This);
	}
	UObject::AddReferencedObjects(InThis, Collector);
}
