#pragma once

#include "CoreTypes.h"

struct FPlatformTime
{
	// Seconds of a monotonic clock, from an arbitrary start.
	static double Seconds();
	static uint32 Cycles();
	static uint64 Cycles64();
	static double GetSecondsPerCycle();
};
