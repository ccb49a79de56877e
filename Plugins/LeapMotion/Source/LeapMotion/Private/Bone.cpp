#include "Bone.h"

#include "LeapMotionRegistration.h"

UBone::UBone(const FObjectInitializer& ObjectInitializer)
	: UObject(ObjectInitializer)
{
}

UBone::~UBone()
{
}

IMPLEMENT_STATIC_CLASS_BODY(UBone)

BEGIN_CLASS_TABLE(UBone, Z_Construct_UClass_UObject, Z_Construct_UPackage_LeapMotion)
	.ClassFlags(CLASS_Native)
END_CLASS_TABLE()
