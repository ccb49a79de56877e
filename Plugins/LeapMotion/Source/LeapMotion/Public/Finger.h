// A tracked finger with its four bones.
#pragma once

#include "Bone.h"
#include "Pointable.h"

class UFinger : public UPointable
{
	DECLARE_CLASS(UFinger, UPointable, CLASS_Intrinsic, CASTCLASS_None, LeapMotion, NO_API)
	DECLARE_WITHIN(UObject)
public:
	UFinger(const FObjectInitializer& ObjectInitializer);
	virtual ~UFinger();

	// Made by the first fill and refilled by every later one.
	UBone* Metacarpal;
	UBone* Proximal;
	UBone* Intermediate;
	UBone* Distal;

	/** Copies the device's finger, fills the pointable properties and refills the four bones. */
	void FillFromSdk(const Leap::Finger& SdkFinger);

	/** A new bone object on every call; TYPE_ERROR, TYPE_MAX and unknown types give the metacarpal. */
	UBone* Bone(BoneType type);

private:
	Leap::Finger Finger;
};
