#include "LeapTestSupport.h"

#include <ostream>

using Leap::Vector;

TEST(LeapValues, DefaultObjectsAreInvalidAndAnswerPlainValues)
{
	const Leap::Hand Hand;
	EXPECT_FALSE(Hand.isValid());
	EXPECT_EQ(Hand.id(), -1);
	EXPECT_EQ(Hand.palmPosition(), Vector());
	EXPECT_EQ(Hand.basis(), Leap::Matrix::identity());
	EXPECT_FALSE(Hand.arm().isValid());
	EXPECT_EQ(Hand.fingers().count(), 0);
	EXPECT_FALSE(Hand.frame().isValid());
	EXPECT_FALSE(Hand.fingers().frontmost().isValid());

	const Leap::Finger Finger;
	EXPECT_FALSE(Finger.isValid());
	EXPECT_FALSE(Finger.bone(Leap::Bone::TYPE_DISTAL).isValid());
	EXPECT_FALSE(Finger.hand().isValid());
	EXPECT_GT(Finger.touchDistance(), 0.0f) << "nothing untracked touches";
	EXPECT_EQ(Finger.touchZone(), Leap::Pointable::ZONE_NONE);

	const Leap::Frame Frame;
	EXPECT_FALSE(Frame.isValid());
	EXPECT_TRUE(Frame.hands().isEmpty());
	EXPECT_FALSE(Frame.hands()[0].isValid());
	EXPECT_FALSE(Frame.interactionBox().isValid());
	EXPECT_EQ(Frame.interactionBox().normalizePoint(Vector(1.0f, 2.0f, 3.0f)), Vector());
	EXPECT_EQ(Frame.images().count(), 0);

	const Leap::Gesture Gesture;
	EXPECT_EQ(Gesture.type(), Leap::Gesture::TYPE_INVALID);
	EXPECT_EQ(Gesture.state(), Leap::Gesture::STATE_INVALID);
	EXPECT_EQ(Gesture.hands().count(), 0);

	const Leap::Image Image;
	EXPECT_FALSE(Image.isValid());
	EXPECT_NE(Image.data(), nullptr);
	EXPECT_NE(Image.distortion(), nullptr);
	EXPECT_EQ(Image.width(), 0);
}

struct FListCase
{
	const char* Name;
	int ExpectedCount;
	int (*Count)(const Leap::Frame&);
	bool (*ValidAt)(const Leap::Frame&, int);
	// Whether leftmost, rightmost and frontmost are all valid; null for lists without them.
	bool (*ExtremesValid)(const Leap::Frame&);
};

// Names the case in test output instead of dumping its bytes.
inline void PrintTo(const FListCase& Case, std::ostream* Stream)
{
	*Stream << Case.Name;
}

template <typename ListT>
bool AllExtremesValid(const ListT& List)
{
	return List.leftmost().isValid() && List.rightmost().isValid() && List.frontmost().isValid();
}

const FListCase ListCases[] = {
	{"hands", 2, [](const Leap::Frame& F) { return F.hands().count(); }, [](const Leap::Frame& F, int I) { return F.hands()[I].isValid(); },
		[](const Leap::Frame& F) { return AllExtremesValid(F.hands()); }},
	{"fingers", 7, [](const Leap::Frame& F) { return F.fingers().count(); }, [](const Leap::Frame& F, int I) { return F.fingers()[I].isValid(); },
		[](const Leap::Frame& F) { return AllExtremesValid(F.fingers()); }},
	{"pointables", 8, [](const Leap::Frame& F) { return F.pointables().count(); },
		[](const Leap::Frame& F, int I) { return F.pointables()[I].isValid(); }, [](const Leap::Frame& F) { return AllExtremesValid(F.pointables()); }},
	{"tools", 1, [](const Leap::Frame& F) { return F.tools().count(); }, [](const Leap::Frame& F, int I) { return F.tools()[I].isValid(); },
		[](const Leap::Frame& F) { return AllExtremesValid(F.tools()); }},
	{"gestures", 1, [](const Leap::Frame& F) { return F.gestures().count(); },
		[](const Leap::Frame& F, int I) { return F.gestures()[I].isValid(); }, nullptr},
	{"images", 1, [](const Leap::Frame& F) { return F.images().count(); }, [](const Leap::Frame& F, int I) { return F.images()[I].isValid(); },
		nullptr},
	{"handFingers", 5, [](const Leap::Frame& F) { return F.hands()[0].fingers().count(); },
		[](const Leap::Frame& F, int I) { return F.hands()[0].fingers()[I].isValid(); },
		[](const Leap::Frame& F) { return AllExtremesValid(F.hands()[0].fingers()); }},
	{"gestureHands", 1, [](const Leap::Frame& F) { return F.gestures()[0].hands().count(); },
		[](const Leap::Frame& F, int I) { return F.gestures()[0].hands()[I].isValid(); }, nullptr},
	{"gesturePointables", 2, [](const Leap::Frame& F) { return F.gestures()[0].pointables().count(); },
		[](const Leap::Frame& F, int I) { return F.gestures()[0].pointables()[I].isValid(); }, nullptr},
};

class FLeapListTest : public FLeapTest, public ::testing::WithParamInterface<FListCase>
{
};

TEST_P(FLeapListTest, IndexOutsideAndExtremesOfAnEmptyListAreInvalid)
{
	const FListCase& Case = GetParam();
	Controller.enableGesture(Leap::Gesture::TYPE_SWIPE);
	LeapSimulation::FFrame Full = MakeTwoHandFrame();
	Full.Images.resize(1);
	const Leap::Frame Frame = Show(Full);
	ASSERT_EQ(Case.Count(Frame), Case.ExpectedCount);
	EXPECT_TRUE(Case.ValidAt(Frame, 0));
	EXPECT_TRUE(Case.ValidAt(Frame, Case.ExpectedCount - 1));
	EXPECT_FALSE(Case.ValidAt(Frame, Case.ExpectedCount));
	EXPECT_FALSE(Case.ValidAt(Frame, -1));
	if (Case.ExtremesValid)
	{
		EXPECT_TRUE(Case.ExtremesValid(Frame));
	}

	Tick();
	const Leap::Frame Empty = Show(LeapSimulation::FFrame());
	ASSERT_TRUE(Empty.isValid());
	EXPECT_EQ(Case.Count(Empty), 0);
	EXPECT_FALSE(Case.ValidAt(Empty, 0));
	if (Case.ExtremesValid)
	{
		EXPECT_FALSE(Case.ExtremesValid(Empty));
	}
	EXPECT_FALSE(Case.ValidAt(Leap::Frame(), 0));
}

INSTANTIATE_TEST_SUITE_P(Lists, FLeapListTest, ::testing::ValuesIn(ListCases),
	[](const ::testing::TestParamInfo<FListCase>& Info) { return std::string(Info.param.Name); });

using FLeapValueTest = FLeapTest;

TEST_F(FLeapValueTest, CopiesShareTheEntityAndKeepItAfterTheHistoryMovesOn)
{
	// The built-in motion changes every frame, so a held frame that were refilled would show it.
	Tick(3.0);
	const Leap::Frame Frame = Controller.frame();
	const Leap::Hand Hand = Frame.hands()[0];
	ASSERT_TRUE(Hand.isValid());
	const int64_t FrameId = Frame.id();
	const Vector Palm = Hand.palmPosition();
	const Vector Tip = Hand.fingers()[1].tipPosition();
	Leap::Hand Copy = Hand;
	EXPECT_EQ(Copy, Hand);
	for (int Step = 0; Step < 200; ++Step)
	{
		Tick();
		ASSERT_NE(Controller.frame().hands()[0].palmPosition(), Palm);
	}
	EXPECT_FALSE(Controller.frame(60).isValid());
	EXPECT_EQ(Frame.id(), FrameId);
	EXPECT_TRUE(Copy.isValid());
	EXPECT_EQ(Copy.palmPosition(), Palm);
	EXPECT_EQ(Copy.fingers()[1].tipPosition(), Tip);
	EXPECT_EQ(Copy.frame(), Frame);
	Copy = Leap::Hand();
	EXPECT_FALSE(Copy.isValid());
	EXPECT_TRUE(Hand.isValid());
}

TEST_F(FLeapValueTest, EqualityMeansTheSameTrackedEntityInTheSameFrame)
{
	const Leap::Frame First = Show(MakeTwoHandFrame());
	Tick();
	const Leap::Frame Second = Controller.frame();
	ASSERT_NE(First.id(), Second.id());

	EXPECT_EQ(First.hands()[0], First.hands().rightmost());
	EXPECT_NE(First.hands()[0], First.hands()[1]);
	EXPECT_NE(First.hands()[0], Second.hands()[0]) << "the same hand in another frame is another entity";
	EXPECT_EQ(First.hands()[0].id(), Second.hands()[0].id());
	EXPECT_NE(Leap::Hand(), Leap::Hand()) << "invalid objects equal nothing";

	const Leap::Pointable Pointable = First.pointables()[0];
	EXPECT_EQ(Pointable, First.hands()[0].fingers()[0]);
	EXPECT_EQ(Leap::Finger(Pointable), Pointable);
	EXPECT_EQ(First.hands()[0].arm(), First.hands()[0].arm());
	EXPECT_NE(First.hands()[0].arm(), First.hands()[1].arm());
	const Leap::Finger Finger = First.fingers()[1];
	EXPECT_EQ(Finger.bone(Leap::Bone::TYPE_DISTAL), Finger.bone(Leap::Bone::TYPE_DISTAL));
	EXPECT_NE(Finger.bone(Leap::Bone::TYPE_DISTAL), Finger.bone(Leap::Bone::TYPE_PROXIMAL));
	EXPECT_NE(Finger.bone(Leap::Bone::TYPE_DISTAL), Second.fingers()[1].bone(Leap::Bone::TYPE_DISTAL));
}

TEST_F(FLeapValueTest, ExtremesGoByXAndFrontmostByTheSmallestZ)
{
	const Leap::Frame Frame = Show(MakeTwoHandFrame());
	EXPECT_EQ(Frame.hands().leftmost().id(), 8);
	EXPECT_EQ(Frame.hands().rightmost().id(), 7);
	EXPECT_EQ(Frame.hands().frontmost().id(), 8);

	const Leap::FingerList Right = Frame.hands()[0].fingers();
	EXPECT_EQ(Right.leftmost().type(), Leap::Finger::TYPE_THUMB);
	EXPECT_EQ(Right.rightmost().type(), Leap::Finger::TYPE_PINKY);
	EXPECT_EQ(Right.frontmost().type(), Leap::Finger::TYPE_MIDDLE);

	EXPECT_EQ(Frame.pointables().leftmost().id(), 81);
	EXPECT_EQ(Frame.pointables().rightmost().id(), 74);
	EXPECT_EQ(Frame.pointables().frontmost().id(), 82);
}

TEST_F(FLeapValueTest, AppendAddsToTheListAndExtendedKeepsTheExtendedOnes)
{
	const Leap::Frame Frame = Show(MakeTwoHandFrame());
	Leap::FingerList Fingers = Frame.hands()[0].fingers();
	const Leap::FingerList Before = Fingers;
	const Leap::FingerList& Appended = Fingers.append(Frame.hands()[1].fingers());
	EXPECT_EQ(&Appended, &Fingers);
	EXPECT_EQ(Fingers.count(), 7);
	EXPECT_EQ(Fingers[5], Frame.hands()[1].fingers()[0]);
	EXPECT_EQ(Fingers[0], Before[0]);
	EXPECT_EQ(Before.count(), 5) << "copies taken before keep their elements";
	EXPECT_EQ(Frame.hands()[0].fingers().count(), 5);

	EXPECT_EQ(Before.extended().count(), 4);
	EXPECT_EQ(Fingers.extended().count(), 5);
	EXPECT_EQ(Fingers.extended().rightmost().id(), 73);
	EXPECT_EQ(Leap::FingerList().extended().count(), 0);

	Leap::PointableList Pointables = Frame.hands()[1].pointables();
	Tick();
	const Leap::Frame Later = Controller.frame();
	Pointables.append(Later.pointables());
	EXPECT_EQ(Pointables.count(), 2 + 8);
	EXPECT_EQ(Pointables[2].frame(), Later) << "an appended list may span frames";
	EXPECT_EQ(Pointables.extended().count(), 1 + 4 + 1 + 1);

	Leap::ToolList Tools = Frame.tools();
	Tools.append(Tools);
	EXPECT_EQ(Tools.count(), 2);
	EXPECT_EQ(Tools[1].id(), 500);
}

TEST_F(FLeapValueTest, EntitiesReachTheirFrameHandAndGestureParts)
{
	Controller.enableGesture(Leap::Gesture::TYPE_SWIPE);
	const Leap::Frame Frame = Show(MakeTwoHandFrame());
	const Leap::Hand Left = Frame.hands()[1];
	EXPECT_EQ(Left.frame(), Frame);
	EXPECT_EQ(Left.fingers()[0].hand(), Left);
	EXPECT_EQ(Left.pointables().count(), Left.fingers().count());

	const Leap::Gesture Swipe = Frame.gestures()[0];
	EXPECT_EQ(Swipe.id(), 3);
	EXPECT_EQ(Swipe.type(), Leap::Gesture::TYPE_SWIPE);
	EXPECT_EQ(Swipe.state(), Leap::Gesture::STATE_UPDATE);
	EXPECT_EQ(Swipe.frame(), Frame);
	EXPECT_EQ(Swipe.hands()[0], Left);
	EXPECT_EQ(Swipe.pointables()[0], Left.fingers()[0]);

	const Leap::Pointable Pen = Swipe.pointables()[1];
	EXPECT_TRUE(Pen.isTool());
	EXPECT_FALSE(Pen.isFinger());
	EXPECT_TRUE(Leap::Tool(Pen).isValid());
	EXPECT_FALSE(Leap::Finger(Pen).isValid());
	EXPECT_FALSE(Leap::Tool(Left.fingers()[0]).isValid());
	EXPECT_FALSE(Pen.hand().isValid());
	EXPECT_EQ(Frame.tools()[0], Pen);
}

TEST_F(FLeapValueTest, LeftOutValuesAreDerivedAsTheDeviceWould)
{
	LeapSimulation::FFrame Sparse;
	LeapSimulation::FHand Hand = MakeHand(4, Vector(0.0f, 200.0f, 0.0f), true);
	LeapSimulation::FPointable Index;
	Index.Type = 1;
	Index.TouchDistance = 0.4f;
	Index.Bones = {{3, Vector(0.0f, 200.0f, -60.0f), Vector(0.0f, 200.0f, -80.0f), std::nullopt, std::nullopt},
		{1, Vector(0.0f, 200.0f, -30.0f), Vector(0.0f, 200.0f, -45.0f), 9.0f, std::nullopt}};
	Hand.Fingers = {Index};
	Sparse.Hands = {Hand};
	const Leap::Frame Frame = Show(Sparse);
	const Leap::Hand Tracked = Frame.hands()[0];

	EXPECT_TRUE(Tracked.isLeft());
	EXPECT_FALSE(Tracked.isRight());
	EXPECT_EQ(Tracked.stabilizedPalmPosition(), Tracked.palmPosition());
	EXPECT_EQ(Tracked.basis().xBasis, Vector(-1.0f, 0.0f, 0.0f)) << "a left hand's basis is mirrored";
	EXPECT_EQ(Tracked.basis().yBasis, Vector(0.0f, 1.0f, 0.0f));
	EXPECT_EQ(Tracked.basis().zBasis, Vector(0.0f, 0.0f, 1.0f));
	EXPECT_TRUE(Tracked.arm().isValid());
	ExpectNear(Tracked.arm().direction(), Vector(0.0f, 0.0f, -1.0f));

	const Leap::Finger Finger = Tracked.fingers()[0];
	EXPECT_EQ(Finger.id(), 41);
	EXPECT_EQ(Finger.type(), Leap::Finger::TYPE_INDEX);
	EXPECT_EQ(Finger.touchZone(), Leap::Pointable::ZONE_HOVERING);
	EXPECT_EQ(Finger.tipPosition(), Vector(0.0f, 200.0f, -80.0f)) << "the tip is the distal bone's end";
	ExpectNear(Finger.direction(), Vector(0.0f, 0.0f, -1.0f));

	const Leap::Bone Distal = Finger.bone(Leap::Bone::TYPE_DISTAL);
	EXPECT_EQ(Distal.type(), Leap::Bone::TYPE_DISTAL);
	EXPECT_EQ(Distal.center(), Vector(0.0f, 200.0f, -70.0f));
	EXPECT_EQ(Distal.direction(), Vector(0.0f, 0.0f, -1.0f));
	EXPECT_FLOAT_EQ(Distal.length(), 20.0f);
	EXPECT_FLOAT_EQ(Finger.bone(Leap::Bone::TYPE_PROXIMAL).width(), 9.0f);
	EXPECT_FLOAT_EQ(Finger.length(), 35.0f) << "the given bones beyond the knuckle";
	EXPECT_TRUE(Finger.bone(Leap::Bone::TYPE_INTERMEDIATE).isValid());
	EXPECT_TRUE(Finger.isExtended());
	EXPECT_FALSE(Finger.bone(static_cast<Leap::Bone::Type>(4)).isValid());
}

TEST_F(FLeapValueTest, SimulatedBoneTypeOutsideTheFourIsReportedFromTheBonesPosition)
{
	LeapSimulation::FHand Hand = MakeHand(2, Vector(0.0f, 200.0f, 0.0f));
	LeapSimulation::FPointable Index = MakeFinger(1, Vector(0.0f, 200.0f, -80.0f));
	Index.Bones = {{1, Vector(0.0f, 200.0f, -30.0f), Vector(0.0f, 200.0f, -45.0f), std::nullopt, std::nullopt},
		{0, Vector(0.0f, 200.0f, 0.0f), Vector(0.0f, 200.0f, -30.0f), std::nullopt, std::nullopt},
		{9, Vector(0.0f, 200.0f, -45.0f), Vector(0.0f, 200.0f, -60.0f), std::nullopt, std::nullopt},
		{-3, Vector(0.0f, 200.0f, -60.0f), Vector(0.0f, 200.0f, -80.0f), std::nullopt, std::nullopt}};
	Hand.Fingers = {Index};
	LeapSimulation::FFrame Frame;
	Frame.Hands = {Hand};
	const Leap::Finger Finger = Show(Frame).fingers()[0];

	EXPECT_EQ(Finger.bone(Leap::Bone::TYPE_METACARPAL).type(), Leap::Bone::TYPE_METACARPAL);
	EXPECT_EQ(Finger.bone(Leap::Bone::TYPE_PROXIMAL).type(), Leap::Bone::TYPE_PROXIMAL);
	EXPECT_EQ(static_cast<int32_t>(Finger.bone(Leap::Bone::TYPE_INTERMEDIATE).type()), 9) << "the third bone given";
	EXPECT_EQ(Finger.bone(Leap::Bone::TYPE_INTERMEDIATE).prevJoint(), Vector(0.0f, 200.0f, -45.0f));
	EXPECT_EQ(static_cast<int32_t>(Finger.bone(Leap::Bone::TYPE_DISTAL).type()), -3);
	EXPECT_EQ(Finger.bone(Leap::Bone::TYPE_DISTAL).nextJoint(), Vector(0.0f, 200.0f, -80.0f));

	Index.Bones.push_back({7, Vector(), Vector(), std::nullopt, std::nullopt});
	Frame.Hands[0].Fingers = {Index};
	EXPECT_FALSE(LeapSimulation::SetFrames({Frame}));
	EXPECT_EQ(LeapSimulation::GetLastError(), "frame 0: hands[0].fingers[0].bones[4].type 7 is outside 0 to 3 and its position has no bone");
}
