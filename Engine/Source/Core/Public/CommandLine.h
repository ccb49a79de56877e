#pragma once

#include "CoreTypes.h"
#include "UnrealString.h"

struct FCommandLine
{
	enum { MaxCommandLineSize = 16384 };

	// Stores the command line (without the program name); a longer one is cut. False if cut.
	static bool Set(const TCHAR* NewCommandLine);
	static const TCHAR* Get();
	static void Append(const TCHAR* AppendString);
	// Builds the command line from main's arguments (skipping the program name), quoting
	// arguments with spaces.
	static FString BuildFromArgV(int32 ArgC, const ANSICHAR* const* ArgV);
	// Splits into plain tokens and switches (the text after a leading '-' or '/').
	static void Parse(const TCHAR* CmdLine, TArray<FString>& Tokens, TArray<FString>& Switches);
};
