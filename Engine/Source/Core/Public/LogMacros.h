/*
 * Filters a log statement twice, at compile time against the category's type and at run time
 * against its threshold, before any format argument is evaluated. What passes goes to
 * FMsg::LogfTyped, which packs the arguments into an array and calls the non-template Logf or
 * LogfFatal.
 */
#pragma once

// UE_LOG(Category, Verbosity, Format, ...): formats as FString::Printf and hands the line to GLog
// when the category admits the verbosity. A Fatal line is always written and then stops the program.

#include "CoreTypes.h"
#include "LogCategory.h"
#include "OutputDevice.h"

struct FMsg
{
	static void Logf(const ANSICHAR* File, int32 Line, const FName& Category, ELogVerbosity::Type Verbosity,
		const TCHAR* Format, const FFormatArg* Args, int32 NumArgs);
	[[noreturn]] static void LogfFatal(const ANSICHAR* File, int32 Line, const FName& Category,
		const TCHAR* Format, const FFormatArg* Args, int32 NumArgs);

	// Arguments are taken by value, so string literals decay to pointers before FFormatArg sees
	// them.
	template<typename... Types>
	static FORCENOINLINE void LogfTyped(const ANSICHAR* File, int32 Line, const FName& Category, ELogVerbosity::Type Verbosity,
		const TCHAR* Format, Types... Args)
	{
		// The extra last element keeps the array from having zero length when there are no
		// arguments. It is not counted: two arguments give three elements and a NumArgs of 2.
		const FFormatArg Packed[sizeof...(Types) + 1] = { FFormatArg(Args)..., FFormatArg(0) };
		if ((Verbosity & ELogVerbosity::VerbosityMask) == ELogVerbosity::Fatal)
		{
			LogfFatal(File, Line, Category, Format, Packed, (int32)sizeof...(Types));
		}
		Logf(File, Line, Category, Verbosity, Format, Packed, (int32)sizeof...(Types));
	}
};

// The Fatal test comes before IsSuppressed, so a lowered run-time threshold does not silence a
// Fatal line. The do/while wrapper makes the macro a single statement, usable in an unbraced
// if/else.
#define UE_LOG(CategoryName, Verbosity, Format, ...) \
	do \
	{ \
		if constexpr ((int32)(ELogVerbosity::Verbosity & ELogVerbosity::VerbosityMask) <= (int32)decltype(CategoryName)::CompileTimeVerbosity) \
		{ \
			if ((ELogVerbosity::Verbosity & ELogVerbosity::VerbosityMask) == ELogVerbosity::Fatal \
				|| !CategoryName.IsSuppressed(ELogVerbosity::Verbosity)) \
			{ \
				FMsg::LogfTyped(__FILE__, __LINE__, CategoryName.GetCategoryName(), ELogVerbosity::Verbosity, \
					Format __VA_OPT__(,) __VA_ARGS__); \
			} \
		} \
	} while (0)

// Condition is evaluated even when the category suppresses the verbosity, so keep it cheap.
#define UE_CLOG(Condition, CategoryName, Verbosity, Format, ...) \
	do \
	{ \
		if (Condition) \
		{ \
			UE_LOG(CategoryName, Verbosity, Format __VA_OPT__(,) __VA_ARGS__); \
		} \
	} while (0)

#define UE_LOG_ACTIVE(CategoryName, Verbosity) (!CategoryName.IsSuppressed(ELogVerbosity::Verbosity))

// The engine's own categories.
DECLARE_LOG_CATEGORY_EXTERN(LogTemp, Log, All);
DECLARE_LOG_CATEGORY_EXTERN(LogClass, Log, All);
DECLARE_LOG_CATEGORY_EXTERN(LogModuleManager, Log, All);
DECLARE_LOG_CATEGORY_EXTERN(LogInit, Log, All);
DECLARE_LOG_CATEGORY_EXTERN(LogCore, Log, All);
DECLARE_LOG_CATEGORY_EXTERN(LogOutputDevice, Log, All);
