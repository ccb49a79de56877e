#include "ToolList.h"

#include "LeapMotionRegistration.h"

UToolList::UToolList(const FObjectInitializer& ObjectInitializer)
	: UObject(ObjectInitializer)
{
}

UToolList::~UToolList()
{
}

IMPLEMENT_STATIC_CLASS_BODY(UToolList)

BEGIN_CLASS_TABLE(UToolList, Z_Construct_UClass_UObject, Z_Construct_UPackage_LeapMotion)
	.ClassFlags(CLASS_Native)
END_CLASS_TABLE()
