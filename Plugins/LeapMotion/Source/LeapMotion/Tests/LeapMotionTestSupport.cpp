/*
 * Runs every Leap test against a simulated device: setup resets the conversion switches, empties
 * the device's frame list and opens a controller, and teardown closes the controller and resets
 * the switches and the simulation. A test builds its input with MakeHand and MakeFrame, hands it
 * to PlayFrames and reads it back through CurrentFrame. Switches and simulation live outside the
 * fixture, so a test leaves them changed unless teardown runs.
 */
#include "LeapMotionTestSupport.h"

#include "DeviceClock.h"
#include "LeapConversion.h"

void FLeapTest::SetUp()
{
	FEngineTest::SetUp();
	LeapResetConversionSwitches();
	ASSERT_TRUE(LeapSimulation::SetFrames({})) << LeapSimulation::GetLastError();
	Controller = new Leap::Controller();
}

void FLeapTest::TearDown()
{
	delete Controller;
	Controller = nullptr;
	LeapResetConversionSwitches();
	LeapSimulation::Reset();
	FEngineTest::TearDown();
}

void FLeapTest::PlayFrames(const std::vector<LeapSimulation::FFrame>& Frames, double Seconds)
{
	// A failed assertion leaves only this function: the clock stays where it was and the calling
	// test carries on.
	ASSERT_TRUE(LeapSimulation::SetFrames(Frames)) << LeapSimulation::GetLastError();
	SetDeviceTime(Seconds);
}

void FLeapTest::SetDeviceTime(double Seconds)
{
	PalvineDeviceClock_Set(Seconds);
}

Leap::Frame FLeapTest::CurrentFrame()
{
	return Controller->frame();
}

UObject* FLeapTest::CallForObject(UObject* Target, const TCHAR* Function)
{
	FScriptCall Call(Target, FName(Function));
	EXPECT_TRUE(Call.IsValid()) << TCHAR_TO_UTF8(*Call.GetError());
	if (!Call.Call() || !Call.FindParameter(FName(TEXT("ReturnValue"))))
	{
		return nullptr;
	}
	return Call.GetReturnValue<UObject*>();
}

bool IsLiveObject(const void* Pointer)
{
	for (FObjectIterator It; It; ++It)
	{
		if ((const void*)*It == Pointer)
		{
			return true;
		}
	}
	return false;
}

LeapSimulation::FHand MakeHand(int32_t Id, bool bIsLeft, const Leap::Vector& PalmPosition)
{
	LeapSimulation::FHand Hand;
	Hand.Id = Id;
	Hand.bIsLeft = bIsLeft;
	Hand.PalmPosition = PalmPosition;
	Hand.PalmWidth = 80.0f;
	Hand.Confidence = 1.0f;
	return Hand;
}

LeapSimulation::FFrame MakeFrame(double Time, const std::vector<LeapSimulation::FHand>& Hands)
{
	LeapSimulation::FFrame Frame;
	Frame.Time = Time;
	Frame.Hands = Hands;
	return Frame;
}
