// The forearm of a tracked hand.
#pragma once

#include "CoreUObject.h"
#include "Leap.h"

class UArm : public UObject
{
	DECLARE_CLASS(UArm, UObject, CLASS_Intrinsic, CASTCLASS_None, LeapMotion, NO_API)
	DECLARE_WITHIN(UObject)
public:
	UArm(const FObjectInitializer& ObjectInitializer);
	virtual ~UArm();

	FMatrix Basis;
	FVector Center;
	FVector Direction;
	FVector ElbowPosition;
	bool IsValid;
	/** Millimetres. */
	float Width;
	FVector WristPosition;

	/** Copies the device's arm and refreshes every property from it. */
	void FillFromSdk(const Leap::Arm& SdkArm);

private:
	Leap::Arm Arm;
};
