#include "Finger.h"

#include "LeapFrame.h"
#include "LeapMotionRegistration.h"

namespace
{
// The device bone a script asks for: TYPE_ERROR, TYPE_MAX and unknown types ask for the metacarpal.
Leap::Bone::Type ConvertBoneRequest(BoneType Type)
{
	return Type <= TYPE_DISTAL ? (Leap::Bone::Type)Type : Leap::Bone::TYPE_METACARPAL;
}
}

UFinger::UFinger(const FObjectInitializer& ObjectInitializer)
	: UPointable(ObjectInitializer)
{
	// The engine hands over zero-filled memory: the children start null, the properties at zero.
}

UFinger::~UFinger()
{
}

void UFinger::FillFromSdk(const Leap::Finger& SdkFinger)
{
	Finger = SdkFinger;
	UPointable::FillFromSdk(Finger);
	RefillLeapChild(this, Metacarpal, Finger.bone(Leap::Bone::TYPE_METACARPAL));
	RefillLeapChild(this, Proximal, Finger.bone(Leap::Bone::TYPE_PROXIMAL));
	RefillLeapChild(this, Intermediate, Finger.bone(Leap::Bone::TYPE_INTERMEDIATE));
	RefillLeapChild(this, Distal, Finger.bone(Leap::Bone::TYPE_DISTAL));
}

UBone* UFinger::Bone(BoneType type)
{
	// Not cached: whoever asks keeps the bone.
	UBone* NewBone = NewObject<UBone>(this);
	if (NewBone)
	{
		NewBone->FillFromSdk(Finger.bone(ConvertBoneRequest(type)));
	}
	return NewBone;
}

IMPLEMENT_STATIC_CLASS_BODY(UFinger)

BEGIN_CLASS_TABLE(UFinger, Z_Construct_UClass_UPointable, Z_Construct_UPackage_LeapMotion)
	.ClassFlags(CLASS_Native)
	.UE_PROPERTY(Metacarpal, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(Proximal, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(Intermediate, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(Distal, LEAP_PROPERTY_READ_ONLY)
	.UE_FUNCTION(Bone, LEAP_FUNCTION_FLAGS, type)
END_CLASS_TABLE()
