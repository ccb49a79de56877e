// Device vectors to engine vectors and back, with the head-mounted mode's three switches.
#include "LeapMotionTestSupport.h"

#include "LeapConversion.h"

namespace
{
	struct FConversionCase
	{
		const char* What;
		bool bHMDMode;
		bool bAutoRotate;
		bool bAutoShift;
		// Puts a simulated headset in place for the case. Without one, auto-rotate and auto-shift
		// have no pose to use, and the result is that of HMD mode alone.
		bool bHeadset;
		Leap::Vector Device;
		FVector Expected;
	};

	// The headset looks 90 degrees to the right and stands at (100, 200, 300).
	const FRotator HeadsetOrientation(0.f, 90.f, 0.f);
	const FVector HeadsetPosition(100.f, 200.f, 300.f);
}

class LeapConversion : public FLeapTest
{
};

TEST_F(LeapConversion, DeviceToEngineFollowsTheSwitches)
{
	// Plain, (10, 20, 30) gives (-z, x, y) over ten; in HMD mode it gives (y, -x, -z) over ten,
	// which is (2, -1, -3). A yaw of 90 takes that to (1, 2, -3), and the shift adds (100, 200,
	// 300) for (101, 202, 297).
	const FConversionCase Cases[] = {
		{ "plain", false, false, false, false, Leap::Vector(10.f, 20.f, 30.f), FVector(-3.f, 1.f, 2.f) },
		{ "a direction is scaled like a position", false, false, false, false, Leap::Vector(0.f, 0.f, -1.f), FVector(0.1f, 0.f, 0.f) },
		{ "HMD mode turns by the mount", true, false, false, false, Leap::Vector(10.f, 20.f, 30.f), FVector(2.f, -1.f, -3.f) },
		{ "auto-rotate without a headset", true, true, false, false, Leap::Vector(10.f, 20.f, 30.f), FVector(2.f, -1.f, -3.f) },
		{ "auto-shift without a headset", true, true, true, false, Leap::Vector(10.f, 20.f, 30.f), FVector(2.f, -1.f, -3.f) },
		{ "HMD mode off ignores the others", false, true, true, true, Leap::Vector(10.f, 20.f, 30.f), FVector(-3.f, 1.f, 2.f) },
		// Yaw 90 turns X onto Y and Y onto -X.
		{ "auto-rotate turns by the headset", true, true, false, true, Leap::Vector(10.f, 20.f, 30.f), FVector(1.f, 2.f, -3.f) },
		{ "auto-shift adds its position", true, true, true, true, Leap::Vector(10.f, 20.f, 30.f), FVector(101.f, 202.f, 297.f) },
		{ "auto-shift alone does nothing", true, false, true, true, Leap::Vector(10.f, 20.f, 30.f), FVector(2.f, -1.f, -3.f) },
	};
	for (const FConversionCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		// The headset and the switches are global and outlive a case, so each case clears the one
		// and sets the others.
		GEngine->HMDDevice.Reset();
		if (Case.bHeadset)
		{
			GEngine->HMDDevice = MakeShareable(new FSimulatedHeadMountedDisplay(HeadsetOrientation, HeadsetPosition));
		}
		LeapSetHMDMode(Case.bHMDMode);
		LeapSetAutoRotateAndShift(Case.bAutoRotate, Case.bAutoShift);
		const FVector Result = ConvertLeapToEngine(Case.Device);
		EXPECT_NEAR(Result.X, Case.Expected.X, 1e-4f);
		EXPECT_NEAR(Result.Y, Case.Expected.Y, 1e-4f);
		EXPECT_NEAR(Result.Z, Case.Expected.Z, 1e-4f);
	}
}

TEST_F(LeapConversion, TheHeadsetPoseIsReadForEveryVector)
{
	FSimulatedHeadMountedDisplay* Headset = new FSimulatedHeadMountedDisplay(HeadsetOrientation, HeadsetPosition);
	GEngine->HMDDevice = MakeShareable(Headset);
	LeapSetHMDMode(true);
	LeapSetAutoRotateAndShift(true, true);
	ConvertLeapToEngine(Leap::Vector(1.f, 2.f, 3.f));
	ConvertLeapToEngine(Leap::Vector(1.f, 2.f, 3.f));
	// The same vector is converted twice, so a pose cached between the calls would give 1 here.
	EXPECT_EQ(Headset->GetPoseQueryCount(), 2);
}

TEST_F(LeapConversion, EngineToDeviceIgnoresTheSwitches)
{
	for (bool bHMDMode : { false, true })
	{
		LeapSetHMDMode(bHMDMode);
		LeapSetAutoRotateAndShift(bHMDMode, bHMDMode);
		// Undoes the plain mapping only: x is Y * 10, y is Z * 10 and z is -X * 10. In HMD mode it
		// is therefore not the inverse of ConvertLeapToEngine.
		const Leap::Vector Device = ConvertEngineToLeap(FVector(-3.f, 1.f, 2.f));
		EXPECT_FLOAT_EQ(Device.x, 10.f);
		EXPECT_FLOAT_EQ(Device.y, 20.f);
		EXPECT_FLOAT_EQ(Device.z, 30.f);
	}
}
