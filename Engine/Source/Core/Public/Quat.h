#pragma once

// FQuat: a rotation as a quaternion (X, Y, Z, W). A * B turns by B first, then by A.

#include "Rotator.h"

struct FQuat
{
	float X;
	float Y;
	float Z;
	float W;

	static const FQuat Identity;

	// Zero-filled, as the engine's own types are; the identity is FQuat::Identity.
	FORCEINLINE FQuat() : X(0.f), Y(0.f), Z(0.f), W(0.f) {}
	FORCEINLINE FQuat(float InX, float InY, float InZ, float InW) : X(InX), Y(InY), Z(InZ), W(InW) {}
	explicit FQuat(const FRotator& R);

	FORCEINLINE FQuat operator+(const FQuat& Q) const { return FQuat(X + Q.X, Y + Q.Y, Z + Q.Z, W + Q.W); }
	FORCEINLINE FQuat operator-(const FQuat& Q) const { return FQuat(X - Q.X, Y - Q.Y, Z - Q.Z, W - Q.W); }
	FORCEINLINE FQuat operator*(float Scale) const { return FQuat(X * Scale, Y * Scale, Z * Scale, W * Scale); }
	FORCEINLINE FQuat operator/(float Scale) const { const float R = 1.f / Scale; return FQuat(X * R, Y * R, Z * R, W * R); }
	FORCEINLINE FQuat& operator+=(const FQuat& Q) { X += Q.X; Y += Q.Y; Z += Q.Z; W += Q.W; return *this; }
	FORCEINLINE FQuat& operator-=(const FQuat& Q) { X -= Q.X; Y -= Q.Y; Z -= Q.Z; W -= Q.W; return *this; }
	FORCEINLINE FQuat& operator*=(float Scale) { X *= Scale; Y *= Scale; Z *= Scale; W *= Scale; return *this; }

	FORCEINLINE FQuat operator*(const FQuat& Q) const
	{
		return FQuat(
			W * Q.X + X * Q.W + Y * Q.Z - Z * Q.Y,
			W * Q.Y - X * Q.Z + Y * Q.W + Z * Q.X,
			W * Q.Z + X * Q.Y - Y * Q.X + Z * Q.W,
			W * Q.W - X * Q.X - Y * Q.Y - Z * Q.Z);
	}
	FORCEINLINE FQuat& operator*=(const FQuat& Q) { *this = *this * Q; return *this; }
	// Rotates a vector, the same as RotateVector.
	FORCEINLINE FVector operator*(const FVector& V) const { return RotateVector(V); }

	FORCEINLINE bool operator==(const FQuat& Q) const { return X == Q.X && Y == Q.Y && Z == Q.Z && W == Q.W; }
	FORCEINLINE bool operator!=(const FQuat& Q) const { return !(*this == Q); }
	// Four-component dot product.
	FORCEINLINE float operator|(const FQuat& Q) const { return X * Q.X + Y * Q.Y + Z * Q.Z + W * Q.W; }

	// Same rotation within the tolerance (a quaternion and its negation are the same rotation).
	bool Equals(const FQuat& Q, float Tolerance = KINDA_SMALL_NUMBER) const;
	FORCEINLINE bool IsIdentity(float Tolerance = SMALL_NUMBER) const { return Equals(Identity, Tolerance); }
	FORCEINLINE float SizeSquared() const { return X * X + Y * Y + Z * Z + W * W; }
	FORCEINLINE float Size() const { return FMath::Sqrt(SizeSquared()); }
	FORCEINLINE bool IsNormalized() const { return FMath::Abs(1.f - SizeSquared()) < THRESH_QUAT_NORMALIZED; }
	FORCEINLINE bool ContainsNaN() const
	{
		return !FMath::IsFinite(X) || !FMath::IsFinite(Y) || !FMath::IsFinite(Z) || !FMath::IsFinite(W);
	}

	// The opposite rotation of a unit quaternion (its conjugate).
	FORCEINLINE FQuat Inverse() const { return FQuat(-X, -Y, -Z, W); }

	FVector RotateVector(const FVector& V) const;
	// Angle of the rotation in radians, 0..2 pi.
	float GetAngle() const { return 2.f * FMath::Acos(W); }

	// Pitch, yaw and roll in degrees, each within -180..180. Finite for every finite quaternion,
	// unit or not; near pitch +-90 the roll and yaw are split as the engine does at the pole.
	FRotator Rotator() const;

	FString ToString() const { return FString::Printf(TEXT("X=%.9f Y=%.9f Z=%.9f W=%.9f"), X, Y, Z, W); }
};
