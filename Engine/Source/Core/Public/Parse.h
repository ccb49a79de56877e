#pragma once

// Reading -Name=Value switches and -Flag parameters out of a command line, ignoring case.
// A match must start a word: "Frames=" matches "-Frames=5" but not "-MaxFrames=5".

#include "CoreTypes.h"
#include "UnrealString.h"
#include "NameTypes.h"

struct FParse
{
	// The text after Match up to the next space (or ',' and ')' when bShouldStopOnSeparator);
	// a quoted value keeps its spaces and loses its quotes.
	static bool Value(const TCHAR* Stream, const TCHAR* Match, FString& Value, bool bShouldStopOnSeparator = true);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, TCHAR* Value, int32 MaxLen, bool bShouldStopOnSeparator = true);
	// Numbers: false when the switch is missing or its value is not a number of that kind.
	static bool Value(const TCHAR* Stream, const TCHAR* Match, int32& Value);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, uint32& Value);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, int64& Value);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, float& Value);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, double& Value);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, FName& Name);
	// "1", "true", "yes", "on" and "0", "false", "no", "off"; false when missing or none of these.
	static bool Bool(const TCHAR* Stream, const TCHAR* Match, bool& OnOff);
	// Whether "-Param" (or "/Param") appears as a whole word.
	static bool Param(const TCHAR* Stream, const TCHAR* Param);
	// The next whitespace-separated token (quotes group); false at the end.
	static bool Token(const TCHAR*& Stream, FString& Arg, bool bUseEscape = false);
};
