/*
 * Keeps the process command line in one fixed buffer and parses switches out of that or any other
 * text. BuildFromArgV quotes arguments that hold spaces, so that Token and FParse::Value can later
 * take them apart again. The typed Value overloads and Bool fetch their text through the FString
 * overload, then convert it, and leave the output alone when they return false. Param works apart
 * from these and accepts only a whole dashed word.
 */
#include "CommandLine.h"
#include "Parse.h"

#include <cerrno>
#include <cwchar>
#include <limits>

namespace
{
	// Zero-filled, so Get returns an empty string before the first Set.
	TCHAR GCommandLine[FCommandLine::MaxCommandLineSize] = {};

	// Keeps a match from starting inside a longer word: "Port=" is accepted in "-Port=7" but not
	// in "-ViewPort=7". The test against Stream must come first, since there is no character
	// before the start to read.
	bool IsWordStart(const TCHAR* Stream, const TCHAR* At)
	{
		if (At == Stream)
		{
			return true;
		}
		const TCHAR Before = At[-1];
		return FChar::IsWhitespace(Before) || Before == TEXT('-') || Before == TEXT('/') || Before == TEXT('"');
	}

	// The first case-insensitive occurrence of Match that starts a word.
	const TCHAR* FindSwitch(const TCHAR* Stream, const TCHAR* Match)
	{
		if (!Stream || !Match || !*Match)
		{
			return nullptr;
		}
		const TCHAR* Search = Stream;
		while (const TCHAR* Found = FCString::Stristr(Search, Match))
		{
			if (IsWordStart(Stream, Found))
			{
				return Found;
			}
			// Moves on by one character after a rejected match, so in "-ViewPort=1 -Port=7" the
			// second "Port=" is still found.
			Search = Found + 1;
		}
		return nullptr;
	}
}

bool FCommandLine::Set(const TCHAR* NewCommandLine)
{
	const TCHAR* Source = NewCommandLine ? NewCommandLine : TEXT("");
	FCString::Strncpy(GCommandLine, Source, MaxCommandLineSize);
	// False means the text was too long; its first MaxCommandLineSize - 1 characters have been
	// stored all the same.
	return FCString::Strlen(Source) < MaxCommandLineSize;
}

const TCHAR* FCommandLine::Get()
{
	return GCommandLine;
}

void FCommandLine::Append(const TCHAR* AppendString)
{
	const int32 Used = FCString::Strlen(GCommandLine);
	// Used is at most MaxCommandLineSize - 1, so there is room for the null at least. Text that
	// does not fit is cut, and no space is put between old and new.
	FCString::Strncpy(GCommandLine + Used, AppendString ? AppendString : TEXT(""), MaxCommandLineSize - Used);
}

FString FCommandLine::BuildFromArgV(int32 ArgC, const ANSICHAR* const* ArgV)
{
	FString Result;
	// Starts at 1 because entry 0 is the program's name.
	for (int32 Index = 1; Index < ArgC; ++Index)
	{
		if (!ArgV[Index])
		{
			continue;
		}
		if (!Result.IsEmpty())
		{
			Result += TEXT(" ");
		}
		const FString Argument(ArgV[Index]);
		int32 Space = INDEX_NONE;
		// An argument that already holds a quote is added as it stands, spaces or not.
		if (Argument.FindChar(TEXT(' '), Space) && !Argument.Contains(TEXT("\"")))
		{
			// -Trace=my file.jsonl becomes -Trace="my file.jsonl".
			int32 Equals = INDEX_NONE;
			// The quote has to follow the '=' directly, where FParse::Value looks for it. An '='
			// after the space is part of the text, so "my file=1" is quoted whole.
			if (Argument.FindChar(TEXT('='), Equals) && Equals < Space)
			{
				Result += Argument.Left(Equals + 1) + TEXT("\"") + Argument.RightChop(Equals + 1) + TEXT("\"");
			}
			else
			{
				Result += TEXT("\"") + Argument + TEXT("\"");
			}
		}
		else
		{
			Result += Argument;
		}
	}
	return Result;
}

void FCommandLine::Parse(const TCHAR* CmdLine, TArray<FString>& Tokens, TArray<FString>& Switches)
{
	Tokens.Reset();
	Switches.Reset();
	const TCHAR* Stream = CmdLine ? CmdLine : TEXT("");
	FString Token;
	while (FParse::Token(Stream, Token))
	{
		if (Token.StartsWith(TEXT("-")) || Token.StartsWith(TEXT("/")))
		{
			// Takes off one character only: "--foo" is stored as "-foo".
			Switches.Add(Token.RightChop(1));
		}
		else
		{
			Tokens.Add(Token);
		}
	}
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, FString& Value, bool bShouldStopOnSeparator)
{
	const TCHAR* Found = FindSwitch(Stream, Match);
	if (!Found)
	{
		return false;
	}
	const TCHAR* Start = Found + FCString::Strlen(Match);
	// A quoted value runs to the closing quote, or to the end of the text if there is none.
	// Spaces, commas and brackets inside it are kept, whatever bShouldStopOnSeparator says.
	if (*Start == TEXT('"'))
	{
		++Start;
		const TCHAR* End = Start;
		while (*End && *End != TEXT('"'))
		{
			++End;
		}
		Value = FString((int32)(End - Start), Start);
		return true;
	}
	const TCHAR* End = Start;
	// For Match "X=" in "X=3,Y=4" this gives "3" when stopping on separators and "3,Y=4" when not.
	// Nothing after the match gives an empty value, which still counts as found.
	while (*End && !FChar::IsWhitespace(*End) && !(bShouldStopOnSeparator && (*End == TEXT(',') || *End == TEXT(')'))))
	{
		++End;
	}
	Value = FString((int32)(End - Start), Start);
	return true;
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, TCHAR* Value, int32 MaxLen, bool bShouldStopOnSeparator)
{
	FString Text;
	if (!FParse::Value(Stream, Match, Text, bShouldStopOnSeparator))
	{
		return false;
	}
	// A value longer than MaxLen - 1 characters is cut, and the call still returns true.
	FCString::Strncpy(Value, *Text, MaxLen);
	return true;
}

namespace
{
	// Accepts a value only if the whole of it is a decimal number in IntType's range; "12abc"
	// fails because End stops at the a. IntType's limits must fit in long long: the maximum of an
	// unsigned 64-bit type would turn into -1 in the range check.
	template<typename IntType>
	bool ParseInteger(const TCHAR* Stream, const TCHAR* Match, IntType& Value, bool bSigned)
	{
		FString Text;
		if (!FParse::Value(Stream, Match, Text) || Text.IsEmpty())
		{
			return false;
		}
		// The range check below would refuse -1 for an unsigned type but let "-0" through as 0.
		if (!bSigned && Text.StartsWith(TEXT("-")))
		{
			return false;
		}
		TCHAR* End = nullptr;
		// wcstoll sets errno on overflow but does not clear it on success, so a leftover value
		// would reject a good number.
		errno = 0;
		const long long Parsed = std::wcstoll(*Text, &End, 10);
		if (errno != 0 || End == *Text || *End != 0)
		{
			return false;
		}
		if (Parsed < (long long)std::numeric_limits<IntType>::min() || Parsed > (long long)std::numeric_limits<IntType>::max())
		{
			return false;
		}
		Value = (IntType)Parsed;
		return true;
	}

	bool ParseReal(const TCHAR* Stream, const TCHAR* Match, double& Value)
	{
		FString Text;
		if (!FParse::Value(Stream, Match, Text) || Text.IsEmpty())
		{
			return false;
		}
		TCHAR* End = nullptr;
		errno = 0;
		const double Parsed = std::wcstod(*Text, &End);
		if (errno != 0 || End == *Text || *End != 0)
		{
			return false;
		}
		Value = Parsed;
		return true;
	}
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, int32& Value)
{
	return ParseInteger(Stream, Match, Value, true);
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, uint32& Value)
{
	return ParseInteger(Stream, Match, Value, false);
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, int64& Value)
{
	return ParseInteger(Stream, Match, Value, true);
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, float& Value)
{
	double Parsed = 0.0;
	// 1e39 is a valid double but too large for a float, so it is refused here before the cast.
	if (!ParseReal(Stream, Match, Parsed) || Parsed > 3.402823466e+38 || Parsed < -3.402823466e+38)
	{
		return false;
	}
	Value = (float)Parsed;
	return true;
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, double& Value)
{
	return ParseReal(Stream, Match, Value);
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, FName& Name)
{
	FString Text;
	if (!FParse::Value(Stream, Match, Text))
	{
		return false;
	}
	Name = FName(*Text);
	return true;
}

bool FParse::Bool(const TCHAR* Stream, const TCHAR* Match, bool& OnOff)
{
	FString Text;
	if (!FParse::Value(Stream, Match, Text))
	{
		return false;
	}
	static const TCHAR* const TrueWords[] = { TEXT("1"), TEXT("true"), TEXT("yes"), TEXT("on") };
	static const TCHAR* const FalseWords[] = { TEXT("0"), TEXT("false"), TEXT("no"), TEXT("off") };
	for (const TCHAR* Word : TrueWords)
	{
		if (FCString::Stricmp(*Text, Word) == 0)
		{
			OnOff = true;
			return true;
		}
	}
	for (const TCHAR* Word : FalseWords)
	{
		if (FCString::Stricmp(*Text, Word) == 0)
		{
			OnOff = false;
			return true;
		}
	}
	// Any other word, such as "maybe" or an empty value, leaves OnOff as the caller set it.
	return false;
}

// For "log" this accepts "-log" and "/log" but not "-logfile", "-log=1" or "my-log": the dash must
// begin a word, and whitespace or the end of the text must follow.
bool FParse::Param(const TCHAR* Stream, const TCHAR* Param)
{
	if (!Stream || !Param || !*Param)
	{
		return false;
	}
	const int32 ParamLen = FCString::Strlen(Param);
	for (const TCHAR* Search = Stream; (Search = FCString::Stristr(Search, Param)) != nullptr; ++Search)
	{
		const bool bDashed = Search > Stream && (Search[-1] == TEXT('-') || Search[-1] == TEXT('/'));
		// Search[-2] is read only once Search - 1 is known not to be the start of the text.
		const bool bWordBefore = bDashed && (Search - 1 == Stream || FChar::IsWhitespace(Search[-2]));
		const TCHAR After = Search[ParamLen];
		if (bWordBefore && (After == 0 || FChar::IsWhitespace(After)))
		{
			return true;
		}
	}
	return false;
}

// Moves the caller's pointer past the token, so repeated calls walk the text until false. Quotes
// are dropped and do not end a token: -Trace="my file" x gives "-Trace=my file", then "x". A pair
// of quotes with nothing inside gives an empty token and true.
bool FParse::Token(const TCHAR*& Stream, FString& Arg, bool bUseEscape)
{
	Arg.Reset();
	while (*Stream && FChar::IsWhitespace(*Stream))
	{
		++Stream;
	}
	if (!*Stream)
	{
		return false;
	}
	bool bInQuotes = false;
	while (*Stream && (bInQuotes || !FChar::IsWhitespace(*Stream)))
	{
		// An escaped quote is added as text and does not switch bInQuotes. A backslash at the very
		// end has nothing to escape and is kept as an ordinary character.
		if (bUseEscape && *Stream == TEXT('\\') && Stream[1])
		{
			Arg.AppendChar(Stream[1]);
			Stream += 2;
			continue;
		}
		if (*Stream == TEXT('"'))
		{
			bInQuotes = !bInQuotes;
			++Stream;
			continue;
		}
		Arg.AppendChar(*Stream++);
	}
	return true;
}
