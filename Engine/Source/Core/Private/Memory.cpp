#include "Memory.h"
#include "MemoryInternal.h"

#include <atomic>
#include <cstdlib>

// Every block carries a small header just before the address handed out: the size asked for and
// the distance back to the start of the underlying malloc block. That keeps the bookkeeping out
// of any other allocation, so operator new can be forwarded here without recursing.
namespace
{
	struct FBlockHeader
	{
		uint64 Size;
		uint64 Offset;
	};
	static_assert(sizeof(FBlockHeader) == FMemory::DEFAULT_ALIGNMENT, "the header keeps default-aligned blocks aligned");

	// The allocator's state: plain atomics, constant-initialised, never destroyed, so the
	// allocator works from the first static initialiser to the last static destructor.
	struct FEngineAllocator
	{
		std::atomic<uint64> Allocations{0};
		std::atomic<uint64> Frees{0};
		std::atomic<uint64> LiveBytes{0};
		std::atomic<int32> FailuresLeft{0};

		bool ShouldFail()
		{
			int32 Left = FailuresLeft.load(std::memory_order_relaxed);
			while (Left != 0)
			{
				if (Left < 0)
				{
					return true;
				}
				if (FailuresLeft.compare_exchange_weak(Left, Left - 1, std::memory_order_relaxed))
				{
					return true;
				}
			}
			return false;
		}

		void* Allocate(SIZE_T Size, uint32 Alignment, bool bHonourFailureSwitch = true)
		{
			if (Alignment < FMemory::DEFAULT_ALIGNMENT)
			{
				Alignment = FMemory::DEFAULT_ALIGNMENT;
			}
			if ((Alignment & (Alignment - 1)) != 0 || (bHonourFailureSwitch && ShouldFail()))
			{
				return nullptr;
			}
			const SIZE_T Extra = sizeof(FBlockHeader) + (Alignment - FMemory::DEFAULT_ALIGNMENT);
			if (Size > ~(SIZE_T)0 - Extra)
			{
				return nullptr;
			}
			uint8* Base = (uint8*)std::malloc(Size + Extra);
			if (!Base)
			{
				return nullptr;
			}
			// malloc gives at least 16-byte alignment here; step to the next Alignment boundary
			// that leaves room for the header.
			UPTRINT User = ((UPTRINT)Base + sizeof(FBlockHeader) + Alignment - 1) & ~(UPTRINT)(Alignment - 1);
			FBlockHeader* Header = (FBlockHeader*)(User - sizeof(FBlockHeader));
			Header->Size = Size;
			Header->Offset = User - (UPTRINT)Base;
			Allocations.fetch_add(1, std::memory_order_relaxed);
			LiveBytes.fetch_add(Size, std::memory_order_relaxed);
			return (void*)User;
		}

		void Release(void* Ptr)
		{
			FBlockHeader* Header = GetHeader(Ptr);
			LiveBytes.fetch_sub(Header->Size, std::memory_order_relaxed);
			Frees.fetch_add(1, std::memory_order_relaxed);
			std::free((uint8*)Ptr - Header->Offset);
		}

		static FBlockHeader* GetHeader(void* Ptr)
		{
			return (FBlockHeader*)((uint8*)Ptr - sizeof(FBlockHeader));
		}
	};

	constinit FEngineAllocator GAllocator;
}

void* FMemory::Malloc(SIZE_T Size, uint32 Alignment)
{
	return GAllocator.Allocate(Size, Alignment);
}

void* CoreInternal::MallocIgnoringFailureSwitch(SIZE_T Size, uint32 Alignment)
{
	return GAllocator.Allocate(Size, Alignment, false);
}

void* FMemory::Realloc(void* Original, SIZE_T NewSize, uint32 Alignment)
{
	if (!Original)
	{
		return Malloc(NewSize, Alignment);
	}
	if (NewSize == 0)
	{
		Free(Original);
		return nullptr;
	}
	void* NewBlock = Malloc(NewSize, Alignment);
	if (!NewBlock)
	{
		return nullptr;
	}
	const SIZE_T OldSize = (SIZE_T)FEngineAllocator::GetHeader(Original)->Size;
	std::memcpy(NewBlock, Original, OldSize < NewSize ? OldSize : NewSize);
	Free(Original);
	return NewBlock;
}

void FMemory::Free(void* Original)
{
	if (Original)
	{
		GAllocator.Release(Original);
	}
}

void* FMemory::MallocZeroed(SIZE_T Size, uint32 Alignment)
{
	void* Block = Malloc(Size, Alignment);
	if (Block)
	{
		std::memset(Block, 0, Size);
	}
	return Block;
}

SIZE_T FMemory::GetAllocSize(void* Original)
{
	return Original ? (SIZE_T)FEngineAllocator::GetHeader(Original)->Size : 0;
}

FMemoryStats FMemory::GetStats()
{
	FMemoryStats Stats;
	Stats.Allocations = GAllocator.Allocations.load(std::memory_order_relaxed);
	Stats.Frees = GAllocator.Frees.load(std::memory_order_relaxed);
	Stats.LiveBytes = GAllocator.LiveBytes.load(std::memory_order_relaxed);
	return Stats;
}

void FMemory::SetFailAllocationsForTesting(int32 Count)
{
	GAllocator.FailuresLeft.store(Count, std::memory_order_relaxed);
}
