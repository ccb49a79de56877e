#pragma once

// The engine allocator: one per process, created on first use, safe from any thread. Everything
// the engine allocates goes through here, and so does the program's global operator new once the
// game module forwards it, which is why the allocator itself never calls operator new.

#include "CoreTypes.h"

#include <cstring>

// Counters since process start, read by tests and benchmarks.
struct FMemoryStats
{
	uint64 Allocations = 0;
	uint64 Frees = 0;
	uint64 LiveBytes = 0;
};

struct FMemory
{
	// Alignment 0 means the allocator's default of DEFAULT_ALIGNMENT bytes.
	enum { DEFAULT_ALIGNMENT = 16 };

	static void* Malloc(SIZE_T Size, uint32 Alignment = 0);
	// Returns a block of NewSize bytes holding the old contents; null Original allocates, NewSize 0
	// frees and returns null. On failure returns null and leaves Original untouched.
	static void* Realloc(void* Original, SIZE_T NewSize, uint32 Alignment = 0);
	// Null is ignored.
	static void Free(void* Original);
	static void* MallocZeroed(SIZE_T Size, uint32 Alignment = 0);
	// Usable size of a block from this allocator (the size asked for).
	static SIZE_T GetAllocSize(void* Original);

	static FMemoryStats GetStats();

	// For tests: the next Count allocations (Malloc, Realloc of a new size) return null;
	// INDEX_NONE fails every allocation until the switch is cleared with 0.
	static void SetFailAllocationsForTesting(int32 Count);

	static FORCEINLINE void* Memmove(void* Dest, const void* Src, SIZE_T Count) { return std::memmove(Dest, Src, Count); }
	static FORCEINLINE int32 Memcmp(const void* Buf1, const void* Buf2, SIZE_T Count) { return std::memcmp(Buf1, Buf2, Count); }
	static FORCEINLINE void* Memset(void* Dest, uint8 Char, SIZE_T Count) { return std::memset(Dest, Char, Count); }
	static FORCEINLINE void* Memzero(void* Dest, SIZE_T Count) { return std::memset(Dest, 0, Count); }
	static FORCEINLINE void* Memcpy(void* Dest, const void* Src, SIZE_T Count) { return std::memcpy(Dest, Src, Count); }

	template<typename T>
	static FORCEINLINE void Memzero(T& Src)
	{
		static_assert(!std::is_pointer<T>::value, "Memzero of a pointer clears the pointer, not what it points to");
		std::memset((void*)&Src, 0, sizeof(T));
	}
};
