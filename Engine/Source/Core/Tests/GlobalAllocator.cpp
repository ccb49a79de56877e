// As in the program, where the game module forwards them, this test binary's global allocation
// operators go to the engine allocator: modules made with either are destroyed with delete, and
// the allocator must not recurse into operator new.
#include "Memory.h"

#include <new>

void* operator new(std::size_t Size) { return FMemory::Malloc(Size); }
void* operator new[](std::size_t Size) { return FMemory::Malloc(Size); }
void* operator new(std::size_t Size, std::align_val_t Alignment) { return FMemory::Malloc(Size, (uint32)Alignment); }
void* operator new[](std::size_t Size, std::align_val_t Alignment) { return FMemory::Malloc(Size, (uint32)Alignment); }
void* operator new(std::size_t Size, const std::nothrow_t&) noexcept { return FMemory::Malloc(Size); }
void* operator new[](std::size_t Size, const std::nothrow_t&) noexcept { return FMemory::Malloc(Size); }
void operator delete(void* Ptr, const std::nothrow_t&) noexcept { FMemory::Free(Ptr); }
void operator delete[](void* Ptr, const std::nothrow_t&) noexcept { FMemory::Free(Ptr); }
void operator delete(void* Ptr) noexcept { FMemory::Free(Ptr); }
void operator delete[](void* Ptr) noexcept { FMemory::Free(Ptr); }
void operator delete(void* Ptr, std::size_t) noexcept { FMemory::Free(Ptr); }
void operator delete[](void* Ptr, std::size_t) noexcept { FMemory::Free(Ptr); }
void operator delete(void* Ptr, std::align_val_t) noexcept { FMemory::Free(Ptr); }
void operator delete[](void* Ptr, std::align_val_t) noexcept { FMemory::Free(Ptr); }
void operator delete(void* Ptr, std::size_t, std::align_val_t) noexcept { FMemory::Free(Ptr); }
void operator delete[](void* Ptr, std::size_t, std::align_val_t) noexcept { FMemory::Free(Ptr); }
