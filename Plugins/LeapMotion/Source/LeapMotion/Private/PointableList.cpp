#include "PointableList.h"

#include "LeapMotionRegistration.h"

UPointableList::UPointableList(const FObjectInitializer& ObjectInitializer)
	: UObject(ObjectInitializer)
{
}

UPointableList::~UPointableList()
{
}

IMPLEMENT_STATIC_CLASS_BODY(UPointableList)

BEGIN_CLASS_TABLE(UPointableList, Z_Construct_UClass_UObject, Z_Construct_UPackage_LeapMotion)
	.ClassFlags(CLASS_Native)
END_CLASS_TABLE()
