// The arm of a tracked hand.
#pragma once

#include "CoreUObject.h"

class UArm : public UObject
{
	DECLARE_CLASS(UArm, UObject, CLASS_Intrinsic, CASTCLASS_None, LeapMotion, NO_API)
	DECLARE_WITHIN(UObject)
public:
	UArm(const FObjectInitializer& ObjectInitializer);
	virtual ~UArm();
};
