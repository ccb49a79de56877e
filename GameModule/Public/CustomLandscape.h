#pragma once

// The game's landscape actor: levels place it where they want a landscape. It adds nothing to the
// engine's landscape; it exists so that the game owns a landscape class of its own.

#include "Landscape.h"

UClass* Z_Construct_UClass_ACustomLandscape();
UPackage* Z_Construct_UPackage_Palvine();

class ACustomLandscape : public ALandscape
{
	DECLARE_CLASS(ACustomLandscape, ALandscape, CLASS_Intrinsic, CASTCLASS_None, Palvine, NO_API)
public:
	ACustomLandscape(const FObjectInitializer& ObjectInitializer);
	virtual ~ACustomLandscape() override;
};
