#include "LeapImageList.h"

#include "LeapMotionRegistration.h"

ULeapImageList::ULeapImageList(const FObjectInitializer& ObjectInitializer)
	: UObject(ObjectInitializer)
{
}

ULeapImageList::~ULeapImageList()
{
}

IMPLEMENT_STATIC_CLASS_BODY(ULeapImageList)

BEGIN_CLASS_TABLE(ULeapImageList, Z_Construct_UClass_UObject, Z_Construct_UPackage_LeapMotion)
	.ClassFlags(CLASS_Native)
END_CLASS_TABLE()
