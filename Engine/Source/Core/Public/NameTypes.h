#pragma once

// FName: an index into the one global name table plus a number. Names compare case-insensitively by
// index and number; the table keeps the spelling that first added a name. As in the engine, text
// ending in "_<digits>" (no leading zero, within int32) is split into its base, which the table
// holds, and the number, which the name holds: "Hand_7" is the entry "Hand" with number 8 (0 means
// no number), so names made from a class and a counter add no entry. The table is built on first
// use, so names can be made from static initialisers in any library, and it is safe from any thread.

#include "CoreTypes.h"
#include "UnrealString.h"

#include <iosfwd>

enum EName
{
	NAME_None = 0,
};

enum EFindName
{
	// Only find an existing name; a missing one gives NAME_None.
	FNAME_Find,
	// Add the name if it is new.
	FNAME_Add,
};

// Names of any length work; this is the length widened without a heap allocation.
#define NAME_SIZE 1024

// A name's number as stored (0: none) and as written after the base ("_<N>").
#define NAME_NO_NUMBER_INTERNAL 0
#define NAME_EXTERNAL_TO_INTERNAL(x) ((x) + 1)
#define NAME_INTERNAL_TO_EXTERNAL(x) ((x) - 1)

class FName
{
public:
	constexpr FName() : Index(0), Number(NAME_NO_NUMBER_INTERNAL) {}
	constexpr FName(EName) : Index(0), Number(NAME_NO_NUMBER_INTERNAL) {}
	FName(const TCHAR* Name, EFindName FindType = FNAME_Add);
	// 8-bit (UTF-8) text gives the same name as the same wide text.
	FName(const ANSICHAR* Name, EFindName FindType = FNAME_Add);
	FName(const FString& Name, EFindName FindType = FNAME_Add) : FName(*Name, FindType) {}
	// The base of Other with an internal number (NAME_EXTERNAL_TO_INTERNAL(N) for "_N").
	constexpr FName(const FName& Other, int32 InNumber) : Index(Other.Index), Number(InNumber) {}

	FORCEINLINE bool IsNone() const { return Index == 0 && Number == NAME_NO_NUMBER_INTERNAL; }
	FORCEINLINE bool IsValid() const { return Index >= 0; }
	FORCEINLINE int32 GetComparisonIndex() const { return Index; }
	FORCEINLINE int32 GetDisplayIndex() const { return Index; }
	FORCEINLINE int32 GetNumber() const { return Number; }
	FORCEINLINE void SetNumber(int32 InNumber) { Number = InNumber; }

	// The whole name: the base, then "_<N>" when it has a number.
	FString ToString() const;
	void ToString(FString& Out) const;
	void AppendString(FString& Out) const;
	// The base without its number.
	FString GetPlainNameString() const;
	// The base's stored characters; valid for the rest of the program.
	const TCHAR* GetPlainWIDEString() const;

	FORCEINLINE bool operator==(const FName& Other) const { return Index == Other.Index && Number == Other.Number; }
	FORCEINLINE bool operator!=(const FName& Other) const { return !(*this == Other); }
	// Case-insensitive comparison with text, without adding it to the table.
	bool operator==(const TCHAR* Other) const;
	bool operator!=(const TCHAR* Other) const { return !(*this == Other); }

	// Orders by table index, then number: fast, stable within one run, not alphabetical.
	FORCEINLINE bool FastLess(const FName& Other) const { return Index != Other.Index ? Index < Other.Index : Number < Other.Number; }
	FORCEINLINE bool operator<(const FName& Other) const { return FastLess(Other); }
	// Alphabetical, ignoring case.
	bool LexicalLess(const FName& Other) const;
	int32 Compare(const FName& Other) const;

	// Number of names in the table (NAME_None included).
	static int32 GetNameTableNum();

private:
	int32 Index;
	int32 Number;
};

FORCEINLINE uint32 GetTypeHash(const FName& Name)
{
	return (uint32)Name.GetComparisonIndex() + (uint32)Name.GetNumber() * 0x9E3779B1u;
}

void PrintTo(const FName& Name, std::ostream* Stream);
