#include "PointableList.h"

#include "LeapFrame.h"
#include "LeapMotionRegistration.h"
#include "Pointable.h"

UPointableList::UPointableList(const FObjectInitializer& ObjectInitializer)
	: UObject(ObjectInitializer)
	, LeftmostPointable(nullptr)
	, RightmostPointable(nullptr)
	, FrontmostPointable(nullptr)
	, IndexedPointable(nullptr)
{
}

UPointableList::~UPointableList()
{
}

UPointableList* UPointableList::append(UPointableList* list)
{
	// The library's append changes the stored list; this wrapper's Count and IsEmpty stay.
	return NewLeapList<UPointableList>(this, [this, list] { return list ? SdkList.append(list->SdkList) : SdkList; });
}

UPointableList* UPointableList::extended()
{
	return NewLeapList<UPointableList>(this, [this] { return SdkList.extended(); });
}

UPointable* UPointableList::frontmost()
{
	return RefillLeapChild(this, FrontmostPointable, SdkList.frontmost());
}

UPointable* UPointableList::getPointableById(int32 id)
{
	return RefillLeapChild(this, IndexedPointable, SdkList[id]);
}

UPointable* UPointableList::leftmost()
{
	return RefillLeapChild(this, LeftmostPointable, SdkList.leftmost());
}

UPointable* UPointableList::rightmost()
{
	return RefillLeapChild(this, RightmostPointable, SdkList.rightmost());
}

void UPointableList::FillFromSdk(const Leap::PointableList& List)
{
	SdkList = List;
	Count = SdkList.count();
	IsEmpty = SdkList.isEmpty();
}

void UPointableList::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	UPointableList* This = static_cast<UPointableList*>(InThis);
	Collector.AddReferencedObject(This->LeftmostPointable, This);
	Collector.AddReferencedObject(This->RightmostPointable, This);
	Collector.AddReferencedObject(This->FrontmostPointable, This);
	Collector.AddReferencedObject(This->IndexedPointable, This);
	Super::AddReferencedObjects(InThis, Collector);
}

IMPLEMENT_STATIC_CLASS_BODY(UPointableList)

BEGIN_CLASS_TABLE(UPointableList, Z_Construct_UClass_UObject, Z_Construct_UPackage_LeapMotion)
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
