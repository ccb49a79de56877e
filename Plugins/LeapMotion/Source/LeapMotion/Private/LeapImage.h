// One camera image.
#pragma once

#include "Engine.h"

class ULeapImage : public UObject
{
	DECLARE_CLASS(ULeapImage, UObject, CLASS_Intrinsic, CASTCLASS_None, LeapMotion, NO_API)
	DECLARE_WITHIN(UObject)
public:
	ULeapImage(const FObjectInitializer& ObjectInitializer);
	virtual ~ULeapImage();
};
