#pragma once

// The storage behind TMap: the elements in one TArray, in insertion order, with a hash
// index over them. Iteration follows insertion order, so it is the same from run to run.

#include "Array.h"

template<typename ElementType, typename KeyFuncs>
class THashedArray
{
public:
	typedef typename KeyFuncs::KeyType KeyType;

	int32 Num() const { return Elements.Num(); }

	template<typename ComparableKey>
	int32 IndexOf(const ComparableKey& Key) const
	{
		if (Buckets.Num() == 0)
		{
			return INDEX_NONE;
		}
		for (int32 Index = Buckets[KeyFuncs::Hash(Key) & (Buckets.Num() - 1)]; Index != INDEX_NONE; Index = NextInBucket[Index])
		{
			if (KeyFuncs::Matches(KeyFuncs::GetKey(Elements[Index]), Key))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	// Appends an element whose key is not in the array yet.
	template<typename... ArgsType>
	int32 AddNew(ArgsType&&... Args)
	{
		const int32 Index = Elements.Emplace(Forward<ArgsType>(Args)...);
		NextInBucket.Add(INDEX_NONE);
		if (Elements.Num() > Buckets.Num())
		{
			Rehash();
		}
		else
		{
			Link(Index);
		}
		return Index;
	}

	void RemoveAtIndex(int32 Index)
	{
		Elements.RemoveAt(Index);
		NextInBucket.RemoveAt(Index);
		Rehash();
	}

	void Empty(int32 ExpectedNum = 0)
	{
		Elements.Empty(ExpectedNum);
		NextInBucket.Empty(ExpectedNum);
		Buckets.Empty();
	}

	void Reset()
	{
		Elements.Reset();
		NextInBucket.Reset();
		for (int32& Bucket : Buckets)
		{
			Bucket = INDEX_NONE;
		}
	}

	void Reserve(int32 Number)
	{
		Elements.Reserve(Number);
		NextInBucket.Reserve(Number);
	}

	TArray<ElementType> Elements;

private:
	void Link(int32 Index)
	{
		int32& Bucket = Buckets[KeyFuncs::Hash(KeyFuncs::GetKey(Elements[Index])) & (Buckets.Num() - 1)];
		NextInBucket[Index] = Bucket;
		Bucket = Index;
	}

	void Rehash()
	{
		int32 NumBuckets = 8;
		while (NumBuckets < Elements.Num())
		{
			NumBuckets *= 2;
		}
		if (Buckets.Num() != NumBuckets)
		{
			Buckets.Empty(NumBuckets);
			Buckets.AddUninitialized(NumBuckets);
		}
		for (int32& Bucket : Buckets)
		{
			Bucket = INDEX_NONE;
		}
		for (int32 Index = 0; Index < Elements.Num(); ++Index)
		{
			Link(Index);
		}
	}

	TArray<int32> Buckets;
	TArray<int32> NextInBucket;
};
