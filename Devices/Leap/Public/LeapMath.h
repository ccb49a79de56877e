#pragma once
// Vector and matrix values of the hand-tracking library. Positions are in millimetres, in the
// device's own axes: x to the right, y up away from the device, z towards the user.

#include <cmath>

// A host program may have a PI macro of its own (game engines do): the library's constant keeps
// its name inside this header and the host's macro comes back after it.
#pragma push_macro("PI")
#undef PI

namespace Leap
{
constexpr float PI = 3.1415926536f;
constexpr float DEG_TO_RAD = PI / 180.0f;
constexpr float RAD_TO_DEG = 180.0f / PI;
constexpr float EPSILON = 1.192092896e-07f;

struct Vector
{
	float x = 0.0f;
	float y = 0.0f;
	float z = 0.0f;

	constexpr Vector() = default;
	constexpr Vector(float InX, float InY, float InZ)
		: x(InX), y(InY), z(InZ)
	{
	}

	static constexpr Vector zero() { return Vector(); }
	static constexpr Vector xAxis() { return Vector(1.0f, 0.0f, 0.0f); }
	static constexpr Vector yAxis() { return Vector(0.0f, 1.0f, 0.0f); }
	static constexpr Vector zAxis() { return Vector(0.0f, 0.0f, 1.0f); }

	float magnitudeSquared() const { return x * x + y * y + z * z; }
	float magnitude() const { return std::sqrt(magnitudeSquared()); }
	float distanceTo(const Vector& Other) const { return (*this - Other).magnitude(); }
	constexpr float dot(const Vector& Other) const { return x * Other.x + y * Other.y + z * Other.z; }
	constexpr Vector cross(const Vector& Other) const
	{
		return Vector(y * Other.z - z * Other.y, z * Other.x - x * Other.z, x * Other.y - y * Other.x);
	}
	// The unit vector in the same direction; the zero vector stays zero.
	Vector normalized() const
	{
		const float Length = magnitude();
		return Length > EPSILON ? *this / Length : Vector();
	}
	// The angle to another vector in radians, 0 when either is the zero vector.
	float angleTo(const Vector& Other) const
	{
		const float Denominator = magnitude() * Other.magnitude();
		if (Denominator <= EPSILON)
		{
			return 0.0f;
		}
		float Cosine = dot(Other) / Denominator;
		Cosine = Cosine < -1.0f ? -1.0f : (Cosine > 1.0f ? 1.0f : Cosine);
		return std::acos(Cosine);
	}

	constexpr Vector operator-() const { return Vector(-x, -y, -z); }
	constexpr Vector operator+(const Vector& Other) const { return Vector(x + Other.x, y + Other.y, z + Other.z); }
	constexpr Vector operator-(const Vector& Other) const { return Vector(x - Other.x, y - Other.y, z - Other.z); }
	constexpr Vector operator*(float Scale) const { return Vector(x * Scale, y * Scale, z * Scale); }
	constexpr Vector operator/(float Scale) const { return Vector(x / Scale, y / Scale, z / Scale); }
	friend constexpr Vector operator*(float Scale, const Vector& V) { return V * Scale; }
	Vector& operator+=(const Vector& Other) { return *this = *this + Other; }
	Vector& operator-=(const Vector& Other) { return *this = *this - Other; }
	Vector& operator*=(float Scale) { return *this = *this * Scale; }
	Vector& operator/=(float Scale) { return *this = *this / Scale; }
	constexpr bool operator==(const Vector& Other) const { return x == Other.x && y == Other.y && z == Other.z; }
	constexpr bool operator!=(const Vector& Other) const { return !(*this == Other); }
	float operator[](unsigned int Index) const { return Index == 0 ? x : (Index == 1 ? y : z); }
};

// A transform given by its three basis vectors (the images of the unit axes) and its origin.
struct Matrix
{
	Vector xBasis = Vector::xAxis();
	Vector yBasis = Vector::yAxis();
	Vector zBasis = Vector::zAxis();
	Vector origin;

	constexpr Matrix() = default;
	constexpr Matrix(const Vector& InXBasis, const Vector& InYBasis, const Vector& InZBasis, const Vector& InOrigin = Vector())
		: xBasis(InXBasis), yBasis(InYBasis), zBasis(InZBasis), origin(InOrigin)
	{
	}
	// The rotation by AngleRadians about Axis (right-handed), with a zero origin.
	Matrix(const Vector& Axis, float AngleRadians)
	{
		const Vector U = Axis.normalized();
		const float C = std::cos(AngleRadians);
		const float S = std::sin(AngleRadians);
		const float T = 1.0f - C;
		xBasis = Vector(T * U.x * U.x + C, T * U.x * U.y + S * U.z, T * U.x * U.z - S * U.y);
		yBasis = Vector(T * U.x * U.y - S * U.z, T * U.y * U.y + C, T * U.y * U.z + S * U.x);
		zBasis = Vector(T * U.x * U.z + S * U.y, T * U.y * U.z - S * U.x, T * U.z * U.z + C);
	}

	static constexpr Matrix identity() { return Matrix(); }

	constexpr Vector transformDirection(const Vector& V) const { return xBasis * V.x + yBasis * V.y + zBasis * V.z; }
	constexpr Vector transformPoint(const Vector& V) const { return transformDirection(V) + origin; }
	constexpr Matrix operator*(const Matrix& Other) const
	{
		return Matrix(transformDirection(Other.xBasis), transformDirection(Other.yBasis), transformDirection(Other.zBasis),
			transformPoint(Other.origin));
	}
	// The inverse of a rotation followed by a translation.
	constexpr Matrix rigidInverse() const
	{
		const Matrix Rotation(Vector(xBasis.x, yBasis.x, zBasis.x), Vector(xBasis.y, yBasis.y, zBasis.y),
			Vector(xBasis.z, yBasis.z, zBasis.z));
		return Matrix(Rotation.xBasis, Rotation.yBasis, Rotation.zBasis, -Rotation.transformDirection(origin));
	}
	constexpr bool operator==(const Matrix& Other) const
	{
		return xBasis == Other.xBasis && yBasis == Other.yBasis && zBasis == Other.zBasis && origin == Other.origin;
	}
	constexpr bool operator!=(const Matrix& Other) const { return !(*this == Other); }
};
} // namespace Leap

#pragma pop_macro("PI")
