#pragma once

#include "CoreTypes.h"

struct FPlatformTLS
{
	// The operating system's id of the calling thread; never 0.
	static uint32 GetCurrentThreadId();
};
