// The interface through which content receives the Leap Motion events: ULeapEventInterface is its
// class, ILeapEventInterface its native side with one Execute_ dispatcher per event.
#pragma once

#include "CoreUObject.h"

class UFinger;
class UGesture;
class UHand;

/** Every event: a script implements it; none has a native body. */
#define LEAP_EVENT_FLAGS (FUNC_Event | FUNC_Public | FUNC_BlueprintEvent)

// The 17 events in registration order: Event(Name, Flags, parameters as (Type, name)...).
#define LEAP_EVENT_TABLE(Event) \
	Event(FingerCountChanged, LEAP_EVENT_FLAGS, (int32, count)) \
	Event(GestureDetected, LEAP_EVENT_FLAGS, (UGesture*, gesture)) \
	Event(HandCountChanged, LEAP_EVENT_FLAGS, (int32, count)) \
	Event(LeapFingerMoved, LEAP_EVENT_FLAGS, (UFinger*, finger)) \
	Event(LeapFrontFingerTouch, LEAP_EVENT_FLAGS, (UFinger*, finger)) \
	Event(LeapFrontMostFingerMoved, LEAP_EVENT_FLAGS, (UFinger*, finger)) \
	Event(LeapHandGrabbed, LEAP_EVENT_FLAGS, (float, strength), (UHand*, hand)) \
	Event(LeapHandGrabbing, LEAP_EVENT_FLAGS, (float, strength), (UHand*, hand)) \
	Event(LeapHandMoved, LEAP_EVENT_FLAGS, (UHand*, hand)) \
	Event(LeapHandPinched, LEAP_EVENT_FLAGS, (float, strength), (UHand*, hand)) \
	Event(LeapHandPinching, LEAP_EVENT_FLAGS, (float, strength), (UHand*, hand)) \
	Event(LeapHandReleased, LEAP_EVENT_FLAGS, (float, strength), (UHand*, hand)) \
	Event(LeapHandUnpinched, LEAP_EVENT_FLAGS, (float, strength), (UHand*, hand)) \
	Event(LeapLeftHandMoved, LEAP_EVENT_FLAGS, (UHand*, hand)) \
	Event(LeapLeftMostFingerMoved, LEAP_EVENT_FLAGS, (UFinger*, finger)) \
	Event(LeapRightHandMoved, LEAP_EVENT_FLAGS, (UHand*, hand)) \
	Event(LeapRightMostFingerMoved, LEAP_EVENT_FLAGS, (UFinger*, finger))

// The names the dispatchers look the events up by, made at static initialisation.
#define LEAP_EVENT_NAME_VARIABLE(Name) LEAPMOTION_##Name

class ULeapEventInterface : public UInterface
{
	DECLARE_CLASS(ULeapEventInterface, UInterface, CLASS_Intrinsic | CLASS_Interface | CLASS_Abstract, CASTCLASS_None, LeapMotion, NO_API)
	DECLARE_WITHIN(UObject)
public:
	ULeapEventInterface(const FObjectInitializer& ObjectInitializer);
	virtual ~ULeapEventInterface();
};

class ILeapEventInterface : public IInterface
{
public:
	typedef ULeapEventInterface UClassType;

	virtual ~ILeapEventInterface() {}
	FString ToString();

	// The events. Content implements them; native code raises them with the Execute_ dispatchers,
	// and calling one of these members directly stops the program.
	LEAP_EVENT_TABLE(DECLARE_INTERFACE_EVENT)
};
