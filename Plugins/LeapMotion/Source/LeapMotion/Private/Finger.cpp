#include "Finger.h"

#include "LeapMotionRegistration.h"

UFinger::UFinger(const FObjectInitializer& ObjectInitializer)
	: UPointable(ObjectInitializer)
{
}

UFinger::~UFinger()
{
}

IMPLEMENT_STATIC_CLASS_BODY(UFinger)

BEGIN_CLASS_TABLE(UFinger, Z_Construct_UClass_UPointable, Z_Construct_UPackage_LeapMotion)
	.ClassFlags(CLASS_Native)
END_CLASS_TABLE()
