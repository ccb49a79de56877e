#pragma once
// The simulated device clock and the devices' error channel: one instance per process, shared by
// the executable and both device libraries so that the devices run on engine time and a device
// can tell the executable that its recording is unusable.

#ifdef __cplusplus
extern "C" {
#endif

// Device time in seconds. Follows real time (from the first call) until pinned with Set.
double PalvineDeviceClock_Now(void);
// Pins device time to the given value; it stays there until set again.
void PalvineDeviceClock_Set(double Seconds);
// Lets device time follow real time again, continuing from its current value.
void PalvineDeviceClock_FollowRealTime(void);

// A device reports a fatal problem (a malformed recording) as one line; the first one is kept.
void PalvineDevice_ReportError(const char* Line);
// The first reported line, or null when no device reported one.
const char* PalvineDevice_GetError(void);
void PalvineDevice_ClearError(void);

#ifdef __cplusplus
}
#endif
