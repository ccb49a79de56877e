#include "LeapTestSupport.h"

#include <map>
#include <set>
#include <utility>

using FLeapSyntheticMotionTest = FLeapTest;

// Everything the built-in motion shows over two loops, read at 60 frames per second.
TEST_F(FLeapSyntheticMotionTest, ShowsEveryKindOfChangeOverItsLoop)
{
	for (const Leap::Gesture::Type Type :
		{Leap::Gesture::TYPE_SWIPE, Leap::Gesture::TYPE_CIRCLE, Leap::Gesture::TYPE_SCREEN_TAP, Leap::Gesture::TYPE_KEY_TAP})
	{
		Controller.enableGesture(Type);
	}
	std::set<int32_t> HandIds;
	std::set<int> HandCounts;
	int Arrivals = 0;
	int Departures = 0;
	bool bFullGrab = false;
	bool bFullPinch = false;
	bool bLeft = false;
	bool bRight = false;
	std::set<int> FrontZones;
	std::set<std::pair<int, int>> GestureKinds;
	std::set<int32_t> PreviousIds;
	int64_t PreviousFrameId = 0;
	const int Frames = static_cast<int>(2.0 * LeapSimulation::SyntheticLoopSeconds * 60.0);
	for (int Step = 0; Step <= Frames; ++Step)
	{
		PalvineDeviceClock_Set(Step / 60.0);
		const Leap::Frame Frame = Controller.frame();
		ASSERT_GT(Frame.id(), PreviousFrameId);
		PreviousFrameId = Frame.id();
		const Leap::HandList Hands = Frame.hands();
		HandCounts.insert(Hands.count());
		std::set<int32_t> Ids;
		for (int Index = 0; Index < Hands.count(); ++Index)
		{
			const Leap::Hand Hand = Hands[Index];
			Ids.insert(Hand.id());
			HandIds.insert(Hand.id());
			bFullGrab |= Hand.grabStrength() == 1.0f;
			bFullPinch |= Hand.pinchStrength() == 1.0f && Hand.grabStrength() < 1.0f;
			bLeft |= Hand.isLeft();
			bRight |= Hand.isRight();
			ASSERT_EQ(Hand.fingers().count(), 5);
			ASSERT_TRUE(Hand.arm().isValid());
			FrontZones.insert(Hand.fingers().frontmost().touchZone());
			ASSERT_EQ(Hand.fingers().frontmost().touchDistance() <= 0.0f, Hand.fingers().frontmost().touchZone() == Leap::Pointable::ZONE_TOUCHING);
		}
		for (const int32_t Id : Ids)
		{
			Arrivals += PreviousIds.count(Id) == 0 ? 1 : 0;
		}
		for (const int32_t Id : PreviousIds)
		{
			Departures += Ids.count(Id) == 0 ? 1 : 0;
		}
		PreviousIds = Ids;
		const Leap::GestureList Gestures = Frame.gestures();
		for (int Index = 0; Index < Gestures.count(); ++Index)
		{
			const Leap::Gesture Gesture = Gestures[Index];
			GestureKinds.insert({Gesture.type(), Gesture.state()});
			ASSERT_EQ(Gesture.hands().count(), 1);
			ASSERT_TRUE(Gesture.pointables()[0].isFinger());
			ASSERT_EQ(Gesture.pointables()[0].hand(), Gesture.hands()[0]);
			ASSERT_GE(Gesture.durationSeconds(), 0.0f);
		}
	}
	EXPECT_EQ(HandCounts, std::set<int>({0, 1, 2}));
	EXPECT_EQ(HandIds.size(), 8u) << "every stay over the device brings a new hand id";
	EXPECT_EQ(Arrivals, 8);
	EXPECT_GE(Departures, 7);
	EXPECT_TRUE(bFullGrab);
	EXPECT_TRUE(bFullPinch);
	EXPECT_TRUE(bLeft);
	EXPECT_TRUE(bRight);
	EXPECT_EQ(FrontZones, std::set<int>({Leap::Pointable::ZONE_NONE, Leap::Pointable::ZONE_HOVERING, Leap::Pointable::ZONE_TOUCHING}));
	using G = Leap::Gesture;
	const std::set<std::pair<int, int>> Expected = {
		{G::TYPE_SWIPE, G::STATE_START}, {G::TYPE_SWIPE, G::STATE_UPDATE}, {G::TYPE_SWIPE, G::STATE_STOP},
		{G::TYPE_CIRCLE, G::STATE_START}, {G::TYPE_CIRCLE, G::STATE_UPDATE}, {G::TYPE_CIRCLE, G::STATE_STOP},
		{G::TYPE_SCREEN_TAP, G::STATE_STOP}, {G::TYPE_KEY_TAP, G::STATE_STOP},
	};
	EXPECT_EQ(GestureKinds, Expected);
}

TEST_F(FLeapSyntheticMotionTest, IsDeterministicInDeviceTime)
{
	const Leap::Controller Other;
	PalvineDeviceClock_Set(4.321);
	const Leap::Frame First = Controller.frame();
	PalvineDeviceClock_Set(4.321 + LeapSimulation::SyntheticLoopSeconds);
	Other.frame();
	PalvineDeviceClock_Set(4.321);
	const Leap::Frame Second = Other.frame();
	ASSERT_EQ(First.hands().count(), 2);
	ASSERT_EQ(Second.hands().count(), 2);
	for (int Index = 0; Index < 2; ++Index)
	{
		const Leap::Hand A = First.hands()[Index];
		const Leap::Hand B = Second.hands()[Index];
		EXPECT_EQ(A.id(), B.id());
		EXPECT_EQ(A.palmPosition(), B.palmPosition());
		EXPECT_EQ(A.basis(), B.basis());
		EXPECT_EQ(A.fingers()[1].tipPosition(), B.fingers()[1].tipPosition());
		EXPECT_EQ(A.fingers()[1].bone(Leap::Bone::TYPE_DISTAL).nextJoint(), A.fingers()[1].tipPosition());
	}

	// However long the device runs, ids stay in range: far on they start again.
	PalvineDeviceClock_Set(3.0);
	const Leap::Frame Early = Controller.frame();
	PalvineDeviceClock_Set(1.0e12 + 3.0);
	const Leap::Frame Late = Controller.frame();
	ASSERT_EQ(Late.hands().count(), 2);
	EXPECT_EQ(Late.hands()[0].id(), Early.hands()[0].id());
	EXPECT_EQ(Late.fingers()[9].id(), Early.fingers()[9].id());
}
