// A placeable actor that receives the Hydra events itself and drives the module from its tick.
#pragma once

#include "HydraActorHost.h"

class AHydraPluginActor : public THydraActorHost<AActor>
{
	DECLARE_CLASS(AHydraPluginActor, AActor, CLASS_Intrinsic, CASTCLASS_None, HydraPlugin, NO_API)
public:
	AHydraPluginActor(const FObjectInitializer& ObjectInitializer);
	virtual ~AHydraPluginActor();

	/** Enables player 0's input on this actor, then starts the delegate with this actor as receiver. */
	virtual void BeginPlay() override;

	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector) { AddHostReferencedObjects<ThisClass>(InThis, Collector); }
};
