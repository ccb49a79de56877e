// The component that owns the device connection.
#pragma once

#include "Engine.h"

class ULeapController : public UActorComponent
{
	DECLARE_CLASS(ULeapController, UActorComponent, CLASS_Intrinsic, CASTCLASS_None, LeapMotion, NO_API)
	DECLARE_WITHIN(UObject)
public:
	ULeapController(const FObjectInitializer& ObjectInitializer);
	virtual ~ULeapController();
};
