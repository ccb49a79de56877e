// The camera images of a frame.
#pragma once

#include "CoreUObject.h"

class ULeapImageList : public UObject
{
	DECLARE_CLASS(ULeapImageList, UObject, CLASS_Intrinsic, CASTCLASS_None, LeapMotion, NO_API)
	DECLARE_WITHIN(UObject)
public:
	ULeapImageList(const FObjectInitializer& ObjectInitializer);
	virtual ~ULeapImageList();
};
