#pragma once

// FMatrix: 4x4 floats, M[Row][Column]. Vectors are rows multiplied on the left (V * M): rows 0 to 2
// are the transformed X, Y and Z axes, row 3 the origin.

#include "Vector4.h"
#include "Quat.h"

namespace EAxis
{
	enum Type
	{
		None,
		X,
		Y,
		Z,
	};
}

struct FMatrix
{
	alignas(16) float M[4][4];

	static const FMatrix Identity;

	// Zero-filled.
	FMatrix();
	// Rows from the four vectors; the last column is 0, 0, 0, 1.
	FMatrix(const FVector& InX, const FVector& InY, const FVector& InZ, const FVector& InW);
	FMatrix(const FVector4& InX, const FVector4& InY, const FVector4& InZ, const FVector4& InW);

	void SetIdentity();

	FMatrix operator*(const FMatrix& Other) const;
	FMatrix& operator*=(const FMatrix& Other);
	FMatrix operator+(const FMatrix& Other) const;
	FMatrix operator*(float Other) const;
	bool operator==(const FMatrix& Other) const;
	bool operator!=(const FMatrix& Other) const { return !(*this == Other); }
	bool Equals(const FMatrix& Other, float Tolerance = KINDA_SMALL_NUMBER) const;

	FVector4 TransformFVector4(const FVector4& V) const;
	// With translation.
	FVector TransformPosition(const FVector& V) const;
	// Without translation.
	FVector TransformVector(const FVector& V) const;
	FVector InverseTransformPosition(const FVector& V) const;
	FVector InverseTransformVector(const FVector& V) const;

	FMatrix GetTransposed() const;
	float Determinant() const;
	// The inverse; a singular matrix gives the identity.
	FMatrix Inverse() const;
	FMatrix InverseFast() const { return Inverse(); }

	FVector GetOrigin() const { return FVector(M[3][0], M[3][1], M[3][2]); }
	FVector GetScaledAxis(EAxis::Type Axis) const;
	FVector GetUnitAxis(EAxis::Type Axis) const { return GetScaledAxis(Axis).GetSafeNormal(); }
	void SetAxis(int32 Axis, const FVector& V);
	void SetOrigin(const FVector& V) { M[3][0] = V.X; M[3][1] = V.Y; M[3][2] = V.Z; }

	// The rotation part as a rotator (axes taken as they are).
	FRotator Rotator() const;
	FQuat ToQuat() const { return FQuat(*this); }

	FString ToString() const;
};

// A rotation matrix of a rotator or a quaternion, without translation.
struct FRotationMatrix : public FMatrix
{
	explicit FRotationMatrix(const FRotator& Rot);
};

struct FQuatRotationMatrix : public FMatrix
{
	explicit FQuatRotationMatrix(const FQuat& Q);
};
