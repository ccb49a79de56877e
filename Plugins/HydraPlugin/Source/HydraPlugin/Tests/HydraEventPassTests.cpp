// The event pass: from a previous and a new device frame to the ordered handler calls and key
// input, seen through a content receiver's handlers and the input reaching player 0.
#include "HydraTestSupport.h"

#include "FHydraPlugin.h"
#include "HydraFrameBuffers.h"

#include <cmath>

namespace
{
	// Controller 0 docked in the left hand: no motion calls or input, so a case shows only its own change.
	constexpr FHydraTestController DockedLeft = { .bDocked = true, .WhichHand = 1 };
	// Hand value 2 sends this controller's input to the HydraRight keys, so two docked controllers
	// can be told apart in the log.
	constexpr FHydraTestController DockedRight = { .bDocked = true, .WhichHand = 2 };

	// A quarter turn of yaw (device quaternion (0, -S, 0, S)), and a frame from which that turn
	// differs by exactly (0, 0, 0.5, 0.5) in engine axes: an eighth of a turn of yaw.
	constexpr float S = 0.70710677f;
	// The conversion takes engine X, Y, Z, W from device components 2, -0, -1, 3. This becomes (0,
	// 0, S, S), a yaw of 90 degrees.
	constexpr FHydraTestController QuarterTurn = { .WhichHand = 1, .Quat = { 0.f, -S, 0.f, S } };
	// Becomes (0, 0, S - 0.5, S - 0.5) in engine axes. It is deliberately not of unit length: what
	// counts is the component-wise difference to QuarterTurn, and (0, 0, 0.5, 0.5) reads as yaw
	// 45.
	constexpr FHydraTestController EighthTurnBefore = { .WhichHand = 1, .Quat = { 0.f, -(S - 0.5f), 0.f, S - 0.5f } };

	// Docked, so that trigger, button and joystick cases stay free of motion entries. The hand is
	// left by default only; cases pass 0 or 2 to test how the keys are chosen.
	constexpr FHydraTestController Left(float Trigger, unsigned Buttons = 0, float JoystickX = 0.f, float JoystickY = 0.f, int Hand = 1)
	{
		return { .bDocked = true, .WhichHand = Hand, .JoystickX = JoystickX, .JoystickY = JoystickY, .Trigger = Trigger, .Buttons = Buttons };
	}

	// One transition between two polls. Expected lists what the second poll alone must log, in
	// order.
	struct FPassCase
	{
		// Also becomes the test's name suffix, so it must be unique and made of letters, digits or
		// underscores.
		const char* Name;
		FHydraTestFrame Previous;
		FHydraTestFrame New;
		std::vector<std::string> Expected;
	};

	// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
	// FPassCase. Without it a failure would print the case as raw bytes.
	void PrintTo(const FPassCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Name;
	}

	// In the first case device position (100, 200, 300) becomes (-30, 10, 20) cm. The empty
	// previous frame puts the start at the origin, so over 0.02 s velocity X is -30 / 0.02 = -1500
	// and acceleration X -1500 / 0.02 = -75000; the motion key gets -30 / 200 = -0.15. A trigger
	// counts as pressed from 0.5 upwards. Button words are sums of EHydraButton bits: 0xA0 is
	// Bumper plus B1, 0x1F9 is all seven, and 0x06 holds only bits without an entry, which raise
	// nothing.
	const FPassCase PassCases[] = {
		{ "FirstPassWithBothControllers", {},
			{ { { .WhichHand = 1, .Position = { 100.f, 200.f, 300.f } }, { .WhichHand = 2, .Position = { -100.f, 0.f, -200.f } } } },
			{ "HydraPluggedIn()", "HydraControllerEnabled(0)",
				"HydraControllerMoved(0,[-30,10,20],[-1500,500,1000],[-75000,25000,50000],[0,0,0],[0,0,0])",
				"HydraLeftMotionX=-0.15", "HydraLeftMotionY=0.05", "HydraLeftMotionZ=0.1",
				"HydraLeftRotationPitch=0", "HydraLeftRotationYaw=0", "HydraLeftRotationRoll=0",
				"HydraControllerEnabled(1)",
				"HydraControllerMoved(1,[20,-10,0],[1000,-500,0],[50000,-25000,0],[0,0,0],[0,0,0])",
				"HydraRightMotionX=0.1", "HydraRightMotionY=-0.05", "HydraRightMotionZ=0",
				"HydraRightRotationPitch=0", "HydraRightRotationYaw=0", "HydraRightRotationRoll=0" } },
		{ "BothUnplugged", { { DockedLeft, DockedRight } }, {},
			{ "HydraUnplugged()", "HydraControllerDisabled(0)", "HydraControllerDisabled(1)" } },
		{ "OneUnplugged", { { DockedLeft, DockedRight } }, { { DockedLeft } }, { "HydraControllerDisabled(1)" } },
		{ "SecondPluggedIn", { { DockedLeft } }, { { DockedLeft, DockedRight } }, { "HydraPluggedIn()", "HydraControllerEnabled(1)", "HydraDocked(1)" } },
		{ "TriggerPressed", { { Left(0.3f) } }, { { Left(0.7f) } },
			{ "HydraTriggerChanged(0,0.7)", "HydraLeftTrigger=0.7", "HydraAnyButtonPressed(0)", "HydraTriggerPressed(0)",
				"pressed HydraLeftTriggerAxis" } },
		{ "TriggerAtHalfStaysPressed", { { Left(0.7f) } }, { { Left(0.5f) } }, { "HydraTriggerChanged(0,0.5)", "HydraLeftTrigger=0.5" } },
		{ "TriggerReleasedBelowHalf", { { Left(0.5f) } }, { { Left(0.49f) } },
			{ "HydraTriggerChanged(0,0.49)", "HydraLeftTrigger=0.49", "HydraTriggerReleased(0)", "released HydraLeftTriggerAxis" } },
		{ "TriggerUnchanged", { { Left(0.7f) } }, { { Left(0.7f) } }, {} },
		{ "BumperAndB1InOnePoll", { { Left(0.f) } }, { { Left(0.f, 0xA0) } },
			{ "HydraAnyButtonPressed(0)", "HydraBumperPressed(0)", "pressed HydraLeftBumper", "HydraAnyButtonPressed(0)",
				"HydraB1Pressed(0)", "pressed HydraLeftB1" } },
		{ "EveryButtonReleasedInTableOrder", { { Left(0.f, 0x1F9) } }, { { Left(0.f, 0x06) } },
			{ "HydraBumperReleased(0)", "released HydraLeftBumper", "HydraB1Released(0)", "released HydraLeftB1",
				"HydraB2Released(0)", "released HydraLeftB2", "HydraB3Released(0)", "released HydraLeftB3",
				"HydraB4Released(0)", "released HydraLeftB4", "HydraStartReleased(0)", "released HydraLeftStart",
				"HydraJoystickReleased(0)", "released HydraLeftJoystickClick" } },
		{ "StartAndJoystickClick", { { Left(0.f) } }, { { Left(0.f, 0x101) } },
			{ "HydraAnyButtonPressed(0)", "HydraStartPressed(0)", "pressed HydraLeftStart", "HydraAnyButtonPressed(0)",
				"HydraJoystickPressed(0)", "pressed HydraLeftJoystickClick" } },
		{ "UnknownHandFeedsTheRightKeys", { { Left(0.f, 0, 0.f, 0.f, 0) } }, { { Left(0.f, 0x40, 0.f, 0.f, 0) } },
			{ "HydraAnyButtonPressed(0)", "HydraB2Pressed(0)", "pressed HydraRightB2" } },
		{ "BothControllersOfOneHandFeedOneSet", { { Left(0.f, 0, 0.f, 0.f, 2), Left(0.f, 0, 0.f, 0.f, 2) } },
			{ { Left(0.f, 0x08, 0.f, 0.f, 2), Left(0.f, 0x10, 0.f, 0.f, 2) } },
			{ "HydraAnyButtonPressed(0)", "HydraB3Pressed(0)", "pressed HydraRightB3", "HydraAnyButtonPressed(1)",
				"HydraB4Pressed(1)", "pressed HydraRightB4" } },
		{ "OnlyJoystickYMoved", { { Left(0.f, 0, 0.5f, 0.f) } }, { { Left(0.f, 0, 0.5f, -0.25f) } },
			{ "HydraJoystickMoved(0,[0.5,-0.25])", "HydraLeftJoystickX=0.5", "HydraLeftJoystickY=-0.25" } },
		{ "Docked", { { { .WhichHand = 1 } } }, { { DockedLeft } }, { "HydraDocked(0)" } },
		{ "Undocked", { { DockedLeft } }, { { { .WhichHand = 1, .Position = { 0.f, 0.f, -2000.f } } } },
			{ "HydraUndocked(0)", "HydraControllerMoved(0,[200,0,0],[10000,0,0],[500000,0,0],[0,0,0],[0,0,0])",
				"HydraLeftMotionX=1", "HydraLeftMotionY=0", "HydraLeftMotionZ=0", "HydraLeftRotationPitch=0",
				"HydraLeftRotationYaw=0", "HydraLeftRotationRoll=0" } },
		{ "DockedButtonsStillWork", { { DockedLeft } }, { { Left(0.f, 0x20) } },
			{ "HydraAnyButtonPressed(0)", "HydraB1Pressed(0)", "pressed HydraLeftB1" } },
		// Orientation yaw 90; angular velocity: the difference's yaw 45 over the squared frame time (0.02 s).
		{ "TurnGivesOrientationAndAngularVelocity", { { EighthTurnBefore } }, { { QuarterTurn } },
			{ "HydraControllerMoved(0,[0,0,0],[0,0,0],[0,0,0],[0,90,0],[0,112500,0])", "HydraLeftMotionX=0", "HydraLeftMotionY=0",
				"HydraLeftMotionZ=0", "HydraLeftRotationPitch=0", "HydraLeftRotationYaw=0.5", "HydraLeftRotationRoll=0" } },
	};
}

// Joins the module fixture with the case parameter that TEST_P needs.
class HydraEventPass : public FHydraTest, public ::testing::WithParamInterface<FPassCase>
{
};

TEST_P(HydraEventPass, RaisesEventsBeforeTheirInputInTableOrder)
{
	const FPassCase& Case = GetParam();
	PlayFrames({ Case.Previous, Case.New });
	SpawnRecordingActor();
	// The first poll makes Previous the state to compare with. Its own events, such as the
	// controllers being enabled, are cleared next so that they do not mix with the transition
	// under test.
	TickAt(1);
	HydraTestLog().Clear();
	TickAt(2);
	// Compares order and count too, so an extra event fails as surely as a missing one. An empty
	// list, as in TriggerUnchanged, demands silence.
	EXPECT_EQ(HydraTestLog().Entries, Case.Expected);
}

// The generator puts the case name in place of an index, so a single transition can be picked with
// a test filter.
INSTANTIATE_TEST_SUITE_P(Frames, HydraEventPass, ::testing::ValuesIn(PassCases),
	[](const ::testing::TestParamInfo<FPassCase>& Info) { return std::string(Info.param.Name); });

namespace
{
	/** Device quaternion components for an engine rotation, undoing the conversion's axis swap. */
	FHydraTestController Turned(const FRotator& Rotation)
	{
		// Yaw 90 is (0, 0, S, S) in engine axes and comes out as (0, -S, 0, S), the value of
		// QuarterTurn.
		const FQuat Quat = Rotation.Quaternion();
		return { .WhichHand = 1, .Quat = { -Quat.Y, -Quat.Z, Quat.X, Quat.W } };
	}

	FHydraTestController At(float EngineX, float EngineY, float EngineZ)
	{
		// The inverse of the position conversion: ten device units to the centimetre, with device
		// Z pointing against engine X. At(300, 0, 0) gives device position (0, 0, -3000).
		return { .WhichHand = 1, .Position = { EngineY * 10.f, EngineZ * 10.f, -EngineX * 10.f } };
	}

	// One controller pose and the value that a single analog key must receive for it.
	struct FAnalogCase
	{
		const char* Name;
		FHydraTestController Controller;
		const char* Key;
		float Expected;
		/** A half turn reads as 180 or -180, the same turn. */
		bool bEitherSign = false;
	};
}

class HydraMotionInput : public FHydraTest
{
};

TEST_F(HydraMotionInput, PositionsAreClampedAndRotationsScaled)
{
	// Positions are divided by 200 cm and clamped to -1..1, so 100 gives 0.5 while 300 gives 1.
	// Pitch is divided by 90 degrees, yaw and roll by 180: pitch 45 and roll 90 both give 0.5.
	const FAnalogCase Cases[] = {
		{ "X300", At(300.f, 0.f, 0.f), "HydraLeftMotionX", 1.0f },
		{ "X-250", At(-250.f, 0.f, 0.f), "HydraLeftMotionX", -1.0f },
		{ "X100", At(100.f, 0.f, 0.f), "HydraLeftMotionX", 0.5f },
		{ "Y-40", At(0.f, -40.f, 0.f), "HydraLeftMotionY", -0.2f },
		{ "Z500", At(0.f, 0.f, 500.f), "HydraLeftMotionZ", 1.0f },
		{ "Pitch45", Turned(FRotator(45.f, 0.f, 0.f)), "HydraLeftRotationPitch", 0.5f },
		{ "Yaw-90", Turned(FRotator(0.f, -90.f, 0.f)), "HydraLeftRotationYaw", -0.5f },
		{ "Roll90", Turned(FRotator(0.f, 0.f, 90.f)), "HydraLeftRotationRoll", 0.5f },
		{ "Roll180", Turned(FRotator(0.f, 0.f, 180.f)), "HydraLeftRotationRoll", 1.0f, true },
	};
	std::vector<FHydraTestFrame> Frames;
	for (const FAnalogCase& Case : Cases)
	{
		// All cases share one playback, one frame each. That works because these keys carry the
		// absolute pose, not the change since the frame before.
		Frames.push_back({ { Case.Controller } });
	}
	PlayFrames(Frames);
	SpawnRecordingActor();
	for (int Index = 0; Index < (int)std::size(Cases); ++Index)
	{
		SCOPED_TRACE(Cases[Index].Name);
		HydraTestLog().Clear();
		// Frame numbers start at 1, so case 0 is read at tick 1.
		TickAt(Index + 1);
		const std::vector<std::string> Values = HydraTestLog().Matching(std::string(Cases[Index].Key) + "=");
		// Must be fatal, because the next line indexes Values[0].
		ASSERT_EQ(Values.size(), 1u);
		const float Value = std::stof(Values[0].substr(Values[0].find('=') + 1));
		EXPECT_NEAR(Cases[Index].bEitherSign ? std::fabs(Value) : Value, Cases[Index].Expected, 1e-4f);
	}
}

// Adds a helper that plays a known move and turn, then reads the derived values back through the
// content-facing controller object.
class HydraDerivedMotion : public FHydraTest
{
protected:
	/** Velocity, acceleration and angular velocity of controller 0 after a move of 1 cm along X in DeltaSeconds. */
	void MoveOneCentimetre(float DeltaSeconds, FVector& OutVelocity, FVector& OutAcceleration, FRotator& OutAngular, bool bDocked = false)
	{
		FHydraTestController Start = At(10.f, 0.f, 0.f);
		FHydraTestController End = At(11.f, 0.f, 0.f);
		Start.bDocked = bDocked;
		End.bDocked = bDocked;
		// The start frame keeps its default orientation, so this turn is what makes the angular
		// velocity non-zero. The four assignments below apply the same axis swap as Turned.
		const FQuat Turn = FRotator(10.f, 20.f, 0.f).Quaternion();
		End.Quat[0] = -Turn.Y;
		End.Quat[1] = -Turn.Z;
		End.Quat[2] = Turn.X;
		End.Quat[3] = Turn.W;
		PlayFrames({ { { Start } }, { { End } } });
		AHydraPluginActor* Actor = SpawnRecordingActor();
		// The first poll has a usable frame time in every test; DeltaSeconds affects only the
		// second, where the move takes place.
		TickAt(1, 0.02f);
		TickAt(2, DeltaSeconds);
		UHydraSingleController* Latest = Actor->GetLatestFrame(0);
		// A fatal assertion needs a function returning void, hence the results leave through
		// references. It ends this helper only; the calling test carries on.
		ASSERT_NE(Latest, nullptr);
		OutVelocity = Latest->velocity;
		OutAcceleration = Latest->acceleration;
		OutAngular = Latest->angularVelocity;
	}
};

TEST_F(HydraDerivedMotion, VelocityIsTheMoveOverTheFrameTime)
{
	FVector Velocity;
	FVector Acceleration;
	FRotator Angular;
	MoveOneCentimetre(0.02f, Velocity, Acceleration, Angular);
	// 1 cm in 0.02 s is 50 cm/s.
	EXPECT_NEAR(Velocity.X, 50.f, 1e-3f);
	EXPECT_NEAR(Velocity.Y, 0.f, 1e-3f);
	EXPECT_FALSE(Angular.ContainsNaN());
	EXPECT_FALSE(Angular.IsNearlyZero());
}

TEST_F(HydraDerivedMotion, DockedControllerStillDerivesItsMotionButReportsNone)
{
	FVector Velocity;
	FVector Acceleration;
	FRotator Angular;
	// Cleared before both polls, so the checks for absent motion below cover the first poll as
	// well as the second.
	HydraTestLog().Clear();
	MoveOneCentimetre(0.02f, Velocity, Acceleration, Angular, true);
	EXPECT_NEAR(Velocity.X, 50.f, 1e-3f);
	EXPECT_FALSE(Angular.IsNearlyZero());
	// Docking suppresses the event and its key input but not the calculation: the velocity above
	// is still 50.
	EXPECT_TRUE(HydraTestLog().Matching("HydraControllerMoved").empty());
	EXPECT_TRUE(HydraTestLog().Matching("HydraLeftMotion").empty());
	EXPECT_TRUE(HydraTestLog().Matching("HydraLeftRotation").empty());
}

// Derives from HydraDerivedMotion to reuse its helper, with the frame time as parameter.
class HydraUnusableFrameTime : public HydraDerivedMotion, public ::testing::WithParamInterface<float>
{
};

TEST_P(HydraUnusableFrameTime, GivesNoMotionRatherThanInfinities)
{
	// Starting from 1 makes an output that was not written fail the checks for zero.
	FVector Velocity(1.f);
	FVector Acceleration(1.f);
	FRotator Angular(1.f);
	MoveOneCentimetre(GetParam(), Velocity, Acceleration, Angular);
	// Exact comparison also rejects NaN, which equals nothing. At 5e-20 the rate 2e19 still fits a
	// float, but its square 4e38 exceeds the limit of about 3.4e38; the velocity must be zero
	// there too, not just the acceleration.
	EXPECT_EQ(Velocity, FVector::ZeroVector);
	EXPECT_EQ(Acceleration, FVector::ZeroVector);
	EXPECT_EQ(Angular, FRotator::ZeroRotator);
}

// 1e-21 and 5e-20 are positive, but their squared rate overflows a float.
INSTANTIATE_TEST_SUITE_P(FrameTimes, HydraUnusableFrameTime, ::testing::Values(0.f, -0.5f, INFINITY, NAN, 1e-21f, 5e-20f));

class HydraFailedRead : public FHydraTest
{
};

TEST_F(HydraFailedRead, LogsAndKeepsThePreviousFrameForTheNextComparison)
{
	// The -1 is the result of the read. The frame carries B1 held down, so any use of its data
	// would show up in the checks.
	FHydraTestFrame Failed = { { Left(0.f, 0x20) }, -1 };
	PlayFrames({ { { DockedLeft } }, Failed, { { Left(0.f, 0x20) } } });
	AHydraPluginActor* Actor = SpawnRecordingActor();
	TickAt(1);
	HydraTestLog().Clear();
	// Clears the engine log as well, so the comparison below proves that this poll logged exactly
	// one LogClass line.
	Log->Clear();
	TickAt(2);
	EXPECT_TRUE(HydraTestLog().Entries.empty());
	EXPECT_EQ(HydraClassLines(*Log), std::vector<std::string>{ "LogClass: Error: Hydra Error! Failed to get freshest data." });
	UHydraSingleController* Latest = Actor->GetLatestFrame(0);
	ASSERT_NE(Latest, nullptr);
	// The newest record is still that of frame 1, where B1 was up.
	EXPECT_FALSE(Latest->b1Pressed);

	TickAt(3);
	// Frame 3 is compared with frame 1. Had the failed frame been stored, B1 would already count
	// as held and no press would be raised.
	EXPECT_EQ(HydraTestLog().Entries, (std::vector<std::string>{ "HydraAnyButtonPressed(0)", "HydraB1Pressed(0)", "pressed HydraLeftB1" }));
}

class HydraNaN : public FHydraTest
{
};

// Device values that are not numbers cannot travel in a recording, so this case writes the device
// record the way a read would and runs the module's pass over it.
TEST_F(HydraNaN, NotANumberCountsAsUnchangedAndMotionGoesToMinusOne)
{
	// Gives trigger and joystick ordinary non-zero values first, so the NaN values have a real
	// previous state to be compared with.
	PlayFrames({ { { Left(0.3f, 0, 0.2f, 0.2f) } } });
	SpawnRecordingActor();
	TickAt(1);
	HydraTestLog().Clear();

	FHydraPlugin& Module = FModuleManager::GetModuleChecked<FHydraPlugin>(TEXT("HydraPlugin"));
	// A reference into the module's own buffer: the writes below are what Convert reads.
	sixenseControllerData& Device = Module.GetBuffers()->AllData->controllers[0];
	const float NaN = std::nanf("");
	Device.trigger = NaN;
	Device.joystick_x = NaN;
	// Undocking lets motion through; a docked controller would report none and the NaN position
	// would go unseen.
	Device.is_docked = 0;
	// Device Z feeds engine X, which is why HydraLeftMotionX is the key checked below.
	Device.pos[2] = NaN;
	// Conversion has to precede the event pass, which works on the converted records. No tick is
	// used here, since another poll would read the device again.
	Module.GetBuffers()->Convert();
	Module.RunEventPass(0.02f);

	const std::vector<std::string> Entries = HydraTestLog().Entries;
	ASSERT_FALSE(Entries.empty());
	EXPECT_EQ(Entries[0], "HydraUndocked(0)");
	// Comparisons with NaN are false, so neither a change nor a press or release is detected. The
	// prefix covers all three trigger events.
	EXPECT_TRUE(HydraTestLog().Matching("HydraTrigger").empty());
	EXPECT_TRUE(HydraTestLog().Matching("HydraJoystick").empty());
	EXPECT_TRUE(HydraTestLog().Matching("HydraLeftTrigger").empty());
	EXPECT_EQ(HydraTestLog().Matching("HydraLeftMotionX="), std::vector<std::string>{ "HydraLeftMotionX=-1" });
	// NaN does not reach the threshold of 0.5, so the newest record holds the trigger as not
	// pressed.
	EXPECT_FALSE(Module.GetBuffers()->HistoryFrames[0].Controllers[0].bTriggerPressed);
}
