#pragma once

// Typed arguments for the printf-style formatters (FString::Printf, UE_LOG, checkf). Each argument
// keeps its type, so a format that does not match its arguments prints wrongly but never reads
// garbage off the stack; passing a string object instead of its characters fails to compile.

#include "CoreTypes.h"

struct FFormatArg
{
	enum class EType : uint8
	{
		Signed,
		Unsigned,
		Double,
		WideString,
		AnsiString,
		Pointer,
	};

	EType Type;
	// Bytes of the original argument, so that %u and %x of a negative int32 print 32 bits as C does.
	uint8 Size = 8;
	union
	{
		int64 Signed;
		uint64 Unsigned;
		double Double;
		const TCHAR* WideString;
		const ANSICHAR* AnsiString;
		const void* Pointer;
	};

	template<typename T>
	FFormatArg(T Value)
	{
		typedef typename std::remove_cv<T>::type U;
		if constexpr (std::is_same<U, bool>::value)
		{
			Type = EType::Signed;
			Signed = Value ? 1 : 0;
		}
		else if constexpr (std::is_enum<U>::value)
		{
			Type = EType::Signed;
			Size = (uint8)sizeof(U);
			Signed = (int64)Value;
		}
		else if constexpr (std::is_integral<U>::value && std::is_signed<U>::value)
		{
			Type = EType::Signed;
			Size = (uint8)sizeof(U);
			Signed = (int64)Value;
		}
		else if constexpr (std::is_integral<U>::value)
		{
			Type = EType::Unsigned;
			Unsigned = (uint64)Value;
		}
		else if constexpr (std::is_floating_point<U>::value)
		{
			Type = EType::Double;
			Double = (double)Value;
		}
		else if constexpr (std::is_same<U, TCHAR*>::value || std::is_same<U, const TCHAR*>::value)
		{
			Type = EType::WideString;
			WideString = Value;
		}
		else if constexpr (std::is_same<U, ANSICHAR*>::value || std::is_same<U, const ANSICHAR*>::value)
		{
			Type = EType::AnsiString;
			AnsiString = Value;
		}
		else if constexpr (std::is_same<U, std::nullptr_t>::value)
		{
			Type = EType::Pointer;
			Pointer = nullptr;
		}
		else if constexpr (std::is_pointer<U>::value)
		{
			Type = EType::Pointer;
			Pointer = (const void*)Value;
		}
		else
		{
			static_assert(std::is_pointer<U>::value,
				"A printf-style format takes numbers, pointers and character strings: pass *String for an FString");
		}
	}
};
