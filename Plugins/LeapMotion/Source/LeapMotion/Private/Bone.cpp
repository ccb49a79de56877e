/*
 * Copies one finger bone of the device into read-only script properties and lets scripts compare
 * two bones. FillFromSdk keeps the device's own bone beside the copied values, and the comparisons
 * look at that stored bone, not at the properties. Both therefore describe the last fill.
 */
#include "Bone.h"

#include "Hand.h"
#include "LeapConversion.h"
#include "LeapMotionRegistration.h"

namespace
{
// Type numbers outside the device's four bones give TYPE_ERROR.
BoneType ConvertLeapBoneType(int32 SdkType)
{
	// The plain cast relies on BoneType numbering the four bones as the device library does, so
	// the range test has to guard it: 3 passes through as TYPE_DISTAL, while 4 or -1 becomes
	// TYPE_ERROR.
	return SdkType >= Leap::Bone::TYPE_METACARPAL && SdkType <= Leap::Bone::TYPE_DISTAL ? (BoneType)SdkType : TYPE_ERROR;
}
}

UBone::UBone(const FObjectInitializer& ObjectInitializer)
	: UObject(ObjectInitializer)
{
}

UBone::~UBone()
{
}

void UBone::FillFromSdk(const Leap::Bone& SdkBone)
{
	Bone = SdkBone;
	Basis = ConvertLeapBasis(Bone.basis());
	Center = ConvertLeapToEngine(Bone.center());
	Direction = ConvertLeapToEngine(Bone.direction());
	IsValid = Bone.isValid();
	// Length and Width are stored unconverted, in the device's units, unlike the joints and the
	// centre.
	Length = Bone.length();
	NextJoint = ConvertLeapToEngine(Bone.nextJoint());
	PrevJoint = ConvertLeapToEngine(Bone.prevJoint());
	Type = ConvertLeapBoneType(Bone.type());
	Width = Bone.width();
}

bool UBone::different(const UBone* other) const
{
	// Null counts as different, and the short circuit keeps it from being dereferenced.
	return !other || Bone != other->Bone;
}

bool UBone::equal(const UBone* other) const
{
	// For null this gives false where different gives true, so the two stay opposites.
	return other && Bone == other->Bone;
}

IMPLEMENT_REFLECTED_ENUM(LeapMotion, BoneType, UBone::StaticClass(), UEnum::ECppForm::Regular,
	TEXT("TYPE_METACARPAL"), TEXT("TYPE_PROXIMAL"), TEXT("TYPE_INTERMEDIATE"), TEXT("TYPE_DISTAL"), TEXT("TYPE_ERROR"), TEXT("TYPE_MAX"))

IMPLEMENT_STATIC_CLASS_BODY(UBone)

BEGIN_CLASS_TABLE(UBone, Z_Construct_UClass_UObject, Z_Construct_UPackage_LeapMotion)
	.ClassFlags(CLASS_Native)
	.Enum(&Z_Construct_UEnum_LeapMotion_BoneType)
	.UE_PROPERTY(Basis, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(Center, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(Direction, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(IsValid, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(Length, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(NextJoint, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(PrevJoint, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(Type, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(Width, LEAP_PROPERTY_READ_ONLY)
	.UE_FUNCTION(different, LEAP_FUNCTION_FLAGS | FUNC_BlueprintPure | FUNC_Const, other)
	.UE_FUNCTION(equal, LEAP_FUNCTION_FLAGS | FUNC_BlueprintPure | FUNC_Const, other)
END_CLASS_TABLE()
