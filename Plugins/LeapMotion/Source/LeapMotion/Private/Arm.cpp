#include "Arm.h"

#include "LeapMotionRegistration.h"

UArm::UArm(const FObjectInitializer& ObjectInitializer)
	: UObject(ObjectInitializer)
{
}

UArm::~UArm()
{
}

IMPLEMENT_STATIC_CLASS_BODY(UArm)

BEGIN_CLASS_TABLE(UArm, Z_Construct_UClass_UObject, Z_Construct_UPackage_LeapMotion)
	.ClassFlags(CLASS_Native)
END_CLASS_TABLE()
