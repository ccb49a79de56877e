/*
 * Presents the device's arm to scripts as read-only properties, which FillFromSdk writes together
 * and which then stay as they are until the next fill.
 */
#include "Arm.h"

#include "Hand.h"
#include "LeapConversion.h"
#include "LeapMotionRegistration.h"

UArm::UArm(const FObjectInitializer& ObjectInitializer)
	: UObject(ObjectInitializer)
{
}

UArm::~UArm()
{
}

void UArm::FillFromSdk(const Leap::Arm& SdkArm)
{
	// Stored first because the reads below go to this member, not to the argument.
	Arm = SdkArm;
	// ConvertLeapBasis copies the basis in device axes. The points and the direction pass through
	// ConvertLeapToEngine, and the width is kept as the device reports it.
	Basis = ConvertLeapBasis(Arm.basis());
	Center = ConvertLeapToEngine(Arm.center());
	Direction = ConvertLeapToEngine(Arm.direction());
	ElbowPosition = ConvertLeapToEngine(Arm.elbowPosition());
	IsValid = Arm.isValid();
	Width = Arm.width();
	WristPosition = ConvertLeapToEngine(Arm.wristPosition());
}

IMPLEMENT_STATIC_CLASS_BODY(UArm)

BEGIN_CLASS_TABLE(UArm, Z_Construct_UClass_UObject, Z_Construct_UPackage_LeapMotion)
	.ClassFlags(CLASS_Native)
	.UE_PROPERTY(Basis, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(Center, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(Direction, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(ElbowPosition, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(IsValid, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(Width, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(WristPosition, LEAP_PROPERTY_READ_ONLY)
END_CLASS_TABLE()
