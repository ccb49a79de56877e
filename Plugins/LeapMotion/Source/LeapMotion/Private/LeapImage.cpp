#include "LeapImage.h"

#include "LeapMotionRegistration.h"

ULeapImage::ULeapImage(const FObjectInitializer& ObjectInitializer)
	: UObject(ObjectInitializer)
{
}

ULeapImage::~ULeapImage()
{
}

IMPLEMENT_STATIC_CLASS_BODY(ULeapImage)

BEGIN_CLASS_TABLE(ULeapImage, Z_Construct_UClass_UObject, Z_Construct_UPackage_LeapMotion)
	.ClassFlags(CLASS_Native)
END_CLASS_TABLE()
