#include "InteractionBox.h"

#include "LeapMotionRegistration.h"

UInteractionBox::UInteractionBox(const FObjectInitializer& ObjectInitializer)
	: UObject(ObjectInitializer)
{
}

UInteractionBox::~UInteractionBox()
{
}

IMPLEMENT_STATIC_CLASS_BODY(UInteractionBox)

BEGIN_CLASS_TABLE(UInteractionBox, Z_Construct_UClass_UObject, Z_Construct_UPackage_LeapMotion)
	.ClassFlags(CLASS_Native)
END_CLASS_TABLE()
