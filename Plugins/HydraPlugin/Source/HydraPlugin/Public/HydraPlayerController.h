// A player controller that receives the Hydra events itself and drives the module from its tick.
#pragma once

#include "HydraActorHost.h"

class AHydraPlayerController : public THydraActorHost<APlayerController, false>
{
	DECLARE_CLASS(AHydraPlayerController, APlayerController, CLASS_Intrinsic, CASTCLASS_None, HydraPlugin, NO_API)
public:
	using THydraActorHost::THydraActorHost;
};
