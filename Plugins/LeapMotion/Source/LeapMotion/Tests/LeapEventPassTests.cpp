// The component's tick turns device frames into events on its receiver: sequences of frames
// (one per tick) to the events each tick raises, in order, with their arguments; the receiver
// read anew before every event.
#include "LeapControllerTestSupport.h"

#include "Finger.h"
#include "Gesture.h"
#include "Hand.h"

#include <cmath>
#include <limits>

namespace
{
using LeapSimulation::FFrame;
using LeapSimulation::FGesture;
using LeapSimulation::FHand;

// Hidden in the cases about hands: three of these are raised on each tick for a hand even when it
// has no fingers, and would bury the events under test.
const std::set<std::string> FingerMotion = { "LeapFingerMoved", "LeapLeftMostFingerMoved", "LeapRightMostFingerMoved", "LeapFrontMostFingerMoved" };

struct FPassCase
{
	const char* Name;
	std::vector<FFrame> Frames;
	/** What each tick raises, the k-th tick seeing frame k (the last frame stays). */
	std::vector<std::string> Ticks;
	std::set<std::string> Hidden;
};

// Finger ids are 7 * 10 + place. Leftmost is the smallest X (-40), rightmost the largest (40) and
// frontmost the smallest Z (-80), so the three extremes are three different fingers.
FHand FiveFingerHand()
{
	// Leftmost is the thumb (70), rightmost the pinky (74), frontmost the index (71).
	return MakeStrengthHand(7, 0.0f, 0.0f, false,
		{ MakeFinger(-40.0f, -10.0f), MakeFinger(-20.0f, -80.0f), MakeFinger(0.0f, -70.0f), MakeFinger(20.0f, -60.0f), MakeFinger(40.0f, -40.0f) });
}

FHand TouchHand(float FrontDistance)
{
	// The finger behind touches too, but only the frontmost counts.
	return MakeStrengthHand(7, 0.0f, 0.0f, false, { MakeFinger(0.0f, -80.0f, FrontDistance), MakeFinger(10.0f, -20.0f, -1.0f) });
}

FGesture MakeGesture(int32 Id, int32 Type)
{
	FGesture Gesture;
	Gesture.Id = Id;
	Gesture.Type = Type;
	Gesture.State = 2;
	return Gesture;
}

// Within a tick the hand count comes first, then each hand in turn with its moved events, and for
// its fingers the count, the single fingers, leftmost, rightmost, frontmost and last the touch. A
// count event is raised only on a change, so a repeated frame leaves it out. A gesture of type 2,
// which is none of the four enabled kinds, is still detected; only type -1 is skipped.
std::vector<FPassCase> PassCases()
{
	// An ordered comparison with NaN is false, so "at or below zero" fails for it; a check written
	// as "not above zero" would raise a touch.
	const float NaN = std::numeric_limits<float>::quiet_NaN();
	const std::string Right = "LeapHandMoved(H7) LeapRightHandMoved(H7)";
	const std::string Left = "LeapHandMoved(H8) LeapLeftHandMoved(H8)";
	// A grab of 0.9999 raises nothing, 1 raises Grabbing on each tick but Grabbed on the first
	// only, and 0.5 raises one Released. A pinch of 0.8f counts, since the float is about
	// 0.800000012 and so above the double 0.8. During a grab the pinch state is left alone: 0.3
	// raises nothing while the grab is 1, then Unpinched follows Released in the tick where the
	// grab drops to 0.2. A hand that vanishes grabbed and returns at 0 is still released, because
	// its record is kept by id.
	return {
		{ "FirstTickOfFiveFingersThenTheSameFrameAgain",
			{ MakeSequenceFrame({ FiveFingerHand() }) },
			{ "HandCountChanged(1) " + Right + " FingerCountChanged(5) LeapFingerMoved(F70) LeapFingerMoved(F71) LeapFingerMoved(F72) "
			  "LeapFingerMoved(F73) LeapFingerMoved(F74) LeapLeftMostFingerMoved(F70) LeapRightMostFingerMoved(F74) LeapFrontMostFingerMoved(F71)",
				Right + " LeapFingerMoved(F70) LeapFingerMoved(F71) LeapFingerMoved(F72) LeapFingerMoved(F73) LeapFingerMoved(F74) "
						"LeapLeftMostFingerMoved(F70) LeapRightMostFingerMoved(F74) LeapFrontMostFingerMoved(F71)" },
			{} },
		{ "OnlyAFullGrabGrabsAndItsEndReleases",
			{ MakeSequenceFrame({ MakeStrengthHand(7, 0.9999f, 0.0f) }), MakeSequenceFrame({ MakeStrengthHand(7, 1.0f, 0.0f) }),
				MakeSequenceFrame({ MakeStrengthHand(7, 1.0f, 0.0f) }), MakeSequenceFrame({ MakeStrengthHand(7, 0.5f, 0.0f) }) },
			{ "HandCountChanged(1) " + Right, Right + " LeapHandGrabbing(1,H7) LeapHandGrabbed(1,H7)", Right + " LeapHandGrabbing(1,H7)",
				Right + " LeapHandReleased(0.5,H7)", Right },
			FingerMotion },
		{ "TheFloatNearestPointEightPinchesAsItIsAboveTheDouble",
			{ MakeSequenceFrame({ MakeStrengthHand(8, 0.0f, 0.8f, true) }), MakeSequenceFrame({ MakeStrengthHand(8, 0.0f, 0.8f, true) }),
				MakeSequenceFrame({ MakeStrengthHand(8, 0.0f, 0.79f, true) }) },
			{ "HandCountChanged(1) " + Left + " LeapHandPinching(0.8,H8) LeapHandPinched(0.8,H8)", Left + " LeapHandPinching(0.8,H8)",
				Left + " LeapHandUnpinched(0.79,H8)", Left },
			FingerMotion },
		{ "APinchIsFrozenWhileGrabbedAndEndsWithTheRelease",
			{ MakeSequenceFrame({ MakeStrengthHand(7, 0.0f, 0.9f) }), MakeSequenceFrame({ MakeStrengthHand(7, 1.0f, 0.9f) }),
				MakeSequenceFrame({ MakeStrengthHand(7, 1.0f, 0.3f) }), MakeSequenceFrame({ MakeStrengthHand(7, 0.2f, 0.3f) }) },
			{ "HandCountChanged(1) " + Right + " LeapHandPinching(0.9,H7) LeapHandPinched(0.9,H7)",
				Right + " LeapHandGrabbing(1,H7) LeapHandGrabbed(1,H7)", Right + " LeapHandGrabbing(1,H7)",
				Right + " LeapHandReleased(0.2,H7) LeapHandUnpinched(0.3,H7)" },
			FingerMotion },
		{ "AVanishedHandKeepsItsRecordUntilItComesBack",
			{ MakeSequenceFrame({ MakeStrengthHand(7, 1.0f, 0.0f) }), MakeSequenceFrame({}), MakeSequenceFrame({}),
				MakeSequenceFrame({ MakeStrengthHand(7, 0.0f, 0.0f) }) },
			{ "HandCountChanged(1) " + Right + " LeapHandGrabbing(1,H7) LeapHandGrabbed(1,H7)", "HandCountChanged(0)", "",
				"HandCountChanged(1) " + Right + " LeapHandReleased(0,H7)" },
			FingerMotion },
		{ "HandsGoInTheDevicesOrderAndTheirStateFollowsTheirIds",
			{ MakeSequenceFrame({ MakeStrengthHand(7, 1.0f, 0.0f), MakeStrengthHand(8, 0.0f, 0.0f, true, { MakeFinger(-50.0f, -50.0f) }) }),
				MakeSequenceFrame({ MakeStrengthHand(8, 0.0f, 0.0f, true, { MakeFinger(-50.0f, -50.0f) }), MakeStrengthHand(7, 1.0f, 0.0f) }) },
			// Each hand counts its own fingers, not the frame's.
			{ "HandCountChanged(2) " + Right + " LeapHandGrabbing(1,H7) LeapHandGrabbed(1,H7) " + Left + " FingerCountChanged(1)",
				Left + " " + Right + " LeapHandGrabbing(1,H7)" },
			FingerMotion },
		{ "FingersThatGoLeaveTheExtremesToInvalidFingers",
			{ MakeSequenceFrame({ MakeStrengthHand(7, 0.0f, 0.0f, false, { MakeFinger(-10.0f, -50.0f), MakeFinger(10.0f, -60.0f) }) }),
				MakeSequenceFrame({ MakeStrengthHand(7, 0.0f, 0.0f) }) },
			{ "HandCountChanged(1) " + Right + " FingerCountChanged(2) LeapFingerMoved(F70) LeapFingerMoved(F71) LeapLeftMostFingerMoved(F70) "
			  "LeapRightMostFingerMoved(F71) LeapFrontMostFingerMoved(F71)",
				Right + " FingerCountChanged(0) LeapLeftMostFingerMoved(F-1) LeapRightMostFingerMoved(F-1) LeapFrontMostFingerMoved(F-1)",
				Right + " LeapLeftMostFingerMoved(F-1) LeapRightMostFingerMoved(F-1) LeapFrontMostFingerMoved(F-1)" },
			{} },
		{ "OnlyTheFrontmostFingerAtOrBelowZeroTouchesAndNaNDoesNot",
			{ MakeSequenceFrame({ TouchHand(0.0f) }), MakeSequenceFrame({ TouchHand(-0.5f) }), MakeSequenceFrame({ TouchHand(NaN) }),
				MakeSequenceFrame({ TouchHand(0.1f) }) },
			{ "LeapFrontMostFingerMoved(F70) LeapFrontFingerTouch(F70)", "LeapFrontMostFingerMoved(F70) LeapFrontFingerTouch(F70)",
				"LeapFrontMostFingerMoved(F70)", "LeapFrontMostFingerMoved(F70)" },
			{ "HandCountChanged", "LeapHandMoved", "LeapRightHandMoved", "FingerCountChanged", "LeapFingerMoved", "LeapLeftMostFingerMoved",
				"LeapRightMostFingerMoved" } },
		{ "EveryGestureButTheInvalidTypeIsDetectedEveryTickInListOrder",
			{ MakeSequenceFrame({}, { MakeGesture(1, 1), MakeGesture(2, -1), MakeGesture(3, 4), MakeGesture(4, 5), MakeGesture(5, 6), MakeGesture(6, 2) }) },
			{ "GestureDetected(G1) GestureDetected(G3) GestureDetected(G4) GestureDetected(G5) GestureDetected(G6)",
				"GestureDetected(G1) GestureDetected(G3) GestureDetected(G4) GestureDetected(G5) GestureDetected(G6)" },
			{} },
	};
}

class LeapEventPassSequences : public FLeapControllerTest, public testing::WithParamInterface<FPassCase>
{
};

TEST_P(LeapEventPassSequences, RaisesEachTicksEventsInOrderWithTheReusedPayloads)
{
	const FPassCase& Case = GetParam();
	AActor* Receiver = SpawnActor(TEXT("Watcher"));
	ULeapController* Component = AddController(Receiver);
	ASSERT_NE(Component, nullptr);
	for (const TCHAR* Type : { TEXT("GESTURE_TYPE_SWIPE"), TEXT("GESTURE_TYPE_CIRCLE"), TEXT("GESTURE_TYPE_SCREEN_TAP"), TEXT("GESTURE_TYPE_KEY_TAP") })
	{
		ASSERT_TRUE(CallByName(Component, TEXT("enableGesture"), { { TEXT("type"), Type }, { TEXT("enable"), TEXT("true") } }));
	}
	PlaySequence(Case.Frames);
	Hidden = Case.Hidden;

	std::vector<std::string> Ticks;
	std::vector<UObject*> Payloads;
	for (size_t Index = 0; Index < Case.Ticks.size(); ++Index)
	{
		Tick();
		// Read before TakeEvents, which starts the list afresh. Hidden filters only the text, so
		// the objects of hidden events are checked too.
		for (const FRecordedEvent& Event : Events)
		{
			Payloads.insert(Payloads.end(), Event.Objects.begin(), Event.Objects.end());
		}
		Ticks.push_back(TakeEvents());
	}
	EXPECT_EQ(Ticks, Case.Ticks);
	// One object per role for the component's whole life, none made per tick.
	for (UObject* Payload : Payloads)
	{
		// The objects gathered over the ticks are compared with the ones the component holds at
		// the end, so one replaced on the way would fail.
		EXPECT_TRUE(Payload == Component->HandObject || Payload == Component->FingerObject || Payload == Component->GestureObject)
			<< TCHAR_TO_UTF8(*Payload->GetName());
		EXPECT_EQ(Payload->GetOuter(), Component);
	}
}

INSTANTIATE_TEST_SUITE_P(LeapEventPass, LeapEventPassSequences, testing::ValuesIn(PassCases()),
	[](const testing::TestParamInfo<FPassCase>& Info) { return std::string(Info.param.Name); });

class LeapEventPassReceiver : public FLeapControllerTest
{
protected:
	void SetUp() override
	{
		FLeapControllerTest::SetUp();
		// The component lives on an actor that receives nothing, so a receiver can go without it.
		Holder = SpawnActor(TEXT("Holder"), AActor::StaticClass());
		Component = AddController(Holder);
		First = SpawnActor(TEXT("First"));
		ASSERT_TRUE(Component && First);
		Component->SetInterfaceDelegate(First);
		// A fully grabbing hand gives a first tick of five visible events, so a handler can change
		// the receiver in the middle with events left to go elsewhere or get lost.
		PlaySequence({ MakeSequenceFrame({ MakeStrengthHand(7, 1.0f, 0.0f) }) });
		Hidden = FingerMotion;
	}

	AActor* Holder = nullptr;
	ULeapController* Component = nullptr;
	AActor* First = nullptr;
};

TEST_F(LeapEventPassReceiver, AHandlerThatSetsAnotherReceiverRedirectsTheRestOfThePass)
{
	AActor* Second = SpawnActor(TEXT("Second"));
	OnEvent = [&](UObject*, const std::string& Event) {
		// OnEvent runs after the event is recorded and before the next is raised, so
		// LeapRightHandMoved still belongs to First and the grab events go to Second in the same
		// tick.
		if (Event == "LeapRightHandMoved")
		{
			Component->SetInterfaceDelegate(Second);
		}
	};
	Tick();
	EXPECT_EQ(TakeEvents(true),
		"First:HandCountChanged(1) First:LeapHandMoved(H7) First:LeapRightHandMoved(H7) Second:LeapHandGrabbing(1,H7) Second:LeapHandGrabbed(1,H7)");
}

struct FDestroyCase
{
	const char* Name;
	// False leaves the destroyed actor for the test's later collection, so the component's pointer
	// is still set; true collects it while its own handler is running, so the pointer is nulled in
	// the middle of the pass.
	bool bCollectInHandler;
};

class LeapEventPassDestroyedReceiver : public LeapEventPassReceiver, public testing::WithParamInterface<FDestroyCase>
{
};

// The receiver read before every event: a destroyed one (or one the collector nulled) is none, so
// nothing reaches it or its freed memory, and the rest of the pass does nothing.
TEST_P(LeapEventPassDestroyedReceiver, EndsThePassAndLeavesTheComponentWithoutReceiver)
{
	OnEvent = [&](UObject* Receiver, const std::string& Event) {
		if (Event == "LeapHandMoved")
		{
			// The event being handled is already recorded, so LeapHandMoved still shows and
			// LeapRightHandMoved is the first to be lost.
			Cast<AActor>(Receiver)->Destroy();
			if (GetParam().bCollectInHandler)
			{
				CollectGarbage(RF_NoFlags);
			}
		}
	};
	Tick();
	EXPECT_EQ(TakeEvents(true), "First:HandCountChanged(1) First:LeapHandMoved(H7)");
	// HandCountChanged(1) went out, but the pass ended before the new count was stored, so the old
	// 0 stays.
	EXPECT_EQ(Component->LastHandCount, 0);
	// Without the collection the pointer is not null though the actor is destroyed, so a null
	// check alone would not do for the component.
	EXPECT_EQ(Component->EventReceiver == nullptr, GetParam().bCollectInHandler);

	Tick();
	EXPECT_EQ(TakeEvents(true), "");
	CollectGarbage(RF_NoFlags);
	EXPECT_EQ(Component->EventReceiver, nullptr);
	EXPECT_EQ(Component->LastHandCount, 0);
	// Hand 7 got its record, but the pass ended before the grab was noted, so bGrabbed is false
	// although the grab strength is 1.
	ASSERT_EQ(Component->HandStates.Num(), 1);
	EXPECT_FALSE(Component->HandStates[0].bGrabbed);
}

INSTANTIATE_TEST_SUITE_P(LeapEventPass, LeapEventPassDestroyedReceiver,
	testing::Values(FDestroyCase{ "DestroyedByAHandler", false }, FDestroyCase{ "DestroyedAndCollectedInAHandler", true }),
	[](const testing::TestParamInfo<FDestroyCase>& Info) { return std::string(Info.param.Name); });

TEST_F(LeapEventPassReceiver, WithoutReceiverNothingIsReadAndALaterOneContinuesFromTheTable)
{
	First->Destroy();
	// Destroyed and collected before the first tick, so unlike in the test above no pass has made
	// a hand record.
	CollectGarbage(RF_NoFlags);
	ASSERT_EQ(Component->EventReceiver, nullptr);
	Tick();
	Tick();
	EXPECT_EQ(TakeEvents(true), "");
	EXPECT_EQ(Component->HandStates.Num(), 0);

	AActor* Later = SpawnActor(TEXT("Later"));
	Component->SetInterfaceDelegate(Later);
	// The last frame is still showing and nothing was stored while there was no receiver, so the
	// count and the grab come to Later as new.
	Tick();
	EXPECT_EQ(TakeEvents(true), "Later:HandCountChanged(1) Later:LeapHandMoved(H7) Later:LeapRightHandMoved(H7) Later:LeapHandGrabbing(1,H7) "
										 "Later:LeapHandGrabbed(1,H7)");
}
} // namespace
