// A list of hands.
#pragma once

#include "CoreUObject.h"

class UHandList : public UObject
{
	DECLARE_CLASS(UHandList, UObject, CLASS_Intrinsic, CASTCLASS_None, LeapMotion, NO_API)
	DECLARE_WITHIN(UObject)
public:
	UHandList(const FObjectInitializer& ObjectInitializer);
	virtual ~UHandList();
};
