/*
 * Drives the engine allocator directly and checks its counters, alignment, reallocation, simulated
 * failures and use from several threads. The counters cover the whole process, so the tests
 * compare differences between two snapshots rather than absolute values. The failure switch is
 * just as global and must be turned off before anything else needs memory.
 */
#include "Core.h"

#include <gtest/gtest.h>

#include <thread>

TEST(MemoryTest, CountsAllocationsFreesAndLiveBytes)
{
	const FMemoryStats Before = FMemory::GetStats();
	void* A = FMemory::Malloc(100);
	void* B = FMemory::Malloc(28, 64);
	const FMemoryStats During = FMemory::GetStats();
	EXPECT_EQ(During.Allocations - Before.Allocations, 2u);
	// Live bytes count the sizes asked for, 100 + 28, without the padding that the 64-byte
	// alignment may cost.
	EXPECT_EQ(During.LiveBytes - Before.LiveBytes, 128u);
	FMemory::Free(A);
	FMemory::Free(B);
	// Freeing null is allowed and not counted, which is why two frees are expected below.
	FMemory::Free(nullptr);
	const FMemoryStats After = FMemory::GetStats();
	EXPECT_EQ(After.Frees - Before.Frees, 2u);
	EXPECT_EQ(After.LiveBytes, Before.LiveBytes);
}

TEST(MemoryTest, HonoursAlignment)
{
	constexpr uint32 Alignments[] = { 0, 1, 8, 16, 32, 64, 256, 4096 };
	for (const uint32 Alignment : Alignments)
	{
		void* Block = FMemory::Malloc(24, Alignment);
		ASSERT_NE(Block, nullptr);
		// Smaller requests, 0 included, are raised to the default alignment.
		const uint32 Expected = Alignment < FMemory::DEFAULT_ALIGNMENT ? (uint32)FMemory::DEFAULT_ALIGNMENT : Alignment;
		EXPECT_EQ((UPTRINT)Block % Expected, 0u) << Alignment;
		FMemory::Memset(Block, 0xab, 24);
		FMemory::Free(Block);
	}
	// 24 is not a power of two, so the request is refused with null.
	EXPECT_EQ(FMemory::Malloc(16, 24), nullptr);
}

TEST(MemoryTest, ReallocKeepsContents)
{
	uint8* Block = (uint8*)FMemory::Realloc(nullptr, 8);
	ASSERT_NE(Block, nullptr);
	for (uint8 i = 0; i < 8; ++i)
	{
		Block[i] = i;
	}
	Block = (uint8*)FMemory::Realloc(Block, 4096, 32);
	ASSERT_NE(Block, nullptr);
	EXPECT_EQ((UPTRINT)Block % 32, 0u);
	// The recorded size is the new request, and the eight bytes written before must have moved
	// along.
	EXPECT_EQ(FMemory::GetAllocSize(Block), 4096u);
	for (uint8 i = 0; i < 8; ++i)
	{
		EXPECT_EQ(Block[i], i);
	}
	// Shrinks to two bytes, so index 1 is the last one that may still be read.
	Block = (uint8*)FMemory::Realloc(Block, 2);
	EXPECT_EQ(Block[1], 1);
	// Resizing to zero releases the block and returns null; a Free afterwards would be a second
	// release.
	EXPECT_EQ(FMemory::Realloc(Block, 0), nullptr);
}

TEST(MemoryTest, FailureSwitchFailsTheNextAllocations)
{
	// Results are checked only after the switch is off: the test framework allocates too.
	uint8* Kept = (uint8*)FMemory::Malloc(16);
	Kept[0] = 42;
	// The count is used up by First and the Realloc, so Third succeeds.
	FMemory::SetFailAllocationsForTesting(2);
	void* First = FMemory::Malloc(16);
	void* Reallocated = FMemory::Realloc(Kept, 64);
	void* Third = FMemory::Malloc(16);
	// INDEX_NONE makes allocations fail until the switch is set back to 0.
	FMemory::SetFailAllocationsForTesting(INDEX_NONE);
	void* Always1 = FMemory::Malloc(1);
	// The nothrow form reports failure as null, and it goes through the engine allocator in this
	// binary.
	void* Always2 = new (std::nothrow) int32(1);
	FMemory::SetFailAllocationsForTesting(0);

	EXPECT_EQ(First, nullptr);
	// A failed Realloc leaves the original block alone.
	EXPECT_EQ(Reallocated, nullptr);
	EXPECT_EQ(Kept[0], 42);
	EXPECT_NE(Third, nullptr);
	EXPECT_EQ(Always1, nullptr);
	EXPECT_EQ(Always2, nullptr);
	FMemory::Free(Third);
	FMemory::Free(Kept);
}

TEST(MemoryTest, IsSafeFromSeveralThreads)
{
	const FMemoryStats Before = FMemory::GetStats();
	constexpr int32 NumThreads = 4;
	constexpr int32 NumRounds = 5000;
	std::thread Threads[NumThreads];
	for (int32 T = 0; T < NumThreads; ++T)
	{
		Threads[T] = std::thread([T]()
		{
			void* Blocks[8] = {};
			for (int32 Round = 0; Round < NumRounds; ++Round)
			{
				void*& Slot = Blocks[Round % 8];
				// Each slot is null during the first eight rounds; later rounds free the block
				// from eight rounds before.
				FMemory::Free(Slot);
				// Sizes run from 16 to 215 bytes, and every third round asks for 64-byte
				// alignment.
				Slot = FMemory::Malloc((SIZE_T)(16 + (Round + T) % 200), (Round % 3) ? 0 : 64);
			}
			for (void* Block : Blocks)
			{
				FMemory::Free(Block);
			}
		});
	}
	for (std::thread& Thread : Threads)
	{
		Thread.join();
	}
	const FMemoryStats After = FMemory::GetStats();
	// Starting the threads allocates a little too.
	EXPECT_GE(After.Allocations - Before.Allocations, (uint64)(NumThreads * NumRounds));
	// Holds after the joins, when the threads have emptied their slots and their own start-up
	// memory is released.
	EXPECT_EQ(After.Allocations - Before.Allocations, After.Frees - Before.Frees);
	EXPECT_EQ(After.LiveBytes, Before.LiveBytes);
}

TEST(MemoryTest, GlobalNewReachesTheEngineAllocator)
{
	const FMemoryStats Before = FMemory::GetStats();
	int32* Value = new int32(5);
	EXPECT_EQ(FMemory::GetStats().Allocations - Before.Allocations, 1u);
	delete Value;
	EXPECT_EQ(FMemory::GetStats().LiveBytes, Before.LiveBytes);
}
