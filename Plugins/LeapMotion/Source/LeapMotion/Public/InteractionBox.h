// The box in which the device tracks.
#pragma once

#include "CoreUObject.h"

class UInteractionBox : public UObject
{
	DECLARE_CLASS(UInteractionBox, UObject, CLASS_Intrinsic, CASTCLASS_None, LeapMotion, NO_API)
	DECLARE_WITHIN(UObject)
public:
	UInteractionBox(const FObjectInitializer& ObjectInitializer);
	virtual ~UInteractionBox();
};
