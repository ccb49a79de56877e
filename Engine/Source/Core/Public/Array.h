/*
 * Keeps elements in one contiguous block, of which the first ArrayNum slots hold live objects and
 * the rest, up to ArrayMax, is raw memory. Adding constructs objects in place at the end, and
 * removing destroys them without giving memory back. New blocks come only from Reallocate, which
 * moves the elements across, so growth invalidates pointers, references and iterators into the
 * array. Element access is range-checked through RangeCheck, whereas GetData and the iterators are
 * plain pointers.
 */
#pragma once

// TArray: a growable array over the engine allocator. Reset() and refills within the capacity
// never allocate, which the per-frame code relies on.

#include "CoreTypes.h"
#include "AssertionMacros.h"
#include "Memory.h"

#include <algorithm>
#include <initializer_list>
#include <new>

template<typename InElementType>
class TArray
{
public:
	typedef InElementType ElementType;

	// Allocates nothing, and being constexpr it lets global arrays be initialised before any
	// dynamic initialisation runs.
	constexpr TArray()
		: Data(nullptr)
		, ArrayNum(0)
		, ArrayMax(0)
	{
	}

	TArray(std::initializer_list<ElementType> InitList)
		: TArray()
	{
		// Reserving the exact count first lets the loop construct in place without checking the
		// capacity.
		Reserve((int32)InitList.size());
		for (const ElementType& Element : InitList)
		{
			new (Data + ArrayNum) ElementType(Element);
			++ArrayNum;
		}
	}

	TArray(const ElementType* Ptr, int32 Count)
		: TArray()
	{
		check(Count >= 0);
		Append(Ptr, Count);
	}

	TArray(const TArray& Other)
		: TArray()
	{
		Append(Other.Data, Other.ArrayNum);
	}

	// Takes over the block, so pointers to the elements stay valid and now belong to this array.
	// The source is left empty and usable, and its destructor has nothing to free.
	TArray(TArray&& Other) noexcept
		: Data(Other.Data)
		, ArrayNum(Other.ArrayNum)
		, ArrayMax(Other.ArrayMax)
	{
		Other.Data = nullptr;
		Other.ArrayNum = 0;
		Other.ArrayMax = 0;
	}

	~TArray()
	{
		DestructRange(0, ArrayNum);
		FMemory::Free(Data);
	}

	TArray& operator=(const TArray& Other)
	{
		// Resetting on self-assignment would destroy the very elements about to be copied.
		if (this != &Other)
		{
			// Reuses the present block when it is large enough.
			Reset(Other.ArrayNum);
			Append(Other.Data, Other.ArrayNum);
		}
		return *this;
	}

	TArray& operator=(TArray&& Other) noexcept
	{
		if (this != &Other)
		{
			DestructRange(0, ArrayNum);
			FMemory::Free(Data);
			Data = Other.Data;
			ArrayNum = Other.ArrayNum;
			ArrayMax = Other.ArrayMax;
			Other.Data = nullptr;
			Other.ArrayNum = 0;
			Other.ArrayMax = 0;
		}
		return *this;
	}

	TArray& operator=(std::initializer_list<ElementType> InitList)
	{
		Reset((int32)InitList.size());
		for (const ElementType& Element : InitList)
		{
			Add(Element);
		}
		return *this;
	}

	FORCEINLINE int32 Num() const { return ArrayNum; }
	FORCEINLINE int32 Max() const { return ArrayMax; }
	FORCEINLINE int32 GetSlack() const { return ArrayMax - ArrayNum; }
	FORCEINLINE SIZE_T GetTypeSize() const { return sizeof(ElementType); }
	// Counts the whole capacity, slack included, but not memory the elements own themselves.
	FORCEINLINE SIZE_T GetAllocatedSize() const { return (SIZE_T)ArrayMax * sizeof(ElementType); }
	FORCEINLINE ElementType* GetData() { return Data; }
	FORCEINLINE const ElementType* GetData() const { return Data; }
	FORCEINLINE bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < ArrayNum; }

	FORCEINLINE ElementType& operator[](int32 Index)
	{
		RangeCheck(Index);
		return Data[Index];
	}

	FORCEINLINE const ElementType& operator[](int32 Index) const
	{
		RangeCheck(Index);
		return Data[Index];
	}

	// Counts back from the end, 0 being the last element. On an empty array the index becomes -1
	// and the check fails.
	ElementType& Last(int32 IndexFromTheEnd = 0)
	{
		RangeCheck(ArrayNum - IndexFromTheEnd - 1);
		return Data[ArrayNum - IndexFromTheEnd - 1];
	}

	const ElementType& Last(int32 IndexFromTheEnd = 0) const
	{
		RangeCheck(ArrayNum - IndexFromTheEnd - 1);
		return Data[ArrayNum - IndexFromTheEnd - 1];
	}

	ElementType& Top() { return Last(); }
	const ElementType& Top() const { return Last(); }

	ElementType Pop(bool bAllowShrinking = true)
	{
		(void)bAllowShrinking;
		// Index 0 is valid only if there is at least one element, so this catches popping from an
		// empty array.
		RangeCheck(0);
		ElementType Result = MoveTemp(Data[ArrayNum - 1]);
		RemoveAt(ArrayNum - 1);
		return Result;
	}

	void Push(const ElementType& Item) { Add(Item); }
	void Push(ElementType&& Item) { Add(MoveTemp(Item)); }

	int32 Add(const ElementType& Item) { return Emplace(Item); }
	int32 Add(ElementType&& Item) { return Emplace(MoveTemp(Item)); }

	// Constructs one element at the end and returns its index; Add and Push lead here.
	template<typename... ArgsType>
	int32 Emplace(ArgsType&&... Args)
	{
		if (ArrayNum == ArrayMax)
		{
			// The argument may live in this array: build the element before the storage moves.
			ElementType Temp(Forward<ArgsType>(Args)...);
			Grow(ArrayNum + 1);
			new (Data + ArrayNum) ElementType(MoveTemp(Temp));
		}
		else
		{
			new (Data + ArrayNum) ElementType(Forward<ArgsType>(Args)...);
		}
		return ArrayNum++;
	}

	int32 AddUnique(const ElementType& Item)
	{
		const int32 Index = Find(Item);
		return Index != INDEX_NONE ? Index : Add(Item);
	}

	int32 AddUnique(ElementType&& Item)
	{
		// Item is a named variable and so an lvalue here: Find only looks at it, and it is moved
		// from only when it is actually added.
		const int32 Index = Find(Item);
		return Index != INDEX_NONE ? Index : Add(MoveTemp(Item));
	}

	// Appends Count elements of uninitialised memory; returns the index of the first.
	int32 AddUninitialized(int32 Count = 1)
	{
		// The caller must construct the new elements before they are read, removed or destroyed,
		// since they already count as live.
		check(Count >= 0);
		const int32 OldNum = ArrayNum;
		if (ArrayNum + Count > ArrayMax)
		{
			Grow(ArrayNum + Count);
		}
		ArrayNum += Count;
		return OldNum;
	}

	// Runs no constructor, so it suits only types for which all-zero bytes are a valid object.
	int32 AddZeroed(int32 Count = 1)
	{
		const int32 Index = AddUninitialized(Count);
		FMemory::Memzero((void*)(Data + Index), (SIZE_T)Count * sizeof(ElementType));
		return Index;
	}

	int32 AddDefaulted(int32 Count = 1)
	{
		const int32 Index = AddUninitialized(Count);
		for (int32 i = Index; i < Index + Count; ++i)
		{
			new (Data + i) ElementType();
		}
		return Index;
	}

	void Append(const ElementType* Ptr, int32 Count)
	{
		check(Count >= 0 && (Ptr != nullptr || Count == 0));
		if (Count == 0)
		{
			return;
		}
		// While the capacity suffices, Ptr may point into this array, as new elements are written
		// behind the existing ones and nothing moves.
		if (ArrayNum + Count > ArrayMax)
		{
			// Appending a part of this array to itself: copy from a stable block.
			if (Ptr >= Data && Ptr < Data + ArrayMax)
			{
				TArray Copy(Ptr, Count);
				Append(Copy.Data, Count);
				return;
			}
			Grow(ArrayNum + Count);
		}
		for (int32 i = 0; i < Count; ++i)
		{
			new (Data + ArrayNum) ElementType(Ptr[i]);
			++ArrayNum;
		}
	}

	void Append(const TArray& Source) { Append(Source.Data, Source.ArrayNum); }

	// Moves the elements one by one into this block, then empties Source and frees its storage.
	void Append(TArray&& Source)
	{
		Reserve(ArrayNum + Source.ArrayNum);
		for (int32 i = 0; i < Source.ArrayNum; ++i)
		{
			new (Data + ArrayNum) ElementType(MoveTemp(Source.Data[i]));
			++ArrayNum;
		}
		Source.Empty();
	}

	TArray& operator+=(const TArray& Other)
	{
		Append(Other);
		return *this;
	}

	int32 Insert(const ElementType& Item, int32 Index)
	{
		// Item may refer to an element of this array, which the insertion would shift, so it is
		// copied first.
		ElementType Temp(Item);
		return Insert(MoveTemp(Temp), Index);
	}

	int32 Insert(ElementType&& Item, int32 Index)
	{
		check(Index >= 0 && Index <= ArrayNum);
		ElementType Temp(MoveTemp(Item));
		Emplace(MoveTemp(Temp));
		// The new element was added at the end and is now rotated into place: inserting c at 2 in
		// [a b d] gives [a b d c], then [a b c d]. An Index equal to the old count simply appends.
		std::rotate(Data + Index, Data + ArrayNum - 1, Data + ArrayNum);
		return Index;
	}

	void RemoveAt(int32 Index, int32 Count = 1, bool bAllowShrinking = true)
	{
		(void)bAllowShrinking;
		check(Count >= 0 && Index >= 0 && Index + Count <= ArrayNum);
		if (Count == 0)
		{
			return;
		}
		// Closes the gap by moving the tail down, in order, then destroys the moved-from objects
		// left at the end. RemoveAt(1, 2) on [a b c d e] moves d and e to 1 and 2, then destroys
		// slots 3 and 4. The capacity stays.
		std::move(Data + Index + Count, Data + ArrayNum, Data + Index);
		DestructRange(ArrayNum - Count, ArrayNum);
		ArrayNum -= Count;
	}

	// Removes by swapping the last elements into the gap: faster, does not keep the order.
	void RemoveAtSwap(int32 Index, int32 Count = 1, bool bAllowShrinking = true)
	{
		(void)bAllowShrinking;
		check(Count >= 0 && Index >= 0 && Index + Count <= ArrayNum);
		// Never moves more than what lies behind the gap. Removing two at index 2 from [a b c d e]
		// leaves one to move, giving [a b e].
		const int32 NumToMove = std::min(Count, ArrayNum - (Index + Count));
		for (int32 i = 0; i < NumToMove; ++i)
		{
			Data[Index + i] = MoveTemp(Data[ArrayNum - NumToMove + i]);
		}
		DestructRange(ArrayNum - Count, ArrayNum);
		ArrayNum -= Count;
	}

	// Removes every element equal to Item; returns how many.
	int32 Remove(const ElementType& Item)
	{
		// Item may be an element of this array, which RemoveAll overwrites while it is still
		// comparing.
		const ElementType Copy(Item);
		return RemoveAll([&Copy](const ElementType& Element) { return Element == Copy; });
	}

	// Removes the first match only and keeps the order of the others; returns 0 or 1.
	int32 RemoveSingle(const ElementType& Item)
	{
		const int32 Index = Find(Item);
		if (Index == INDEX_NONE)
		{
			return 0;
		}
		RemoveAt(Index);
		return 1;
	}

	// Compacts in one pass and keeps the order. Removing the even numbers from [1 2 3 4] moves 3
	// to index 1, destroys slots 2 and 3 and returns 2.
	template<typename PredicateType>
	int32 RemoveAll(const PredicateType& Predicate)
	{
		int32 WriteIndex = 0;
		for (int32 ReadIndex = 0; ReadIndex < ArrayNum; ++ReadIndex)
		{
			if (!Predicate(Data[ReadIndex]))
			{
				// Until something has been removed both indices agree, and moving an element onto
				// itself must be avoided.
				if (WriteIndex != ReadIndex)
				{
					Data[WriteIndex] = MoveTemp(Data[ReadIndex]);
				}
				++WriteIndex;
			}
		}
		const int32 Removed = ArrayNum - WriteIndex;
		DestructRange(WriteIndex, ArrayNum);
		ArrayNum = WriteIndex;
		return Removed;
	}

	// Destroys the elements; keeps Slack elements of capacity (frees the block when 0).
	void Empty(int32 Slack = 0)
	{
		DestructRange(0, ArrayNum);
		ArrayNum = 0;
		// A block already of the requested capacity is kept; any other is freed and, if Slack is
		// above 0, replaced by one of that size.
		if (ArrayMax != Slack)
		{
			FMemory::Free(Data);
			Data = nullptr;
			ArrayMax = 0;
			if (Slack > 0)
			{
				Grow(Slack, true);
			}
		}
	}

	// Destroys the elements and keeps the capacity, growing it to NewSize if needed.
	void Reset(int32 NewSize = 0)
	{
		DestructRange(0, ArrayNum);
		// Must be zero before Grow, because Reallocate moves ArrayNum elements and these are
		// already destroyed.
		ArrayNum = 0;
		if (NewSize > ArrayMax)
		{
			Grow(NewSize, true);
		}
	}

	void Reserve(int32 Number)
	{
		if (Number > ArrayMax)
		{
			// Grows to exactly Number without extra slack, so reserving one more each time would
			// reallocate each time.
			Grow(Number, true);
		}
	}

	void Shrink()
	{
		if (ArrayMax != ArrayNum)
		{
			// With no elements this frees the block and leaves Data null.
			Reallocate(ArrayNum);
		}
	}

	void SetNum(int32 NewNum, bool bAllowShrinking = true)
	{
		(void)bAllowShrinking;
		check(NewNum >= 0);
		if (NewNum > ArrayNum)
		{
			AddDefaulted(NewNum - ArrayNum);
		}
		else if (NewNum < ArrayNum)
		{
			// Destroys the surplus elements but keeps the capacity, as RemoveAt does.
			RemoveAt(NewNum, ArrayNum - NewNum);
		}
	}

	void SetNumZeroed(int32 NewNum, bool bAllowShrinking = true)
	{
		check(NewNum >= 0);
		if (NewNum > ArrayNum)
		{
			AddZeroed(NewNum - ArrayNum);
		}
		else
		{
			SetNum(NewNum, bAllowShrinking);
		}
	}

	// New elements are left unconstructed, as with AddUninitialized; meant for data that is
	// overwritten at once, such as the characters of FString.
	void SetNumUninitialized(int32 NewNum, bool bAllowShrinking = true)
	{
		check(NewNum >= 0);
		if (NewNum > ArrayNum)
		{
			AddUninitialized(NewNum - ArrayNum);
		}
		else
		{
			SetNum(NewNum, bAllowShrinking);
		}
	}

	void Init(const ElementType& Element, int32 Number)
	{
		// Makes room for all copies at once, so the loop does not reallocate.
		Reset(Number);
		for (int32 i = 0; i < Number; ++i)
		{
			Add(Element);
		}
	}

	// Linear search with the element's own ==; the first match wins, and INDEX_NONE means none.
	int32 Find(const ElementType& Item) const
	{
		for (int32 i = 0; i < ArrayNum; ++i)
		{
			if (Data[i] == Item)
			{
				return i;
			}
		}
		return INDEX_NONE;
	}

	bool Find(const ElementType& Item, int32& Index) const
	{
		Index = Find(Item);
		return Index != INDEX_NONE;
	}

	int32 FindLast(const ElementType& Item) const
	{
		for (int32 i = ArrayNum - 1; i >= 0; --i)
		{
			if (Data[i] == Item)
			{
				return i;
			}
		}
		return INDEX_NONE;
	}

	template<typename KeyType>
	int32 IndexOfByKey(const KeyType& Key) const
	{
		for (int32 i = 0; i < ArrayNum; ++i)
		{
			if (Data[i] == Key)
			{
				return i;
			}
		}
		return INDEX_NONE;
	}

	template<typename PredicateType>
	int32 IndexOfByPredicate(const PredicateType& Predicate) const
	{
		for (int32 i = 0; i < ArrayNum; ++i)
		{
			if (Predicate(Data[i]))
			{
				return i;
			}
		}
		return INDEX_NONE;
	}

	// The pointer returned lasts only until the array grows or elements are removed or reordered.
	template<typename KeyType>
	ElementType* FindByKey(const KeyType& Key)
	{
		const int32 Index = IndexOfByKey(Key);
		return Index != INDEX_NONE ? Data + Index : nullptr;
	}

	template<typename PredicateType>
	ElementType* FindByPredicate(const PredicateType& Predicate)
	{
		const int32 Index = IndexOfByPredicate(Predicate);
		return Index != INDEX_NONE ? Data + Index : nullptr;
	}

	template<typename PredicateType>
	const ElementType* FindByPredicate(const PredicateType& Predicate) const
	{
		const int32 Index = IndexOfByPredicate(Predicate);
		return Index != INDEX_NONE ? Data + Index : nullptr;
	}

	bool Contains(const ElementType& Item) const { return Find(Item) != INDEX_NONE; }

	template<typename PredicateType>
	bool ContainsByPredicate(const PredicateType& Predicate) const { return IndexOfByPredicate(Predicate) != INDEX_NONE; }

	// Neither sort allocates: the standard stable sort would borrow a buffer from nothrow new.
	void Sort() { std::sort(Data, Data + ArrayNum); }

	template<typename PredicateType>
	void Sort(const PredicateType& Predicate) { std::sort(Data, Data + ArrayNum, Predicate); }

	void StableSort() { StableSort([](const ElementType& A, const ElementType& B) { return A < B; }); }

	// Insertion sort: keeps equal elements in order; meant for the short arrays of the engine.
	template<typename PredicateType>
	void StableSort(const PredicateType& Predicate)
	{
		// Everything before i is already sorted; element i sinks left to its place. The cost is
		// quadratic in the worst case, but small for input that is nearly in order.
		for (int32 i = 1; i < ArrayNum; ++i)
		{
			int32 j = i;
			// Predicate must be strict and return false for equal elements, or they would be
			// swapped and lose their order.
			while (j > 0 && Predicate(Data[j], Data[j - 1]))
			{
				::Swap(Data[j], Data[j - 1]);
				--j;
			}
		}
	}

	// The global Swap is called with ::, because inside the class the name means this member.
	void Swap(int32 A, int32 B)
	{
		RangeCheck(A);
		RangeCheck(B);
		::Swap(Data[A], Data[B]);
	}

	bool operator==(const TArray& Other) const
	{
		// Compares counts and elements only; capacity plays no part.
		if (ArrayNum != Other.ArrayNum)
		{
			return false;
		}
		for (int32 i = 0; i < ArrayNum; ++i)
		{
			if (!(Data[i] == Other.Data[i]))
			{
				return false;
			}
		}
		return true;
	}

	bool operator!=(const TArray& Other) const { return !(*this == Other); }

	FORCEINLINE ElementType* begin() { return Data; }
	FORCEINLINE ElementType* end() { return Data + ArrayNum; }
	FORCEINLINE const ElementType* begin() const { return Data; }
	FORCEINLINE const ElementType* end() const { return Data + ArrayNum; }

	// The standard container names, so that the standard algorithms and test matchers apply.
	typedef ElementType value_type;
	typedef ElementType* iterator;
	typedef const ElementType* const_iterator;
	typedef int32 size_type;
	FORCEINLINE int32 size() const { return ArrayNum; }
	FORCEINLINE bool empty() const { return ArrayNum == 0; }

private:
	FORCEINLINE void RangeCheck(int32 Index) const
	{
		checkf(Index >= 0 && Index < ArrayNum, TEXT("Array index out of bounds: %i from an array of size %i"), Index, ArrayNum);
	}

	void DestructRange(int32 From, int32 To)
	{
		// For trivially destructible types the loop is not even compiled, so clearing such an
		// array costs the same at any size.
		if constexpr (!std::is_trivially_destructible<ElementType>::value)
		{
			for (int32 i = From; i < To; ++i)
			{
				Data[i].~ElementType();
			}
		}
	}

	// Room for at least MinMax elements; without bExact leaves slack for further growth.
	void Grow(int32 MinMax, bool bExact = false)
	{
		int32 NewMax = MinMax;
		if (!bExact)
		{
			// Adds three eighths plus 16, so capacity goes 0, 16, 38, 68 and repeated adds
			// reallocate ever more rarely. The sum is made in 64 bits and capped at MAX_int32, as
			// it could overflow int32.
			const int64 Grown = (int64)ArrayMax + ((int64)ArrayMax * 3) / 8 + 16;
			NewMax = (int32)std::min<int64>(std::max<int64>(Grown, MinMax), MAX_int32);
		}
		Reallocate(NewMax);
	}

	void Reallocate(int32 NewMax)
	{
		// A capacity below ArrayNum would lose live elements. The size limit of 2^40 bytes is
		// tested in 64 bits, before the multiplication is used for the allocation.
		checkf(NewMax >= ArrayNum && (uint64)NewMax * sizeof(ElementType) < ((uint64)1 << 40),
			TEXT("Invalid array size %i"), NewMax);
		// Passes 0 unless the type needs more than the allocator's default alignment.
		const uint32 Alignment = alignof(ElementType) > FMemory::DEFAULT_ALIGNMENT ? (uint32)alignof(ElementType) : 0;
		ElementType* NewData = nullptr;
		if (NewMax > 0)
		{
			NewData = (ElementType*)FMemory::Malloc((SIZE_T)NewMax * sizeof(ElementType), Alignment);
			checkf(NewData != nullptr, TEXT("Out of memory growing an array to %i elements"), NewMax);
			for (int32 i = 0; i < ArrayNum; ++i)
			{
				new (NewData + i) ElementType(MoveTemp(Data[i]));
			}
		}
		// Moved-from objects still need their destructors, and these must run before the old block
		// is freed.
		DestructRange(0, ArrayNum);
		FMemory::Free(Data);
		Data = NewData;
		ArrayMax = NewMax;
	}

	// Null exactly when ArrayMax is 0. ArrayNum always stays between 0 and ArrayMax.
	ElementType* Data;
	int32 ArrayNum;
	int32 ArrayMax;
};

template<typename ElementType>
uint32 GetTypeHash(const TArray<ElementType>& Array)
{
	// An empty array hashes to 0; otherwise each element needs a GetTypeHash of its own.
	uint32 Hash = 0;
	for (const ElementType& Element : Array)
	{
		Hash = HashCombine(Hash, GetTypeHash(Element));
	}
	return Hash;
}
