/*
 * Presents one device gesture to scripts and translates the device's gesture kinds and states into
 * the script enums. FillFromSdk copies the plain values at once. The frame, the hands and the
 * pointables are fetched from the stored gesture only when a script asks for them, each into its
 * own member object. AddReferencedObjects keeps those objects alive.
 */
#include "Gesture.h"

#include "HandList.h"
#include "LeapFrame.h"
#include "LeapMotionRegistration.h"
#include "PointableList.h"

// Translated by name because the numbering differs: the device library gives a circle the number
// 4, while the script enum lists it third. Kinds without a case become GESTURE_TYPE_INVALID, so a
// new kind needs a case here and in ULeapController::enableGesture.
LeapGestureType LeapGestureTypeFromSdk(int32 SdkType)
{
	switch (SdkType)
	{
	case Leap::Gesture::TYPE_SWIPE:
		return GESTURE_TYPE_SWIPE;
	case Leap::Gesture::TYPE_CIRCLE:
		return GESTURE_TYPE_CIRCLE;
	case Leap::Gesture::TYPE_SCREEN_TAP:
		return GESTURE_TYPE_SCREEN_TAP;
	case Leap::Gesture::TYPE_KEY_TAP:
		return GESTURE_TYPE_KEY_TAP;
	default:
		return GESTURE_TYPE_INVALID;
	}
}

// The device library marks an invalid state with -1, whereas the script enum uses 0, which is also
// what an unfilled gesture reads. The default case brings -1 and unknown numbers to that value.
LeapGestureState LeapGestureStateFromSdk(int32 SdkState)
{
	switch (SdkState)
	{
	case Leap::Gesture::STATE_START:
		return GESTURE_STATE_START;
	case Leap::Gesture::STATE_UPDATE:
		return GESTURE_STATE_UPDATE;
	case Leap::Gesture::STATE_STOP:
		return GESTURE_STATE_STOP;
	default:
		return GESTURE_STATE_INVALID;
	}
}

UGesture::UGesture(const FObjectInitializer& ObjectInitializer)
	: UObject(ObjectInitializer)
	, FrameObject(nullptr)
	, HandListObject(nullptr)
	, PointableListObject(nullptr)
{
	// The engine hands over zero-filled memory: every property reads 0, false or the invalid
	// kind and phase until the first fill.
}

UGesture::~UGesture()
{
}

ULeapFrame* UGesture::Frame()
{
	// A later fill of this gesture does not touch the frame object, so a frame fetched earlier
	// keeps its old content until this is called again. Hands and Pointables work the same way.
	return RefillLeapChild(this, FrameObject, SdkGesture.frame());
}

UHandList* UGesture::Hands()
{
	return RefillLeapChild(this, HandListObject, SdkGesture.hands());
}

UPointableList* UGesture::Pointables()
{
	return RefillLeapChild(this, PointableListObject, SdkGesture.pointables());
}

void UGesture::FillFromSdk(const Leap::Gesture& Gesture)
{
	SdkGesture = Gesture;
	// The device counts whole microseconds in 64 bits, but a float holds each whole number only up
	// to 16,777,216, about 16.8 seconds. Beyond that the value is rounded: 16,777,217 is stored as
	// 16,777,216.
	Duration = static_cast<float>(SdkGesture.duration());
	DurationSeconds = SdkGesture.durationSeconds();
	Id = SdkGesture.id();
	IsValid = SdkGesture.isValid();
	// State and Type take the translated values, never the device's raw numbers.
	State = LeapGestureStateFromSdk(SdkGesture.state());
	Type = LeapGestureTypeFromSdk(SdkGesture.type());
}

void UGesture::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	UGesture* This = static_cast<UGesture*>(InThis);
	// The three cached objects are missing from the class table, so this report is what keeps them
	// from being collected.
	Collector.AddReferencedObject(This->FrameObject, This);
	Collector.AddReferencedObject(This->HandListObject, This);
	Collector.AddReferencedObject(This->PointableListObject, This);
	Super::AddReferencedObjects(InThis, Collector);
}

//////////////////////////////////////////////////////////////////////////
// Reflection

IMPLEMENT_REFLECTED_ENUM(LeapMotion, LeapGestureType, UGesture::StaticClass(), UEnum::ECppForm::Regular,
	TEXT("GESTURE_TYPE_INVALID"), TEXT("GESTURE_TYPE_SWIPE"), TEXT("GESTURE_TYPE_CIRCLE"), TEXT("GESTURE_TYPE_SCREEN_TAP"),
	TEXT("GESTURE_TYPE_KEY_TAP"), TEXT("GESTURE_TYPE_MAX"))

IMPLEMENT_REFLECTED_ENUM(LeapMotion, LeapGestureState, UGesture::StaticClass(), UEnum::ECppForm::Regular,
	TEXT("GESTURE_STATE_INVALID"), TEXT("GESTURE_STATE_START"), TEXT("GESTURE_STATE_UPDATE"), TEXT("GESTURE_STATE_STOP"),
	TEXT("GESTURE_STATE_MAX"))

IMPLEMENT_STATIC_CLASS_BODY(UGesture)

BEGIN_CLASS_TABLE(UGesture, Z_Construct_UClass_UObject, Z_Construct_UPackage_LeapMotion)
	.ClassFlags(CLASS_Native)
	.Enum(&Z_Construct_UEnum_LeapMotion_LeapGestureType)
	.Enum(&Z_Construct_UEnum_LeapMotion_LeapGestureState)
	.UE_PROPERTY(Duration, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(DurationSeconds, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(Id, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(IsValid, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(State, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(Type, LEAP_PROPERTY_READ_ONLY)
	.UE_FUNCTION(Frame, LEAP_FUNCTION_FLAGS)
	.UE_FUNCTION(Hands, LEAP_FUNCTION_FLAGS)
	.UE_FUNCTION(Pointables, LEAP_FUNCTION_FLAGS)
END_CLASS_TABLE()
