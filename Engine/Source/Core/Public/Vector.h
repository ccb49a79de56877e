/*
 * Provides componentwise arithmetic, dot and cross products, lengths and normalisation on three
 * floats. Operators return new values, while the compound assignments and Normalize change the
 * vector in place. The normalising methods share one calculation, scaling by the inverse root of
 * the squared length, and differ in how they treat a vector too short to have a direction.
 * Comparisons come in exact and tolerant forms.
 */
#pragma once

// FVector: a point or direction in centimetres. X forward, Y right, Z up.

#include "CoreTypes.h"
#include "UnrealMathUtility.h"
#include "UnrealString.h"
#include "Vector2D.h"

struct FVector
{
	float X;
	float Y;
	float Z;

	static const FVector ZeroVector;
	static const FVector OneVector;
	static const FVector UpVector;
	static const FVector ForwardVector;
	static const FVector RightVector;

	FORCEINLINE FVector() : X(0.f), Y(0.f), Z(0.f) {}
	explicit FORCEINLINE FVector(float InF) : X(InF), Y(InF), Z(InF) {}
	FORCEINLINE FVector(float InX, float InY, float InZ) : X(InX), Y(InY), Z(InZ) {}
	explicit FORCEINLINE FVector(const FVector2D V, float InZ) : X(V.X), Y(V.Y), Z(InZ) {}

	// Cross product; swapping the operands negates it. Forward ^ right gives up: (1,0,0) ^ (0,1,0)
	// is (0,0,1).
	FORCEINLINE FVector operator^(const FVector& V) const
	{
		return FVector(Y * V.Z - Z * V.Y, Z * V.X - X * V.Z, X * V.Y - Y * V.X);
	}
	// Dot product. Both | and ^ bind more loosely than arithmetic and comparison, so write (A | B)
	// > 0.f with the brackets.
	FORCEINLINE float operator|(const FVector& V) const { return X * V.X + Y * V.Y + Z * V.Z; }
	static FORCEINLINE FVector CrossProduct(const FVector& A, const FVector& B) { return A ^ B; }
	static FORCEINLINE float DotProduct(const FVector& A, const FVector& B) { return A | B; }

	FORCEINLINE FVector operator+(const FVector& V) const { return FVector(X + V.X, Y + V.Y, Z + V.Z); }
	FORCEINLINE FVector operator-(const FVector& V) const { return FVector(X - V.X, Y - V.Y, Z - V.Z); }
	FORCEINLINE FVector operator*(const FVector& V) const { return FVector(X * V.X, Y * V.Y, Z * V.Z); }
	FORCEINLINE FVector operator/(const FVector& V) const { return FVector(X / V.X, Y / V.Y, Z / V.Z); }
	FORCEINLINE FVector operator+(float Bias) const { return FVector(X + Bias, Y + Bias, Z + Bias); }
	FORCEINLINE FVector operator-(float Bias) const { return FVector(X - Bias, Y - Bias, Z - Bias); }
	FORCEINLINE FVector operator*(float Scale) const { return FVector(X * Scale, Y * Scale, Z * Scale); }
	// Divides once and multiplies three times, so the last digit may differ from a true division
	// per axis. A zero Scale gives infinities, and NaN on axes that are zero.
	FORCEINLINE FVector operator/(float Scale) const { const float RScale = 1.f / Scale; return FVector(X * RScale, Y * RScale, Z * RScale); }
	FORCEINLINE FVector operator-() const { return FVector(-X, -Y, -Z); }
	FORCEINLINE FVector& operator+=(const FVector& V) { X += V.X; Y += V.Y; Z += V.Z; return *this; }
	FORCEINLINE FVector& operator-=(const FVector& V) { X -= V.X; Y -= V.Y; Z -= V.Z; return *this; }
	FORCEINLINE FVector& operator*=(const FVector& V) { X *= V.X; Y *= V.Y; Z *= V.Z; return *this; }
	FORCEINLINE FVector& operator*=(float Scale) { X *= Scale; Y *= Scale; Z *= Scale; return *this; }
	FORCEINLINE FVector& operator/=(float Scale) { const float RScale = 1.f / Scale; X *= RScale; Y *= RScale; Z *= RScale; return *this; }
	// Exact comparison without tolerance, so results of arithmetic are better compared with
	// Equals.
	FORCEINLINE bool operator==(const FVector& V) const { return X == V.X && Y == V.Y && Z == V.Z; }
	FORCEINLINE bool operator!=(const FVector& V) const { return X != V.X || Y != V.Y || Z != V.Z; }

	FORCEINLINE float& operator[](int32 Index)
	{
		// Checked first because the selection below would treat any index other than 0 and 1 as Z.
		check(Index >= 0 && Index < 3);
		return Index == 0 ? X : (Index == 1 ? Y : Z);
	}
	FORCEINLINE float operator[](int32 Index) const
	{
		check(Index >= 0 && Index < 3);
		return Index == 0 ? X : (Index == 1 ? Y : Z);
	}

	// Tests each axis by itself, not the distance: with a tolerance of 1, (0,0,0) and (1,1,1) are
	// equal although about 1.73 apart.
	FORCEINLINE bool Equals(const FVector& V, float Tolerance = KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance && FMath::Abs(Z - V.Z) <= Tolerance;
	}
	FORCEINLINE bool IsZero() const { return X == 0.f && Y == 0.f && Z == 0.f; }
	FORCEINLINE bool IsNearlyZero(float Tolerance = KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance && FMath::Abs(Z) <= Tolerance;
	}
	// Works on the squared length to avoid a root. A length of 1.004 squares to about 1.008 and
	// passes; 1.006 squares to about 1.012 and fails.
	FORCEINLINE bool IsNormalized() const { return FMath::Abs(1.f - SizeSquared()) < THRESH_VECTOR_NORMALIZED; }
	// True for infinite components as well as NaN.
	FORCEINLINE bool ContainsNaN() const { return !FMath::IsFinite(X) || !FMath::IsFinite(Y) || !FMath::IsFinite(Z); }

	FORCEINLINE float Size() const { return FMath::Sqrt(X * X + Y * Y + Z * Z); }
	// Cheaper than Size() for comparing lengths, provided the limit is squared too.
	FORCEINLINE float SizeSquared() const { return X * X + Y * Y + Z * Z; }
	FORCEINLINE float Size2D() const { return FMath::Sqrt(X * X + Y * Y); }
	FORCEINLINE float SizeSquared2D() const { return X * X + Y * Y; }
	FORCEINLINE float GetMax() const { return FMath::Max3(X, Y, Z); }
	FORCEINLINE float GetMin() const { return FMath::Min3(X, Y, Z); }
	FORCEINLINE float GetAbsMax() const { return FMath::Max3(FMath::Abs(X), FMath::Abs(Y), FMath::Abs(Z)); }
	FORCEINLINE FVector GetAbs() const { return FVector(FMath::Abs(X), FMath::Abs(Y), FMath::Abs(Z)); }

	// Scales to unit length in place; false (and unchanged) when too short to tell a direction.
	bool Normalize(float Tolerance = SMALL_NUMBER)
	{
		const float SquareSum = X * X + Y * Y + Z * Z;
		// Tolerance applies to the squared length, so the default 1e-8 means a length of 1e-4. For
		// (3,4,0) the sum is 25 and the scale 0.2, giving (0.6,0.8,0). A NaN sum fails the test
		// and returns false.
		if (SquareSum > Tolerance)
		{
			const float Scale = FMath::InvSqrt(SquareSum);
			X *= Scale;
			Y *= Scale;
			Z *= Scale;
			return true;
		}
		return false;
	}

	// Unit vector of the same direction, or the zero vector when too short.
	FVector GetSafeNormal(float Tolerance = SMALL_NUMBER) const
	{
		const float SquareSum = X * X + Y * Y + Z * Z;
		// A vector already of unit length comes back unchanged, without a root or further
		// rounding.
		if (SquareSum == 1.f)
		{
			return *this;
		}
		// Also a limit on the squared length. A sum exactly equal to Tolerance is still scaled
		// here, whereas Normalize rejects it.
		if (SquareSum < Tolerance)
		{
			return FVector(0.f, 0.f, 0.f);
		}
		const float Scale = FMath::InvSqrt(SquareSum);
		return FVector(X * Scale, Y * Scale, Z * Scale);
	}

	// Has no length test: a zero vector multiplies 0 by infinity and gives NaN, so the caller must
	// know that the length is not zero.
	FVector GetUnsafeNormal() const
	{
		const float Scale = FMath::InvSqrt(X * X + Y * Y + Z * Z);
		return FVector(X * Scale, Y * Scale, Z * Scale);
	}

	static FORCEINLINE float Dist(const FVector& A, const FVector& B) { return (B - A).Size(); }
	static FORCEINLINE float DistSquared(const FVector& A, const FVector& B) { return (B - A).SizeSquared(); }

	FString ToString() const { return FString::Printf(TEXT("X=%3.3f Y=%3.3f Z=%3.3f"), X, Y, Z); }
};

FORCEINLINE FVector operator*(float Scale, const FVector& V) { return V * Scale; }
