// One bone of a tracked finger, and the bone types.
#pragma once

#include "CoreUObject.h"
#include "Leap.h"

/** The bones of a finger from the hand outwards. One byte wide, so that any byte a script passes is a value of the type. */
enum BoneType : uint8
{
	TYPE_METACARPAL = 0,
	TYPE_PROXIMAL = 1,
	TYPE_INTERMEDIATE = 2,
	TYPE_DISTAL = 3,
	TYPE_ERROR = 4,
	TYPE_MAX = 5,
};

DECLARE_REFLECTED_ENUM(LeapMotion, BoneType)

class UBone : public UObject
{
	DECLARE_CLASS(UBone, UObject, CLASS_Intrinsic, CASTCLASS_None, LeapMotion, NO_API)
	DECLARE_WITHIN(UObject)
public:
	UBone(const FObjectInitializer& ObjectInitializer);
	virtual ~UBone();

	FMatrix Basis;
	FVector Center;
	FVector Direction;
	bool IsValid;
	/** Millimetres. */
	float Length;
	FVector NextJoint;
	FVector PrevJoint;
	TEnumAsByte<BoneType> Type;
	/** Millimetres. */
	float Width;

	/** Copies the device's bone and refreshes every property from it. */
	void FillFromSdk(const Leap::Bone& SdkBone);

	/** True for a null other. */
	bool different(const UBone* other) const;
	/** False for a null other. */
	bool equal(const UBone* other) const;

private:
	Leap::Bone Bone;
};
