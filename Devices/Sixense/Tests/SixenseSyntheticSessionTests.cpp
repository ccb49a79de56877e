/*
 * Samples the library's built-in motion at 60 readings a second over its 40-second loop. The first
 * test compares each frame with the one before through a table of predicates, and collects which
 * kinds of change each controller showed. The second checks that a time gives the same bytes
 * whenever it is read, and that whole loops later the motion repeats while the sequence number
 * counts on. Reads go through ReadAt, which sets the device clock first, so times can be visited
 * in any order.
 */
#include "SixenseTestLibrary.h"

#include <cmath>
#include <cstring>
#include <set>

namespace
{
constexpr double SampleSeconds = 1.0 / 60.0;
// Has to match the period of the library's session: the looping test steps by whole multiples of
// it and expects the same motion.
constexpr double LoopSeconds = 40.0;

// A named kind of change between two successive records of one controller. Seen is a plain
// function pointer, so the lambdas in the table cannot capture anything.
struct FChange
{
	const char* Name;
	bool (*Seen)(const FSixenseControllerRecord& Old, const FSixenseControllerRecord& New);
};

// The mask is a template argument so that each button's function has the signature Seen needs. It
// is true just on the sample where the bit goes up: clear then set gives true, set then set gives
// false.
template <uint32_t Mask>
bool Pressed(const FSixenseControllerRecord& Old, const FSixenseControllerRecord& New)
{
	return !(Old.Buttons & Mask) && (New.Buttons & Mask);
}

// The opposite edge. A controller that goes disabled with a button held also counts here, because
// its record turns to all zeros.
template <uint32_t Mask>
bool Released(const FSixenseControllerRecord& Old, const FSixenseControllerRecord& New)
{
	return (Old.Buttons & Mask) && !(New.Buttons & Mask);
}

// Every kind of change that the plug-in turns into an event or a key.
constexpr FChange Changes[] = {
	{"enabled", [](const auto& Old, const auto& New) { return !Old.Enabled && New.Enabled; }},
	{"disabled", [](const auto& Old, const auto& New) { return Old.Enabled && !New.Enabled; }},
	{"docked", [](const auto& Old, const auto& New) { return Old.Enabled && !Old.Docked && New.Docked; }},
	{"undocked", [](const auto& Old, const auto& New) { return Old.Enabled && Old.Docked && !New.Docked; }},
	{"start pressed", Pressed<SIXENSE_BUTTON_START>},
	{"start released", Released<SIXENSE_BUTTON_START>},
	{"button 1 pressed", Pressed<SIXENSE_BUTTON_1>},
	{"button 1 released", Released<SIXENSE_BUTTON_1>},
	{"button 2 pressed", Pressed<SIXENSE_BUTTON_2>},
	{"button 2 released", Released<SIXENSE_BUTTON_2>},
	{"button 3 pressed", Pressed<SIXENSE_BUTTON_3>},
	{"button 3 released", Released<SIXENSE_BUTTON_3>},
	{"button 4 pressed", Pressed<SIXENSE_BUTTON_4>},
	{"button 4 released", Released<SIXENSE_BUTTON_4>},
	{"bumper pressed", Pressed<SIXENSE_BUTTON_BUMPER>},
	{"bumper released", Released<SIXENSE_BUTTON_BUMPER>},
	{"joystick pressed", Pressed<SIXENSE_BUTTON_JOYSTICK>},
	{"joystick released", Released<SIXENSE_BUTTON_JOYSTICK>},
	{"bumper and button 1 together",
		[](const auto& Old, const auto& New) { return Pressed<SIXENSE_BUTTON_BUMPER>(Old, New) && Pressed<SIXENSE_BUTTON_1>(Old, New); }},
	{"trigger through 0.5 upwards", [](const auto& Old, const auto& New) { return Old.Trigger < 0.5f && New.Trigger >= 0.5f; }},
	{"trigger through 0.5 downwards", [](const auto& Old, const auto& New) { return Old.Trigger >= 0.5f && New.Trigger < 0.5f; }},
	{"trigger changed below 0.5", [](const auto& Old, const auto& New) { return Old.Trigger != New.Trigger && New.Trigger < 0.5f && New.Trigger > 0.0f; }},
	{"joystick moved x", [](const auto& Old, const auto& New) { return Old.JoystickX != New.JoystickX; }},
	{"joystick moved y", [](const auto& Old, const auto& New) { return Old.JoystickY != New.JoystickY; }},
	{"joystick back at rest",
		[](const auto& Old, const auto& New) { return (Old.JoystickX != 0.0f || Old.JoystickY != 0.0f) && New.JoystickX == 0.0f && New.JoystickY == 0.0f; }},
	{"moved while undocked", [](const auto& Old, const auto& New) { return !New.Docked && New.Enabled && Old.Position[0] != New.Position[0]; }},
	{"turned while undocked",
		[](const auto& Old, const auto& New) { return !New.Docked && New.Enabled && Old.RotationQuaternion[1] != New.RotationQuaternion[1]; }},
	{"which hand became known", [](const auto& Old, const auto& New) { return Old.Enabled && Old.WhichHand == 0 && New.WhichHand != 0; }},
};

// 40 * 60 = 2400. Dividing by SampleSeconds instead could land just under 2400, as 1/60 is not
// exact in binary, and the cast would then cut it to 2399.
constexpr int32_t Samples = static_cast<int32_t>(LoopSeconds * 60.0);

// Sample 0 is read at about 0.0083 s and sample 2399 at about 39.9917 s, inside the loop. An Index
// of -1 is allowed and gives a time just before zero.
double SampleTime(int32_t Index)
{
	// The middle of each sample period, clear of rounding at its edges.
	return (Index + 0.5) * SampleSeconds;
}
} // namespace

TEST_F(FSixenseTest, TheBuiltInSessionDeliversEveryKindOfChangeOnBothControllers)
{
	bool bSeen[2][sizeof(Changes) / sizeof(Changes[0])] = {};
	std::set<int> Hands[2];
	bool bBothEnabled = false;
	bool bNoneEnabled = false;
	// The sample before the loop gives sample 0 something to be compared with.
	FSixenseFrameRecord Old = Library->ReadAt(SampleTime(-1));
	for (int32_t Index = 0; Index < Samples; ++Index)
	{
		int32_t Result = -1;
		const FSixenseFrameRecord New = Library->ReadAt(SampleTime(Index), &Result);
		ASSERT_EQ(Result, 0);
		for (int Controller = 0; Controller < 2; ++Controller)
		{
			const FSixenseControllerRecord& Was = Old.Controllers[Controller];
			const FSixenseControllerRecord& Is = New.Controllers[Controller];
			for (size_t Change = 0; Change < sizeof(Changes) / sizeof(Changes[0]); ++Change)
			{
				bSeen[Controller][Change] |= Changes[Change].Seen(Was, Is);
			}
			if (Is.Enabled)
			{
				Hands[Controller].insert(Is.WhichHand);
				EXPECT_EQ(Is.ControllerIndex, Controller);
				const float* Q = Is.RotationQuaternion;
				EXPECT_NEAR(Q[0] * Q[0] + Q[1] * Q[1] + Q[2] * Q[2] + Q[3] * Q[3], 1.0f, 1e-5f);
				// Checked only when both samples are enabled, since a disabled record is all zeros
				// and leaves no number to count from. The cast makes 255 go on to 0.
				if (Was.Enabled)
				{
					// A new sample every period, as a real device counts them.
					EXPECT_EQ(Is.SequenceNumber, static_cast<uint8_t>(Was.SequenceNumber + 1)) << "at sample " << Index;
				}
			}
			else
			{
				FSixenseControllerRecord Zero{};
				EXPECT_EQ(std::memcmp(&Is, &Zero, sizeof(Zero)), 0) << "a disabled controller reports nothing";
			}
		}
		// Both flags must be up in the same sample; controllers enabled at different times would
		// not count.
		bBothEnabled |= New.Controllers[0].Enabled && New.Controllers[1].Enabled;
		bNoneEnabled |= !New.Controllers[0].Enabled && !New.Controllers[1].Enabled;
		Old = New;
	}

	for (int Controller = 0; Controller < 2; ++Controller)
	{
		for (size_t Change = 0; Change < sizeof(Changes) / sizeof(Changes[0]); ++Change)
		{
			EXPECT_TRUE(bSeen[Controller][Change]) << "controller " << Controller << ": " << Changes[Change].Name;
		}
		// Controller 0 must have reported exactly 0 and 1, and controller 1 exactly 0 and 2, where
		// 0 stands for a hand not yet known.
		EXPECT_EQ(Hands[Controller], (std::set<int>{0, Controller + 1}));
	}
	EXPECT_TRUE(bBothEnabled);
	EXPECT_TRUE(bNoneEnabled);
	EXPECT_EQ(Library->ReadAt(0.0).Controllers[0].Enabled, 0) << "the loop starts with nothing tracked";
}

TEST_F(FSixenseTest, TheBuiltInSessionIsDeterministicAndLoops)
{
	for (const double Seconds : {0.0, 3.21, 12.3456, 17.0, 22.5, 39.99})
	{
		SCOPED_TRACE(Seconds);
		const FSixenseFrameRecord First = Library->ReadAt(Seconds);
		// A second read of the same time must not advance anything, so the sequence number has to
		// follow from the time and not from the number of calls.
		const FSixenseFrameRecord Again = Library->ReadAt(Seconds);
		EXPECT_EQ(std::memcmp(&First, &Again, sizeof(First)), 0);

		// A loop later the same motion, with the sequence number counted on.
		FSixenseFrameRecord Later = Library->ReadAt(Seconds + 3 * LoopSeconds + 0.25 * SampleSeconds);
		// The later read is 120 s and a quarter of a sample on. Times such as 17.0 fall on a
		// sample edge (17 * 60 = 1020), and the quarter keeps rounding at the larger time from
		// slipping back to sample 1019.
		FSixenseFrameRecord Expected = First;
		for (int Controller = 0; Controller < 2; ++Controller)
		{
			if (Expected.Controllers[Controller].Enabled)
			{
				// Three loops are 7200 samples, which is 32 modulo 256: a number of 10 becomes 42,
				// and 240 becomes 16. Disabled controllers are left out because their record stays
				// zero.
				Expected.Controllers[Controller].SequenceNumber = static_cast<uint8_t>(First.Controllers[Controller].SequenceNumber + 3 * 2400);
			}
		}
		EXPECT_EQ(std::memcmp(&Later, &Expected, sizeof(Later)), 0);
	}
	// Time the clock never reaches in practice still gives a frame.
	for (const double Seconds : {-1.0e300, 1.0e300, double(INFINITY), -double(INFINITY), double(NAN)})
	{
		int32_t Result = -1;
		// The frame is dropped: at these times the test asks just that the read returns with
		// result 0.
		Library->ReadAt(Seconds, &Result);
		EXPECT_EQ(Result, 0);
	}
}
