#include "GestureList.h"

#include "LeapMotionRegistration.h"

UGestureList::UGestureList(const FObjectInitializer& ObjectInitializer)
	: UObject(ObjectInitializer)
{
}

UGestureList::~UGestureList()
{
}

IMPLEMENT_STATIC_CLASS_BODY(UGestureList)

BEGIN_CLASS_TABLE(UGestureList, Z_Construct_UClass_UObject, Z_Construct_UPackage_LeapMotion)
	.ClassFlags(CLASS_Native)
END_CLASS_TABLE()
