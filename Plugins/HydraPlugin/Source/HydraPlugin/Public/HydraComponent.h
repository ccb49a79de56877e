// A component that drives the Hydra module from its tick and hands the events to its owning actor
// when that actor implements HydraInterface.
#pragma once

#include "Engine.h"
#include "HydraBlueprintDelegate.h"

class UHydraComponent : public UActorComponent, public HydraBlueprintDelegate
{
	DECLARE_CLASS(UHydraComponent, UActorComponent, CLASS_Intrinsic, CASTCLASS_None, HydraPlugin, NO_API)
public:
	UHydraComponent(const FObjectInitializer& ObjectInitializer);
	virtual ~UHydraComponent();

	/** Picks the owning actor as receiver, then starts the delegate. */
	virtual void OnRegister() override;
	/** A component out of its world, or going away, must not stay the module's receiver. */
	virtual void OnUnregister() override;
	virtual void BeginDestroy() override;
	/** The engine's tick, then one poll of the module and the refresh of the controller objects. */
	virtual void TickComponent(float DeltaTime, enum ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector) { AddHostReferencedObjects<ThisClass>(InThis, Collector); }
};
