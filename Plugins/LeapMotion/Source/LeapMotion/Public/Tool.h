// A tracked tool.
#pragma once

#include "Pointable.h"

class UTool : public UPointable
{
	DECLARE_CLASS(UTool, UPointable, CLASS_Intrinsic, CASTCLASS_None, LeapMotion, NO_API)
	DECLARE_WITHIN(UObject)
public:
	UTool(const FObjectInitializer& ObjectInitializer);
	virtual ~UTool();

	/** Copies the device's tool and fills the pointable properties from it. */
	void FillFromSdk(const Leap::Tool& SdkTool);

private:
	Leap::Tool Tool;
};
