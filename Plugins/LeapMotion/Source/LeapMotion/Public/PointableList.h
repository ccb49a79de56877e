// A list of pointables.
#pragma once

#include "CoreUObject.h"

class UPointableList : public UObject
{
	DECLARE_CLASS(UPointableList, UObject, CLASS_Intrinsic, CASTCLASS_None, LeapMotion, NO_API)
	DECLARE_WITHIN(UObject)
public:
	UPointableList(const FObjectInitializer& ObjectInitializer);
	virtual ~UPointableList();
};
