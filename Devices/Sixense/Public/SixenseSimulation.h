#pragma once
// Test controls of the simulated motion-controller device, exported beside the three library entry
// points. The device plays back the recording named by SIXENSE_PLAYBACK, or runs its built-in
// session when the variable is unset or empty. The variable is read when the library loads, and
// again by sixenseInit only when its value changed since the library last read it.
// Samples follow the device clock (PalvineDeviceClock_Now).

#include <stdint.h>

#include "SixenseLibrary.h"

#ifdef __cplusplus
extern "C" {
#endif

// Replaces the device's source with the recording at Path, or with the built-in session when Path
// is null or empty. Returns 1 when the source is usable. Returns 0 when the recording is not: its
// one-line error ("<file>:<line>: ...") goes to PalvineDevice_ReportError and the device then
// reports nothing tracked until the next successful load.
SIXENSE_LIBRARY_API int32_t sixenseSimLoadPlayback(const char* Path);

// The error of the last load, or null when it succeeded. Valid until the next load.
SIXENSE_LIBRARY_API const char* sixenseSimGetLastError(void);

// What sixenseExit returns from now on (0 until set), so a caller's handling of an unclean exit can
// be seen.
SIXENSE_LIBRARY_API void sixenseSimSetExitResult(int32_t Result);

#ifdef __cplusplus
}
#endif
