// One bone of a finger.
#pragma once

#include "CoreUObject.h"

class UBone : public UObject
{
	DECLARE_CLASS(UBone, UObject, CLASS_Intrinsic, CASTCLASS_None, LeapMotion, NO_API)
	DECLARE_WITHIN(UObject)
public:
	UBone(const FObjectInitializer& ObjectInitializer);
	virtual ~UBone();
};
