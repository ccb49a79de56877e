/*
 * Exercises the array, map and shared pointer through their public calls. The allocation tests
 * read the process-wide FMemory counters before and after the work, so nothing else may allocate
 * between the two readings. The map tests check order, replacement and lookup after removals. The
 * shared pointer test counts destructor runs through an integer owned by the test.
 */
#include "Core.h"

#include <gtest/gtest.h>

TEST(ArrayTest, ResetKeepsCapacitySoRefillsDoNotAllocate)
{
	TArray<FVector> Positions;
	for (int32 i = 0; i < 64; ++i)
	{
		Positions.Add(FVector((float)i, 0.f, 0.f));
	}
	// Sampled after the first fill, so the growth during that fill is not counted and the ten
	// refills have to manage with the capacity already there.
	const int32 Capacity = Positions.Max();
	const FMemoryStats Before = FMemory::GetStats();
	for (int32 Frame = 0; Frame < 10; ++Frame)
	{
		Positions.Reset();
		for (int32 i = 0; i < 64; ++i)
		{
			Positions.Add(FVector((float)Frame, (float)i, 0.f));
		}
	}
	const FMemoryStats After = FMemory::GetStats();
	EXPECT_EQ(After.Allocations, Before.Allocations);
	EXPECT_EQ(Positions.Max(), Capacity);
	EXPECT_EQ(Positions.Num(), 64);
	// The last frame is 9 and its last index 63, which shows that old contents were overwritten.
	EXPECT_EQ(Positions[63], FVector(9.f, 63.f, 0.f));
}

TEST(ArrayTest, EmptyFreesUnlessSlackIsKept)
{
	TArray<int32> Values = { 1, 2, 3 };
	// The argument is the capacity to keep, not a count of elements: Num drops to 0 while room for
	// ten remains.
	Values.Empty(10);
	EXPECT_EQ(Values.Num(), 0);
	EXPECT_EQ(Values.Max(), 10);
	Values.Empty();
	EXPECT_EQ(Values.Max(), 0);
	EXPECT_EQ(Values.GetData(), nullptr);
}

TEST(ArrayTest, InsertRemoveAndFind)
{
	TArray<FString> Names = { TEXT("b"), TEXT("d") };
	Names.Insert(TEXT("a"), 0);
	// The array is a, b, d at this point, so index 2 puts c in front of d.
	Names.Insert(TEXT("c"), 2);
	Names.Add(TEXT("d"));
	EXPECT_EQ(Names, (TArray<FString>{ TEXT("a"), TEXT("b"), TEXT("c"), TEXT("d"), TEXT("d") }));
	// Remove takes out all matches and returns how many there were, here both d entries. AddUnique
	// below returns the index of the element already present.
	EXPECT_EQ(Names.Remove(TEXT("d")), 2);
	EXPECT_EQ(Names.AddUnique(TEXT("a")), 0);
	EXPECT_EQ(Names.Find(TEXT("c")), 2);
	EXPECT_FALSE(Names.Contains(TEXT("z")));
	// Leaves b and c, so Pop takes c and index 1 is no longer valid.
	Names.RemoveAt(0);
	EXPECT_EQ(Names.Last(), TEXT("c"));
	EXPECT_EQ(Names.Pop(), TEXT("c"));
	EXPECT_EQ(Names.Num(), 1);
	EXPECT_FALSE(Names.IsValidIndex(1));
}

TEST(ArrayTest, AddingAnElementOfTheSameArrayWhileGrowingIsSafe)
{
	TArray<FString> Names = { TEXT("first") };
	for (int32 i = 0; i < 40; ++i)
	{
		// The argument refers to storage inside the array itself. When Add has to grow, that
		// storage may be replaced, so the element must be copied or moved before the old block
		// goes away.
		Names.Add(Names[0]);
	}
	EXPECT_EQ(Names.Last(), TEXT("first"));
}

TEST(ArrayTest, SortsWithoutAllocating)
{
	TArray<TPair<int32, int32>> Pairs = { { 3, 0 }, { 1, 1 }, { 3, 2 }, { 2, 3 }, { 1, 4 } };
	const FMemoryStats Before = FMemory::GetStats();
	// Sorting by key alone gives keys 1, 1, 2, 3, 3. Stability keeps equal keys in their input
	// order, so the values read 1, 4, 3, 0, 2.
	Pairs.StableSort([](const TPair<int32, int32>& A, const TPair<int32, int32>& B) { return A.Key < B.Key; });
	// The counter is read before Order is filled, because those adds allocate.
	EXPECT_EQ(FMemory::GetStats().Allocations, Before.Allocations);
	TArray<int32> Order;
	for (const TPair<int32, int32>& Pair : Pairs)
	{
		Order.Add(Pair.Value);
	}
	EXPECT_EQ(Order, (TArray<int32>{ 1, 4, 3, 0, 2 }));
	TArray<int32> Values = { 5, 2, 9, 1 };
	Values.Sort();
	EXPECT_EQ(Values, (TArray<int32>{ 1, 2, 5, 9 }));
}

TEST(ArrayTest, ZeroedAndDefaulted)
{
	TArray<int32> Values;
	Values.AddZeroed(3);
	Values.SetNumZeroed(5);
	EXPECT_EQ(Values, (TArray<int32>{ 0, 0, 0, 0, 0 }));
	Values.SetNum(2);
	EXPECT_EQ(Values.Num(), 2);
}

TEST(ArrayDeathTest, IndexOutOfRangeStops)
{
	TArray<int32> Values = { 1 };
	EXPECT_DEATH((void)Values[1], "Array index out of bounds: 1 from an array of size 1");
}

TEST(MapTest, IteratesInInsertionOrderAndReplacesValues)
{
	TMap<FName, int32> Map;
	Map.Add(TEXT("Palvine"), 1);
	Map.Add(TEXT("HydraPlugin"), 2);
	Map.Add(TEXT("LeapMotion"), 3);
	// Names ignore case, so this hits the second entry: the value becomes 20 while position and
	// first spelling stay.
	Map.Add(TEXT("hydraplugin"), 20);
	TArray<FString> Order;
	for (const auto& Pair : Map)
	{
		Order.Add(FString::Printf(TEXT("%s=%d"), *Pair.Key.ToString(), Pair.Value));
	}
	EXPECT_EQ(FString::Join(Order, TEXT(",")), TEXT("Palvine=1,HydraPlugin=20,LeapMotion=3"));
	EXPECT_EQ(Map.Remove(TEXT("Palvine")), 1);
	EXPECT_EQ(Map.Remove(TEXT("Palvine")), 0);
	EXPECT_EQ(Map.Find(TEXT("Palvine")), nullptr);
	EXPECT_EQ(*Map.Find(TEXT("LeapMotion")), 3);
	// FindRef returns a default value without adding the key; FindOrAdd below does add it, which
	// brings the count back to three.
	EXPECT_EQ(Map.FindRef(TEXT("Missing")), 0);
	Map.FindOrAdd(TEXT("Missing")) = 7;
	EXPECT_EQ(Map.FindChecked(TEXT("Missing")), 7);
	EXPECT_EQ(Map.Num(), 3);
}

TEST(MapTest, ManyKeysStayFindable)
{
	TMap<FString, int32> Map;
	for (int32 i = 0; i < 1000; ++i)
	{
		Map.Add(FString::Printf(TEXT("Key%d"), i), i);
	}
	for (int32 i = 0; i < 1000; i += 2)
	{
		Map.Remove(FString::Printf(TEXT("Key%d"), i));
	}
	EXPECT_EQ(Map.Num(), 500);
	for (int32 i = 0; i < 1000; ++i)
	{
		const int32* Found = Map.Find(FString::Printf(TEXT("Key%d"), i));
		// Tests both directions: odd keys must survive the removals and even keys must be gone.
		EXPECT_EQ(Found != nullptr, i % 2 == 1);
	}
}

struct FTracked
{
	explicit FTracked(int32* InCounter) : Counter(InCounter) {}
	// Writes through the pointer, so the counter has to outlive the tracked object.
	~FTracked() { ++*Counter; }
	int32* Counter;
};

TEST(SharedPointerTest, DestroysWithTheLastReference)
{
	int32 Destroyed = 0;
	{
		TSharedPtr<FTracked> First = MakeShareable(new FTracked(&Destroyed));
		TSharedPtr<FTracked> Second = First;
		EXPECT_EQ(First.GetSharedReferenceCount(), 2);
		// Gives up one of two references, so the object lives on until Second leaves the block.
		First.Reset();
		EXPECT_EQ(Destroyed, 0);
		EXPECT_TRUE(Second.IsValid());
	}
	EXPECT_EQ(Destroyed, 1);
}
