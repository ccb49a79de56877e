#pragma once

// Assertions. A failed check prints "Assertion failed: <expression>" with its place and message to
// the standard error and stops the program; a failed ensure logs the same and lets it run on.

#include "CoreTypes.h"
#include "FormatArgs.h"

struct FDebug
{
	[[noreturn]] static void AssertFailed(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line,
		const TCHAR* Format = TEXT(""), const FFormatArg* Args = nullptr, int32 NumArgs = 0);
	// Always returns false, so that ensure() can be used as a condition.
	static bool EnsureFailed(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line,
		const TCHAR* Format = TEXT(""), const FFormatArg* Args = nullptr, int32 NumArgs = 0);

	template<typename... Types>
	[[noreturn]] static FORCENOINLINE void AssertFailedf(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line,
		const TCHAR* Format, Types... Args)
	{
		const FFormatArg Packed[sizeof...(Types) + 1] = { FFormatArg(Args)..., FFormatArg(0) };
		AssertFailed(Expr, File, Line, Format, Packed, (int32)sizeof...(Types));
	}

	template<typename... Types>
	static FORCENOINLINE bool EnsureFailedf(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line,
		const TCHAR* Format, Types... Args)
	{
		const FFormatArg Packed[sizeof...(Types) + 1] = { FFormatArg(Args)..., FFormatArg(0) };
		return EnsureFailed(Expr, File, Line, Format, Packed, (int32)sizeof...(Types));
	}
};

#define check(expr) \
	do \
	{ \
		if (UNLIKELY(!(expr))) \
		{ \
			FDebug::AssertFailed(#expr, __FILE__, __LINE__); \
		} \
	} while (0)

#define checkf(expr, format, ...) \
	do \
	{ \
		if (UNLIKELY(!(expr))) \
		{ \
			FDebug::AssertFailedf(#expr, __FILE__, __LINE__, format __VA_OPT__(,) __VA_ARGS__); \
		} \
	} while (0)

// Unlike check, the expression is evaluated in every build.
#define verify(expr) check(expr)
#define verifyf(expr, format, ...) checkf(expr, format __VA_OPT__(,) __VA_ARGS__)

#define checkNoEntry() FDebug::AssertFailed("Enclosing block should never be called", __FILE__, __LINE__)
#define checkSlow(expr) check(expr)
#define checkfSlow(expr, format, ...) checkf(expr, format __VA_OPT__(,) __VA_ARGS__)

#define ensure(expr) (LIKELY(!!(expr)) || FDebug::EnsureFailed(#expr, __FILE__, __LINE__))
#define ensureMsgf(expr, format, ...) \
	(LIKELY(!!(expr)) || FDebug::EnsureFailedf(#expr, __FILE__, __LINE__, format __VA_OPT__(,) __VA_ARGS__))
