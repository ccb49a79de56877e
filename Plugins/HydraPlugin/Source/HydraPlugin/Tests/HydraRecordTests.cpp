// The device-to-engine conversion of one controller record, and the single-controller object's
// fill from an engine record with its two script functions.
#include "HydraTestSupport.h"

#include "HydraFrameBuffers.h"

namespace
{
	// Every field is zero except what makes a plausible controller: the identity rotation and the
	// enabled flag. Each test then sets just the fields it is about, so anything unexpected in the
	// result comes from the conversion.
	sixenseControllerData DeviceRecord()
	{
		sixenseControllerData Record;
		FMemory::Memzero(Record);
		// Index 3 is the scalar part. Left at zero, the quaternion would have no length and would
		// describe no rotation at all.
		Record.rot_quat[3] = 1.f;
		Record.enabled = 1;
		return Record;
	}

	FHydraControllerRecord Converted(const sixenseControllerData& Source)
	{
		FHydraControllerRecord Target;
		HydraFrameBuffers::ConvertController(Source, Target);
		return Target;
	}
}

TEST(HydraConversion, DeviceMillimetresBecomeEngineCentimetres)
{
	sixenseControllerData Source = DeviceRecord();
	Source.pos[0] = 100.f;
	Source.pos[1] = 200.f;
	Source.pos[2] = 300.f;
	const FHydraControllerRecord Record = Converted(Source);
	// The axes are permuted as well as scaled by a tenth. Engine X is minus device z (300 mm gives
	// -30 cm), Y is device x (100 gives 10) and Z is device y (200 gives 20). The three inputs
	// differ so that a swapped axis can't pass.
	EXPECT_FLOAT_EQ(Record.Position.X, -30.f);
	EXPECT_FLOAT_EQ(Record.Position.Y, 10.f);
	EXPECT_FLOAT_EQ(Record.Position.Z, 20.f);
}

TEST(HydraConversion, QuaternionAxesAreSwappedWithoutNormalising)
{
	struct FCase
	{
		float Device[4];
		FQuat Engine;
		FRotator Rotation;
	};
	// The expected mapping is engine (x, y, z, w) = (device z, -device x, -device y, w). In the
	// second row 0.1, 0.2, 0.3, 0.9 becomes 0.3, -0.1, -0.2, 0.9, whose squares sum to 0.95, so
	// normalising would change it. The third row has length 2 and must keep it, while its angles
	// remain zero. Rotators are written pitch, yaw, roll.
	const FCase Cases[] = {
		{ { 0.f, 0.f, 0.f, 1.f }, FQuat(0.f, 0.f, 0.f, 1.f), FRotator(0.f, 0.f, 0.f) },
		{ { 0.1f, 0.2f, 0.3f, 0.9f }, FQuat(0.3f, -0.1f, -0.2f, 0.9f), FRotator(3.4398f, -25.0169f, -35.9421f) },
		{ { 0.f, 0.f, 0.f, 2.f }, FQuat(0.f, 0.f, 0.f, 2.f), FRotator(0.f, 0.f, 0.f) },
		// A quarter turn about the device's y axis is a quarter turn of yaw.
		{ { 0.f, -0.70710677f, 0.f, 0.70710677f }, FQuat(0.f, 0.f, 0.70710677f, 0.70710677f), FRotator(0.f, 90.f, 0.f) },
	};
	for (const FCase& Case : Cases)
	{
		sixenseControllerData Source = DeviceRecord();
		FMemory::Memcpy(Source.rot_quat, Case.Device, sizeof(Case.Device));
		const FHydraControllerRecord Record = Converted(Source);
		// Components are only moved and negated, so they must match exactly; a minus zero left by
		// the negation still compares equal. The angles go through trigonometry and get a
		// tolerance instead.
		EXPECT_EQ(Record.Quat, Case.Engine);
		EXPECT_NEAR(Record.Rotation.Pitch, Case.Rotation.Pitch, 1e-3f);
		EXPECT_NEAR(Record.Rotation.Yaw, Case.Rotation.Yaw, 1e-3f);
		EXPECT_NEAR(Record.Rotation.Roll, Case.Rotation.Roll, 1e-3f);
	}
}

TEST(HydraConversion, DeliveredFieldsPassThroughAndDerivedOnesStartClear)
{
	sixenseControllerData Source = DeviceRecord();
	Source.joystick_x = -0.5f;
	Source.joystick_y = 0.75f;
	Source.trigger = 0.6f;
	// Nine bits set, including the two that no button property reads: the mask is passed on whole.
	Source.buttons = 0x1FF;
	Source.sequence_number = 200;
	Source.firmware_revision = 174;
	Source.hardware_revision = 3;
	Source.packet_type = 1;
	Source.magnetic_frequency = 2;
	// Five here and nine for the dock state show that a nonzero byte other than 1 still becomes
	// true. Index and hand are both 7, beyond the usual values, to show that they are neither
	// clamped nor rejected.
	Source.enabled = 5;
	Source.controller_index = 7;
	Source.is_docked = 9;
	Source.which_hand = 7;
	Source.hemi_tracking_enabled = 1;
	const FHydraControllerRecord Record = Converted(Source);
	EXPECT_EQ(Record.Joystick, FVector2D(-0.5f, 0.75f));
	EXPECT_EQ(Record.Trigger, 0.6f);
	EXPECT_EQ(Record.Buttons, 0x1FFu);
	EXPECT_EQ(Record.SequenceNumber, 200);
	EXPECT_EQ(Record.FirmwareRevision, 174);
	EXPECT_EQ(Record.HardwareRevision, 3);
	EXPECT_EQ(Record.PacketType, 1);
	EXPECT_EQ(Record.MagneticFrequency, 2);
	EXPECT_TRUE(Record.bEnabled);
	EXPECT_EQ(Record.ControllerIndex, 7);
	EXPECT_TRUE(Record.bIsDocked);
	EXPECT_EQ(Record.WhichHand, 7);
	EXPECT_TRUE(Record.bHemiTrackingEnabled);
	EXPECT_FALSE(Record.bTriggerPressed) << "the event pass decides that";
	EXPECT_EQ(Record.Velocity, FVector::ZeroVector);
}

TEST(HydraConversion, OnlyTheFirstTwoControllersCount)
{
	HydraFrameBuffers Buffers;
	ASSERT_TRUE(Buffers.IsValid());
	// The whole device array is enabled, so the count of 2 below can come only from the conversion
	// ignoring the later entries, not from their being idle.
	for (sixenseControllerData& Controller : Buffers.AllData->controllers)
	{
		Controller = DeviceRecord();
	}
	// Set before converting to show that Convert leaves the availability flag as it finds it.
	Buffers.LatestFrame->bAvailable = true;
	Buffers.Convert();
	EXPECT_EQ(Buffers.LatestFrame->EnabledCount, 2);
	EXPECT_FALSE(Buffers.LatestFrame->Controllers[2].bEnabled);
	EXPECT_FALSE(Buffers.LatestFrame->Controllers[3].bEnabled);
	EXPECT_TRUE(Buffers.LatestFrame->bAvailable);
	// Converting again over the same frame must recount from zero: with one controller left the
	// answer is 1, not the old 2 plus 1.
	Buffers.AllData->controllers[1].enabled = 0;
	Buffers.Convert();
	EXPECT_EQ(Buffers.LatestFrame->EnabledCount, 1);
}

class HydraRecords : public FHydraTest
{
};

TEST_F(HydraRecords, EveryRecordReadsZeroBeforeTheFirstPoll)
{
	// Spawned without a tick, after SetUp has loaded a recording that tracks nothing. The latest
	// frame is already available but counts no controllers, whereas the history frames are still
	// marked unavailable.
	AHydraPluginActor* Actor = SpawnRecordingActor();
	ASSERT_NE(Actor->LatestFrame, nullptr);
	EXPECT_TRUE(Actor->LatestFrame->bAvailable);
	EXPECT_EQ(Actor->LatestFrame->EnabledCount, 0);
	for (int32 History = 0; History < HYDRA_HISTORY_LENGTH; ++History)
	{
		for (int32 Controller = 0; Controller < 2; ++Controller)
		{
			// The controller index comes first and the history index second. Records must exist
			// even for history slots that have not been filled yet.
			const FHydraControllerRecord* Record = Actor->HistoryRecord(Controller, History);
			ASSERT_NE(Record, nullptr);
			EXPECT_FALSE(Record->bEnabled);
			EXPECT_FALSE(Record->bIsDocked);
			EXPECT_EQ(Record->WhichHand, 0);
		}
		EXPECT_FALSE(Actor->HistoryFrames[History].bAvailable);
	}
}

class HydraSingleControllerFill : public FHydraTest
{
protected:
	// Calls the function by name through the script layer, as content would, so the reflected
	// function is tested along with its result. A failed call is reported with EXPECT because
	// ASSERT contains a bare return, which a function returning bool can't use.
	static bool CallHand(UHydraSingleController* Object, const TCHAR* Function)
	{
		FScriptCall Call(Object, Function);
		EXPECT_TRUE(Call.Call()) << TCHAR_TO_UTF8(*Call.GetError());
		return Call.GetReturnValue<bool>();
	}

	FHydraControllerRecord Record()
	{
		FHydraControllerRecord Result;
		FMemory::Memzero(Result);
		return Result;
	}
};

TEST_F(HydraSingleControllerFill, EachButtonBitSetsItsOwnProperty)
{
	struct FCase
	{
		uint32 Buttons;
		std::vector<std::string> Pressed;
	};
	// The expected names are listed in the declared order of the properties, because the vectors
	// are compared element by element. The last mask, 0x1F9, is 0x1FF without the two unowned
	// bits, and so sets all seven at once.
	const FCase Cases[] = {
		{ 0x20, { "b1Pressed" } },
		{ 0x40, { "b2Pressed" } },
		{ 0x08, { "b3Pressed" } },
		{ 0x10, { "b4Pressed" } },
		{ 0x01, { "startPressed" } },
		{ 0x80, { "bumperPressed" } },
		{ 0x100, { "joystickClicked" } },
		// Bits 0x02 and 0x04 belong to no property.
		{ 0x06, {} },
		{ 0x1F9, { "b1Pressed", "b2Pressed", "b3Pressed", "b4Pressed", "startPressed", "bumperPressed", "joystickClicked" } },
	};
	// One object serves all cases, so a flag left over from the previous mask would show up as an
	// extra name.
	UHydraSingleController* Object = NewObject<UHydraSingleController>(GetTransientPackage());
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Buttons);
		FHydraControllerRecord Source = Record();
		// The trigger and dock flags stay false in the source. They are bool properties too, and
		// would otherwise appear in the list.
		Source.Buttons = Case.Buttons;
		Object->setFromSixenseDataUE(&Source);
		// Every bool property that reads true, as a script sees them.
		std::vector<std::string> Pressed;
		for (TFieldIterator<UBoolProperty> It(UHydraSingleController::StaticClass(), EFieldIteratorFlags::ExcludeSuper); It; ++It)
		{
			if (It->GetPropertyValue_InContainer(Object))
			{
				Pressed.push_back(It->GetName().ToUtf8());
			}
		}
		EXPECT_EQ(Pressed, Case.Pressed);
	}
}

TEST_F(HydraSingleControllerFill, HandByteDecidesTheHandFunctions)
{
	struct FCase
	{
		uint8 WhichHand;
		bool bLeft;
		bool bRight;
	};
	// Only 1 and 2 name a hand. With 0 or 7 both functions answer false, yet the byte itself is
	// stored unchanged, as the check on handPossession shows for 7.
	const FCase Cases[] = { { 1, true, false }, { 2, false, true }, { 0, false, false }, { 7, false, false } };
	UHydraSingleController* Object = NewObject<UHydraSingleController>(GetTransientPackage());
	EXPECT_FALSE(CallHand(Object, TEXT("isLeftHand")));
	EXPECT_FALSE(CallHand(Object, TEXT("isRightHand")));
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.WhichHand);
		FHydraControllerRecord Source = Record();
		Source.WhichHand = Case.WhichHand;
		Object->setFromSixenseDataUE(&Source);
		EXPECT_EQ(Object->handPossession.GetIntValue(), Case.WhichHand);
		EXPECT_EQ(CallHand(Object, TEXT("isLeftHand")), Case.bLeft);
		EXPECT_EQ(CallHand(Object, TEXT("isRightHand")), Case.bRight);
	}
}

TEST_F(HydraSingleControllerFill, EachFillIsAWholeSnapshotButTheControllerId)
{
	UHydraSingleController* Object = NewObject<UHydraSingleController>(GetTransientPackage());
	// The id belongs to whoever owns the object and is not part of the record, so both fills below
	// must leave it at 1.
	Object->controllerId = 1;
	FHydraControllerRecord First = Record();
	// A trigger at 0.7 with the pressed flag false is deliberately contradictory: it shows that
	// the fill copies the flag and applies no threshold of its own.
	First.Trigger = 0.7f;
	First.bTriggerPressed = false;
	First.Rotation = FRotator(10.f, -170.f, 45.f);
	First.Position = FVector(1.f, 2.f, 3.f);
	First.bIsDocked = true;
	First.Buttons = EHydraButton::B1;
	Object->setFromSixenseDataUE(&First);
	EXPECT_EQ(Object->controllerId, 1);
	EXPECT_EQ(Object->trigger, 0.7f);
	EXPECT_FALSE(Object->triggerPressed) << "taken from the record, not from the value";
	EXPECT_EQ(Object->orientation, FRotator(10.f, -170.f, 45.f));

	// This record leaves zero what the first one set, and sets what the first left out. Position,
	// orientation, docking and the button must therefore fall back to zero or false, not keep
	// their earlier values.
	FHydraControllerRecord Second = Record();
	Second.Velocity = FVector(4.f, 5.f, 6.f);
	Second.AngularVelocity = FRotator(1.f, 2.f, 3.f);
	Second.Acceleration = FVector(7.f, 8.f, 9.f);
	Second.Joystick = FVector2D(0.25f, -0.5f);
	Second.bTriggerPressed = true;
	Object->setFromSixenseDataUE(&Second);
	EXPECT_EQ(Object->controllerId, 1);
	EXPECT_EQ(Object->position, FVector::ZeroVector);
	EXPECT_EQ(Object->orientation, FRotator::ZeroRotator);
	EXPECT_FALSE(Object->docked);
	EXPECT_FALSE(Object->b1Pressed);
	EXPECT_EQ(Object->trigger, 0.f);
	EXPECT_TRUE(Object->triggerPressed);
	EXPECT_EQ(Object->velocity, FVector(4.f, 5.f, 6.f));
	EXPECT_EQ(Object->acceleration, FVector(7.f, 8.f, 9.f));
	EXPECT_EQ(Object->angularVelocity, FRotator(1.f, 2.f, 3.f));
	EXPECT_EQ(Object->joystick, FVector2D(0.25f, -0.5f));
}
