// Every new and delete of the program, engine and plug-ins included, goes to the engine allocator.
// They check and throw nothing: running out of memory is the allocator's business.

#include "Core.h"

#include <new>

void* operator new(std::size_t Size)
{
	return FMemory::Malloc(Size, 0);
}

void* operator new[](std::size_t Size)
{
	return FMemory::Malloc(Size, 0);
}

void operator delete(void* Ptr) noexcept
{
	FMemory::Free(Ptr);
}

void operator delete[](void* Ptr) noexcept
{
	FMemory::Free(Ptr);
}

// The sized, non-throwing and over-aligned forms the compiler and the standard library may pick,
// so that nothing escapes the allocator and every block comes back to the one that gave it.
void operator delete(void* Ptr, std::size_t) noexcept
{
	FMemory::Free(Ptr);
}

void operator delete[](void* Ptr, std::size_t) noexcept
{
	FMemory::Free(Ptr);
}

void* operator new(std::size_t Size, std::align_val_t Alignment)
{
	return FMemory::Malloc(Size, static_cast<uint32>(Alignment));
}

void* operator new[](std::size_t Size, std::align_val_t Alignment)
{
	return FMemory::Malloc(Size, static_cast<uint32>(Alignment));
}

void operator delete(void* Ptr, std::align_val_t) noexcept
{
	FMemory::Free(Ptr);
}

void operator delete[](void* Ptr, std::align_val_t) noexcept
{
	FMemory::Free(Ptr);
}

void operator delete(void* Ptr, std::size_t, std::align_val_t) noexcept
{
	FMemory::Free(Ptr);
}

void operator delete[](void* Ptr, std::size_t, std::align_val_t) noexcept
{
	FMemory::Free(Ptr);
}

void* operator new(std::size_t Size, const std::nothrow_t&) noexcept
{
	return FMemory::Malloc(Size, 0);
}

void* operator new[](std::size_t Size, const std::nothrow_t&) noexcept
{
	return FMemory::Malloc(Size, 0);
}

void operator delete(void* Ptr, const std::nothrow_t&) noexcept
{
	FMemory::Free(Ptr);
}

void operator delete[](void* Ptr, const std::nothrow_t&) noexcept
{
	FMemory::Free(Ptr);
}

void* operator new(std::size_t Size, std::align_val_t Alignment, const std::nothrow_t&) noexcept
{
	return FMemory::Malloc(Size, static_cast<uint32>(Alignment));
}

void* operator new[](std::size_t Size, std::align_val_t Alignment, const std::nothrow_t&) noexcept
{
	return FMemory::Malloc(Size, static_cast<uint32>(Alignment));
}

void operator delete(void* Ptr, std::align_val_t, const std::nothrow_t&) noexcept
{
	FMemory::Free(Ptr);
}

void operator delete[](void* Ptr, std::align_val_t, const std::nothrow_t&) noexcept
{
	FMemory::Free(Ptr);
}
