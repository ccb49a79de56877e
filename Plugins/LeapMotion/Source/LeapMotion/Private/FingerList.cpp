#include "FingerList.h"

#include "LeapMotionRegistration.h"

UFingerList::UFingerList(const FObjectInitializer& ObjectInitializer)
	: UObject(ObjectInitializer)
{
}

UFingerList::~UFingerList()
{
}

IMPLEMENT_STATIC_CLASS_BODY(UFingerList)

BEGIN_CLASS_TABLE(UFingerList, Z_Construct_UClass_UObject, Z_Construct_UPackage_LeapMotion)
	.ClassFlags(CLASS_Native)
END_CLASS_TABLE()
