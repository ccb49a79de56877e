#pragma once

#include "CoreTypes.h"

namespace CoreInternal
{
	// The engine allocator without the test failure switch, for Core's own bookkeeping (the name
	// table) that has no way to go on without its memory.
	void* MallocIgnoringFailureSwitch(SIZE_T Size, uint32 Alignment = 0);
}
