#pragma once

#include "DeviceClock.h"
#include "Leap.h"
#include "LeapSimulation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <vector>

// Every test starts from the device's start state, with device time pinned at 0.
class FLeapTest : public ::testing::Test
{
protected:
	void SetUp() override { Restore(); }
	void TearDown() override { Restore(); }

	static void Restore()
	{
		PalvineDeviceClock_Set(0.0);
		PalvineDevice_ClearError();
		LeapSimulation::UseSyntheticMotion();
		LeapSimulation::SetServiceConnected(true);
		LeapSimulation::SetDeviceConnected(true);
		LeapSimulation::SetFocus(true);
	}

	// Moves device time on, so that the next read takes a new frame.
	void Tick(double Seconds = 1.0 / 60.0)
	{
		Now += Seconds;
		PalvineDeviceClock_Set(Now);
	}

	// Plays one frame from time 0 on and returns it as the controller sees it.
	Leap::Frame Show(const LeapSimulation::FFrame& Frame)
	{
		EXPECT_TRUE(LeapSimulation::SetFrames({Frame})) << LeapSimulation::GetLastError();
		return Controller.frame();
	}

	double Now = 0.0;
	Leap::Controller Controller;
};

inline LeapSimulation::FPointable MakeFinger(int32_t Type, Leap::Vector Tip, bool bExtended = true)
{
	LeapSimulation::FPointable Finger;
	Finger.Type = Type;
	Finger.TipPosition = Tip;
	Finger.Length = 50.0f;
	Finger.bIsExtended = bExtended;
	return Finger;
}

inline LeapSimulation::FHand MakeHand(int32_t Id, Leap::Vector Palm, bool bIsLeft = false)
{
	LeapSimulation::FHand Hand;
	Hand.Id = Id;
	Hand.bIsLeft = bIsLeft;
	Hand.PalmPosition = Palm;
	return Hand;
}

// A frame with hands 7 (right, five fingers, the pinky bent, the middle finger in front) and 8 (left,
// two fingers), the tool 500 and a swipe of hand 8.
inline LeapSimulation::FFrame MakeTwoHandFrame()
{
	LeapSimulation::FFrame Frame;
	LeapSimulation::FHand Right = MakeHand(7, Leap::Vector(60.0f, 200.0f, 10.0f));
	for (int32_t Type = 0; Type < 5; ++Type)
	{
		Right.Fingers.push_back(MakeFinger(Type, Leap::Vector(40.0f + 10.0f * static_cast<float>(Type), 220.0f, -40.0f + 5.0f * static_cast<float>(std::abs(Type - 2))), Type != 4));
	}
	LeapSimulation::FHand Left = MakeHand(8, Leap::Vector(-80.0f, 190.0f, -20.0f), true);
	Left.Fingers.push_back(MakeFinger(1, Leap::Vector(-70.0f, 210.0f, -90.0f)));
	Left.Fingers.push_back(MakeFinger(2, Leap::Vector(-60.0f, 210.0f, -95.0f), false));
	Frame.Hands = {Right, Left};
	LeapSimulation::FPointable Pen;
	Pen.Id = 500;
	Pen.TipPosition = Leap::Vector(0.0f, 150.0f, 0.0f);
	Frame.Tools = {Pen};
	LeapSimulation::FGesture Swipe;
	Swipe.Id = 3;
	Swipe.Type = 1;
	Swipe.State = 2;
	Swipe.HandIds = {8};
	Swipe.PointableIds = {81, 500};
	Frame.Gestures = {Swipe};
	return Frame;
}

inline void ExpectNear(const Leap::Vector& Actual, const Leap::Vector& Expected, float Tolerance = 1.0e-4f)
{
	EXPECT_NEAR(Actual.x, Expected.x, Tolerance);
	EXPECT_NEAR(Actual.y, Expected.y, Tolerance);
	EXPECT_NEAR(Actual.z, Expected.z, Tolerance);
}
