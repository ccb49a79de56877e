#include "LeapFrame.h"

#include "FingerList.h"
#include "GestureList.h"
#include "HandList.h"
#include "InteractionBox.h"
#include "LeapImageList.h"
#include "LeapMotionRegistration.h"
#include "PointableList.h"

ULeapFrame::ULeapFrame(const FObjectInitializer& ObjectInitializer)
	: UObject(ObjectInitializer)
	, HandListObject(nullptr)
	, FingerListObject(nullptr)
	, GestureListObject(nullptr)
	, InteractionBoxObject(nullptr)
	, PointableListObject(nullptr)
	, ImageListObject(nullptr)
{
}

ULeapFrame::~ULeapFrame()
{
}

UFingerList* ULeapFrame::Fingers()
{
	return RefillLeapChild(this, FingerListObject, SdkFrame.fingers());
}

UGestureList* ULeapFrame::Gestures()
{
	return RefillLeapChild(this, GestureListObject, SdkFrame.gestures());
}

UHandList* ULeapFrame::Hands()
{
	return RefillLeapChild(this, HandListObject, SdkFrame.hands());
}

ULeapImageList* ULeapFrame::Images()
{
	return RefillLeapChild(this, ImageListObject, SdkFrame.images());
}

UInteractionBox* ULeapFrame::InteractionBox()
{
	return RefillLeapChild(this, InteractionBoxObject, SdkFrame.interactionBox());
}

UPointableList* ULeapFrame::Pointables()
{
	return RefillLeapChild(this, PointableListObject, SdkFrame.pointables());
}

void ULeapFrame::FillFromSdk(const Leap::Frame& Frame)
{
	SdkFrame = Frame;
	IsValid = SdkFrame.isValid();
}

void ULeapFrame::FillFromController(Leap::Controller& Controller, int32 History)
{
	FillFromSdk(Controller.frame(History));
}

const Leap::Frame& ULeapFrame::GetSdkFrame() const
{
	return SdkFrame;
}

void ULeapFrame::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	ULeapFrame* This = static_cast<ULeapFrame*>(InThis);
	Collector.AddReferencedObject(This->HandListObject, This);
	Collector.AddReferencedObject(This->FingerListObject, This);
	Collector.AddReferencedObject(This->GestureListObject, This);
	Collector.AddReferencedObject(This->InteractionBoxObject, This);
	Collector.AddReferencedObject(This->PointableListObject, This);
	Collector.AddReferencedObject(This->ImageListObject, This);
	Super::AddReferencedObjects(InThis, Collector);
}

IMPLEMENT_STATIC_CLASS_BODY(ULeapFrame)

BEGIN_CLASS_TABLE(ULeapFrame, Z_Construct_UClass_UObject, Z_Construct_UPackage_LeapMotion)
	.ClassFlags(CLASS_Native)
	.UE_PROPERTY(IsValid, LEAP_PROPERTY_READ_ONLY)
	.UE_FUNCTION(Fingers, LEAP_FUNCTION_FLAGS)
	.UE_FUNCTION(Gestures, LEAP_FUNCTION_FLAGS)
	.UE_FUNCTION(Hands, LEAP_FUNCTION_FLAGS)
	.UE_FUNCTION(Images, LEAP_FUNCTION_FLAGS)
	.UE_FUNCTION(InteractionBox, LEAP_FUNCTION_FLAGS)
	.UE_FUNCTION(Pointables, LEAP_FUNCTION_FLAGS)
END_CLASS_TABLE()
