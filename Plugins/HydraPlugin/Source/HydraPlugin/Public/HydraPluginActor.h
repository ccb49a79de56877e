// A placeable actor that receives the Hydra events itself and drives the module from its tick;
// at begin play it takes player 0's input.
#pragma once

#include "HydraActorHost.h"

class AHydraPluginActor : public THydraActorHost<AActor, true>
{
	DECLARE_CLASS(AHydraPluginActor, AActor, CLASS_Intrinsic, CASTCLASS_None, HydraPlugin, NO_API)
public:
	using THydraActorHost::THydraActorHost;
};
