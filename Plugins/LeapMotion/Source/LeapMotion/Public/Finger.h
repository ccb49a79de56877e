// A finger of a hand.
#pragma once

#include "Pointable.h"

class UFinger : public UPointable
{
	DECLARE_CLASS(UFinger, UPointable, CLASS_Intrinsic, CASTCLASS_None, LeapMotion, NO_API)
	DECLARE_WITHIN(UObject)
public:
	UFinger(const FObjectInitializer& ObjectInitializer);
	virtual ~UFinger();
};
