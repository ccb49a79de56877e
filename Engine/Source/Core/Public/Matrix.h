#pragma once

// FMatrix: 4x4 floats, M[Row][Column]. Rows 0 to 2 are the X, Y and Z axes, row 3 the origin.

#include "Vector4.h"

struct FMatrix
{
	alignas(16) float M[4][4];

	// Zero-filled.
	FMatrix();
	// Rows from the four vectors; the last column is 0, 0, 0, 1.
	FMatrix(const FVector& InX, const FVector& InY, const FVector& InZ, const FVector& InW);
	FMatrix(const FVector4& InX, const FVector4& InY, const FVector4& InZ, const FVector4& InW);

	bool operator==(const FMatrix& Other) const;
	bool operator!=(const FMatrix& Other) const { return !(*this == Other); }
};
