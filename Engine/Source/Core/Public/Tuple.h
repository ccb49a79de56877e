/*
 * Holds a key beside its value, forwarding constructor arguments so that temporaries can be moved
 * in, and treats pairs as equal only when both parts match.
 */
#pragma once

// TPair: Key and Value, the element of TMap.

#include "CoreTypes.h"

template<typename KeyType, typename ValueType>
struct TPair
{
	KeyType Key;
	ValueType Value;

	TPair() = default;

	template<typename InKeyType, typename InValueType>
	TPair(InKeyType&& InKey, InValueType&& InValue)
		: Key(Forward<InKeyType>(InKey))
		, Value(Forward<InValueType>(InValue))
	{
	}

	bool operator==(const TPair& Other) const { return Key == Other.Key && Value == Other.Value; }
	bool operator!=(const TPair& Other) const { return !(*this == Other); }
};
