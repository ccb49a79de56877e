/*
 * Keeps one copy of each distinct element by handing storage to a THashedArray in which the
 * element itself serves as the key. Lookups, additions and removals start with IndexOf, which
 * gives a position in Storage.Elements or INDEX_NONE. Iteration and Array() read that same element
 * array directly.
 */
#pragma once

// TSet: unique elements found by GetTypeHash and ==, iterated in insertion order.

#include "HashedArray.h"

template<typename InElementType>
class TSet
{
	// Tells THashedArray how to read, compare and hash a key. Elements that compare equal must
	// also give the same GetTypeHash, or a duplicate could be added and lookups could miss.
	struct FKeyFuncs
	{
		typedef InElementType KeyType;
		static const KeyType& GetKey(const InElementType& Element) { return Element; }
		template<typename ComparableKey>
		static bool Matches(const KeyType& A, const ComparableKey& B) { return A == B; }
		template<typename ComparableKey>
		static uint32 Hash(const ComparableKey& Key) { return GetTypeHash(Key); }
	};

public:
	typedef InElementType ElementType;

	TSet() = default;

	TSet(std::initializer_list<ElementType> InitList)
	{
		for (const ElementType& Element : InitList)
		{
			Add(Element);
		}
	}

	int32 Num() const { return Storage.Num(); }

	// Adds the element unless an equal one is there; optionally tells which happened.
	ElementType& Add(const ElementType& Element, bool* bIsAlreadyInSetPtr = nullptr)
	{
		const int32 Existing = Storage.IndexOf(Element);
		if (bIsAlreadyInSetPtr)
		{
			*bIsAlreadyInSetPtr = Existing != INDEX_NONE;
		}
		// AddNew runs only for an absent element, and its index is worked out before the array is
		// subscripted, so the reference returned refers to storage after the insertion.
		return Storage.Elements[Existing != INDEX_NONE ? Existing : Storage.AddNew(Element)];
	}

	ElementType& Add(ElementType&& Element, bool* bIsAlreadyInSetPtr = nullptr)
	{
		const int32 Existing = Storage.IndexOf(Element);
		if (bIsAlreadyInSetPtr)
		{
			*bIsAlreadyInSetPtr = Existing != INDEX_NONE;
		}
		// The move happens only on insertion; when an equal element exists, the argument is left
		// unmoved.
		return Storage.Elements[Existing != INDEX_NONE ? Existing : Storage.AddNew(MoveTemp(Element))];
	}

	bool Contains(const ElementType& Element) const { return Storage.IndexOf(Element) != INDEX_NONE; }

	// The pointer allows changes in place, but they must not alter the element's hash or equality,
	// since its place in Storage depends on both.
	ElementType* Find(const ElementType& Element)
	{
		const int32 Index = Storage.IndexOf(Element);
		return Index != INDEX_NONE ? &Storage.Elements[Index] : nullptr;
	}

	const ElementType* Find(const ElementType& Element) const
	{
		const int32 Index = Storage.IndexOf(Element);
		return Index != INDEX_NONE ? &Storage.Elements[Index] : nullptr;
	}

	int32 Remove(const ElementType& Element)
	{
		const int32 Index = Storage.IndexOf(Element);
		if (Index == INDEX_NONE)
		{
			return 0;
		}
		Storage.RemoveAtIndex(Index);
		return 1;
	}

	void Empty(int32 ExpectedNumElements = 0) { Storage.Empty(ExpectedNumElements); }
	void Reset() { Storage.Reset(); }
	void Reserve(int32 Number) { Storage.Reserve(Number); }

	TArray<ElementType> Array() const { return Storage.Elements; }

	const ElementType* begin() const { return Storage.Elements.begin(); }
	const ElementType* end() const { return Storage.Elements.end(); }

private:
	THashedArray<ElementType, FKeyFuncs> Storage;
};
