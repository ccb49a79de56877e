/*
 * Stores text as an array of TCHAR whose last element is the terminator, and builds comparison,
 * searching, joining and formatting on it. Many overloads taking an FString pass its characters on
 * to the TCHAR pointer version, so the behaviour sits in one place. Printf packs its arguments
 * into an array for FormatArgs. Two converter classes own the buffers behind the UTF-8 macros,
 * which makes the lifetime of those results short.
 */
#pragma once

// FString: a wide character string over TArray<TCHAR>, always null-terminated when not empty.
// operator== compares case-sensitively; Find, Contains, StartsWith and EndsWith ignore case unless
// told otherwise.

#include "CoreTypes.h"
#include "Array.h"
#include "CString.h"
#include "FormatArgs.h"

#include <iosfwd>
#include <string>

class FString
{
public:
	// Starts with no elements at all, not even a terminator, which is why the accessors below
	// handle an empty Data separately.
	FString() = default;
	FString(const FString&) = default;
	FString(FString&&) = default;
	FString& operator=(const FString&) = default;
	FString& operator=(FString&&) = default;

	FString(const TCHAR* Str);
	// UTF-8 text.
	FString(const ANSICHAR* Str);
	FString(int32 InCount, const TCHAR* InSrc);

	FString& operator=(const TCHAR* Str);

	// The characters; "" when empty, never null.
	FORCEINLINE const TCHAR* operator*() const { return Data.Num() ? Data.GetData() : TEXT(""); }

	// Leaves out the terminator: "abc" takes four elements and has length 3. The test keeps an
	// empty array from giving -1.
	FORCEINLINE int32 Len() const { return Data.Num() ? Data.Num() - 1 : 0; }
	// Covers both forms of empty: no elements, or the terminator alone.
	FORCEINLINE bool IsEmpty() const { return Data.Num() <= 1; }
	FORCEINLINE bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < Len(); }

	void Empty(int32 Slack = 0);
	// Empties the string and keeps its capacity.
	void Reset(int32 NewReservedSize = 0);
	// The extra element makes room for the terminator, so CharacterCount is given without it.
	void Reserve(int32 CharacterCount) { Data.Reserve(CharacterCount + 1); }

	FORCEINLINE TCHAR& operator[](int32 Index)
	{
		// The terminator's own index, Len(), is refused too, so it cannot be overwritten through
		// this operator.
		checkf(IsValidIndex(Index), TEXT("String index out of bounds: %i from a string of length %i"), Index, Len());
		return Data.GetData()[Index];
	}

	FORCEINLINE const TCHAR& operator[](int32 Index) const
	{
		checkf(IsValidIndex(Index), TEXT("String index out of bounds: %i from a string of length %i"), Index, Len());
		return Data.GetData()[Index];
	}

	FString& AppendChar(TCHAR InChar);
	FString& AppendChars(const TCHAR* Array, int32 Count);
	FString& Append(const TCHAR* Text);
	// Passes the known length along, so the text need not be scanned for its end here.
	FString& Append(const FString& Text) { return AppendChars(*Text, Text.Len()); }

	FString& operator+=(const TCHAR* Str) { return Append(Str); }
	FString& operator+=(const FString& Str) { return Append(Str); }
	FString& operator+=(TCHAR InChar) { return AppendChar(InChar); }

	friend FString operator+(const FString& Lhs, const FString& Rhs);
	friend FString operator+(FString&& Lhs, const FString& Rhs);
	friend FString operator+(const FString& Lhs, const TCHAR* Rhs);
	friend FString operator+(FString&& Lhs, const TCHAR* Rhs);
	friend FString operator+(const TCHAR* Lhs, const FString& Rhs);

	// Joins two path parts with one '/'.
	friend FString operator/(const FString& Lhs, const FString& Rhs);
	friend FString operator/(const FString& Lhs, const TCHAR* Rhs);
	FString& operator/=(const TCHAR* Rhs);

	bool Equals(const FString& Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const;

	friend bool operator==(const FString& Lhs, const FString& Rhs) { return Lhs.Equals(Rhs); }
	// A null Rhs is compared as "", so it equals an empty string.
	friend bool operator==(const FString& Lhs, const TCHAR* Rhs) { return FCString::Strcmp(*Lhs, Rhs ? Rhs : TEXT("")) == 0; }
	// Swaps the operands to reach the overload above, so null is handled the same way on either
	// side.
	friend bool operator==(const TCHAR* Lhs, const FString& Rhs) { return Rhs == Lhs; }
	friend bool operator!=(const FString& Lhs, const FString& Rhs) { return !(Lhs == Rhs); }
	friend bool operator!=(const FString& Lhs, const TCHAR* Rhs) { return !(Lhs == Rhs); }
	friend bool operator!=(const TCHAR* Lhs, const FString& Rhs) { return !(Rhs == Lhs); }

	int32 Find(const TCHAR* SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase,
		ESearchDir::Type SearchDir = ESearchDir::FromStart, int32 StartPosition = INDEX_NONE) const;
	int32 Find(const FString& SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase,
		ESearchDir::Type SearchDir = ESearchDir::FromStart, int32 StartPosition = INDEX_NONE) const
	{
		return Find(*SubStr, SearchCase, SearchDir, StartPosition);
	}
	bool Contains(const TCHAR* SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase,
		ESearchDir::Type SearchDir = ESearchDir::FromStart) const
	{
		// A match at position 0 counts, so the test is against INDEX_NONE and not against zero.
		return Find(SubStr, SearchCase, SearchDir) != INDEX_NONE;
	}
	bool Contains(const FString& SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase,
		ESearchDir::Type SearchDir = ESearchDir::FromStart) const
	{
		return Find(*SubStr, SearchCase, SearchDir) != INDEX_NONE;
	}

	bool StartsWith(const TCHAR* InPrefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	bool StartsWith(const FString& InPrefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const { return StartsWith(*InPrefix, SearchCase); }
	bool EndsWith(const TCHAR* InSuffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	bool EndsWith(const FString& InSuffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const { return EndsWith(*InSuffix, SearchCase); }

	// A substring; position and count are clamped to the string.
	FString Mid(int32 Start, int32 Count = MAX_int32) const;

	int32 ReplaceInline(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);
	int32 ParseIntoArray(TArray<FString>& OutArray, const TCHAR* Delimiter, bool bCullEmpty = true) const;

	// UTF-8, our own convenience for the standard library and the operating system.
	std::string ToUtf8() const;

	static FString FromInt(int32 Num);
	// Shortest text that reads back as the same float: "1.0", "0.5", "-2.25", "1e+20".
	static FString SanitizeFloat(double InFloat);
	static FString ChrN(int32 NumCharacters, TCHAR Char);
	static FString Join(const TArray<FString>& Parts, const TCHAR* Separator);

	// printf-style: %s takes a TCHAR string (or an ANSICHAR one), also %d %i %u %x %X %o %f %e %g
	// %c %p %lld %%, with flags, widths and precision, '*' included.
	template<typename... Types>
	static FString Printf(const TCHAR* Format, Types... Args)
	{
		// The extra FFormatArg(0) keeps the array from having zero length when there are no
		// arguments, and it is left out of the count. Printf(TEXT("%d"), 7) builds two entries and
		// passes NumArgs as 1. Args are taken by value, so string literals arrive as pointers.
		const FFormatArg Packed[sizeof...(Types) + 1] = { FFormatArg(Args)..., FFormatArg(0) };
		return FormatArgs(Format, Packed, (int32)sizeof...(Types));
	}

	static FString FormatArgs(const TCHAR* Format, const FFormatArg* Args, int32 NumArgs);

	// The range stops before the terminator. For an empty string begin and end coincide, as Len()
	// is 0, so a loop does nothing.
	FORCEINLINE TCHAR* begin() { return Data.GetData(); }
	FORCEINLINE TCHAR* end() { return Data.GetData() + Len(); }
	FORCEINLINE const TCHAR* begin() const { return Data.GetData(); }
	FORCEINLINE const TCHAR* end() const { return Data.GetData() + Len(); }

private:
	// Holds either nothing or the characters plus one terminator. Code that changes it must keep
	// that form, since Len, IsEmpty and operator* rely on it.
	TArray<TCHAR> Data;
};

// Must agree with the case-sensitive operator== for strings used as hashed keys: equal strings
// need equal hashes.
uint32 GetTypeHash(const FString& S);

// For GoogleTest's messages.
void PrintTo(const FString& String, std::ostream* Stream);

// Character conversions whose result lives until the end of the full expression.
class FTCHARToUTF8
{
public:
	// Must leave at least the terminator in Buffer, because Length() subtracts one without testing
	// for an empty array.
	explicit FTCHARToUTF8(const TCHAR* Source);
	const ANSICHAR* Get() const { return Buffer.GetData(); }
	int32 Length() const { return Buffer.Num() - 1; }

private:
	TArray<ANSICHAR> Buffer;
};

// The reverse conversion, with the same rule for Buffer and Length(). Get() points into the object
// and is valid only while it lives.
class FUTF8ToTCHAR
{
public:
	explicit FUTF8ToTCHAR(const ANSICHAR* Source);
	const TCHAR* Get() const { return Buffer.GetData(); }
	int32 Length() const { return Buffer.Num() - 1; }

private:
	TArray<TCHAR> Buffer;
};

// The temporary converter is destroyed at the end of the full expression. Passing the result
// straight to a call works; storing the pointer for a later statement leaves it dangling. The
// argument must be a character pointer, so an FString is passed as *String.
#define TCHAR_TO_UTF8(str) ((const ANSICHAR*)FTCHARToUTF8((const TCHAR*)(str)).Get())
#define UTF8_TO_TCHAR(str) ((const TCHAR*)FUTF8ToTCHAR((const ANSICHAR*)(str)).Get())
// The ANSI names convert through UTF-8 as well, so a character outside ASCII takes more than one
// byte.
#define TCHAR_TO_ANSI(str) TCHAR_TO_UTF8(str)
#define ANSI_TO_TCHAR(str) UTF8_TO_TCHAR(str)
