/*
 * Offers the planar counterpart of FVector: componentwise arithmetic, a dot product, lengths and
 * normalisation on two floats. Arithmetic operators return new values and the compound assignments
 * change the vector in place. FVector can be built from one of these plus a Z value.
 */
#pragma once

#include "CoreTypes.h"
#include "UnrealMathUtility.h"
#include "UnrealString.h"

struct FVector2D
{
	float X;
	float Y;

	static const FVector2D ZeroVector;
	static const FVector2D UnitVector;

	FORCEINLINE FVector2D() : X(0.f), Y(0.f) {}
	FORCEINLINE FVector2D(float InX, float InY) : X(InX), Y(InY) {}

	FORCEINLINE FVector2D operator+(const FVector2D& V) const { return FVector2D(X + V.X, Y + V.Y); }
	FORCEINLINE FVector2D operator-(const FVector2D& V) const { return FVector2D(X - V.X, Y - V.Y); }
	FORCEINLINE FVector2D operator*(float Scale) const { return FVector2D(X * Scale, Y * Scale); }
	/* Divides each axis directly, unlike FVector, which multiplies by a reciprocal. */
	FORCEINLINE FVector2D operator/(float Scale) const { return FVector2D(X / Scale, Y / Scale); }
	FORCEINLINE FVector2D operator*(const FVector2D& V) const { return FVector2D(X * V.X, Y * V.Y); }
	FORCEINLINE FVector2D operator-() const { return FVector2D(-X, -Y); }
	FORCEINLINE FVector2D& operator+=(const FVector2D& V) { X += V.X; Y += V.Y; return *this; }
	FORCEINLINE FVector2D& operator-=(const FVector2D& V) { X -= V.X; Y -= V.Y; return *this; }
	FORCEINLINE FVector2D& operator*=(float Scale) { X *= Scale; Y *= Scale; return *this; }
	FORCEINLINE bool operator==(const FVector2D& V) const { return X == V.X && Y == V.Y; }
	FORCEINLINE bool operator!=(const FVector2D& V) const { return X != V.X || Y != V.Y; }
	/* Dot product; it binds more loosely than comparison, so bracket it in conditions. */
	FORCEINLINE float operator|(const FVector2D& V) const { return X * V.X + Y * V.Y; }

	static FORCEINLINE float DotProduct(const FVector2D& A, const FVector2D& B) { return A | B; }
	FORCEINLINE float Size() const { return FMath::Sqrt(X * X + Y * Y); }
	FORCEINLINE float SizeSquared() const { return X * X + Y * Y; }
	FORCEINLINE bool IsZero() const { return X == 0.f && Y == 0.f; }
	/* The tolerance is applied per axis and includes the limit itself. */
	FORCEINLINE bool Equals(const FVector2D& V, float Tolerance = KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance;
	}
	FVector2D GetSafeNormal(float Tolerance = SMALL_NUMBER) const
	{
		const float SquareSum = X * X + Y * Y;
		/* Compares the squared length. For (0,2) the sum is 4 and the scale 0.5, giving (0,1). A
		   sum at or below Tolerance, or NaN, falls through to the zero vector. */
		if (SquareSum > Tolerance)
		{
			const float Scale = FMath::InvSqrt(SquareSum);
			return FVector2D(X * Scale, Y * Scale);
		}
		return FVector2D(0.f, 0.f);
	}

	FString ToString() const { return FString::Printf(TEXT("X=%3.3f Y=%3.3f"), X, Y); }
};

FORCEINLINE FVector2D operator*(float Scale, const FVector2D& V) { return V * Scale; }
