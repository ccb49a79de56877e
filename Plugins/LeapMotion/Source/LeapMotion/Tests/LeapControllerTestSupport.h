// What the controller component's tests share: a content receiver class that writes down every
// event it gets, a component on an actor, a device playing one frame per engine tick, and the
// events as short text ("LeapHandGrabbed(1,H7)": hands, fingers and gestures by class letter and Id).
#pragma once

#include "LeapController.h"
#include "LeapMotionTestSupport.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

class FLeapControllerTest : public FLeapTest
{
protected:
	virtual void SetUp() override;
	virtual void TearDown() override;

	struct FRecordedEvent
	{
		std::string Receiver;
		std::string Text;
		/** The object arguments as passed. */
		std::vector<UObject*> Objects;
	};

	/** A content class deriving from Actor that implements LeapEventInterface and records every event. */
	static UClass* ReceiverClass();
	/** An actor of Class (the receiver class by default), in play. */
	AActor* SpawnActor(const TCHAR* Name, UClass* Class = nullptr);
	/** A component made in Owner and registered with it, as a level makes one. */
	ULeapController* AddController(AActor* Owner);

	/** The device plays Frames, frame k from device time k + 1: the k-th Tick (from 0) sees frame k. */
	void PlaySequence(std::vector<LeapSimulation::FFrame> Frames);
	/** One engine frame of one second. */
	void Tick();
	/** The events recorded since the last call, but those in Hidden, joined by spaces (each after "Receiver:" when asked). */
	std::string TakeEvents(bool bWithReceivers = false);

	/** A script call by name on Target with arguments in text form; false when the call fails. */
	/** Sets a parameter from its text: "true"/"false", an enumeration entry's name, or a number. */
	static bool SetArgument(FScriptCall& Call, const TCHAR* Name, const FString& Text);
	static bool CallByName(UObject* Target, const TCHAR* Function, std::initializer_list<std::pair<const TCHAR*, FString>> Arguments = {});

	std::vector<FRecordedEvent> Events;
	/** Event names left out of TakeEvents. */
	std::set<std::string> Hidden;
	/** Runs after an event is recorded, inside the handler. */
	std::function<void(UObject* Receiver, const std::string& Event)> OnEvent;

private:
	static void Record(UObject* Self, UFunction* Event, void* Parms);
	static FLeapControllerTest* Current;
};

/** A finger of a hand with its tip at (X, 200, Z) and that touch distance; its id is the hand's id * 10 + its place. */
LeapSimulation::FPointable MakeFinger(float X, float Z, float TouchDistance = 1.0f);
/** A frame holding Hands and Gestures (its time is set by PlaySequence). */
LeapSimulation::FFrame MakeSequenceFrame(const std::vector<LeapSimulation::FHand>& Hands, const std::vector<LeapSimulation::FGesture>& Gestures = {});
/** A right hand (or a left one) with that grab and pinch strength and the fingers given. */
LeapSimulation::FHand MakeStrengthHand(int32 Id, float Grab, float Pinch, bool bIsLeft = false, const std::vector<LeapSimulation::FPointable>& Fingers = {});
