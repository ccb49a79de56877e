// One recognised gesture.
#pragma once

#include "CoreUObject.h"

class UGesture : public UObject
{
	DECLARE_CLASS(UGesture, UObject, CLASS_Intrinsic, CASTCLASS_None, LeapMotion, NO_API)
	DECLARE_WITHIN(UObject)
public:
	UGesture(const FObjectInitializer& ObjectInitializer);
	virtual ~UGesture();
};
