// Native classes the engine tests place in worlds; each records what the engine does to it.
#pragma once

#include "Engine.h"

/** What the test classes saw, in order ("Actor.Component.OnRegister", "Actor.Tick", ...). */
TArray<FString>& TestEvents();

UPackage* Z_Construct_UPackage_EngineTests();
UClass* Z_Construct_UClass_UTestTickComponent();

class UTestTickComponent : public UActorComponent
{
	DECLARE_CLASS(UTestTickComponent, UActorComponent, CLASS_Intrinsic, CASTCLASS_None, EngineTests, NO_API)
public:
	UTestTickComponent(const FObjectInitializer& ObjectInitializer);

	virtual void OnRegister() override;
	virtual void OnUnregister() override;
	virtual void InitializeComponent() override;
	virtual void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
	virtual void BeginDestroy() override;

private:
	void Record(const TCHAR* What) const;
};

UClass* Z_Construct_UClass_ATestTickActor();

class ATestTickActor : public AActor
{
	DECLARE_CLASS(ATestTickActor, AActor, CLASS_Intrinsic, CASTCLASS_None, EngineTests, NO_API)
public:
	ATestTickActor(const FObjectInitializer& ObjectInitializer);

	UTestTickComponent* Component;

	virtual void BeginPlay() override;
	virtual void Tick(float DeltaSeconds) override;
	virtual void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
};

UClass* Z_Construct_UClass_ATestInputActor();

/** Binds the player's "Grab" action and "Throttle" axis when play begins. */
class ATestInputActor : public AActor
{
	DECLARE_CLASS(ATestInputActor, AActor, CLASS_Intrinsic, CASTCLASS_None, EngineTests, NO_API)
public:
	ATestInputActor(const FObjectInitializer& ObjectInitializer);

	virtual void BeginPlay() override;

	void OnGrabPressed();
	void OnGrabReleased();
	void OnThrottle(float Value);

	TArray<FString> Received;
};

UClass* Z_Construct_UClass_UTestHolder();

/** Holds an object through a reflected property. */
class UTestHolder : public UObject
{
	DECLARE_CLASS(UTestHolder, UObject, CLASS_Intrinsic, CASTCLASS_None, EngineTests, NO_API)
public:
	UTestHolder(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}

	UObject* Held;
};
