// What the two actor hosts share: the engine actor they are, the delegate they carry, the
// interface they implement themselves, and their play: begin play starts the delegate with the
// host as its receiver (the placeable actor first takes player 0's input), each tick polls.
#pragma once

#include "Engine.h"
#include "HydraBlueprintDelegate.h"
#include "HydraInterface.h"

template<class TActorBase, bool bEnablePlayerInput>
class THydraActorHost : public TActorBase, public HydraBlueprintDelegate, public IHydraInterface
{
public:
	THydraActorHost(const FObjectInitializer& ObjectInitializer)
		: TActorBase(ObjectInitializer)
	{
		this->PrimaryActorTick.bCanEverTick = true;
	}

	/** The engine's begin play (content's handler runs there, before the delegate starts), then the start. */
	virtual void BeginPlay() override
	{
		TActorBase::BeginPlay();
		if constexpr (bEnablePlayerInput)
		{
			if (APlayerController* PlayerController = UGameplayStatics::GetPlayerController(this, 0))
			{
				this->EnableInput(PlayerController);
			}
		}
		OwnerObject = this;
		StartEventHandling();
	}
	/** The engine's tick, then one poll of the module and the refresh of the controller objects. */
	virtual void Tick(float DeltaTime) override
	{
		TActorBase::Tick(DeltaTime);
		PollHydra(DeltaTime);
	}
	/** A host out of play, or going away, must not stay the module's receiver. */
	virtual void EndPlay(const EEndPlayReason::Type EndPlayReason) override
	{
		StopEventHandling();
		TActorBase::EndPlay(EndPlayReason);
	}
	virtual void BeginDestroy() override
	{
		StopEventHandling();
		TActorBase::BeginDestroy();
	}

	virtual UObject* _getUObject() const override { return const_cast<THydraActorHost*>(this); }
	virtual UObject* GetHydraInterfaceObject() override { return this; }

	/** The delegate's controller objects and receiver are held through here, then the actor's own. */
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
	{
		static_cast<THydraActorHost*>(InThis)->AddDelegateReferencedObjects(Collector, InThis);
		TActorBase::AddReferencedObjects(InThis, Collector);
	}
};
