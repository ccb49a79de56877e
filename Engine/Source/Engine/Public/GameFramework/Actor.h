// AActor: an object placed in a world, with components, begin play, ticks and end play.
#pragma once

#include "EngineBaseTypes.h"

class UWorld;
class UActorComponent;
class UInputComponent;
class APlayerController;

/** The class construction function: builds the reflection of AActor once. */
UClass* Z_Construct_UClass_AActor();

class AActor : public UObject
{
	DECLARE_CLASS(AActor, UObject, CLASS_Intrinsic, CASTCLASS_None, Engine, ENGINE_API)
public:
	AActor(const FObjectInitializer& ObjectInitializer);

	/** Off unless the class asks for it; a content class with a ReceiveTick handler ticks too. */
	FActorTickFunction PrimaryActorTick;

	/** Created by EnableInput; bound by scripts and native code to the player's actions and axes. */
	UInputComponent* InputComponent;

	/** The world the actor was spawned into. */
	virtual UWorld* GetWorld() const override;

	/** Runs when play begins for this actor: raises the script event ReceiveBeginPlay. */
	virtual void BeginPlay();
	/** One frame of the actor: raises the script event ReceiveTick(DeltaSeconds). */
	virtual void Tick(float DeltaSeconds);
	/** The world's entry to the actor's tick; calls Tick. */
	virtual void TickActor(float DeltaTime, ELevelTick TickType, FActorTickFunction& ThisTickFunction);
	/** Runs when play ends for this actor: destroyed, or the world's play ended. */
	virtual void EndPlay(const EEndPlayReason::Type EndPlayReason);
	/** After every component is registered and initialised, before begin play. */
	virtual void PostInitializeComponents();

	/** Lets the actor receive the player's input: pushes its input component onto the controller's stack. */
	virtual void EnableInput(APlayerController* PlayerController);
	virtual void DisableInput(APlayerController* PlayerController);

	/** Ends play, unregisters the components and marks actor and components for the collector. */
	bool Destroy();
	/** Registers the components and begins play when a deferred spawn is complete. */
	void FinishSpawning();

	bool HasActorBegunPlay() const { return bActorHasBegunPlay; }
	bool IsActorInitialized() const { return bActorInitialized; }
	bool IsActorBeingDestroyed() const { return bActorIsBeingDestroyed; }

	template<class T>
	void GetComponents(TArray<T*>& OutComponents) const
	{
		OutComponents.Reset();
		for (UActorComponent* Component : OwnedComponents)
		{
			if (T* Typed = Cast<T>(Component))
			{
				OutComponents.Add(Typed);
			}
		}
	}

	/**
	 * Creates a component owned by this actor. In a constructor it is registered when the actor is
	 * spawned; on an actor already in a world call RegisterComponent on it (or use AddComponent).
	 */
	template<class T>
	T* CreateDefaultSubobject(FName SubobjectName)
	{
		return static_cast<T*>(CreateComponentObject(T::StaticClass(), SubobjectName));
	}
	/** Creates a component of any component class at run time and registers it at once when in a world. */
	UActorComponent* AddComponent(UClass* ComponentClass, FName ComponentName = NAME_None);
	/** Bookkeeping used by components as they are created or destroyed. */
	void AddOwnedComponent(UActorComponent* Component);
	const TArray<UActorComponent*>& GetOwnedComponents() const { return OwnedComponents; }

	/** Reports the components and the input component to the collector. */
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

	// Script events, raised by name so that content classes can handle them.
	void ReceiveBeginPlay();
	void ReceiveTick(float DeltaSeconds);

private:
	friend class UWorld;
	friend class UActorComponent;
	UActorComponent* CreateComponentObject(UClass* ComponentClass, FName ComponentName);
	void RegisterAllComponents();
	void UnregisterAllComponents();
	void InitializeComponents();
	void DispatchBeginPlay();
	void TickComponents(float DeltaSeconds, ELevelTick TickType);

	TArray<UActorComponent*> OwnedComponents;
	UWorld* OwningWorld;
	uint8 bActorInitialized : 1;
	uint8 bActorHasBegunPlay : 1;
	uint8 bActorIsBeingDestroyed : 1;
	uint8 bActorSpawnDeferred : 1;
	uint8 bTickingComponents : 1;
	uint8 bComponentsNeedCompaction : 1;
};
