#pragma once

// FColor: 8-bit colour, constructed (R, G, B, A) and stored B, G, R, A as the engine does.

#include "CoreTypes.h"
#include "UnrealString.h"

struct FColor
{
	uint8 B;
	uint8 G;
	uint8 R;
	uint8 A;

	static const FColor Yellow;

	constexpr FColor() : B(0), G(0), R(0), A(0) {}
	constexpr FColor(uint8 InR, uint8 InG, uint8 InB, uint8 InA = 255) : B(InB), G(InG), R(InR), A(InA) {}

	constexpr bool operator==(const FColor& C) const { return R == C.R && G == C.G && B == C.B && A == C.A; }
	constexpr bool operator!=(const FColor& C) const { return !(*this == C); }

	FString ToString() const { return FString::Printf(TEXT("(R=%i,G=%i,B=%i,A=%i)"), R, G, B, A); }
};
