#include "Hand.h"

#include "LeapMotionRegistration.h"

UHand::UHand(const FObjectInitializer& ObjectInitializer)
	: UObject(ObjectInitializer)
{
}

UHand::~UHand()
{
}

IMPLEMENT_STATIC_CLASS_BODY(UHand)

BEGIN_CLASS_TABLE(UHand, Z_Construct_UClass_UObject, Z_Construct_UPackage_LeapMotion)
	.ClassFlags(CLASS_Native)
END_CLASS_TABLE()
