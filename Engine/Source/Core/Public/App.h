#pragma once

#include "CoreTypes.h"
#include "CoreGlobals.h"

class FApp
{
public:
	// The game name buffer (GInternalGameName).
	static const TCHAR* GetGameName() { return GInternalGameName; }
	// Copies at most 63 characters; the last element of the buffer always holds the null.
	static void SetGameName(const TCHAR* InGameName);
	static bool HasGameName();
	static bool IsGameNameEmpty() { return GInternalGameName[0] == 0; }

	// Seconds of the current frame and of engine time, kept by the main loop.
	static double GetDeltaTime() { return DeltaTime; }
	static void SetDeltaTime(double Seconds) { DeltaTime = Seconds; }
	static double GetCurrentTime() { return CurrentTime; }
	static void SetCurrentTime(double Seconds) { CurrentTime = Seconds; }
	static bool UseFixedTimeStep() { return bUseFixedTimeStep; }
	static void SetUseFixedTimeStep(bool bVal) { bUseFixedTimeStep = bVal; }
	static double GetFixedDeltaTime() { return FixedDeltaTime; }
	static void SetFixedDeltaTime(double Seconds) { FixedDeltaTime = Seconds; }

private:
	static double DeltaTime;
	static double CurrentTime;
	static bool bUseFixedTimeStep;
	static double FixedDeltaTime;
};
