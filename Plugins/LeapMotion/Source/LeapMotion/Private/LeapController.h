// The component content adds to an actor to use the hand-tracking device: it owns one connection
// for its whole life, picks the object that receives its events and raises them in every tick.
#pragma once

#include "Engine.h"
#include "Gesture.h"
#include "Leap.h"

class UFinger;
class UHand;
class ULeapFrame;

class ULeapController : public UActorComponent
{
	DECLARE_CLASS(ULeapController, UActorComponent, CLASS_Intrinsic, CASTCLASS_None, LeapMotion, NO_API)
	DECLARE_WITHIN(UObject)
public:
	ULeapController(const FObjectInitializer& ObjectInitializer);
	/** Releases the hand state table, then closes the connection. */
	virtual ~ULeapController();

	virtual void BeginDestroy() override;
	/** The owner becomes the receiver when it implements the event interface. */
	virtual void OnRegister() override;
	/** The engine's tick, then the event pass; the delta time is not used. */
	virtual void TickComponent(float DeltaTime, enum ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	// Script functions.
	/** newDelegate receives the events when its class implements LeapEventInterface; otherwise the receiver stays. */
	void SetInterfaceDelegate(UObject* newDelegate);
	/** Switches the device's detection of one kind of gesture. */
	void enableGesture(LeapGestureType type, bool enable);
	/** Asks for camera images with their pixels; the HMD policy is kept. */
	void enableImageSupport(bool allowImages);
	/** The one frame object, refilled with the device's frame history frames back. */
	ULeapFrame* getFrame(int32 history);
	bool hasFocus() const;
	bool isConnected() const;
	bool isServiceConnected() const;
	/** The HMD policy (the image policy is kept) and the conversion's three process-wide switches. */
	void optimizeForHMD(bool useTopdown, bool autoRotate, bool autoShift);

	/** The frame object, the payload objects and the receiver: kept alive, and the receiver dropped when destroyed. */
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

	/** What the event pass remembers of one device hand id between ticks. */
	struct FHandState
	{
		/** Counted as grabbed after the last tick that saw the hand. */
		bool bGrabbed;
		/** Counted as pinched after that tick. */
		bool bPinched;
		/** Fingers in the hand's list in that tick. */
		int32 FingerCount;
		/** The device's hand id, the key of the record. */
		int32 HandId;
	};

	/** The device connection; open exactly as long as the component. */
	Leap::Controller Connection;
	/** Returned by getFrame; null until its first call. */
	ULeapFrame* FrameObject;
	// The event payloads, each made the first time the pass needs it and refilled for every event.
	UHand* HandObject;
	UFinger* FingerObject;
	UGesture* GestureObject;
	/** Where the events go; only ever an object whose class implements LeapEventInterface. */
	UObject* EventReceiver;
	/** The last useTopdown given to optimizeForHMD. */
	bool bOptimizeForHMD;
	/** The last allowImages given to enableImageSupport. */
	bool bImageSupport;
	/** One record per hand id the pass has met, in the order met; never removed. */
	TArray<FHandState> HandStates;
	/** The number of hands in the frame the last pass handled. */
	int32 LastHandCount;

private:
	/** Turns the newest frame into events on the receiver. */
	void RunEventPass();
	/** The events of one hand of the frame, then its record updated; false when the receiver went away. */
	bool RaiseHandEvents(const Leap::Hand& Hand);
	/** Sends both policy flags together: the device replaces its whole policy set. */
	void SendPolicyFlags();
};
