// A finger or tool.
#pragma once

#include "CoreUObject.h"

class UPointable : public UObject
{
	DECLARE_CLASS(UPointable, UObject, CLASS_Intrinsic, CASTCLASS_None, LeapMotion, NO_API)
	DECLARE_WITHIN(UObject)
public:
	UPointable(const FObjectInitializer& ObjectInitializer);
	virtual ~UPointable();
};
