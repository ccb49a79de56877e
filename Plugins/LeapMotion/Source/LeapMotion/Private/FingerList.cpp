/*
 * Wraps a device finger list so that scripts can count it, filter it and pick single fingers from
 * it. FillFromSdk stores the device list, and the other methods query that stored list when they
 * are called. Picked fingers live in four member objects, one for each way of picking, while
 * append and extended hand out list objects of their own.
 */
#include "FingerList.h"

#include "Finger.h"
#include "LeapFrame.h"
#include "LeapMotionRegistration.h"

// The children start null and are first needed when a script picks a finger. Count and IsEmpty are
// not set here, so they hold no information about a list until FillFromSdk has run.
UFingerList::UFingerList(const FObjectInitializer& ObjectInitializer)
	: UObject(ObjectInitializer)
	, FrontmostFinger(nullptr)
	, LeftmostFinger(nullptr)
	, RightmostFinger(nullptr)
	, IndexedFinger(nullptr)
{
}

UFingerList::~UFingerList()
{
}

UFingerList* UFingerList::append(const UFingerList* list)
{
	// The library's append changes the stored list; this wrapper's Count and IsEmpty stay.
	return NewLeapList<UFingerList>(this, [this, list] { return list ? SdkList.append(list->SdkList) : SdkList; });
}

UFingerList* UFingerList::extended()
{
	// The filtered list goes into another wrapper, so this list and its Count are unaffected.
	return NewLeapList<UFingerList>(this, [this] { return SdkList.extended(); });
}

UFinger* UFingerList::frontmost()
{
	return RefillLeapChild(this, FrontmostFinger, SdkList.frontmost());
}

UFinger* UFingerList::getPointableById(int32 id)
{
	// The argument goes to the list's index operator, so it counts positions from 0. All calls
	// share IndexedFinger: after a call with 0 and one with 1, the pointer from the first call
	// shows the second finger.
	return RefillLeapChild(this, IndexedFinger, SdkList[id]);
}

UFinger* UFingerList::leftmost()
{
	return RefillLeapChild(this, LeftmostFinger, SdkList.leftmost());
}

UFinger* UFingerList::rightmost()
{
	return RefillLeapChild(this, RightmostFinger, SdkList.rightmost());
}

void UFingerList::FillFromSdk(const Leap::FingerList& List)
{
	SdkList = List;
	Count = SdkList.count();
	IsEmpty = SdkList.isEmpty();
}

void UFingerList::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	UFingerList* This = static_cast<UFingerList*>(InThis);
	// These four pointers are not in the class table below, so the garbage collector learns of
	// them only here. A new cached child needs its own line, or it could be collected while still
	// in use.
	Collector.AddReferencedObject(This->FrontmostFinger, This);
	Collector.AddReferencedObject(This->LeftmostFinger, This);
	Collector.AddReferencedObject(This->RightmostFinger, This);
	Collector.AddReferencedObject(This->IndexedFinger, This);
	Super::AddReferencedObjects(InThis, Collector);
}

IMPLEMENT_STATIC_CLASS_BODY(UFingerList)

BEGIN_CLASS_TABLE(UFingerList, Z_Construct_UClass_UObject, Z_Construct_UPackage_LeapMotion)
	.ClassFlags(CLASS_Native)
	.UE_PROPERTY(Count, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(IsEmpty, LEAP_PROPERTY_READ_ONLY)
	.UE_FUNCTION(append, LEAP_FUNCTION_FLAGS, list)
	.UE_FUNCTION(extended, LEAP_FUNCTION_FLAGS)
	.UE_FUNCTION(frontmost, LEAP_FUNCTION_FLAGS)
	.UE_FUNCTION(getPointableById, LEAP_FUNCTION_FLAGS, id)
	.UE_FUNCTION(leftmost, LEAP_FUNCTION_FLAGS)
	.UE_FUNCTION(rightmost, LEAP_FUNCTION_FLAGS)
END_CLASS_TABLE()
