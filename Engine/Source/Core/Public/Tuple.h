#pragma once

// TPair (Key and Value, the element of TMap) and a minimal TTuple.

#include "CoreTypes.h"

#include <tuple>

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

template<typename... Types>
struct TTuple : public std::tuple<Types...>
{
	using std::tuple<Types...>::tuple;

	template<int32 Index>
	decltype(auto) Get() { return std::get<Index>(static_cast<std::tuple<Types...>&>(*this)); }

	template<int32 Index>
	decltype(auto) Get() const { return std::get<Index>(static_cast<const std::tuple<Types...>&>(*this)); }
};

template<typename... Types>
TTuple<typename std::decay<Types>::type...> MakeTuple(Types&&... Args)
{
	return TTuple<typename std::decay<Types>::type...>(Forward<Types>(Args)...);
}
