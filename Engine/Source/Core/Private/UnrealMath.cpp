#include "UnrealMathUtility.h"
#include "Vector.h"
#include "Rotator.h"
#include "Quat.h"
#include "Matrix.h"
#include "Color.h"

#include <cmath>

const FVector2D FVector2D::ZeroVector(0.f, 0.f);
const FVector2D FVector2D::UnitVector(1.f, 1.f);
const FVector FVector::ZeroVector(0.f, 0.f, 0.f);
const FVector FVector::OneVector(1.f, 1.f, 1.f);
const FVector FVector::UpVector(0.f, 0.f, 1.f);
const FVector FVector::ForwardVector(1.f, 0.f, 0.f);
const FVector FVector::RightVector(0.f, 1.f, 0.f);
const FRotator FRotator::ZeroRotator(0.f, 0.f, 0.f);
const FQuat FQuat::Identity(0.f, 0.f, 0.f, 1.f);

namespace
{
	constexpr double DegToRad = 3.14159265358979323846 / 180.0;
	constexpr double RadToDeg = 180.0 / 3.14159265358979323846;
}

float FRotator::ClampAxis(float Angle)
{
	Angle = std::fmod(Angle, 360.f);
	if (Angle < 0.f)
	{
		Angle += 360.f;
	}
	// fmod of a tiny negative number plus 360 rounds to 360.
	return Angle >= 360.f ? 0.f : Angle;
}

float FRotator::NormalizeAxis(float Angle)
{
	Angle = ClampAxis(Angle);
	if (Angle > 180.f)
	{
		Angle -= 360.f;
	}
	return Angle;
}

FRotator::FRotator(const FQuat& Quat)
{
	*this = Quat.Rotator();
}

bool FRotator::IsNearlyZero(float Tolerance) const
{
	return FMath::Abs(NormalizeAxis(Pitch)) <= Tolerance
		&& FMath::Abs(NormalizeAxis(Yaw)) <= Tolerance
		&& FMath::Abs(NormalizeAxis(Roll)) <= Tolerance;
}

bool FRotator::Equals(const FRotator& R, float Tolerance) const
{
	return FMath::Abs(NormalizeAxis(Pitch - R.Pitch)) <= Tolerance
		&& FMath::Abs(NormalizeAxis(Yaw - R.Yaw)) <= Tolerance
		&& FMath::Abs(NormalizeAxis(Roll - R.Roll)) <= Tolerance;
}

FQuat FRotator::Quaternion() const
{
	// Half angles; the products follow from yaw about Z, then pitch about Y (nose up positive,
	// hence the sign on Y), then roll about X, composed as Yaw * Pitch * Roll.
	const double HalfPitch = (double)Pitch * DegToRad * 0.5;
	const double HalfYaw = (double)Yaw * DegToRad * 0.5;
	const double HalfRoll = (double)Roll * DegToRad * 0.5;
	const double SP = std::sin(HalfPitch), CP = std::cos(HalfPitch);
	const double SY = std::sin(HalfYaw), CY = std::cos(HalfYaw);
	const double SR = std::sin(HalfRoll), CR = std::cos(HalfRoll);
	return FQuat(
		(float)(CR * SP * SY - SR * CP * CY),
		(float)(-CR * SP * CY - SR * CP * SY),
		(float)(CR * CP * SY - SR * SP * CY),
		(float)(CR * CP * CY + SR * SP * SY));
}

FVector FRotator::RotateVector(const FVector& V) const
{
	return Quaternion().RotateVector(V);
}

FQuat::FQuat(const FRotator& R)
{
	*this = R.Quaternion();
}

bool FQuat::Equals(const FQuat& Q, float Tolerance) const
{
	return (FMath::Abs(X - Q.X) <= Tolerance && FMath::Abs(Y - Q.Y) <= Tolerance && FMath::Abs(Z - Q.Z) <= Tolerance && FMath::Abs(W - Q.W) <= Tolerance)
		|| (FMath::Abs(X + Q.X) <= Tolerance && FMath::Abs(Y + Q.Y) <= Tolerance && FMath::Abs(Z + Q.Z) <= Tolerance && FMath::Abs(W + Q.W) <= Tolerance);
}

FVector FQuat::RotateVector(const FVector& V) const
{
	// v' = v + 2w (q x v) + 2 q x (q x v), with q the vector part.
	const FVector Q(X, Y, Z);
	const FVector T = FVector::CrossProduct(Q, V) * 2.f;
	return V + (T * W) + FVector::CrossProduct(Q, T);
}

FRotator FQuat::Rotator() const
{
	// In double precision: the products of any finite floats stay finite, so every branch gives
	// finite angles, whether the quaternion is a unit one or not (the zero quaternion gives zero).
	const double QX = X, QY = Y, QZ = Z, QW = W;
	const double SingularityTest = QZ * QX - QW * QY;
	const double YawY = 2.0 * (QW * QZ + QX * QY);
	const double YawX = 1.0 - 2.0 * (QY * QY + QZ * QZ);
	// Within this much of the pole, pitch is taken as +-90 and the remaining turn split between
	// yaw and roll.
	const double SingularityThreshold = 0.4999995;

	double PitchDeg, YawDeg, RollDeg;
	if (SingularityTest < -SingularityThreshold)
	{
		PitchDeg = -90.0;
		YawDeg = std::atan2(YawY, YawX) * RadToDeg;
		RollDeg = -YawDeg - 2.0 * std::atan2(QX, QW) * RadToDeg;
	}
	else if (SingularityTest > SingularityThreshold)
	{
		PitchDeg = 90.0;
		YawDeg = std::atan2(YawY, YawX) * RadToDeg;
		RollDeg = YawDeg - 2.0 * std::atan2(QX, QW) * RadToDeg;
	}
	else
	{
		PitchDeg = std::asin(2.0 * SingularityTest) * RadToDeg;
		YawDeg = std::atan2(YawY, YawX) * RadToDeg;
		RollDeg = std::atan2(-2.0 * (QW * QX + QY * QZ), 1.0 - 2.0 * (QX * QX + QY * QY)) * RadToDeg;
	}
	return FRotator(
		FRotator::NormalizeAxis((float)PitchDeg),
		FRotator::NormalizeAxis((float)YawDeg),
		FRotator::NormalizeAxis((float)RollDeg));
}

FMatrix::FMatrix()
{
	FMemory::Memzero(M, sizeof(M));
}

FMatrix::FMatrix(const FVector& InX, const FVector& InY, const FVector& InZ, const FVector& InW)
	: FMatrix(FVector4(InX, 0.f), FVector4(InY, 0.f), FVector4(InZ, 0.f), FVector4(InW, 1.f))
{
}

FMatrix::FMatrix(const FVector4& InX, const FVector4& InY, const FVector4& InZ, const FVector4& InW)
{
	const FVector4* Rows[4] = { &InX, &InY, &InZ, &InW };
	for (int32 Row = 0; Row < 4; ++Row)
	{
		M[Row][0] = Rows[Row]->X;
		M[Row][1] = Rows[Row]->Y;
		M[Row][2] = Rows[Row]->Z;
		M[Row][3] = Rows[Row]->W;
	}
}

bool FMatrix::operator==(const FMatrix& Other) const
{
	for (int32 Row = 0; Row < 4; ++Row)
	{
		for (int32 Col = 0; Col < 4; ++Col)
		{
			if (M[Row][Col] != Other.M[Row][Col])
			{
				return false;
			}
		}
	}
	return true;
}

const FColor FColor::Yellow(255, 255, 0);
