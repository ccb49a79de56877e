/*
 * Checks that recordings are loaded, played by device time and refused when malformed. Most tests
 * write a small JSON Lines file, load it with LoadPlayback, set the device clock and compare the
 * frame the controller then reports. A refused recording must leave its reason both in
 * GetLastError and in the device error channel, and nothing may be tracked afterwards, not even
 * the built-in motion. Other tests load through LEAP_PLAYBACK and Reset, or hand frames over with
 * SetFrames.
 */
#include "LeapTestSupport.h"

#include <ostream>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <unistd.h>

using Leap::Vector;

namespace
{
// Returns the full path, which tests need both for loading and for building the expected error
// text.
std::string WriteRecording(const std::string& Name, const std::string& Contents)
{
	// The process id keeps runs of the suite side by side apart.
	const std::string Path = ::testing::TempDir() + "Leap" + Name + "." + std::to_string(getpid()) + ".jsonl";
	// The unnamed stream is destroyed at the end of this statement, which flushes and closes the
	// file before anyone loads it.
	std::ofstream(Path, std::ios::binary) << Contents;
	return Path;
}
} // namespace

class FLeapPlaybackTest : public FLeapTest
{
protected:
	// Sets the clock to an absolute time, forwards or backwards, and reads the frame that belongs
	// to it.
	Leap::Frame At(double Time)
	{
		PalvineDeviceClock_Set(Time);
		return Controller.frame();
	}
};

struct FTimeCase
{
	double Time;
	int ExpectedHands;
	// -1 where nothing is tracked: taking the first hand of an empty list gives an invalid hand
	// with that id.
	int32_t ExpectedFirstId;
};

TEST_F(FLeapPlaybackTest, ReportsTheLastLineNotAfterDeviceTime)
{
	// Mixes whole and fractional times, leaves a blank line in the middle and gives two lines the
	// same time; all of this must load.
	const std::string Path = WriteRecording("ByTime",
		"{\"t\": 1.0, \"hands\": [{\"id\": 1, \"palmPosition\": [0, 100, 0]}]}\n"
		"{\"t\": 2, \"hands\": [{\"id\": 1}, {\"id\": 2, \"isLeft\": true}]}\n"
		"\n"
		"{\"t\": 2.0, \"hands\": [{\"id\": 3}]}\n"
		"{\"t\": 4.5, \"hands\": [{\"id\": 9}]}\n");
	ASSERT_TRUE(LeapSimulation::LoadPlayback(Path)) << LeapSimulation::GetLastError();
	// At 1.7 the line of 1.0 still holds. At 2.0 two lines qualify and the later one wins, so hand
	// 3 is reported and the line with two hands never shows. Before 1.0 nothing is tracked, and
	// after 4.5 the last line stays.
	constexpr FTimeCase Cases[] = {
		{-1.0, 0, -1}, {0.5, 0, -1}, {1.0, 1, 1}, {1.7, 1, 1}, {2.0, 1, 3}, {3.0, 1, 3}, {4.5, 1, 9}, {100.0, 1, 9},
	};
	for (const FTimeCase& Case : Cases)
	{
		const Leap::Frame Frame = At(Case.Time);
		// Even before the first line the frame is valid; it merely holds no hands.
		ASSERT_TRUE(Frame.isValid());
		EXPECT_EQ(Frame.hands().count(), Case.ExpectedHands) << "at " << Case.Time;
		EXPECT_EQ(Frame.hands()[0].id(), Case.ExpectedFirstId) << "at " << Case.Time;
		// No line gives a box, so this is the default one.
		EXPECT_TRUE(Frame.interactionBox().isValid());
	}
	// The clock goes back from 100 here, and playback must follow it back to the first line.
	EXPECT_EQ(At(1.2).hands()[0].palmPosition(), Vector(0.0f, 100.0f, 0.0f));
	EXPECT_TRUE(LeapSimulation::GetLastError().empty());
	EXPECT_EQ(PalvineDevice_GetError(), nullptr);
}

TEST_F(FLeapPlaybackTest, ReadsEveryFieldOfALine)
{
	// Many values are chosen to differ from what would be derived if the field were ignored:
	// finger id 77 instead of 5 * 10 + 2 = 52, a stabilised palm at z 4 instead of 3, and a touch
	// zone that the touch distance would not explain.
	const std::string Path = WriteRecording("Full",
		R"({"t": 0, "hands": [{"id": 5, "isLeft": true, "palmPosition": [1, 2, 3], "palmNormal": [0, 0, 1], "palmVelocity": [4, 5, 6],)"
		R"( "direction": [0, 1, 0], "palmWidth": 80, "grabStrength": 0.25, "pinchStrength": 0.5, "confidence": 0.75, "timeVisible": 2.5,)"
		R"( "sphereCenter": [7, 8, 9], "sphereRadius": 60, "stabilizedPalmPosition": [1, 2, 4],)"
		R"( "basis": {"xBasis": [0, 1, 0], "yBasis": [1, 0, 0], "zBasis": [0, 0, -1], "origin": [1, 2, 3]},)"
		R"( "arm": {"elbowPosition": [0, -300, 0], "wristPosition": [0, -50, 0], "width": 55},)"
		R"( "fingers": [{"id": 77, "type": 2, "tipPosition": [10, 20, 30], "direction": [0, 1, 0], "tipVelocity": [1, 1, 1],)"
		R"( "stabilizedTipPosition": [10, 20, 31], "length": 70, "width": 16, "isExtended": false, "touchDistance": -0.5, "touchZone": 7,)"
		R"( "timeVisible": 1.5, "bones": [{"type": 0, "prevJoint": [0, 0, 0], "nextJoint": [0, 30, 0], "width": 18,)"
		R"( "basis": {"xBasis": [1, 0, 0], "yBasis": [0, 0, 1], "zBasis": [0, -1, 0]}}]}]}],)"
		R"( "tools": [{"id": 300, "tipPosition": [5, 5, 5], "length": 120}],)"
		R"( "gestures": [{"id": 9, "type": 4, "state": 2, "duration": 16777217, "hands": [5], "pointables": [77, 300]}],)"
		R"( "interactionBox": {"center": [0, 150, 0], "width": 200, "height": 210, "depth": 120},)"
		R"( "images": [{"id": 3, "width": 2, "height": 1, "data": [9, 250], "distortionWidth": 4, "distortionHeight": 2,)"
		R"( "rayOffsetX": 0.4, "rayOffsetY": 0.6, "rayScaleX": 0.2, "rayScaleY": 0.3}]})"
		"\n");
	ASSERT_TRUE(LeapSimulation::LoadPlayback(Path)) << LeapSimulation::GetLastError();
	// Gestures and pixels are left out unless switched on, so both switches are set before the
	// frame is taken.
	Controller.enableGesture(Leap::Gesture::TYPE_CIRCLE);
	Controller.setPolicyFlags(Leap::Controller::POLICY_IMAGES);
	const Leap::Frame Frame = At(0.0);

	const Leap::Hand Hand = Frame.hands()[0];
	EXPECT_EQ(Hand.id(), 5);
	EXPECT_TRUE(Hand.isLeft());
	EXPECT_EQ(Hand.palmNormal(), Vector(0.0f, 0.0f, 1.0f));
	EXPECT_EQ(Hand.palmVelocity(), Vector(4.0f, 5.0f, 6.0f));
	EXPECT_EQ(Hand.direction(), Vector(0.0f, 1.0f, 0.0f));
	EXPECT_EQ(Hand.palmWidth(), 80.0f);
	EXPECT_EQ(Hand.grabStrength(), 0.25f);
	EXPECT_EQ(Hand.pinchStrength(), 0.5f);
	EXPECT_EQ(Hand.confidence(), 0.75f);
	EXPECT_EQ(Hand.timeVisible(), 2.5f);
	EXPECT_EQ(Hand.sphereCenter(), Vector(7.0f, 8.0f, 9.0f));
	EXPECT_EQ(Hand.sphereRadius(), 60.0f);
	EXPECT_EQ(Hand.stabilizedPalmPosition(), Vector(1.0f, 2.0f, 4.0f));
	EXPECT_EQ(Hand.basis(), Leap::Matrix(Vector(0.0f, 1.0f, 0.0f), Vector(1.0f, 0.0f, 0.0f), Vector(0.0f, 0.0f, -1.0f), Vector(1.0f, 2.0f, 3.0f)));
	// Halfway between elbow and wrist: (-300 + -50) / 2 = -175. The direction runs from the elbow
	// to the wrist.
	EXPECT_EQ(Hand.arm().center(), Vector(0.0f, -175.0f, 0.0f));
	EXPECT_EQ(Hand.arm().direction(), Vector(0.0f, 1.0f, 0.0f));
	EXPECT_EQ(Hand.arm().width(), 55.0f);

	const Leap::Finger Finger = Hand.fingers()[0];
	EXPECT_EQ(Finger.id(), 77);
	EXPECT_EQ(Finger.type(), Leap::Finger::TYPE_MIDDLE);
	EXPECT_EQ(Finger.tipPosition(), Vector(10.0f, 20.0f, 30.0f));
	EXPECT_EQ(Finger.tipVelocity(), Vector(1.0f, 1.0f, 1.0f));
	EXPECT_EQ(Finger.stabilizedTipPosition(), Vector(10.0f, 20.0f, 31.0f));
	EXPECT_EQ(Finger.length(), 70.0f);
	EXPECT_EQ(Finger.width(), 16.0f);
	EXPECT_FALSE(Finger.isExtended());
	EXPECT_EQ(Finger.touchDistance(), -0.5f);
	EXPECT_EQ(Finger.touchZone(), 7) << "zone numbers are passed on as recorded";
	EXPECT_EQ(Finger.timeVisible(), 1.5f);
	const Leap::Bone Metacarpal = Finger.bone(Leap::Bone::TYPE_METACARPAL);
	// Halfway between the joints at y 0 and 30; the length is the distance between them.
	EXPECT_EQ(Metacarpal.center(), Vector(0.0f, 15.0f, 0.0f));
	EXPECT_EQ(Metacarpal.length(), 30.0f);
	EXPECT_EQ(Metacarpal.width(), 18.0f);
	EXPECT_EQ(Metacarpal.basis().zBasis, Vector(0.0f, -1.0f, 0.0f));
	// Only the metacarpal is recorded. The missing bones are laid along the finger, and the last
	// of them must end at the recorded tip.
	EXPECT_EQ(Finger.bone(Leap::Bone::TYPE_DISTAL).nextJoint(), Finger.tipPosition());

	EXPECT_EQ(Frame.tools()[0].id(), 300);
	EXPECT_EQ(Frame.tools()[0].length(), 120.0f);

	const Leap::Gesture Gesture = Frame.gestures()[0];
	EXPECT_EQ(Gesture.id(), 9);
	EXPECT_EQ(Gesture.type(), Leap::Gesture::TYPE_CIRCLE);
	EXPECT_EQ(Gesture.state(), Leap::Gesture::STATE_UPDATE);
	// 16777217 is 2^24 + 1, the first whole number a float cannot hold. Passing the duration
	// through a float anywhere would give 16777216.
	EXPECT_EQ(Gesture.duration(), 16777217);
	// Derived from the microseconds, as the line gives no seconds; compared within float rounding.
	EXPECT_FLOAT_EQ(Gesture.durationSeconds(), 16.777217f);
	// The ids in a gesture lead back to the objects of the same frame: 5 to the hand and 300 to
	// the tool, although 300 is listed as a pointable beside a finger.
	EXPECT_EQ(Gesture.hands()[0], Hand);
	EXPECT_EQ(Gesture.pointables()[1], Frame.tools()[0]);

	const Leap::InteractionBox Box = Frame.interactionBox();
	EXPECT_EQ(Box.center(), Vector(0.0f, 150.0f, 0.0f));
	EXPECT_EQ(Box.width(), 200.0f);
	EXPECT_EQ(Box.height(), 210.0f);
	EXPECT_EQ(Box.depth(), 120.0f);

	const Leap::Image Image = Frame.images()[0];
	EXPECT_EQ(Image.id(), 3);
	EXPECT_EQ(Image.data()[1], 250);
	// Index 2 is the x of the second point in the first row; with two points per row an
	// undistorted map has 1 there.
	EXPECT_EQ(Image.distortion()[2], 1.0f) << "a map left out maps each ray to where it points";
	EXPECT_EQ(Image.rayOffsetX(), 0.4f);
	EXPECT_EQ(Image.rayScaleY(), 0.3f);
}

struct FMalformedCase
{
	// Used for the test name and for the file name, so it must be unique and fit for both.
	const char* Name;
	const char* Contents;
	const char* Message; // after "Leap playback: <file>"
};

// Names the case in test output instead of dumping its bytes.
inline void PrintTo(const FMalformedCase& Case, std::ostream* Stream)
{
	*Stream << Case.Name;
}

// A message starts with the line number, counted from 1, and then names the field with indices
// counted from 0. Where a sound line comes first, the expected number 2 shows that lines are
// counted and that a good start does not save the recording. The last case gives no pixels at all:
// the size alone is enough to refuse it.
constexpr FMalformedCase MalformedCases[] = {
	{"notJson", "{\"t\": 0}\n{oops\n", ":2: not valid JSON"},
	{"tooDeep", "{\"t\": 0}\n{\"t\": 1, \"x\": [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]}\n", ":2: nesting deeper than 64 levels"},
	{"notAnObject", "[1, 2]\n", ":1: must be a JSON object"},
	{"noTime", "{\"t\": 0}\n{\"hands\": []}\n", ":2: t is missing"},
	{"timeNotANumber", "{\"t\": \"soon\"}\n", ":1: t must be a number"},
	{"timeGoesBack", "{\"t\": 2}\n{\"t\": 1.5}\n", ":2: t 1.5 is before the previous line's 2.0"},
	{"handsNotAnArray", "{\"t\": 0, \"hands\": {}}\n", ":1: hands must be an array of objects"},
	{"handNotAnObject", "{\"t\": 0, \"hands\": [3]}\n", ":1: hands[0] must be an object"},
	{"shortVector", "{\"t\": 0, \"hands\": [{\"palmPosition\": [1, 2]}]}\n", ":1: hands[0].palmPosition must be an array of 3 numbers"},
	{"boolAsNumber", "{\"t\": 0, \"hands\": [{\"isLeft\": 1}]}\n", ":1: hands[0].isLeft must be true or false"},
	{"fractionalId", "{\"t\": 0, \"hands\": [{\"id\": 1.5}]}\n", ":1: hands[0].id must be an integer"},
	{"strengthAsText", "{\"t\": 0, \"hands\": [{\"grabStrength\": \"full\"}]}\n", ":1: hands[0].grabStrength must be a number"},
	{"basisVector", "{\"t\": 0, \"hands\": [{\"basis\": {\"xBasis\": [1, 0]}}]}\n", ":1: hands[0].basis.xBasis must be an array of 3 numbers"},
	{"armNotAnObject", "{\"t\": 0, \"hands\": [{\"arm\": []}]}\n", ":1: hands[0].arm must be an object"},
	{"fingerZone", "{\"t\": 0, \"hands\": [{\"fingers\": [{\"touchZone\": \"near\"}]}]}\n", ":1: hands[0].fingers[0].touchZone must be an integer"},
	{"boneType", "{\"t\": 0, \"hands\": [{\"fingers\": [{\"bones\": [{\"type\": 5}]}]}]}\n", ":1: hands[0].fingers[0].bones[0].type must be 0 to 3"},
	{"handIdTwice", "{\"t\": 0, \"hands\": [{\"id\": 1}, {\"id\": 1}]}\n", ":1: hands[1].id 1 is used by another hand"},
	{"gestureHand", "{\"t\": 0, \"hands\": [{\"id\": 1}], \"gestures\": [{\"type\": 1, \"hands\": [2]}]}\n", ":1: gestures[0].hands: no hand has id 2"},
	{"gesturePointable", "{\"t\": 0, \"gestures\": [{\"pointables\": [\"a\"]}]}\n", ":1: gestures[0].pointables[0] must be an integer"},
	{"boxWidth", "{\"t\": 0, \"interactionBox\": {\"width\": \"wide\"}}\n", ":1: interactionBox.width must be a number"},
	{"imageData", "{\"t\": 0, \"images\": [{\"width\": 2, \"height\": 2, \"data\": [1, 2, 3]}]}\n", ":1: images[0].data has 3 values, expected width x height = 4"},
	{"greyValue", "{\"t\": 0, \"images\": [{\"width\": 1, \"height\": 1, \"data\": [300]}]}\n", ":1: images[0].data[0] is out of range"},
	{"hugeImage", "{\"t\": 0, \"images\": [{\"width\": 100000, \"height\": 100000}]}\n", ":1: images[0] is too large"},
};

class FLeapMalformedTest : public FLeapPlaybackTest, public ::testing::WithParamInterface<FMalformedCase>
{
};

TEST_P(FLeapMalformedTest, ReportsOneLineNamingFileLineAndFieldThenTracksNothing)
{
	const FMalformedCase& Case = GetParam();
	const std::string Path = WriteRecording(Case.Name, Case.Contents);
	// Shows that a hand was tracked before the load, so its absence afterwards is due to the
	// refused recording.
	ASSERT_EQ(At(1.0).hands().count(), 1) << "the built-in motion runs before";
	EXPECT_FALSE(LeapSimulation::LoadPlayback(Path));
	const std::string Expected = "Leap playback: " + Path + Case.Message;
	EXPECT_EQ(LeapSimulation::GetLastError(), Expected);
	// Stops the test on null, since the next line builds a string from this pointer.
	ASSERT_NE(PalvineDevice_GetError(), nullptr);
	EXPECT_EQ(std::string(PalvineDevice_GetError()), Expected);
	// Includes 1.0, where the built-in motion had a hand a moment ago. It must not carry on, nor
	// may the good lines before the bad one be played.
	for (const double Time : {0.0, 1.0, 5.0, 13.0})
	{
		const Leap::Frame Frame = At(Time);
		EXPECT_TRUE(Frame.isValid());
		EXPECT_EQ(Frame.hands().count(), 0);
		EXPECT_EQ(Frame.gestures().count(), 0);
	}
}

INSTANTIATE_TEST_SUITE_P(Recordings, FLeapMalformedTest, ::testing::ValuesIn(MalformedCases),
	[](const ::testing::TestParamInfo<FMalformedCase>& Info) { return std::string(Info.param.Name); });

TEST_F(FLeapPlaybackTest, AMissingOrUnreadableRecordingIsAnError)
{
	const std::string Missing = ::testing::TempDir() + "LeapNoSuchRecording.jsonl";
	const std::string Folder = ::testing::TempDir() + "LeapFolder." + std::to_string(getpid());
	// The folder exists but cannot be read as a file, which leads to a different message from that
	// of a missing file.
	std::filesystem::create_directories(Folder);
	const std::string Relative = "NoSuchFolder/Absent.jsonl";
	// A relative path depends on the working directory, so its message adds the full path that was
	// tried. An absolute path gets no such addition.
	const std::string RelativeProblem = ": cannot open the recording (tried " + (std::filesystem::current_path() / Relative).string() + ")";
	const std::pair<std::string, std::string> Cases[] = {
		{Missing, ": cannot open the recording"}, {Folder, ": cannot read the recording"}, {Relative, RelativeProblem}};
	for (const auto& [Path, Problem] : Cases)
	{
		// An error left by the previous round would otherwise satisfy the check for this one.
		PalvineDevice_ClearError();
		EXPECT_FALSE(LeapSimulation::LoadPlayback(Path));
		EXPECT_EQ(LeapSimulation::GetLastError(), "Leap playback: " + Path + Problem);
		EXPECT_NE(PalvineDevice_GetError(), nullptr);
		// At 3.0 the built-in motion shows two hands, so none here means that playback did not
		// fall back to it.
		EXPECT_EQ(At(3.0).hands().count(), 0);
	}
	std::filesystem::remove(Folder);
}

TEST_F(FLeapPlaybackTest, IdsDerivedFromTheEdgesOfTheirRangeStayApart)
{
	// Default finger ids are hand id * 10 + type, here 21474836470 and more, far beyond 32 bits.
	// The first finger takes type 0 from its position; the second brings the largest type itself.
	// Whatever ids come out, the two fingers must not share one.
	const std::string Path = WriteRecording("EdgeIds", R"({"t": 0, "hands": [{"id": 2147483647, "fingers": [{}, {"type": 2147483647}]}]})" "\n");
	ASSERT_TRUE(LeapSimulation::LoadPlayback(Path)) << LeapSimulation::GetLastError();
	const Leap::FingerList Fingers = At(0.0).fingers();
	ASSERT_EQ(Fingers.count(), 2);
	EXPECT_NE(Fingers[0].id(), Fingers[1].id());
}

TEST_F(FLeapPlaybackTest, TheLoadTimeRecordingComesFromLeapPlayback)
{
	const std::string Bad = WriteRecording("LoadTime", "{\"hands\": []}\n");
	ASSERT_EQ(setenv("LEAP_PLAYBACK", Bad.c_str(), 1), 0);
	// Setting the variable changes nothing yet; Reset reads it and loads the recording it names.
	LeapSimulation::Reset();
	// Reset returns nothing, so a bad recording shows only in the errors it leaves.
	ASSERT_NE(PalvineDevice_GetError(), nullptr);
	EXPECT_EQ(std::string(PalvineDevice_GetError()), "Leap playback: " + Bad + ":1: t is missing");

	// Cleared so that the check after the next Reset sees only errors of the second recording.
	PalvineDevice_ClearError();
	const std::string Shipped = std::string(LEAP_TEST_RECORDINGS_DIR) + "/LeapGrabAndSwipe.jsonl";
	ASSERT_EQ(setenv("LEAP_PLAYBACK", Shipped.c_str(), 1), 0);
	LeapSimulation::Reset();
	// The text after << is evaluated only when the check fails, and then the pointer is not null.
	EXPECT_EQ(PalvineDevice_GetError(), nullptr) << PalvineDevice_GetError();
	EXPECT_EQ(At(0.2).hands().count(), 0);
	EXPECT_EQ(At(1.6).hands().count(), 2);
	EXPECT_EQ(At(1.6).hands()[0].grabStrength(), 1.0f);

	// Removed before the last Reset, which returns to the built-in motion and keeps the recording
	// from reaching later tests in this process.
	ASSERT_EQ(unsetenv("LEAP_PLAYBACK"), 0);
	LeapSimulation::Reset();
	EXPECT_EQ(PalvineDevice_GetError(), nullptr);
	EXPECT_TRUE(LeapSimulation::GetLastError().empty());
	EXPECT_EQ(At(3.0).hands().count(), 2) << "without a recording the built-in motion runs";
}

TEST_F(FLeapPlaybackTest, SetFramesRefusesTimeGoingBack)
{
	LeapSimulation::FFrame Later;
	Later.Time = 2.0;
	Later.Hands = {MakeHand(1, Vector())};
	LeapSimulation::FFrame Earlier;
	Earlier.Time = 1.0;
	// Time 1.0 follows 2.0. The message names the second frame as 1 because frames are counted
	// from 0.
	EXPECT_FALSE(LeapSimulation::SetFrames({Later, Earlier}));
	EXPECT_EQ(LeapSimulation::GetLastError(), "frame 1: Time goes back");
	// The first frame would be current at 5.0 if it had been kept; a refused list is dropped as a
	// whole.
	EXPECT_EQ(At(5.0).hands().count(), 0);
}
