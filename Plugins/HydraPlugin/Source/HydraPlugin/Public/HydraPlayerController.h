// A player controller that receives the Hydra events itself and drives the module from its tick.
#pragma once

#include "Engine.h"
#include "HydraBlueprintDelegate.h"
#include "HydraInterface.h"

class UHydraSingleController;

class AHydraPlayerController : public APlayerController, public HydraBlueprintDelegate, public IHydraInterface
{
	DECLARE_CLASS(AHydraPlayerController, APlayerController, CLASS_Intrinsic, CASTCLASS_None, HydraPlugin, NO_API)
public:
	AHydraPlayerController(const FObjectInitializer& ObjectInitializer);
	virtual ~AHydraPlayerController();

	/** Starts the delegate with this controller as receiver. */
	virtual void BeginPlay() override;
	/** The engine's tick, then one poll of the module and the refresh of the controller objects. */
	virtual void Tick(float DeltaTime) override;
	virtual void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	virtual void BeginDestroy() override;

	virtual UObject* _getUObject() const override { return const_cast<AHydraPlayerController*>(this); }
	virtual UObject* GetHydraInterfaceObject() override { return this; }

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
