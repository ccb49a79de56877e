// ALandscape: a landscape actor that levels place.
#pragma once

#include "LandscapeProxy.h"

/** The class construction function: builds the reflection of ALandscape once. */
UClass* Z_Construct_UClass_ALandscape();

class ALandscape : public ALandscapeProxy
{
	DECLARE_CLASS(ALandscape, ALandscapeProxy, CLASS_Intrinsic, CASTCLASS_None, Engine, ENGINE_API)
public:
	ALandscape(const FObjectInitializer& ObjectInitializer);
};
