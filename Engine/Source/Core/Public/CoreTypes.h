/*
 * Gives the other headers their fixed-width integer names, compiler hints, numeric limits, move
 * and forward helpers, and hash functions for built-in types. The platform macros are fixed
 * constants for little-endian Linux, and the hints use GCC and Clang builtins. The hash overloads
 * build on one another: signed 64-bit, double, pointer and enum values are all reduced through the
 * unsigned 64-bit one.
 */
#pragma once

// Fundamental types, character literals and the small utilities every engine header relies on.

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

typedef std::uint8_t uint8;
typedef std::uint16_t uint16;
typedef std::uint32_t uint32;
typedef std::uint64_t uint64;
typedef std::int8_t int8;
typedef std::int16_t int16;
typedef std::int32_t int32;
typedef std::int64_t int64;
typedef std::size_t SIZE_T;
typedef std::ptrdiff_t SSIZE_T;
typedef std::intptr_t PTRINT;
typedef std::uintptr_t UPTRINT;

typedef char ANSICHAR;
typedef wchar_t WIDECHAR;
typedef wchar_t TCHAR;
typedef uint8 UTF8CHAR;

// Two levels so that a macro argument (LOCTEXT_NAMESPACE, for one) is expanded before pasting.
#define PALVINE_TEXT_PASTE(x) L##x
#define TEXT(x) PALVINE_TEXT_PASTE(x)

#define CORE_API
#define COREUOBJECT_API
#define ENGINE_API
#define FORCEINLINE inline __attribute__((always_inline))
#define FORCENOINLINE __attribute__((noinline))
// The double negation turns the condition into 0 or 1, because the builtin compares it with
// exactly that value; a flag test yielding 4 would otherwise count as unexpected.
#define LIKELY(x) __builtin_expect(!!(x), 1)
#define UNLIKELY(x) __builtin_expect(!!(x), 0)
#define VARARGS
#define PLATFORM_LINUX 1
#define PLATFORM_WINDOWS 0
#define PLATFORM_LITTLE_ENDIAN 1

#define INDEX_NONE (-1)

#define MIN_uint8 ((uint8)0x00)
#define MAX_uint8 ((uint8)0xff)
#define MAX_uint16 ((uint16)0xffff)
#define MAX_uint32 ((uint32)0xffffffff)
#define MIN_int32 ((int32)0x80000000)
#define MAX_int32 ((int32)0x7fffffff)
#define MAX_int64 ((int64)0x7fffffffffffffffLL)
#define MAX_uint64 ((uint64)0xffffffffffffffffULL)
#define MAX_FLT (3.402823466e+38F)

// Needs no body because it is used only inside sizeof: for an array of 5 elements it yields a
// reference to char[5], whose size is 5. A pointer does not match the parameter, so it fails to
// compile instead of giving a wrong count.
template<typename T, SIZE_T N>
char (&PalvineArrayCountHelper(const T (&)[N]))[N];
#define ARRAY_COUNT(Array) (sizeof(PalvineArrayCountHelper(Array)))

#define STRUCT_OFFSET(Struct, Member) offsetof(Struct, Member)

template<typename T>
FORCEINLINE typename std::remove_reference<T>::type&& MoveTemp(T&& Value)
{
	return static_cast<typename std::remove_reference<T>::type&&>(Value);
}

template<typename T>
FORCEINLINE T&& Forward(typename std::remove_reference<T>::type& Value)
{
	return static_cast<T&&>(Value);
}

template<typename T>
FORCEINLINE T&& Forward(typename std::remove_reference<T>::type&& Value)
{
	return static_cast<T&&>(Value);
}

template<typename T>
FORCEINLINE void Swap(T& A, T& B)
{
	T Temp = MoveTemp(A);
	A = MoveTemp(B);
	B = MoveTemp(Temp);
}

namespace ESearchCase
{
	enum Type
	{
		CaseSensitive,
		IgnoreCase,
	};
}

namespace ESearchDir
{
	enum Type
	{
		FromStart,
		FromEnd,
	};
}

// Hashing for the hashed containers: overloads of GetTypeHash found by argument-dependent lookup.
FORCEINLINE uint32 HashCombine(uint32 A, uint32 C)
{
	// Bob Jenkins' mix, as hash tables of this kind usually use.
	uint32 B = 0x9e3779b9;
	// The steps are not symmetric in A and C, so callers must combine hashes in a fixed order to
	// get the same result again.
	A += B;
	A -= B; A -= C; A ^= (C >> 13);
	B -= C; B -= A; B ^= (A << 8);
	C -= A; C -= B; C ^= (B >> 13);
	A -= B; A -= C; A ^= (C >> 12);
	B -= C; B -= A; B ^= (A << 16);
	C -= A; C -= B; C ^= (B >> 5);
	A -= B; A -= C; A ^= (C >> 3);
	B -= C; B -= A; B ^= (A << 10);
	C -= A; C -= B; C ^= (B >> 15);
	return C;
}

FORCEINLINE uint32 GetTypeHash(const uint8 A) { return A; }
FORCEINLINE uint32 GetTypeHash(const int8 A) { return (uint32)A; }
FORCEINLINE uint32 GetTypeHash(const uint16 A) { return A; }
FORCEINLINE uint32 GetTypeHash(const int16 A) { return (uint32)A; }
FORCEINLINE uint32 GetTypeHash(const uint32 A) { return A; }
FORCEINLINE uint32 GetTypeHash(const int32 A) { return (uint32)A; }
// Folds the high half in, so keys that differ only above bit 31 still differ: 0x0000000200000005
// gives 5 + 2 * 23 = 51.
FORCEINLINE uint32 GetTypeHash(const uint64 A) { return (uint32)A + ((uint32)(A >> 32) * 23); }
FORCEINLINE uint32 GetTypeHash(const int64 A) { return GetTypeHash((uint64)A); }
FORCEINLINE uint32 GetTypeHash(const wchar_t A) { return (uint32)A; }
// Goes through uint8 so that a negative char stays within 0 to 255: -1 hashes to 255, not
// 0xffffffff.
FORCEINLINE uint32 GetTypeHash(const char A) { return (uint32)(uint8)A; }
FORCEINLINE uint32 GetTypeHash(const bool A) { return A ? 1u : 0u; }
FORCEINLINE uint32 GetTypeHash(const float A) { union { float F; uint32 U; } Bits{A}; return Bits.U; }
FORCEINLINE uint32 GetTypeHash(const double A) { union { double D; uint64 U; } Bits{A}; return GetTypeHash(Bits.U); }
FORCEINLINE uint32 GetTypeHash(const void* A) { return GetTypeHash((uint64)(UPTRINT)A); }

// Hashes the address, not what it points to, so equal strings at different places count as
// different keys.
template<typename T>
FORCEINLINE uint32 GetTypeHash(T* A)
{
	return GetTypeHash((const void*)A);
}

template<typename EnumType>
FORCEINLINE typename std::enable_if<std::is_enum<EnumType>::value, uint32>::type GetTypeHash(EnumType A)
{
	return GetTypeHash((uint64)A);
}
