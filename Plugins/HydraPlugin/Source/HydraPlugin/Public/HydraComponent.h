// A component that drives the Hydra module from its tick and hands the events to its owning actor
// when that actor implements HydraInterface.
#pragma once

#include "Engine.h"
#include "HydraBlueprintDelegate.h"

class UHydraSingleController;

class UHydraComponent : public UActorComponent, public HydraBlueprintDelegate
{
	DECLARE_CLASS(UHydraComponent, UActorComponent, CLASS_Intrinsic, CASTCLASS_None, HydraPlugin, NO_API)
public:
	UHydraComponent(const FObjectInitializer& ObjectInitializer);
	virtual ~UHydraComponent();

	/** Picks the owning actor as receiver, then starts the delegate. */
	virtual void OnRegister() override;
	virtual void OnUnregister() override;
	/** The engine's tick, then one poll of the module and the refresh of the controller objects. */
	virtual void TickComponent(float DeltaTime, enum ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
	virtual void BeginDestroy() override;

	/** A new object holding a controller's state historyIndex frames ago (0..9), or null. */
	UHydraSingleController* GetHistoricalFrames(int32 controllerId, int32 historyIndex);
	/** A new object holding a controller's newest state, or null. */
	UHydraSingleController* GetLatestFrame(int32 controllerId);
	/** Both controllers enabled. */
	bool IsAvailable();

	DECLARE_FUNCTION(execGetHistoricalFrames);
	DECLARE_FUNCTION(execGetLatestFrame);
	DECLARE_FUNCTION(execIsAvailable);

	/** The delegate's controller objects and receiver are held through here. */
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);
};
