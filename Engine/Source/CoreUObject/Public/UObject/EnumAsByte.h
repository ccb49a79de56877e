/*
 * Converts an enumeration to a uint8 when stored and casts it back when read, with a compile-time
 * trait that lets templates recognise the wrapper.
 */
#pragma once

// TEnumAsByte: a plain enumeration stored in one byte, as reflected byte properties hold it.

#include "Core.h"

template<class TEnum>
class TEnumAsByte
{
public:
	typedef TEnum EnumType;

	TEnumAsByte() = default;
	TEnumAsByte(TEnum InValue) : Value((uint8)InValue) {}
	// Keeps only the low eight bits, so 300 is stored as 44; explicit, so integers never convert
	// silently.
	explicit TEnumAsByte(int32 InValue) : Value((uint8)InValue) {}
	explicit TEnumAsByte(uint8 InValue) : Value(InValue) {}

	bool operator==(TEnum InValue) const { return (TEnum)Value == InValue; }
	bool operator!=(TEnum InValue) const { return (TEnum)Value != InValue; }
	bool operator==(TEnumAsByte InValue) const { return Value == InValue.Value; }
	bool operator!=(TEnumAsByte InValue) const { return Value != InValue.Value; }
	operator TEnum() const { return (TEnum)Value; }
	TEnum GetValue() const { return (TEnum)Value; }
	uint8 GetIntValue() const { return Value; }

private:
	uint8 Value = 0;
};

template<class T> struct TIsEnumAsByte : std::false_type {};
// Matches the unqualified type only: a const or reference form gives false.
template<class T> struct TIsEnumAsByte<TEnumAsByte<T>> : std::true_type {};
