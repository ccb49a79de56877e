// A player controller that receives the Hydra events itself and drives the module from its tick.
#pragma once

#include "HydraActorHost.h"

class AHydraPlayerController : public THydraActorHost<APlayerController>
{
	DECLARE_CLASS(AHydraPlayerController, APlayerController, CLASS_Intrinsic, CASTCLASS_None, HydraPlugin, NO_API)
public:
	AHydraPlayerController(const FObjectInitializer& ObjectInitializer);
	virtual ~AHydraPlayerController();

	/** Starts the delegate with this controller as receiver. */
	virtual void BeginPlay() override;

	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector) { AddHostReferencedObjects<ThisClass>(InThis, Collector); }
};
