/*
 * Keeps a copy of the device's tool and has the pointable base refresh the properties that scripts
 * read from it.
 */
#include "Tool.h"

#include "LeapMotionRegistration.h"

UTool::UTool(const FObjectInitializer& ObjectInitializer)
	: UPointable(ObjectInitializer)
{
}

UTool::~UTool()
{
}

void UTool::FillFromSdk(const Leap::Tool& SdkTool)
{
	Tool = SdkTool;
	UPointable::FillFromSdk(Tool);
}

IMPLEMENT_STATIC_CLASS_BODY(UTool)

BEGIN_CLASS_TABLE(UTool, Z_Construct_UClass_UPointable, Z_Construct_UPackage_LeapMotion)
	.ClassFlags(CLASS_Native)
END_CLASS_TABLE()
