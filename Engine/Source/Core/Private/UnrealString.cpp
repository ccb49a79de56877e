/*
 * Implements FString on top of a TArray of TCHAR, along with UTF-8 conversion, searching,
 * splitting and number-to-text helpers. A string is either an empty array or its characters
 * followed by a null, so the stored count is the length plus one, and code that changes Data
 * directly must keep it so. Most edits end in AppendChars or AppendChar, which move the terminator
 * along; ReplaceInline, Join and the operators build on them. Narrow text is decoded once on
 * construction and encoded again through FTCHARToUTF8.
 */
#include "UnrealString.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ostream>

namespace
{
	// Decodes UTF-8 into wide characters; malformed bytes become U+FFFD.
	void AppendUtf8(TArray<TCHAR>& Out, const ANSICHAR* Source)
	{
		// Read as unsigned, or bytes from 0x80 up could be negative and miss the range tests
		// below.
		const uint8* Bytes = (const uint8*)Source;
		while (*Bytes)
		{
			uint32 Code = *Bytes++;
			int32 Extra = 0;
			if (Code < 0x80)
			{
				Out.Add((TCHAR)Code);
				continue;
			}
			else if (Code >= 0xC0 && Code < 0xE0)
			{
				Code &= 0x1F;
				Extra = 1;
			}
			else if (Code >= 0xE0 && Code < 0xF0)
			{
				Code &= 0x0F;
				Extra = 2;
			}
			else if (Code >= 0xF0 && Code < 0xF8)
			{
				Code &= 0x07;
				Extra = 3;
			}
			else
			{
				// A continuation byte without a lead, or a byte from 0xF8 up, costs one byte and
				// yields one replacement character.
				Out.Add((TCHAR)0xFFFD);
				continue;
			}
			bool bValid = true;
			for (int32 i = 0; i < Extra; ++i)
			{
				// The byte that breaks the sequence is not consumed, so it is decoded afresh as
				// the next lead. The terminating null fails this test too, which stops a truncated
				// sequence from reading past the end.
				if ((*Bytes & 0xC0) != 0x80)
				{
					bValid = false;
					break;
				}
				// Each continuation byte adds six bits: C3 A9 starts as 3, then 3 * 64 + 0x29
				// gives 0xE9.
				Code = (Code << 6) | (*Bytes++ & 0x3F);
			}
			Out.Add(bValid ? (TCHAR)Code : (TCHAR)0xFFFD);
		}
	}

	// Chooses one to four bytes by the size of Code: 0xE9 becomes C3 A9. It adds no terminator;
	// the caller does that once at the end.
	void AppendUtf8Char(TArray<ANSICHAR>& Out, uint32 Code)
	{
		if (Code < 0x80)
		{
			Out.Add((ANSICHAR)Code);
		}
		else if (Code < 0x800)
		{
			Out.Add((ANSICHAR)(0xC0 | (Code >> 6)));
			Out.Add((ANSICHAR)(0x80 | (Code & 0x3F)));
		}
		else if (Code < 0x10000)
		{
			Out.Add((ANSICHAR)(0xE0 | (Code >> 12)));
			Out.Add((ANSICHAR)(0x80 | ((Code >> 6) & 0x3F)));
			Out.Add((ANSICHAR)(0x80 | (Code & 0x3F)));
		}
		else if (Code < 0x110000)
		{
			Out.Add((ANSICHAR)(0xF0 | (Code >> 18)));
			Out.Add((ANSICHAR)(0x80 | ((Code >> 12) & 0x3F)));
			Out.Add((ANSICHAR)(0x80 | ((Code >> 6) & 0x3F)));
			Out.Add((ANSICHAR)(0x80 | (Code & 0x3F)));
		}
		else
		{
			// Recurses one level at most, as 0xFFFD takes the three-byte branch.
			AppendUtf8Char(Out, 0xFFFD);
		}
	}

	bool CharsEqual(TCHAR A, TCHAR B, ESearchCase::Type SearchCase)
	{
		return SearchCase == ESearchCase::CaseSensitive ? A == B : FChar::ToLower(A) == FChar::ToLower(B);
	}
}

FString::FString(const TCHAR* Str)
{
	if (Str && *Str)
	{
		AppendChars(Str, FCString::Strlen(Str));
	}
}

FString::FString(const ANSICHAR* Str)
{
	if (Str && *Str)
	{
		// A non-empty source always decodes to at least one character, so the null added next
		// never stands alone.
		AppendUtf8(Data, Str);
		Data.Add(0);
	}
}

FString::FString(int32 InCount, const TCHAR* InSrc)
{
	if (InSrc && InCount > 0)
	{
		AppendChars(InSrc, InCount);
	}
}

FString& FString::operator=(const TCHAR* Str)
{
	// Data.Reset would destroy the characters Str points at, so a pointer into this string needs a
	// copy first.
	if (Str >= Data.GetData() && Str < Data.GetData() + Data.Num())
	{
		// Assigning a part of this string to itself.
		FString Copy(Str);
		*this = MoveTemp(Copy);
		return *this;
	}
	Data.Reset();
	if (Str && *Str)
	{
		AppendChars(Str, FCString::Strlen(Str));
	}
	return *this;
}

void FString::Empty(int32 Slack)
{
	// One more than the requested length, to leave room for the terminator.
	Data.Empty(Slack > 0 ? Slack + 1 : 0);
}

void FString::Reset(int32 NewReservedSize)
{
	Data.Reset(NewReservedSize > 0 ? NewReservedSize + 1 : 0);
}

FString& FString::AppendChar(TCHAR InChar)
{
	// A null in the middle would end the string early for code that reads up to the terminator, so
	// it is ignored.
	if (InChar == 0)
	{
		return *this;
	}
	if (Data.Num() == 0)
	{
		Data.Add(InChar);
		Data.Add(0);
	}
	else
	{
		// The old terminator's slot takes the character, and a new null goes after it.
		Data[Data.Num() - 1] = InChar;
		Data.Add(0);
	}
	return *this;
}

FString& FString::AppendChars(const TCHAR* Array, int32 Count)
{
	if (!Array || Count <= 0)
	{
		return *this;
	}
	// Growing may move the block that Array points into. The copy has storage of its own, so the
	// nested call does not come back here.
	if (Array >= Data.GetData() && Array < Data.GetData() + Data.Num())
	{
		const FString Copy(Count, Array);
		return AppendChars(*Copy, Copy.Len());
	}
	const int32 OldLen = Len();
	// Appending two characters to "abc" raises the count from 4 to 6; the copy starts at index 3,
	// over the old null, and the new null lands at index 5.
	Data.SetNumUninitialized(OldLen + Count + 1);
	FMemory::Memcpy(Data.GetData() + OldLen, Array, (SIZE_T)Count * sizeof(TCHAR));
	Data[OldLen + Count] = 0;
	return *this;
}

FString& FString::Append(const TCHAR* Text)
{
	return AppendChars(Text, FCString::Strlen(Text));
}

FString operator+(const FString& Lhs, const FString& Rhs)
{
	FString Result;
	Result.Reserve(Lhs.Len() + Rhs.Len());
	Result += Lhs;
	Result += Rhs;
	return Result;
}

// Appends into the temporary's own buffer, so chained additions avoid building a new string at
// each step.
FString operator+(FString&& Lhs, const FString& Rhs)
{
	Lhs += Rhs;
	return MoveTemp(Lhs);
}

FString operator+(const FString& Lhs, const TCHAR* Rhs)
{
	FString Result;
	Result.Reserve(Lhs.Len() + FCString::Strlen(Rhs));
	Result += Lhs;
	Result += Rhs;
	return Result;
}

FString operator+(FString&& Lhs, const TCHAR* Rhs)
{
	Lhs += Rhs;
	return MoveTemp(Lhs);
}

FString operator+(const TCHAR* Lhs, const FString& Rhs)
{
	FString Result(Lhs);
	Result += Rhs;
	return Result;
}

// Joins with a single separator: "a" and "b" give "a/b", and so do "a/" and "/b". An empty left
// side gets no slash, so a relative path stays relative.
FString& FString::operator/=(const TCHAR* Rhs)
{
	const bool bLeftSlash = Len() > 0 && (Data[Len() - 1] == TEXT('/') || Data[Len() - 1] == TEXT('\\'));
	const bool bRightSlash = Rhs && (*Rhs == TEXT('/') || *Rhs == TEXT('\\'));
	if (Len() > 0 && Rhs && *Rhs)
	{
		if (bLeftSlash && bRightSlash)
		{
			++Rhs;
		}
		else if (!bLeftSlash && !bRightSlash)
		{
			AppendChar(TEXT('/'));
		}
	}
	return Append(Rhs);
}

FString operator/(const FString& Lhs, const TCHAR* Rhs)
{
	FString Result(Lhs);
	Result /= Rhs;
	return Result;
}

FString operator/(const FString& Lhs, const FString& Rhs)
{
	return Lhs / *Rhs;
}

bool FString::Equals(const FString& Other, ESearchCase::Type SearchCase) const
{
	return (SearchCase == ESearchCase::CaseSensitive ? FCString::Strcmp(**this, *Other) : FCString::Stricmp(**this, *Other)) == 0;
}

// Returns the index of the match or INDEX_NONE. An empty SubStr matches at the first position
// tried.
int32 FString::Find(const TCHAR* SubStr, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir, int32 StartPosition) const
{
	if (!SubStr)
	{
		return INDEX_NONE;
	}
	const int32 SubLen = FCString::Strlen(SubStr);
	const int32 MyLen = Len();
	const TCHAR* Chars = **this;
	auto MatchesAt = [&](int32 Position)
	{
		for (int32 i = 0; i < SubLen; ++i)
		{
			if (!CharsEqual(Chars[Position + i], SubStr[i], SearchCase))
			{
				return false;
			}
		}
		return true;
	};
	if (SearchDir == ESearchDir::FromStart)
	{
		const int32 Start = StartPosition == INDEX_NONE ? 0 : (StartPosition < 0 ? 0 : StartPosition);
		for (int32 Position = Start; Position + SubLen <= MyLen; ++Position)
		{
			if (MatchesAt(Position))
			{
				return Position;
			}
		}
	}
	else
	{
		int32 Start = MyLen - SubLen;
		if (StartPosition != INDEX_NONE && StartPosition - SubLen < Start)
		{
			// Searching from the end, a match must finish at or before StartPosition. For "abc" in
			// "abcabc", the default finds 3, while StartPosition 5 starts at 2 and finds 0.
			Start = StartPosition - SubLen;
		}
		for (int32 Position = Start; Position >= 0; --Position)
		{
			if (MatchesAt(Position))
			{
				return Position;
			}
		}
	}
	return INDEX_NONE;
}

bool FString::StartsWith(const TCHAR* InPrefix, ESearchCase::Type SearchCase) const
{
	// An empty prefix counts as no match; EndsWith treats an empty suffix the same way.
	if (!InPrefix || !*InPrefix)
	{
		return false;
	}
	const int32 PrefixLen = FCString::Strlen(InPrefix);
	if (PrefixLen > Len())
	{
		return false;
	}
	return SearchCase == ESearchCase::CaseSensitive
		? FCString::Strncmp(**this, InPrefix, (SIZE_T)PrefixLen) == 0
		: FCString::Strnicmp(**this, InPrefix, (SIZE_T)PrefixLen) == 0;
}

bool FString::EndsWith(const TCHAR* InSuffix, ESearchCase::Type SearchCase) const
{
	if (!InSuffix || !*InSuffix)
	{
		return false;
	}
	const int32 SuffixLen = FCString::Strlen(InSuffix);
	// Without this test Tail would point before the first character.
	if (SuffixLen > Len())
	{
		return false;
	}
	const TCHAR* Tail = **this + Len() - SuffixLen;
	return SearchCase == ESearchCase::CaseSensitive ? FCString::Strcmp(Tail, InSuffix) == 0 : FCString::Stricmp(Tail, InSuffix) == 0;
}

// Clamps the range instead of failing. A negative Start uses up part of Count: Mid(-2, 5) of
// "abcdef" covers 0 to 3 and gives "abc".
FString FString::Mid(int32 Start, int32 Count) const
{
	const int32 MyLen = Len();
	int64 First = Start < 0 ? 0 : Start;
	// Added in 64 bits, so a very large Count cannot overflow.
	int64 Last = (int64)Start + (Count < 0 ? 0 : Count);
	First = First > MyLen ? MyLen : First;
	Last = Last > MyLen ? MyLen : (Last < First ? First : Last);
	return FString((int32)(Last - First), **this + First);
}

// Builds the result aside and assigns it last, so the string is unchanged if nothing matches.
int32 FString::ReplaceInline(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase)
{
	if (!From || !*From || IsEmpty())
	{
		return 0;
	}
	const int32 FromLen = FCString::Strlen(From);
	FString Result;
	int32 Replaced = 0;
	int32 Position = 0;
	for (;;)
	{
		const int32 Found = Find(From, SearchCase, ESearchDir::FromStart, Position);
		if (Found == INDEX_NONE)
		{
			break;
		}
		Result.AppendChars(**this + Position, Found - Position);
		Result.Append(To);
		// Searching resumes after the match in the original text, so replacements are never
		// searched again. Replacing "aa" by "b" in "aaa" gives "ba" and returns 1.
		Position = Found + FromLen;
		++Replaced;
	}
	if (Replaced > 0)
	{
		Result.AppendChars(**this + Position, Len() - Position);
		*this = MoveTemp(Result);
	}
	return Replaced;
}

// Without culling, "a,,b" gives "a", "" and "b", and an empty string gives one empty element;
// culling drops the empty ones. Delimiters are matched with case.
int32 FString::ParseIntoArray(TArray<FString>& OutArray, const TCHAR* Delimiter, bool bCullEmpty) const
{
	OutArray.Reset();
	const int32 DelimLen = FCString::Strlen(Delimiter);
	if (DelimLen == 0)
	{
		if (!IsEmpty() || !bCullEmpty)
		{
			OutArray.Add(*this);
		}
		return OutArray.Num();
	}
	int32 Start = 0;
	for (;;)
	{
		const int32 Found = Find(Delimiter, ESearchCase::CaseSensitive, ESearchDir::FromStart, Start);
		const int32 End = Found == INDEX_NONE ? Len() : Found;
		if (!bCullEmpty || End > Start)
		{
			OutArray.Add(Mid(Start, End - Start));
		}
		if (Found == INDEX_NONE)
		{
			break;
		}
		Start = Found + DelimLen;
	}
	return OutArray.Num();
}

std::string FString::ToUtf8() const
{
	const FTCHARToUTF8 Converted(**this);
	return std::string(Converted.Get(), (SIZE_T)Converted.Length());
}

FString FString::FromInt(int32 Num)
{
	return Printf(TEXT("%d"), Num);
}

FString FString::SanitizeFloat(double InFloat)
{
	if (!std::isfinite(InFloat))
	{
		// Only NaN differs from itself.
		return FString(InFloat != InFloat ? TEXT("nan") : (InFloat > 0 ? TEXT("inf") : TEXT("-inf")));
	}
	// The shortest %g that reads back as the same single-precision value.
	const float AsFloat = (float)InFloat;
	char Buffer[64];
	// Nine significant digits are enough to restore any float. For 0.25, one digit gives "0.2",
	// which reads back differently, and two give "0.25".
	for (int32 Precision = 1; Precision <= 9; ++Precision)
	{
		std::snprintf(Buffer, sizeof(Buffer), "%.*g", Precision, (double)AsFloat);
		if (std::strtof(Buffer, nullptr) == AsFloat)
		{
			break;
		}
	}
	FString Result(Buffer);
	// Whole numbers keep one decimal, as the engine writes them.
	if (!Result.Contains(TEXT(".")) && !Result.Contains(TEXT("e")))
	{
		Result += TEXT(".0");
	}
	return Result;
}

FString FString::ChrN(int32 NumCharacters, TCHAR Char)
{
	FString Result;
	Result.Reserve(NumCharacters);
	for (int32 i = 0; i < NumCharacters; ++i)
	{
		Result.AppendChar(Char);
	}
	return Result;
}

FString FString::Join(const TArray<FString>& Parts, const TCHAR* Separator)
{
	FString Result;
	for (int32 i = 0; i < Parts.Num(); ++i)
	{
		if (i > 0)
		{
			Result += Separator;
		}
		Result += Parts[i];
	}
	return Result;
}

uint32 GetTypeHash(const FString& S)
{
	// FNV-1a over the characters.
	uint32 Hash = 2166136261u;
	// Characters go in as they are, without folding case.
	for (const TCHAR Char : S)
	{
		Hash = (Hash ^ (uint32)Char) * 16777619u;
	}
	return Hash;
}

void PrintTo(const FString& String, std::ostream* Stream)
{
	*Stream << '"' << String.ToUtf8() << '"';
}

FTCHARToUTF8::FTCHARToUTF8(const TCHAR* Source)
{
	if (Source)
	{
		for (; *Source; ++Source)
		{
			AppendUtf8Char(Buffer, (uint32)*Source);
		}
	}
	// Added even for a null source, so the buffer always holds a terminated string.
	Buffer.Add(0);
}

FUTF8ToTCHAR::FUTF8ToTCHAR(const ANSICHAR* Source)
{
	if (Source)
	{
		AppendUtf8(Buffer, Source);
	}
	Buffer.Add(0);
}
