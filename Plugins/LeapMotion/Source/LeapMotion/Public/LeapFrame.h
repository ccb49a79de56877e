// One tracking frame.
#pragma once

#include "CoreUObject.h"

class ULeapFrame : public UObject
{
	DECLARE_CLASS(ULeapFrame, UObject, CLASS_Intrinsic, CASTCLASS_None, LeapMotion, NO_API)
	DECLARE_WITHIN(UObject)
public:
	ULeapFrame(const FObjectInitializer& ObjectInitializer);
	virtual ~ULeapFrame();
};
