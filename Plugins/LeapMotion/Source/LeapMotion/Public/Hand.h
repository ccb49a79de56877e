// A tracked hand.
#pragma once

#include "CoreUObject.h"

class UHand : public UObject
{
	DECLARE_CLASS(UHand, UObject, CLASS_Intrinsic, CASTCLASS_None, LeapMotion, NO_API)
	DECLARE_WITHIN(UObject)
public:
	UHand(const FObjectInitializer& ObjectInitializer);
	virtual ~UHand();
};
