/*
 * Holds an identifier as a plain value that is compared word by word and printed as fixed-width
 * hexadecimal, so equal values give equal text; a default-constructed one is all zeroes.
 */
#pragma once

// FGuid: 128 bits as four 32-bit words.

#include "CoreTypes.h"
#include "UnrealString.h"

struct FGuid
{
	uint32 A;
	uint32 B;
	uint32 C;
	uint32 D;

	constexpr FGuid() : A(0), B(0), C(0), D(0) {}
	constexpr FGuid(uint32 InA, uint32 InB, uint32 InC, uint32 InD) : A(InA), B(InB), C(InC), D(InD) {}

	friend constexpr bool operator==(const FGuid& X, const FGuid& Y) { return X.A == Y.A && X.B == Y.B && X.C == Y.C && X.D == Y.D; }
	friend constexpr bool operator!=(const FGuid& X, const FGuid& Y) { return !(X == Y); }

	// 32 hexadecimal digits, A first.
	FString ToString() const { return FString::Printf(TEXT("%08X%08X%08X%08X"), A, B, C, D); }
};
