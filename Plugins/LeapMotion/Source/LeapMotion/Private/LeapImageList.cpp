#include "LeapImageList.h"

#include "LeapFrame.h"
#include "LeapImage.h"
#include "LeapMotionRegistration.h"

ULeapImageList::ULeapImageList(const FObjectInitializer& ObjectInitializer)
	: UObject(ObjectInitializer)
	, FirstImage(nullptr)
	, SecondImage(nullptr)
{
	// Zero-filled by the engine: empty reads false and the count 0 until the first fill.
}

ULeapImageList::~ULeapImageList()
{
}

ULeapImage* ULeapImageList::getIndex(int32 index)
{
	// The first image has an object of its own, so that a script can hold both images of a frame.
	// The library answers an index outside the list with its invalid image.
	return RefillLeapChild(this, index == 0 ? FirstImage : SecondImage, SdkList[index]);
}

void ULeapImageList::FillFromSdk(const Leap::ImageList& List)
{
	SdkList = List;
	Count = SdkList.count();
	IsEmpty = SdkList.isEmpty();
}

void ULeapImageList::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	ULeapImageList* This = static_cast<ULeapImageList*>(InThis);
	Collector.AddReferencedObject(This->FirstImage, This);
	Collector.AddReferencedObject(This->SecondImage, This);
	Super::AddReferencedObjects(InThis, Collector);
}

//////////////////////////////////////////////////////////////////////////
// Reflection

IMPLEMENT_STATIC_CLASS_BODY(ULeapImageList)

BEGIN_CLASS_TABLE(ULeapImageList, Z_Construct_UClass_UObject, Z_Construct_UPackage_LeapMotion)
	.ClassFlags(CLASS_Native)
	.UE_PROPERTY(IsEmpty, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(Count, LEAP_PROPERTY_READ_ONLY)
	.UE_FUNCTION(getIndex, LEAP_FUNCTION_FLAGS, index)
END_CLASS_TABLE()
