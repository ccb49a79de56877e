#include "HandList.h"

#include "LeapMotionRegistration.h"

UHandList::UHandList(const FObjectInitializer& ObjectInitializer)
	: UObject(ObjectInitializer)
{
}

UHandList::~UHandList()
{
}

IMPLEMENT_STATIC_CLASS_BODY(UHandList)

BEGIN_CLASS_TABLE(UHandList, Z_Construct_UClass_UObject, Z_Construct_UPackage_LeapMotion)
	.ClassFlags(CLASS_Native)
END_CLASS_TABLE()
