// A list of tools.
#pragma once

#include "CoreUObject.h"

class UToolList : public UObject
{
	DECLARE_CLASS(UToolList, UObject, CLASS_Intrinsic, CASTCLASS_None, LeapMotion, NO_API)
	DECLARE_WITHIN(UObject)
public:
	UToolList(const FObjectInitializer& ObjectInitializer);
	virtual ~UToolList();
};
