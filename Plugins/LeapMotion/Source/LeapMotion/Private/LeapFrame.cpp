#include "LeapFrame.h"

#include "LeapMotionRegistration.h"

ULeapFrame::ULeapFrame(const FObjectInitializer& ObjectInitializer)
	: UObject(ObjectInitializer)
{
}

ULeapFrame::~ULeapFrame()
{
}

IMPLEMENT_STATIC_CLASS_BODY(ULeapFrame)

BEGIN_CLASS_TABLE(ULeapFrame, Z_Construct_UClass_UObject, Z_Construct_UPackage_LeapMotion)
	.ClassFlags(CLASS_Native)
END_CLASS_TABLE()
