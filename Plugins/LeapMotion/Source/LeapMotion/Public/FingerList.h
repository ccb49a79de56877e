// A list of fingers.
#pragma once

#include "CoreUObject.h"

class UFingerList : public UObject
{
	DECLARE_CLASS(UFingerList, UObject, CLASS_Intrinsic, CASTCLASS_None, LeapMotion, NO_API)
	DECLARE_WITHIN(UObject)
public:
	UFingerList(const FObjectInitializer& ObjectInitializer);
	virtual ~UFingerList();
};
