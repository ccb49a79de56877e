// The component's event pass: the newest frame, compared with what the component remembers of
// each hand, turned into events on the receiver.
#include "LeapController.h"

#include "Finger.h"
#include "Hand.h"
#include "LeapEventInterface.h"

#include <utility>

namespace
{
	/** The receiver as events may reach it: a destroyed (pending kill) or collected one is none. */
	UObject* LiveReceiver(const ULeapController& Component)
	{
		UObject* Receiver = Component.EventReceiver;
		return (Receiver && !Receiver->IsPendingKill()) ? Receiver : nullptr;
	}

	/**
	 * Raises one event on the receiver read at this moment, so that a handler that changes the
	 * receiver redirects the events after it. False when there is no receiver: the pass stops.
	 */
	template<typename... TParams, typename... TArgs>
	bool Raise(const ULeapController& Component, void (*Dispatch)(UObject*, TParams...), TArgs&&... Args)
	{
		UObject* Receiver = LiveReceiver(Component);
		if (!Receiver)
		{
			return false;
		}
		Dispatch(Receiver, std::forward<TArgs>(Args)...);
		return true;
	}

	/** The payload object of Slot, made the first time; null only when it cannot be made. */
	template<class TPayload>
	TPayload* Payload(ULeapController& Component, TPayload*& Slot)
	{
		if (!Slot)
		{
			Slot = NewObject<TPayload>(&Component);
		}
		return Slot;
	}

	/** The record's index for HandId by a scan from the start (the first match counts), or INDEX_NONE. */
	int32 FindHandState(const TArray<ULeapController::FHandState>& States, int32 HandId)
	{
		for (int32 Index = 0; Index < States.Num(); ++Index)
		{
			if (States[Index].HandId == HandId)
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}
}

void ULeapController::RunEventPass()
{
	if (!LiveReceiver(*this))
	{
		return;
	}

	const Leap::Frame Frame = Connection.frame(0);
	const Leap::HandList Hands = Frame.hands();
	const int32 HandCount = Hands.count();
	if (HandCount != LastHandCount && !Raise(*this, &ILeapEventInterface::Execute_HandCountChanged, HandCount))
	{
		return;
	}
	for (int32 HandIndex = 0; HandIndex < HandCount; ++HandIndex)
	{
		if (!RaiseHandEvents(Hands[HandIndex]))
		{
			return;
		}
	}
	LastHandCount = HandCount;

	// The count is read again before every gesture.
	const Leap::GestureList Gestures = Frame.gestures();
	for (int32 GestureIndex = 0; GestureIndex < Gestures.count(); ++GestureIndex)
	{
		const Leap::Gesture Gesture = Gestures[GestureIndex];
		if (Gesture.type() == Leap::Gesture::TYPE_INVALID)
		{
			continue;
		}
		UGesture* Object = Payload(*this, GestureObject);
		if (!Object)
		{
			return;
		}
		Object->FillFromSdk(Gesture);
		if (!Raise(*this, &ILeapEventInterface::Execute_GestureDetected, Object))
		{
			return;
		}
	}
}

bool ULeapController::RaiseHandEvents(const Leap::Hand& Hand)
{
	const int32 HandId = Hand.id();
	// Records are only ever appended, so the index stays good while handlers run.
	int32 StateIndex = FindHandState(HandStates, HandId);
	if (StateIndex == INDEX_NONE)
	{
		StateIndex = HandStates.Add(FHandState{ false, false, 0, HandId });
	}
	// A copy: handlers run between here and the write-back.
	const FHandState Before = HandStates[StateIndex];

	UHand* HandPayload = Payload(*this, HandObject);
	if (!HandPayload)
	{
		return false;
	}
	HandPayload->FillFromSdk(Hand);
	if (!Raise(*this, &ILeapEventInterface::Execute_LeapHandMoved, HandPayload))
	{
		return false;
	}
	if (Hand.isRight())
	{
		if (!Raise(*this, &ILeapEventInterface::Execute_LeapRightHandMoved, HandPayload))
		{
			return false;
		}
	}
	else if (Hand.isLeft())
	{
		if (!Raise(*this, &ILeapEventInterface::Execute_LeapLeftHandMoved, HandPayload))
		{
			return false;
		}
	}

	// Only a full 1.0 is a grab.
	const float GrabStrength = Hand.grabStrength();
	const bool bGrabbedNow = GrabStrength == 1.0f;
	if (bGrabbedNow)
	{
		if (!Raise(*this, &ILeapEventInterface::Execute_LeapHandGrabbing, GrabStrength, HandPayload) ||
			(!Before.bGrabbed && !Raise(*this, &ILeapEventInterface::Execute_LeapHandGrabbed, GrabStrength, HandPayload)))
		{
			return false;
		}
	}
	else if (Before.bGrabbed && !Raise(*this, &ILeapEventInterface::Execute_LeapHandReleased, GrabStrength, HandPayload))
	{
		return false;
	}

	// While grabbed the pinch state is frozen. The threshold is compared in double precision, so
	// the float nearest 0.8 (just above it) pinches.
	const float PinchStrength = Hand.pinchStrength();
	bool bPinchedNow = Before.bPinched;
	if (!bGrabbedNow)
	{
		bPinchedNow = (double)PinchStrength > 0.8;
		if (bPinchedNow)
		{
			if (!Raise(*this, &ILeapEventInterface::Execute_LeapHandPinching, PinchStrength, HandPayload) ||
				(!Before.bPinched && !Raise(*this, &ILeapEventInterface::Execute_LeapHandPinched, PinchStrength, HandPayload)))
			{
				return false;
			}
		}
		else if (Before.bPinched && !Raise(*this, &ILeapEventInterface::Execute_LeapHandUnpinched, PinchStrength, HandPayload))
		{
			return false;
		}
	}

	const Leap::FingerList Fingers = Hand.fingers();
	const int32 FingerCount = Fingers.count();
	if (FingerCount != Before.FingerCount && !Raise(*this, &ILeapEventInterface::Execute_FingerCountChanged, FingerCount))
	{
		return false;
	}
	UFinger* FingerPayload = Payload(*this, FingerObject);
	if (!FingerPayload)
	{
		return false;
	}
	for (int32 FingerIndex = 0; FingerIndex < FingerCount; ++FingerIndex)
	{
		FingerPayload->FillFromSdk(Fingers[FingerIndex]);
		if (!Raise(*this, &ILeapEventInterface::Execute_LeapFingerMoved, FingerPayload))
		{
			return false;
		}
	}
	// From an empty list these are the device's invalid fingers.
	FingerPayload->FillFromSdk(Fingers.leftmost());
	if (!Raise(*this, &ILeapEventInterface::Execute_LeapLeftMostFingerMoved, FingerPayload))
	{
		return false;
	}
	FingerPayload->FillFromSdk(Fingers.rightmost());
	if (!Raise(*this, &ILeapEventInterface::Execute_LeapRightMostFingerMoved, FingerPayload))
	{
		return false;
	}
	const Leap::Finger Frontmost = Fingers.frontmost();
	FingerPayload->FillFromSdk(Frontmost);
	if (!Raise(*this, &ILeapEventInterface::Execute_LeapFrontMostFingerMoved, FingerPayload))
	{
		return false;
	}
	// Touching is a distance of 0 or less; a NaN distance is no touch.
	if (Frontmost.touchDistance() <= 0.0f && !Raise(*this, &ILeapEventInterface::Execute_LeapFrontFingerTouch, FingerPayload))
	{
		return false;
	}

	FHandState& After = HandStates[StateIndex];
	After.bGrabbed = bGrabbedNow;
	After.bPinched = bPinchedNow;
	After.FingerCount = FingerCount;
	return true;
}
