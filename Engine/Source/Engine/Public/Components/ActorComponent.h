// UActorComponent: a piece of behaviour that an actor owns, registered with the actor's world.
#pragma once

#include "EngineBaseTypes.h"

class AActor;
class UWorld;

/** The class construction function: builds the reflection of UActorComponent once. */
UClass* Z_Construct_UClass_UActorComponent();

class UActorComponent : public UObject
{
	DECLARE_CLASS(UActorComponent, UObject, CLASS_Intrinsic, CASTCLASS_None, Engine, ENGINE_API)
public:
	UActorComponent(const FObjectInitializer& ObjectInitializer);

	/** Off unless the class asks for it. */
	FActorComponentTickFunction PrimaryComponentTick;

	/** Activate when registered. */
	uint32 bAutoActivate : 1;
	/** Receive InitializeComponent once the owner's components are registered. */
	uint32 bWantsInitializeComponent : 1;
	/** Register with the owner's world when the owner is spawned. */
	uint32 bAutoRegister : 1;

	/** The first outer that is an actor, or null. */
	AActor* GetOwner() const;
	/** The owner's world while registered; otherwise the owner's world, if any. */
	virtual UWorld* GetWorld() const override;

	/** Called when the component is registered with its owner's world. Activates when bAutoActivate. */
	virtual void OnRegister();
	/** Called when the component leaves its world. */
	virtual void OnUnregister();
	/** Called once, after registration, for components that set bWantsInitializeComponent. */
	virtual void InitializeComponent();
	virtual void Activate(bool bReset = false);
	virtual void Deactivate();
	bool IsActive() const { return bIsActive; }
	/** One frame of the component, after its owner's tick. */
	virtual void TickComponent(float DeltaTime, enum ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction);
	virtual void BeginDestroy() override;

	/** Registers with the owner's world: OnRegister, then InitializeComponent when the owner is initialised. */
	void RegisterComponent();
	void UnregisterComponent();
	bool IsRegistered() const { return bRegistered; }
	bool HasBeenInitialized() const { return bHasBeenInitialized; }
	void SetComponentTickEnabled(bool bEnabled);
	bool IsComponentTickEnabled() const;

private:
	friend class AActor;
	void RegisterComponentWithWorld(UWorld* InWorld);

	uint32 bRegistered : 1;
	uint32 bIsActive : 1;
	uint32 bHasBeenInitialized : 1;
	UWorld* RegisteredWorld;
};
