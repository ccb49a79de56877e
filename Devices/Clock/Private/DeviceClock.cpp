#include "DeviceClock.h"

#include <chrono>
#include <mutex>
#include <string>

namespace
{
struct FDeviceClockState
{
	std::mutex Mutex;
	bool bPinned = false;
	double PinnedSeconds = 0.0;
	// Real-time mode: device time = Offset + seconds since Start.
	std::chrono::steady_clock::time_point Start = std::chrono::steady_clock::now();
	double Offset = 0.0;
	bool bHasError = false;
	std::string Error;
};

FDeviceClockState& State()
{
	// Never destroyed: device libraries may still read the clock while statics go away.
	static FDeviceClockState* Instance = new FDeviceClockState();
	return *Instance;
}

double RealSecondsSinceStart(const FDeviceClockState& S)
{
	return std::chrono::duration<double>(std::chrono::steady_clock::now() - S.Start).count();
}
} // namespace

extern "C" double PalvineDeviceClock_Now(void)
{
	FDeviceClockState& S = State();
	std::lock_guard<std::mutex> Lock(S.Mutex);
	return S.bPinned ? S.PinnedSeconds : S.Offset + RealSecondsSinceStart(S);
}

extern "C" void PalvineDeviceClock_Set(double Seconds)
{
	FDeviceClockState& S = State();
	std::lock_guard<std::mutex> Lock(S.Mutex);
	S.bPinned = true;
	S.PinnedSeconds = Seconds;
}

extern "C" void PalvineDeviceClock_FollowRealTime(void)
{
	FDeviceClockState& S = State();
	std::lock_guard<std::mutex> Lock(S.Mutex);
	if (S.bPinned)
	{
		S.Offset = S.PinnedSeconds;
		S.Start = std::chrono::steady_clock::now();
		S.bPinned = false;
	}
}

extern "C" void PalvineDevice_ReportError(const char* Line)
{
	FDeviceClockState& S = State();
	std::lock_guard<std::mutex> Lock(S.Mutex);
	if (!S.bHasError)
	{
		S.bHasError = true;
		S.Error = Line ? Line : "";
	}
}

extern "C" const char* PalvineDevice_GetError(void)
{
	FDeviceClockState& S = State();
	std::lock_guard<std::mutex> Lock(S.Mutex);
	return S.bHasError ? S.Error.c_str() : nullptr;
}

extern "C" void PalvineDevice_ClearError(void)
{
	FDeviceClockState& S = State();
	std::lock_guard<std::mutex> Lock(S.Mutex);
	S.bHasError = false;
	S.Error.clear();
}
