#pragma once

#include "SixenseLibrary.h"

// The built-in session that the device runs without a recording, sampled at 60 Hz on a 40-second
// loop of device time. Each loop: controller 0 switches on docked at 1 s, controller 1 at 2 s; both
// are picked up (which hand becomes known: 1 and 2), move and turn, press every button one after
// the other and then bumper and button 1 together, pull the trigger fully in and out, circle the
// joystick, go back to the dock at about 33 s and switch off (controller 1 at 36 s, controller 0 at
// 37 s). Controller 1 runs half a second behind controller 0.
struct FSixenseSyntheticSession
{
	static constexpr double LoopSeconds = 40.0;
	static constexpr double SamplesPerSecond = 60.0;

	// The newest sample at device time Seconds. Deterministic in device time; allocates nothing.
	static void Sample(double Seconds, FSixenseFrameRecord& OutFrame);
};
