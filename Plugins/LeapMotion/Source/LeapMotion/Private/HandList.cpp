/*
 * Wraps a device hand list for scripts. FillFromSdk stores the list and its size, and the picking
 * methods query the stored list on demand. Each way of picking has its own member object, so a
 * frontmost and a leftmost hand can be held side by side.
 */
#include "HandList.h"

#include "Hand.h"
#include "LeapFrame.h"
#include "LeapMotionRegistration.h"

// IsEmpty and Count are left out here and mean nothing until the first FillFromSdk.
UHandList::UHandList(const FObjectInitializer& ObjectInitializer)
	: UObject(ObjectInitializer)
	, FrontmostHand(nullptr)
	, LeftmostHand(nullptr)
	, RightmostHand(nullptr)
	, IndexedHand(nullptr)
{
}

UHandList::~UHandList()
{
}

UHand* UHandList::Frontmost()
{
	return RefillLeapChild(this, FrontmostHand, SdkList.frontmost());
}

UHand* UHandList::getIndex(int32 index)
{
	// Successive calls reuse IndexedHand, so a loop that keeps the pointers ends up with several
	// references to the last hand asked for.
	return RefillLeapChild(this, IndexedHand, SdkList[index]);
}

UHand* UHandList::Leftmost()
{
	return RefillLeapChild(this, LeftmostHand, SdkList.leftmost());
}

UHand* UHandList::Rightmost()
{
	return RefillLeapChild(this, RightmostHand, SdkList.rightmost());
}

void UHandList::FillFromSdk(const Leap::HandList& List)
{
	// The hands picked earlier are not refreshed here; each changes at the next call of its own
	// method.
	SdkList = List;
	IsEmpty = SdkList.isEmpty();
	Count = SdkList.count();
}

void UHandList::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	UHandList* This = static_cast<UHandList*>(InThis);
	// The class table does not list these pointers, so without this report the collector could
	// free a hand that the list still points to.
	Collector.AddReferencedObject(This->FrontmostHand, This);
	Collector.AddReferencedObject(This->LeftmostHand, This);
	Collector.AddReferencedObject(This->RightmostHand, This);
	Collector.AddReferencedObject(This->IndexedHand, This);
	Super::AddReferencedObjects(InThis, Collector);
}

IMPLEMENT_STATIC_CLASS_BODY(UHandList)

BEGIN_CLASS_TABLE(UHandList, Z_Construct_UClass_UObject, Z_Construct_UPackage_LeapMotion)
	.ClassFlags(CLASS_Native)
	.UE_PROPERTY(IsEmpty, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(Count, LEAP_PROPERTY_READ_ONLY)
	.UE_FUNCTION(Frontmost, LEAP_FUNCTION_FLAGS)
	.UE_FUNCTION(getIndex, LEAP_FUNCTION_FLAGS, index)
	.UE_FUNCTION(Leftmost, LEAP_FUNCTION_FLAGS)
	.UE_FUNCTION(Rightmost, LEAP_FUNCTION_FLAGS)
END_CLASS_TABLE()
