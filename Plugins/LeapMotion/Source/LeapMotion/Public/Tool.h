// A tool held in view.
#pragma once

#include "Pointable.h"

class UTool : public UPointable
{
	DECLARE_CLASS(UTool, UPointable, CLASS_Intrinsic, CASTCLASS_None, LeapMotion, NO_API)
	DECLARE_WITHIN(UObject)
public:
	UTool(const FObjectInitializer& ObjectInitializer);
	virtual ~UTool();
};
