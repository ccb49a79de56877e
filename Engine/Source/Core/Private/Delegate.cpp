/*
 * Hands out process-wide delegate handle IDs, counting up atomically from 1.
 */
#include "Delegate.h"

#include <atomic>

FDelegateHandle FDelegateHandle::GenerateNew()
{
	static std::atomic<uint64> NextID{1};
	FDelegateHandle Handle;
	Handle.ID = NextID.fetch_add(1, std::memory_order_relaxed);
	return Handle;
}
