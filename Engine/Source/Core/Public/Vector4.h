/*
 * Holds four floats and combines them component by component, W included. Each arithmetic operator
 * returns a new value and leaves both operands unchanged; writing happens through the fields or
 * the non-const index operator.
 */
#pragma once

#include "Vector.h"

struct FVector4
{
	float X;
	float Y;
	float Z;
	float W;

	FORCEINLINE FVector4() : X(0.f), Y(0.f), Z(0.f), W(0.f) {}
	FORCEINLINE FVector4(float InX, float InY, float InZ, float InW) : X(InX), Y(InY), Z(InZ), W(InW) {}
	/* Not explicit, so an FVector passed where an FVector4 is expected converts silently and gets
	   W = 1. */
	FORCEINLINE FVector4(const FVector& V, float InW = 1.f) : X(V.X), Y(V.Y), Z(V.Z), W(InW) {}

	FORCEINLINE float& operator[](int32 Index)
	{
		/* Without this check an index such as 4 would fall through the chain below and read W. */
		check(Index >= 0 && Index < 4);
		return Index == 0 ? X : (Index == 1 ? Y : (Index == 2 ? Z : W));
	}
	FORCEINLINE float operator[](int32 Index) const
	{
		check(Index >= 0 && Index < 4);
		return Index == 0 ? X : (Index == 1 ? Y : (Index == 2 ? Z : W));
	}

	FORCEINLINE FVector4 operator+(const FVector4& V) const { return FVector4(X + V.X, Y + V.Y, Z + V.Z, W + V.W); }
	FORCEINLINE FVector4 operator-(const FVector4& V) const { return FVector4(X - V.X, Y - V.Y, Z - V.Z, W - V.W); }
	FORCEINLINE FVector4 operator*(float Scale) const { return FVector4(X * Scale, Y * Scale, Z * Scale, W * Scale); }
	/* Exact comparison, so a rounding difference makes two vectors unequal; Equals allows a
	   difference up to and including Tolerance per component. */
	FORCEINLINE bool operator==(const FVector4& V) const { return X == V.X && Y == V.Y && Z == V.Z && W == V.W; }
	FORCEINLINE bool operator!=(const FVector4& V) const { return !(*this == V); }
	FORCEINLINE bool Equals(const FVector4& V, float Tolerance = KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance
			&& FMath::Abs(Z - V.Z) <= Tolerance && FMath::Abs(W - V.W) <= Tolerance;
	}

	FString ToString() const { return FString::Printf(TEXT("X=%3.3f Y=%3.3f Z=%3.3f W=%3.3f"), X, Y, Z, W); }
};
