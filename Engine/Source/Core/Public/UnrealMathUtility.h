/*
 * Wraps the standard maths functions and adds small templates for comparing, clamping and
 * blending, all as static functions without state. The tolerance constants serve as default
 * arguments here and in the vector types. Several functions settle edge cases themselves, such as
 * a zero divisor in Fmod, while others leave them to the caller.
 */
#pragma once

// FMath: scalar maths in the engine's names. Angles of the trigonometric functions in radians.

#include "CoreTypes.h"

#include <cmath>

#undef PI
#define PI (3.1415926535897932f)
#define HALF_PI (1.57079632679f)
#define INV_PI (0.31830988618f)
#define SMALL_NUMBER (1.e-8f)
#define KINDA_SMALL_NUMBER (1.e-4f)
#define BIG_NUMBER (3.4e+38f)
#define DELTA (0.00001f)
// Compared with the deviation of the squared length from 1, not of the length itself, as in
// FVector::IsNormalized.
#define THRESH_VECTOR_NORMALIZED (0.01f)
#define THRESH_QUAT_NORMALIZED (0.01f)

struct FMath
{
	template<class T> static constexpr FORCEINLINE T Abs(const T A) { return (A >= (T)0) ? A : -A; }
	template<class T> static constexpr FORCEINLINE T Sign(const T A) { return (A > (T)0) ? (T)1 : ((A < (T)0) ? (T)-1 : (T)0); }
	template<class T> static constexpr FORCEINLINE T Max(const T A, const T B) { return (A >= B) ? A : B; }
	template<class T> static constexpr FORCEINLINE T Min(const T A, const T B) { return (A <= B) ? A : B; }
	template<class T> static constexpr FORCEINLINE T Max3(const T A, const T B, const T C) { return Max(Max(A, B), C); }
	template<class T> static constexpr FORCEINLINE T Min3(const T A, const T B, const T C) { return Min(Min(A, B), C); }
	template<class T> static constexpr FORCEINLINE T Square(const T A) { return A * A; }
	// A NaN X fails both comparisons and comes out as MaxValue.
	template<class T> static constexpr FORCEINLINE T Clamp(const T X, const T MinValue, const T MaxValue)
	{
		return X < MinValue ? MinValue : (X < MaxValue ? X : MaxValue);
	}
	// Alpha is not clamped, so values outside 0..1 extrapolate. The cast back to T truncates for
	// integers: Lerp(0, 5, 0.5f) computes 2.5 and returns 2.
	template<class T, class U> static FORCEINLINE T Lerp(const T& A, const T& B, const U& Alpha) { return (T)(A + Alpha * (B - A)); }

	static FORCEINLINE float Sqrt(float Value) { return std::sqrt(Value); }
	// Zero gives infinity, so callers test the length first where it may be zero.
	static FORCEINLINE float InvSqrt(float Value) { return 1.0f / std::sqrt(Value); }
	static FORCEINLINE float Sin(float Value) { return std::sin(Value); }
	static FORCEINLINE float Cos(float Value) { return std::cos(Value); }
	static FORCEINLINE float Tan(float Value) { return std::tan(Value); }
	// Clamped to -1..1 so that rounding never gives NaN.
	static FORCEINLINE float Asin(float Value) { return std::asin(Value < -1.f ? -1.f : (Value < 1.f ? Value : 1.f)); }
	// A rounded dot product such as 1.0000001 is read as 1 and gives 0. NaN also falls through to
	// 1.
	static FORCEINLINE float Acos(float Value) { return std::acos(Value < -1.f ? -1.f : (Value < 1.f ? Value : 1.f)); }
	static FORCEINLINE float Atan(float Value) { return std::atan(Value); }
	static FORCEINLINE float Atan2(float Y, float X) { return std::atan2(Y, X); }
	static FORCEINLINE void SinCos(float* ScalarSin, float* ScalarCos, float Value)
	{
		*ScalarSin = std::sin(Value);
		*ScalarCos = std::cos(Value);
	}
	static FORCEINLINE float Exp(float Value) { return std::exp(Value); }
	static FORCEINLINE float Loge(float Value) { return std::log(Value); }
	static FORCEINLINE float Pow(float A, float B) { return std::pow(A, B); }
	// The result takes the sign of X: Fmod(-7, 3) is -1.
	static FORCEINLINE float Fmod(float X, float Y) { return (Y == 0.f) ? 0.f : std::fmod(X, Y); }

	// Truncation goes towards zero and flooring goes down: -1.5 becomes -1 here and -2 in
	// FloorToInt.
	static FORCEINLINE int32 TruncToInt(float F) { return (int32)F; }
	static FORCEINLINE float TruncToFloat(float F) { return std::trunc(F); }
	static FORCEINLINE int32 FloorToInt(float F) { return (int32)std::floor(F); }
	static FORCEINLINE float FloorToFloat(float F) { return std::floor(F); }
	static FORCEINLINE int32 CeilToInt(float F) { return (int32)std::ceil(F); }
	static FORCEINLINE float CeilToFloat(float F) { return std::ceil(F); }
	// Halves round upwards, not away from zero: 2.5 gives 3, but -2.5 gives floor(-2.0), which is
	// -2.
	static FORCEINLINE int32 RoundToInt(float F) { return FloorToInt(F + 0.5f); }
	static FORCEINLINE float RoundToFloat(float F) { return FloorToFloat(F + 0.5f); }
	// Measured from the floor, so negative input gives a positive part: -0.25 gives 0.75.
	static FORCEINLINE float Frac(float Value) { return Value - FloorToFloat(Value); }

	static FORCEINLINE bool IsNaN(float A) { return std::isnan(A); }
	static FORCEINLINE bool IsFinite(float A) { return std::isfinite(A); }
	static FORCEINLINE bool IsNaN(double A) { return std::isnan(A); }
	static FORCEINLINE bool IsFinite(double A) { return std::isfinite(A); }

	// The tolerance is absolute and inclusive. Near 1, neighbouring floats lie further apart than
	// the default, so larger values need a wider tolerance to absorb rounding.
	static FORCEINLINE bool IsNearlyEqual(float A, float B, float ErrorTolerance = SMALL_NUMBER) { return Abs(A - B) <= ErrorTolerance; }
	static FORCEINLINE bool IsNearlyEqual(double A, double B, double ErrorTolerance = SMALL_NUMBER) { return Abs(A - B) <= ErrorTolerance; }
	static FORCEINLINE bool IsNearlyZero(float Value, float ErrorTolerance = SMALL_NUMBER) { return Abs(Value) <= ErrorTolerance; }
	// Subtracting 1 flips the lowest set bit and those below it: 8 & 7 is 0, while 12 & 11 leaves
	// 8. Zero would pass the mask test, hence the separate check.
	static FORCEINLINE bool IsPowerOfTwo(uint32 Value) { return Value != 0 && (Value & (Value - 1)) == 0; }

	// The deduced return type keeps double input in double and turns an integer into float.
	template<class T> static constexpr FORCEINLINE auto RadiansToDegrees(const T& RadVal) -> decltype(RadVal * (180.f / PI)) { return RadVal * (180.f / PI); }
	template<class T> static constexpr FORCEINLINE auto DegreesToRadians(const T& DegVal) -> decltype(DegVal * (PI / 180.f)) { return DegVal * (PI / 180.f); }
};
