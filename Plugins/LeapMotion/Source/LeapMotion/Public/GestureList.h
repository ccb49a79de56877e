// A list of gestures.
#pragma once

#include "CoreUObject.h"

class UGestureList : public UObject
{
	DECLARE_CLASS(UGestureList, UObject, CLASS_Intrinsic, CASTCLASS_None, LeapMotion, NO_API)
	DECLARE_WITHIN(UObject)
public:
	UGestureList(const FObjectInitializer& ObjectInitializer);
	virtual ~UGestureList();
};
