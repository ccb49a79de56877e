// UWorld: the actors in play, their begin play, their ticks and their end.
#pragma once

#include "EngineBaseTypes.h"

class AActor;
class APlayerController;

struct FActorSpawnParameters
{
	/** Empty: the engine chooses a unique name ("<ClassName>_<N>"). */
	FName Name;
	/** Leave the actor's components unregistered and play not begun until AActor::FinishSpawning. */
	bool bDeferConstruction = false;
};

/** The class construction function: builds the reflection of UWorld once. */
UClass* Z_Construct_UClass_UWorld();

class UWorld : public UObject
{
	DECLARE_CLASS(UWorld, UObject, CLASS_Intrinsic, CASTCLASS_None, Engine, ENGINE_API)
public:
	UWorld(const FObjectInitializer& ObjectInitializer);

	/** Makes a new world, kept alive until DestroyWorld. The first world made becomes GWorld. */
	static UWorld* CreateWorld(FName WorldName = NAME_None);
	/** Ends play, destroys every actor and lets the collector take the world. Clears GWorld if it was this. */
	void DestroyWorld();

	virtual UWorld* GetWorld() const override { return const_cast<UWorld*>(this); }

	/**
	 * Spawns an actor of Class (a subclass of T). Its components are registered (and initialised
	 * when they ask for it) before its begin play, which runs at once when the world is in play.
	 * Returns null, with a LogSpawn warning, for a missing, abstract or non-actor class or a name in use.
	 */
	AActor* SpawnActor(UClass* Class, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters());
	template<class T>
	T* SpawnActor(UClass* Class = T::StaticClass(), FName Name = NAME_None)
	{
		FActorSpawnParameters Parameters;
		Parameters.Name = Name;
		return Cast<T>(SpawnActor(Class, Parameters));
	}
	template<class T>
	T* SpawnActor(UClass* Class, const FActorSpawnParameters& SpawnParameters)
	{
		return Cast<T>(SpawnActor(Class, SpawnParameters));
	}
	/** Ends the actor's play and marks it and its components for the collector. */
	bool DestroyActor(AActor* Actor);

	/**
	 * Spawns the controller of the next local player (player 0 first) with its input system.
	 * Class must be APlayerController or a subclass of it.
	 */
	APlayerController* SpawnPlayerController(UClass* Class = nullptr, FName Name = NAME_None);
	/**
	 * The same with spawn parameters: with bDeferConstruction the controller is a player with its
	 * input system at once, but registers and begins play only at AActor::FinishSpawning.
	 */
	APlayerController* SpawnPlayerController(UClass* Class, const FActorSpawnParameters& SpawnParameters);
	APlayerController* GetFirstPlayerController() const;
	/** The controller of local player PlayerIndex, or null. */
	APlayerController* GetPlayerController(int32 PlayerIndex) const;
	int32 GetNumPlayerControllers() const { return PlayerControllers.Num(); }

	/** Begins play for every actor spawned so far, in spawn order; later spawns begin at once. */
	void BeginPlay();
	bool HasBegunPlay() const { return bBegunPlay; }
	/** One frame: each actor that has begun play ticks, then its components tick. */
	void Tick(ELevelTick TickType, float DeltaSeconds);
	/** Ends play for every actor, in spawn order. */
	void EndPlay(EEndPlayReason::Type Reason = EEndPlayReason::Quit);

	/** The actors alive in this world, in spawn order. */
	const TArray<AActor*>& GetActors() const { return Actors; }
	float GetTimeSeconds() const { return TimeSeconds; }
	float GetDeltaSeconds() const { return DeltaTimeSeconds; }
	uint64 GetFrameCount() const { return FrameCount; }
	bool IsTicking() const { return bInTick; }

	/** Reports the actors and player controllers to the collector. */
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

private:
	friend class AActor;
	/** While a walk over Actors is under way, destroyed actors leave a null slot behind. */
	void BeginActorWalk();
	void EndActorWalk();
	void CompactActors();

	TArray<AActor*> Actors;
	TArray<APlayerController*> PlayerControllers;
	float TimeSeconds;
	float DeltaTimeSeconds;
	uint64 FrameCount;
	bool bBegunPlay;
	bool bInTick;
	bool bEndingPlay;
	bool bNeedsCompaction;
	int32 ActorWalkDepth;
};

/** The world the engine plays: the launcher's level or a test's fresh world. */
extern UWorld* GWorld;
