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
		EXPECT_EQ(GetTypeHash(FromWide), GetTypeHash(FromNarrow));
		EXPECT_TRUE(FromWide == Case.Wide);
	}
}

TEST(NameTest, KeepsTheFirstSpelling)
{
	const FName First(TEXT("CoreTestFirstSpelling"));
	const FName Second(TEXT("CORETESTFIRSTSPELLING"));
	EXPECT_EQ(First, Second);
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
	EXPECT_EQ(FName::GetNameTableNum(), Before);
	const FName Added(TEXT("CoreTestAdded"));
	EXPECT_EQ(FName(TEXT("coretestadded"), FNAME_Find), Added);
}

TEST(NameTest, WorksAsMapKeyAndFromManyThreads)
{
	TMap<FName, int32> Values;
	Values.Add(FName(TEXT("Alpha")), 1);
	Values.Add(FName("ALPHA"), 2);
	EXPECT_EQ(Values.Num(), 1);
	EXPECT_EQ(Values.FindRef(FName(TEXT("alpha"))), 2);

	constexpr int32 NumThreads = 4;
	constexpr int32 NumNames = 300;
	std::thread Threads[NumThreads];
	int32 Indices[NumThreads][NumNames];
	for (int32 T = 0; T < NumThreads; ++T)
	{
		Threads[T] = std::thread([T, &Indices]()
		{
			for (int32 N = 0; N < NumNames; ++N)
			{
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
	FMemory::SetFailAllocationsForTesting(INDEX_NONE);
	const FName Made(TEXT("CoreTestMadeWhileStarved"));
	const FName MadeNarrow("CoreTestMadeWhileStarvedNarrow");
	FMemory::SetFailAllocationsForTesting(0);
	EXPECT_EQ(Made.ToString(), TEXT("CoreTestMadeWhileStarved"));
	EXPECT_EQ(MadeNarrow.ToString(), TEXT("CoreTestMadeWhileStarvedNarrow"));

	const FString Long = FString::ChrN(5000, TEXT('n'));
	EXPECT_EQ(FName(*Long).ToString(), Long);
}
