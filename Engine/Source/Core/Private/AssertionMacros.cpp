/*
 * Reports failed checks on stderr. AssertFailed then aborts the process, while EnsureFailed also
 * logs the text and returns false so that its caller can carry on. The fatal path prints its first
 * line straight from the raw arguments; the other builds its whole text first.
 */
#include "AssertionMacros.h"
#include "LogMacros.h"
#include "UnrealString.h"

#include <cstdio>
#include <cstdlib>

namespace
{
	FString DescribeFailure(const ANSICHAR* Prefix, const ANSICHAR* Expr, const ANSICHAR* File, int32 Line,
		const TCHAR* Format, const FFormatArg* Args, int32 NumArgs)
	{
		FString Text = FString::Printf(TEXT("%s: %s [File:%s] [Line: %i]"), Prefix, Expr, File, Line);
		const FString Message = FString::FormatArgs(Format, Args, NumArgs);
		if (!Message.IsEmpty())
		{
			Text += TEXT("\n");
			Text += Message;
		}
		return Text;
	}
}

void FDebug::AssertFailed(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line,
	const TCHAR* Format, const FFormatArg* Args, int32 NumArgs)
{
	// The first line needs no allocation: the failure may be the allocator running dry, or a
	// check inside the formatting below.
	static thread_local bool bFailing = false;
	std::fprintf(stderr, "Assertion failed: %s [File:%s] [Line: %i]\n", Expr, File, Line);
	if (!bFailing && Format && *Format)
	{
		// Set before formatting and never cleared, as the process is about to end. If FormatArgs
		// itself asserts, the nested call on this thread skips the message and goes on to abort.
		bFailing = true;
		const FString Message = FString::FormatArgs(Format, Args, NumArgs);
		std::fprintf(stderr, "%s\n", TCHAR_TO_UTF8(*Message));
	}
	std::fflush(stderr);
	std::abort();
}

bool FDebug::EnsureFailed(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line,
	const TCHAR* Format, const FFormatArg* Args, int32 NumArgs)
{
	const FString Text = DescribeFailure("Ensure condition failed", Expr, File, Line, Format, Args, NumArgs);
	std::fprintf(stderr, "%s\n", TCHAR_TO_UTF8(*Text));
	std::fflush(stderr);
	UE_LOG(LogOutputDevice, Error, TEXT("%s"), *Text);
	return false;
}
