#include "Pointable.h"

#include "LeapMotionRegistration.h"

UPointable::UPointable(const FObjectInitializer& ObjectInitializer)
	: UObject(ObjectInitializer)
{
}

UPointable::~UPointable()
{
}

IMPLEMENT_STATIC_CLASS_BODY(UPointable)

BEGIN_CLASS_TABLE(UPointable, Z_Construct_UClass_UObject, Z_Construct_UPackage_LeapMotion)
	.ClassFlags(CLASS_Native)
END_CLASS_TABLE()
