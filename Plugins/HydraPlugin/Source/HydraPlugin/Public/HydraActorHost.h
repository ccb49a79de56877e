// What the two actor hosts share: the engine actor they are, the delegate they carry and the
// interface they implement themselves. Each host class adds its own begin play.
#pragma once

#include "Engine.h"
#include "HydraBlueprintDelegate.h"
#include "HydraInterface.h"

template<class TActorBase>
class THydraActorHost : public TActorBase, public HydraBlueprintDelegate, public IHydraInterface
{
public:
	THydraActorHost(const FObjectInitializer& ObjectInitializer)
		: TActorBase(ObjectInitializer)
	{
		this->PrimaryActorTick.bCanEverTick = true;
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

protected:
	/** The end of begin play: the host owns the controller objects and receives its own events. */
	void StartHosting()
	{
		OwnerObject = this;
		StartEventHandling();
	}
};
