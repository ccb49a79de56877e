#include "Gesture.h"

#include "LeapMotionRegistration.h"

UGesture::UGesture(const FObjectInitializer& ObjectInitializer)
	: UObject(ObjectInitializer)
{
}

UGesture::~UGesture()
{
}

IMPLEMENT_STATIC_CLASS_BODY(UGesture)

BEGIN_CLASS_TABLE(UGesture, Z_Construct_UClass_UObject, Z_Construct_UPackage_LeapMotion)
	.ClassFlags(CLASS_Native)
END_CLASS_TABLE()
