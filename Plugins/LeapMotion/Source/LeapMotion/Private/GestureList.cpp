#include "GestureList.h"

#include "Gesture.h"
#include "LeapFrame.h"
#include "LeapMotionRegistration.h"

UGestureList::UGestureList(const FObjectInitializer& ObjectInitializer)
	: UObject(ObjectInitializer)
	, GestureObject(nullptr)
{
	// Zero-filled by the engine: empty reads false and the count 0 until the first fill.
}

UGestureList::~UGestureList()
{
}

UGesture* UGestureList::getIndex(int32 index)
{
	// The library answers an index outside the list with its invalid gesture.
	return RefillLeapChild(this, GestureObject, SdkList[index]);
}

void UGestureList::FillFromSdk(const Leap::GestureList& List)
{
	SdkList = List;
	Count = SdkList.count();
	IsEmpty = SdkList.isEmpty();
}

void UGestureList::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	UGestureList* This = static_cast<UGestureList*>(InThis);
	Collector.AddReferencedObject(This->GestureObject, This);
	Super::AddReferencedObjects(InThis, Collector);
}

//////////////////////////////////////////////////////////////////////////
// Reflection

IMPLEMENT_STATIC_CLASS_BODY(UGestureList)

BEGIN_CLASS_TABLE(UGestureList, Z_Construct_UClass_UObject, Z_Construct_UPackage_LeapMotion)
	.ClassFlags(CLASS_Native)
	.UE_PROPERTY(IsEmpty, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(Count, LEAP_PROPERTY_READ_ONLY)
	.UE_FUNCTION(getIndex, LEAP_FUNCTION_FLAGS, index)
END_CLASS_TABLE()
