/*
 * Checks how text becomes an entry in the global name table and how it reads back. A name consists
 * of a table index, shared by spellings that differ in case, and a number split off the end of the
 * text. The table keeps its entries from test to test, so tests that depend on a first spelling or
 * on the entry count use names of their own. Two tests fill the table from several threads and
 * with tens of thousands of names.
 */
#include "Core.h"

#include <gtest/gtest.h>

#include <thread>

TEST(NameTest, NoneIsIndexZeroAndEmptyText)
{
	EXPECT_TRUE(FName().IsNone());
	EXPECT_TRUE(FName(NAME_None).IsNone());
	EXPECT_TRUE(FName(TEXT("")).IsNone());
	EXPECT_TRUE(FName("").IsNone());
	EXPECT_TRUE(FName(TEXT("none")).IsNone());
	EXPECT_EQ(FName().GetComparisonIndex(), 0);
	EXPECT_EQ(FName().ToString(), TEXT("None"));
}

struct FNamePairCase
{
	const TCHAR* Wide;
	const ANSICHAR* Narrow;
};

// Pairs of texts that must give one name. In the last pair the narrow side is UTF-8, and its
// literal is split before the final e because a hex escape would otherwise take that letter as
// another digit.
constexpr FNamePairCase SameNameCases[] =
{
	{ TEXT("HydraLeftB1"), "HydraLeftB1" },
	{ TEXT("HYDRALEFTB1"), "hydraleftb1" },
	{ TEXT("LeapMotion"), "leapMOTION" },
	{ TEXT("/Script/Palvine"), "/script/palvine" },
	{ TEXT("Gr\u00fc\u00dfe"), "Gr\xc3\xbc\xc3\x9f" "e" },
};

TEST(NameTest, WideAndNarrowTextInAnyCaseGiveTheSameName)
{
	for (const FNamePairCase& Case : SameNameCases)
	{
		const FName FromWide(Case.Wide);
		const FName FromNarrow(Case.Narrow);
		EXPECT_EQ(FromWide, FromNarrow) << Case.Narrow;
		EXPECT_EQ(FromWide.GetComparisonIndex(), FromNarrow.GetComparisonIndex());
		// Equal names must hash alike, or a map would miss a key written in another case.
		EXPECT_EQ(GetTypeHash(FromWide), GetTypeHash(FromNarrow));
		EXPECT_TRUE(FromWide == Case.Wide);
	}
}

TEST(NameTest, KeepsTheFirstSpelling)
{
	const FName First(TEXT("CoreTestFirstSpelling"));
	const FName Second(TEXT("CORETESTFIRSTSPELLING"));
	EXPECT_EQ(First, Second);
	// The entry keeps the text it was first made with, so the later spelling reads back as the
	// first one.
	EXPECT_EQ(Second.ToString(), TEXT("CoreTestFirstSpelling"));
}

TEST(NameTest, DifferentTextGivesDifferentNames)
{
	EXPECT_NE(FName(TEXT("HydraLeftB1")), FName(TEXT("HydraLeftB2")));
	EXPECT_NE(FName(TEXT("HydraLeft")), FName(TEXT("HydraLeftB")));
}

TEST(NameTest, FindDoesNotAddAndMakesNoneForUnknownNames)
{
	const int32 Before = FName::GetNameTableNum();
	EXPECT_TRUE(FName(TEXT("CoreTestNeverAdded"), FNAME_Find).IsNone());
	// A search for an unknown name must leave the table as it was and not add the text it looked
	// for.
	EXPECT_EQ(FName::GetNameTableNum(), Before);
	const FName Added(TEXT("CoreTestAdded"));
	EXPECT_EQ(FName(TEXT("coretestadded"), FNAME_Find), Added);
}

TEST(NameTest, WorksAsMapKeyAndFromManyThreads)
{
	TMap<FName, int32> Values;
	Values.Add(FName(TEXT("Alpha")), 1);
	// The same key in narrow upper case, so it replaces the value instead of adding a second pair.
	Values.Add(FName("ALPHA"), 2);
	EXPECT_EQ(Values.Num(), 1);
	EXPECT_EQ(Values.FindRef(FName(TEXT("alpha"))), 2);

	constexpr int32 NumThreads = 4;
	constexpr int32 NumNames = 300;
	std::thread Threads[NumThreads];
	// Each thread writes its own row and the rows are read after the joins, so the array needs no
	// lock.
	int32 Indices[NumThreads][NumNames];
	for (int32 T = 0; T < NumThreads; ++T)
	{
		Threads[T] = std::thread([T, &Indices]()
		{
			for (int32 N = 0; N < NumNames; ++N)
			{
				// Odd and even threads spell the names in different case, so they compete to add
				// the same entries.
				Indices[T][N] = FName(*FString::Printf(T % 2 ? TEXT("ThreadName_%d") : TEXT("THREADNAME_%d"), N)).GetComparisonIndex();
			}
		});
	}
	for (std::thread& Thread : Threads)
	{
		Thread.join();
	}
	for (int32 N = 0; N < NumNames; ++N)
	{
		for (int32 T = 1; T < NumThreads; ++T)
		{
			EXPECT_EQ(Indices[0][N], Indices[T][N]);
		}
	}
}

TEST(NameTest, NewNamesNeverMeetTheAllocatorFailureSwitch)
{
	// Engine allocations now fail, yet making a name must still work. The results are compared
	// after the switch is off, because ToString needs memory.
	FMemory::SetFailAllocationsForTesting(INDEX_NONE);
	const FName Made(TEXT("CoreTestMadeWhileStarved"));
	const FName MadeNarrow("CoreTestMadeWhileStarvedNarrow");
	FMemory::SetFailAllocationsForTesting(0);
	EXPECT_EQ(Made.ToString(), TEXT("CoreTestMadeWhileStarved"));
	EXPECT_EQ(MadeNarrow.ToString(), TEXT("CoreTestMadeWhileStarvedNarrow"));

	const FString Long = FString::ChrN(5000, TEXT('n'));
	EXPECT_EQ(FName(*Long).ToString(), Long);
}

TEST(NameTest, ATrailingNumberIsSplitFromTheBaseAndAddsNoEntry)
{
	const FName Base(TEXT("CoreTestCounted"));
	// Taken after the base name is in the table, so the thousand numbered names may not add a
	// single entry.
	const int32 Before = FName::GetNameTableNum();
	for (int32 N = 0; N < 1000; ++N)
	{
		const FName Numbered(*FString::Printf(TEXT("CoreTestCounted_%d"), N));
		ASSERT_EQ(Numbered.GetComparisonIndex(), Base.GetComparisonIndex());
		// The stored number is one above the written one, which leaves 0 free to mean that there
		// is no number. So the text ending in _0 stores 1 and differs from the bare base.
		ASSERT_EQ(Numbered.GetNumber(), NAME_EXTERNAL_TO_INTERNAL(N));
		ASSERT_EQ(Numbered, FName(Base, NAME_EXTERNAL_TO_INTERNAL(N)));
	}
	EXPECT_EQ(FName::GetNameTableNum(), Before);
	EXPECT_EQ(FName(Base, NAME_EXTERNAL_TO_INTERNAL(42)).ToString(), TEXT("CoreTestCounted_42"));
	EXPECT_EQ(FName(TEXT("coretestcounted_7")), FName(TEXT("CORETESTCOUNTED_7")));
	EXPECT_NE(FName(TEXT("CoreTestCounted_7")), FName(TEXT("CoreTestCounted_8")));
	EXPECT_NE(FName(TEXT("CoreTestCounted_0")), Base);
	// The number takes part in the hash; names that share a base would otherwise all collide in a
	// map.
	EXPECT_NE(GetTypeHash(FName(TEXT("CoreTestCounted_1"))), GetTypeHash(FName(TEXT("CoreTestCounted_2"))));
	EXPECT_TRUE(FName(TEXT("CoreTestCounted_3")) == TEXT("coretestcounted_3"));
	EXPECT_EQ(FName(TEXT("CoreTestCounted_5"), FNAME_Find), FName(Base, NAME_EXTERNAL_TO_INTERNAL(5)));
	// The base itself is unknown, so the search gives None and does not keep the number.
	EXPECT_TRUE(FName(TEXT("CoreTestNeverCounted_5"), FNAME_Find).IsNone());
}

// Text whose ending is not the engine's number keeps it as part of the base, and reads back as given.
constexpr const TCHAR* UnsplitNameCases[] =
{
	TEXT("CoreTestLead_01"), TEXT("CoreTestTrail_"), TEXT("_5"), TEXT("CoreTestGlued5"),
	TEXT("CoreTestHuge_2147483647"), TEXT("CoreTestHuger_99999999999"), TEXT("None_3"),
};

TEST(NameTest, TextWithoutTheEngineNumberKeepsItsDigitsInTheBase)
{
	for (const TCHAR* Text : UnsplitNameCases)
	{
		// Splitting would lose text or fail for these: 01 would read back as 1, _5 has no base,
		// Glued5 has no underscore, and 2147483647 plus one does not fit an int32.
		const FName Name(Text);
		EXPECT_EQ(Name.GetNumber(), NAME_NO_NUMBER_INTERNAL) << TCHAR_TO_UTF8(Text);
		EXPECT_EQ(Name.ToString(), FString(Text));
		EXPECT_FALSE(Name.IsNone());
	}
	EXPECT_EQ(FName(TEXT("CoreTestLone_0")).GetNumber(), NAME_EXTERNAL_TO_INTERNAL(0));
	// The largest number that can be split off: 2147483646 is stored as 2147483647, the int32
	// maximum.
	EXPECT_EQ(FName(TEXT("CoreTestMax_2147483646")).GetNumber(), MAX_int32);
}

TEST(NameTest, TheTableFindsNamesAmongManyEntries)
{
	// Far more entries than the hash starts with: every one is still found as itself.
	constexpr int32 NumNames = 40000;
	for (int32 N = 0; N < NumNames; ++N)
	{
		// The digits are followed by x, so they stay in the base and each text gets a table entry
		// of its own.
		FName(*FString::Printf(TEXT("CoreTestMany%dx"), N));
	}
	for (int32 N = 0; N < NumNames; N += 97)
	{
		const FString Text = FString::Printf(TEXT("CoreTestMany%dx"), N);
		// Searching without adding means a lost entry shows up as None, and comparing the text
		// catches a hit on the wrong entry.
		ASSERT_EQ(FName(*Text, FNAME_Find).ToString(), Text);
	}
}
