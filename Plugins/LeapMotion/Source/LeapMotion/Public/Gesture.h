// One recognised gesture: its kind, phase, id and duration, and the way to the frame, hands and
// pointables that made it.
#pragma once

#include "CoreUObject.h"
#include "Leap.h"

class UHandList;
class ULeapFrame;
class UPointableList;

/** The kind of a gesture; values are positions. */
enum LeapGestureType
{
	GESTURE_TYPE_INVALID,
	GESTURE_TYPE_SWIPE,
	GESTURE_TYPE_CIRCLE,
	GESTURE_TYPE_SCREEN_TAP,
	GESTURE_TYPE_KEY_TAP,
	GESTURE_TYPE_MAX,
};

DECLARE_REFLECTED_ENUM(LeapMotion, LeapGestureType)

/** The phase of a gesture; values are positions. */
enum LeapGestureState
{
	GESTURE_STATE_INVALID,
	GESTURE_STATE_START,
	GESTURE_STATE_UPDATE,
	GESTURE_STATE_STOP,
	GESTURE_STATE_MAX,
};

DECLARE_REFLECTED_ENUM(LeapMotion, LeapGestureState)

/** The gesture kind of a library gesture type number (1, 4, 5, 6); every other number is invalid. */
LeapGestureType LeapGestureTypeFromSdk(int32 SdkType);
/** The gesture phase of a library gesture state number (1, 2, 3); every other number is invalid. */
LeapGestureState LeapGestureStateFromSdk(int32 SdkState);

class UGesture : public UObject
{
	DECLARE_CLASS(UGesture, UObject, CLASS_Intrinsic, CASTCLASS_None, LeapMotion, NO_API)
	DECLARE_WITHIN(UObject)
public:
	UGesture(const FObjectInitializer& ObjectInitializer);
	virtual ~UGesture();

	/** Microseconds since the gesture started, to the nearest float. */
	float Duration;
	float DurationSeconds;
	int32 Id;
	bool IsValid;
	TEnumAsByte<LeapGestureState> State;
	TEnumAsByte<LeapGestureType> Type;

	// Each returns its own child object, refilled from the stored gesture on every call.
	ULeapFrame* Frame();
	UHandList* Hands();
	UPointableList* Pointables();

	/** Stores Gesture and refreshes every property from it. Children keep their values. */
	void FillFromSdk(const Leap::Gesture& Gesture);

	/** The cached children live as long as the gesture. */
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

private:
	Leap::Gesture SdkGesture;
	ULeapFrame* FrameObject;
	UHandList* HandListObject;
	UPointableList* PointableListObject;
};
