#pragma once

// FName: an index into the one global name table. Names compare case-insensitively by index; the
// table keeps the spelling that first added a name. The table is built on first use, so names can
// be made from static initialisers in any library, and it is safe from any thread.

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

class FName
{
public:
	constexpr FName() : Index(0) {}
	constexpr FName(EName) : Index(0) {}
	FName(const TCHAR* Name, EFindName FindType = FNAME_Add);
	// 8-bit (UTF-8) text gives the same name as the same wide text.
	FName(const ANSICHAR* Name, EFindName FindType = FNAME_Add);
	FName(const FString& Name, EFindName FindType = FNAME_Add) : FName(*Name, FindType) {}

	FORCEINLINE bool IsNone() const { return Index == 0; }
	FORCEINLINE bool IsValid() const { return Index >= 0; }
	FORCEINLINE int32 GetComparisonIndex() const { return Index; }
	FORCEINLINE int32 GetDisplayIndex() const { return Index; }

	FString ToString() const;
	void ToString(FString& Out) const;
	void AppendString(FString& Out) const;
	FString GetPlainNameString() const { return ToString(); }
	// The stored characters; valid for the rest of the program.
	const TCHAR* GetPlainWIDEString() const;

	FORCEINLINE bool operator==(const FName& Other) const { return Index == Other.Index; }
	FORCEINLINE bool operator!=(const FName& Other) const { return Index != Other.Index; }
	// Case-insensitive comparison with text, without adding it to the table.
	bool operator==(const TCHAR* Other) const;
	bool operator!=(const TCHAR* Other) const { return !(*this == Other); }

	// Orders by table index: fast, stable within one run, not alphabetical.
	FORCEINLINE bool FastLess(const FName& Other) const { return Index < Other.Index; }
	FORCEINLINE bool operator<(const FName& Other) const { return Index < Other.Index; }
	// Alphabetical, ignoring case.
	bool LexicalLess(const FName& Other) const;
	int32 Compare(const FName& Other) const;

	// Number of names in the table (NAME_None included).
	static int32 GetNameTableNum();

private:
	int32 Index;
};

FORCEINLINE uint32 GetTypeHash(const FName& Name)
{
	return (uint32)Name.GetComparisonIndex();
}

void PrintTo(const FName& Name, std::ostream* Stream);
