/*
 * Stores key-value pairs in a THashedArray that hashes and compares them by key alone, through
 * FKeyFuncs. Keyed operations turn the key into an index with IndexOf and then work on
 * Storage.Elements. The Add overloads all end in Emplace, which overwrites the value of a known
 * key in place. Returned pointers and references lead into the element array, so do not keep them
 * across an add or a remove.
 */
#pragma once

// TMap: values by key (GetTypeHash and == of the key), iterated in insertion order; each element
// has .Key and .Value.

#include "HashedArray.h"
#include "Tuple.h"

template<typename InKeyType, typename InValueType>
class TMap
{
public:
	typedef InKeyType KeyType;
	typedef InValueType ValueType;
	typedef TPair<KeyType, ValueType> ElementType;

private:
	// Keys that compare equal must also give the same GetTypeHash, or a lookup can miss a stored
	// key.
	struct FKeyFuncs
	{
		typedef InKeyType KeyType;
		static const KeyType& GetKey(const ElementType& Element) { return Element.Key; }
		template<typename ComparableKey>
		static bool Matches(const KeyType& A, const ComparableKey& B) { return A == B; }
		template<typename ComparableKey>
		static uint32 Hash(const ComparableKey& Key) { return GetTypeHash(Key); }
	};

public:
	TMap() = default;

	// A repeated key keeps its first position and takes the last value: {A,1}, {B,2}, {A,3} gives
	// A=3, then B=2.
	TMap(std::initializer_list<ElementType> InitList)
	{
		for (const ElementType& Element : InitList)
		{
			Add(Element.Key, Element.Value);
		}
	}

	int32 Num() const { return Storage.Num(); }

	// Sets the value of the key, replacing an earlier one; returns the stored value.
	ValueType& Add(const KeyType& InKey, const ValueType& InValue) { return Emplace(InKey, InValue); }
	ValueType& Add(const KeyType& InKey, ValueType&& InValue) { return Emplace(InKey, MoveTemp(InValue)); }
	ValueType& Add(KeyType&& InKey, const ValueType& InValue) { return Emplace(MoveTemp(InKey), InValue); }
	ValueType& Add(KeyType&& InKey, ValueType&& InValue) { return Emplace(MoveTemp(InKey), MoveTemp(InValue)); }
	// Resets the value of a key that is already present: an int32 value of 5 becomes 0. FindOrAdd
	// keeps it.
	ValueType& Add(const KeyType& InKey) { return Emplace(InKey, ValueType()); }

	template<typename InitKeyType, typename InitValueType>
	ValueType& Emplace(InitKeyType&& InKey, InitValueType&& InValue)
	{
		// The lookup runs before InKey is forwarded, so the key is still intact here. When it is
		// found, the stored key stays as it was and InKey is not moved from.
		const int32 Existing = Storage.IndexOf(InKey);
		if (Existing != INDEX_NONE)
		{
			ValueType& Slot = Storage.Elements[Existing].Value;
			// The new value is built in full before the old one is overwritten, so InValue may
			// even refer to the value in this slot.
			Slot = ValueType(Forward<InitValueType>(InValue));
			return Slot;
		}
		const int32 Index = Storage.AddNew(Forward<InitKeyType>(InKey), Forward<InitValueType>(InValue));
		return Storage.Elements[Index].Value;
	}

	ValueType& FindOrAdd(const KeyType& InKey)
	{
		const int32 Existing = Storage.IndexOf(InKey);
		// AddNew and the default value are evaluated only when the key is absent; an existing
		// value is returned unchanged.
		return Storage.Elements[Existing != INDEX_NONE ? Existing : Storage.AddNew(InKey, ValueType())].Value;
	}

	ValueType* Find(const KeyType& InKey)
	{
		const int32 Index = Storage.IndexOf(InKey);
		return Index != INDEX_NONE ? &Storage.Elements[Index].Value : nullptr;
	}

	const ValueType* Find(const KeyType& InKey) const
	{
		const int32 Index = Storage.IndexOf(InKey);
		return Index != INDEX_NONE ? &Storage.Elements[Index].Value : nullptr;
	}

	// A copy of the value, or a default-constructed value when the key is absent.
	ValueType FindRef(const KeyType& InKey) const
	{
		const ValueType* Found = Find(InKey);
		return Found ? *Found : ValueType();
	}

	// The key must be present; use Find where a missing key is a normal case.
	ValueType& FindChecked(const KeyType& InKey)
	{
		ValueType* Found = Find(InKey);
		check(Found != nullptr);
		return *Found;
	}

	const ValueType& FindChecked(const KeyType& InKey) const
	{
		const ValueType* Found = Find(InKey);
		check(Found != nullptr);
		return *Found;
	}

	// A linear search, since only keys are hashed. With several equal values the first in
	// iteration order wins; null means none matched.
	const KeyType* FindKey(const ValueType& Value) const
	{
		for (const ElementType& Element : Storage.Elements)
		{
			if (Element.Value == Value)
			{
				return &Element.Key;
			}
		}
		return nullptr;
	}

	bool Contains(const KeyType& InKey) const { return Storage.IndexOf(InKey) != INDEX_NONE; }

	// Removes the key; returns how many elements went (0 or 1).
	int32 Remove(const KeyType& InKey)
	{
		const int32 Index = Storage.IndexOf(InKey);
		if (Index == INDEX_NONE)
		{
			return 0;
		}
		Storage.RemoveAtIndex(Index);
		return 1;
	}

	bool RemoveAndCopyValue(const KeyType& InKey, ValueType& OutRemovedValue)
	{
		const int32 Index = Storage.IndexOf(InKey);
		if (Index == INDEX_NONE)
		{
			return false;
		}
		// The value has to be moved out before RemoveAtIndex takes the element away. When the key
		// is absent, OutRemovedValue is left untouched.
		OutRemovedValue = MoveTemp(Storage.Elements[Index].Value);
		Storage.RemoveAtIndex(Index);
		return true;
	}

	void Empty(int32 ExpectedNumElements = 0) { Storage.Empty(ExpectedNumElements); }
	void Reset() { Storage.Reset(); }
	void Reserve(int32 Number) { Storage.Reserve(Number); }

	int32 GetKeys(TArray<KeyType>& OutKeys) const
	{
		// Earlier contents of OutKeys are dropped, not appended to.
		OutKeys.Reset(Num());
		for (const ElementType& Element : Storage.Elements)
		{
			OutKeys.Add(Element.Key);
		}
		return OutKeys.Num();
	}

	void GenerateKeyArray(TArray<KeyType>& OutArray) const { GetKeys(OutArray); }

	// Uses the same order as GenerateKeyArray, so entry i of both arrays belongs to one element as
	// long as the map is not changed between the calls.
	void GenerateValueArray(TArray<ValueType>& OutArray) const
	{
		OutArray.Reset(Num());
		for (const ElementType& Element : Storage.Elements)
		{
			OutArray.Add(Element.Value);
		}
	}

	// Change only Value while iterating: a Key altered here would no longer match the hash it was
	// stored under.
	ElementType* begin() { return Storage.Elements.begin(); }
	ElementType* end() { return Storage.Elements.end(); }
	const ElementType* begin() const { return Storage.Elements.begin(); }
	const ElementType* end() const { return Storage.Elements.end(); }

private:
	THashedArray<ElementType, FKeyFuncs> Storage;
};
