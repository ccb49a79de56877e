/*
 * Checks what a controller reports about the simulated device: frame history, images under each
 * policy, gesture switches, connection state and how long a connection lives. The tests change the
 * simulation through LeapSimulation or the device clock and read the outcome back through the
 * fixture's Controller. A new frame is taken only once device time has moved, so a test that
 * changes a switch ticks the clock before it reads the frame that should show the change.
 */
#include "LeapTestSupport.h"

#include <ostream>

using FLeapControllerTest = FLeapTest;

TEST_F(FLeapControllerTest, KeepsTheLastSixtyFramesAndGivesTheInvalidFrameBeyond)
{
	// Fifteen steps more than the 60 frames kept, so the oldest frames must have been dropped by
	// the time the history is read.
	for (int Step = 0; Step < 75; ++Step)
	{
		Tick();
		// Read once per tick, so that the frame of each step is taken before the clock moves on.
		Controller.frame();
	}
	const int64_t Newest = Controller.frame(0).id();
	for (int History = 0; History < 60; ++History)
	{
		const Leap::Frame Frame = Controller.frame(History);
		ASSERT_TRUE(Frame.isValid()) << History;
		// Ids run without gaps: with newest id N, history 59 must be N - 59.
		EXPECT_EQ(Frame.id(), Newest - History);
	}
	// Histories 0 to 59 are filled, which makes 60 the first index past the end; a negative index
	// must not wrap round to an old frame.
	EXPECT_FALSE(Controller.frame(60).isValid());
	EXPECT_FALSE(Controller.frame(1000).isValid());
	EXPECT_FALSE(Controller.frame(-1).isValid());
}

TEST_F(FLeapControllerTest, TakesANewFrameOnlyWhenDeviceTimeMoves)
{
	const Leap::Frame First = Controller.frame();
	EXPECT_TRUE(First.isValid());
	EXPECT_FALSE(Controller.frame(1).isValid()) << "a fresh connection has one frame";
	// The clock has not moved since the first read, so this must be the same frame and not a
	// second one.
	EXPECT_EQ(Controller.frame(), First);
	Tick(0.25);
	const Leap::Frame Second = Controller.frame();
	EXPECT_GT(Second.id(), First.id());
	// Timestamps count microseconds of device time: 0.25 s is 250000. This also relies on the test
	// starting at device time 0.
	EXPECT_EQ(Second.timestamp(), 250000);
	EXPECT_EQ(Controller.frame(1), First);
}

// A combination of policy flags and the image size expected under it; 0 x 0 means images without
// pixels.
struct FPolicyCase
{
	int32_t Flags;
	int ExpectedWidth;
	int ExpectedHeight;
};

// Names the case in test output instead of dumping its bytes.
inline void PrintTo(const FPolicyCase& Case, std::ostream* Stream)
{
	*Stream << "policy " << Case.Flags;
}

class FLeapPolicyTest : public FLeapTest, public ::testing::WithParamInterface<FPolicyCase>
{
};

TEST_P(FLeapPolicyTest, ImagesCarryPixelsOnlyUnderTheImagePolicy)
{
	const FPolicyCase& Case = GetParam();
	// The flags are kept as an integer because a combination of two policies is not an enumerator
	// of its own.
	Controller.setPolicyFlags(static_cast<Leap::Controller::PolicyFlag>(Case.Flags));
	EXPECT_EQ(Controller.policyFlags(), Case.Flags);
	// Moves the clock so that the images come from a frame taken under the new flags.
	Tick();
	const Leap::ImageList Images = Controller.frame().images();
	// Both cameras are listed under every policy; without the image policy only their sizes drop
	// to 0.
	ASSERT_EQ(Images.count(), 2);
	for (int Index = 0; Index < Images.count(); ++Index)
	{
		const Leap::Image Image = Images[Index];
		EXPECT_TRUE(Image.isValid());
		EXPECT_EQ(Image.id(), Index);
		EXPECT_EQ(Image.width(), Case.ExpectedWidth);
		EXPECT_EQ(Image.height(), Case.ExpectedHeight);
		EXPECT_EQ(Image.distortionWidth() > 0, Case.ExpectedWidth > 0);
	}
}

// The HMD policy neither brings pixels by itself nor takes them away when joined with the image
// policy.
constexpr FPolicyCase PolicyCases[] = {
	{Leap::Controller::POLICY_DEFAULT, 0, 0},
	{Leap::Controller::POLICY_IMAGES, 640, 240},
	{Leap::Controller::POLICY_OPTIMIZE_HMD, 0, 0},
	{Leap::Controller::POLICY_IMAGES | Leap::Controller::POLICY_OPTIMIZE_HMD, 640, 240},
};

INSTANTIATE_TEST_SUITE_P(Policies, FLeapPolicyTest, ::testing::ValuesIn(PolicyCases));

TEST_F(FLeapControllerTest, ReportsGesturesOfATypeOnlyWhileItIsEnabled)
{
	constexpr int32_t Types[] = {Leap::Gesture::TYPE_SWIPE, Leap::Gesture::TYPE_CIRCLE, Leap::Gesture::TYPE_SCREEN_TAP, Leap::Gesture::TYPE_KEY_TAP};
	LeapSimulation::FFrame Frame;
	for (const int32_t Type : Types)
	{
		LeapSimulation::FGesture Gesture;
		// The id repeats the type number, so a list of reported ids shows directly which types
		// came through.
		Gesture.Id = Type;
		Gesture.Type = Type;
		Gesture.State = Leap::Gesture::STATE_UPDATE;
		Frame.Gestures.push_back(Gesture);
	}
	// A type number the library does not know is passed on as tracked.
	LeapSimulation::FGesture Unknown;
	Unknown.Id = 2;
	Unknown.Type = 2;
	Frame.Gestures.push_back(Unknown);
	ASSERT_TRUE(LeapSimulation::SetFrames({Frame}));

	// Ticks first so that the frame is taken under the current switches, then collects the ids in
	// the order reported.
	const auto ReportedIds = [this]()
	{
		Tick();
		const Leap::GestureList Gestures = Controller.frame().gestures();
		std::vector<int32_t> Ids;
		for (int Index = 0; Index < Gestures.count(); ++Index)
		{
			Ids.push_back(Gestures[Index].id());
		}
		return Ids;
	};
	// No type has been enabled yet, so only the unknown one comes through.
	EXPECT_EQ(ReportedIds(), std::vector<int32_t>({2}));
	for (const int32_t Type : Types)
	{
		const auto GestureType = static_cast<Leap::Gesture::Type>(Type);
		Controller.enableGesture(GestureType);
		EXPECT_TRUE(Controller.isGestureEnabled(GestureType));
		// The unknown gesture was added last and so stays last; with circles enabled the list is
		// {4, 2}.
		EXPECT_EQ(ReportedIds(), std::vector<int32_t>({Type, 2}));
		Controller.enableGesture(GestureType, false);
		EXPECT_FALSE(Controller.isGestureEnabled(GestureType));
		EXPECT_EQ(ReportedIds(), std::vector<int32_t>({2}));
	}
	// The invalid type is not a switch: enabling it must leave no trace.
	Controller.enableGesture(Leap::Gesture::TYPE_INVALID);
	EXPECT_FALSE(Controller.isGestureEnabled(Leap::Gesture::TYPE_INVALID));

	const Leap::Controller Other;
	Controller.enableGesture(Leap::Gesture::TYPE_CIRCLE);
	EXPECT_FALSE(Other.isGestureEnabled(Leap::Gesture::TYPE_CIRCLE)) << "each connection has its own switches";
}

struct FStateCase
{
	const char* Name;
	bool bService;
	bool bDevice;
	bool bFocus;
	bool bExpectService;
	bool bExpectConnected;
	bool bExpectFocus;
};

// Names the case in test output instead of dumping its bytes.
inline void PrintTo(const FStateCase& Case, std::ostream* Stream)
{
	*Stream << Case.Name;
}

class FLeapStateTest : public FLeapTest, public ::testing::WithParamInterface<FStateCase>
{
};

TEST_P(FLeapStateTest, ReportsServiceDeviceAndFocusAndTakesFramesOnlyWhileConnected)
{
	const FStateCase& Case = GetParam();
	// Taken before any switch is thrown, as the id to compare with once the clock has moved.
	const int64_t Before = Controller.frame().id();
	LeapSimulation::SetServiceConnected(Case.bService);
	LeapSimulation::SetDeviceConnected(Case.bDevice);
	LeapSimulation::SetFocus(Case.bFocus);
	EXPECT_EQ(Controller.isServiceConnected(), Case.bExpectService);
	EXPECT_EQ(Controller.isConnected(), Case.bExpectConnected);
	EXPECT_EQ(Controller.hasFocus(), Case.bExpectFocus);
	Tick();
	// Without a connection the earlier frame stays current although time has moved on. Losing the
	// focus alone does not stop new frames.
	EXPECT_EQ(Controller.frame().id() != Before, Case.bExpectConnected);
}

// A lost service takes the device and the focus down with it even though their own switches are
// on; a lost device leaves service and focus as they were.
constexpr FStateCase StateCases[] = {
	{"allUp", true, true, true, true, true, true},
	{"noService", false, true, true, false, false, false},
	{"noDevice", true, false, true, true, false, true},
	{"noFocus", true, true, false, true, true, false},
};

// The names become part of the test names, so they must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(States, FLeapStateTest, ::testing::ValuesIn(StateCases),
	[](const ::testing::TestParamInfo<FStateCase>& Info) { return std::string(Info.param.Name); });

TEST_F(FLeapControllerTest, AConnectionLastsAsLongAsItsController)
{
	// Compared with a starting count instead of 0, so connections that are already open do not
	// matter.
	const int Open = LeapSimulation::GetConnectionCount();
	{
		Leap::Controller Local;
		EXPECT_EQ(LeapSimulation::GetConnectionCount(), Open + 1);
		const Leap::Controller Shared = Local;
		EXPECT_EQ(LeapSimulation::GetConnectionCount(), Open + 1) << "copies share the connection";
		// Set through the copy and read through the original: the flags belong to the shared
		// connection, not to the controller object.
		Shared.setPolicyFlags(Leap::Controller::POLICY_IMAGES);
		EXPECT_EQ(Local.policyFlags(), Leap::Controller::POLICY_IMAGES);
		// Moving hands the connection over. Local must still answer calls, with an invalid frame
		// and every switch off, as if it had no connection.
		const Leap::Controller Moved = std::move(Local);
		EXPECT_FALSE(Local.frame().isValid());
		EXPECT_FALSE(Local.isGestureEnabled(Leap::Gesture::TYPE_SWIPE));
		EXPECT_TRUE(Moved.frame().isValid());
	}
	// Leaving the block destroys the last holders of the connection, which closes it.
	EXPECT_EQ(LeapSimulation::GetConnectionCount(), Open);
}
