#include "UnrealMathUtility.h"
#include "Vector.h"
#include "Rotator.h"
#include "Quat.h"
#include "Matrix.h"
#include "Color.h"
#include "Guid.h"

#include <atomic>
#include <cmath>
#include <random>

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

	std::atomic<uint32> GRandomState{0x12345678u};

	uint32 NextRandom()
	{
		// xorshift32: small, fast, and repeatable from a seed.
		uint32 State = GRandomState.load(std::memory_order_relaxed);
		uint32 Next;
		do
		{
			Next = State;
			Next ^= Next << 13;
			Next ^= Next >> 17;
			Next ^= Next << 5;
		}
		while (!GRandomState.compare_exchange_weak(State, Next, std::memory_order_relaxed));
		return Next;
	}
}

float FMath::FRand()
{
	return (float)((NextRandom() >> 8) * (1.0 / 16777216.0));
}

int32 FMath::RandRange(int32 Min, int32 Max)
{
	if (Max <= Min)
	{
		return Min;
	}
	const uint64 Range = (uint64)((int64)Max - (int64)Min) + 1;
	return (int32)((int64)Min + (int64)(NextRandom() % Range));
}

void FMath::SRandInit(int32 Seed)
{
	GRandomState.store(Seed != 0 ? (uint32)Seed : 0x12345678u, std::memory_order_relaxed);
}

FRotator FVector::Rotation() const
{
	FRotator R;
	R.Yaw = (float)(std::atan2((double)Y, (double)X) * RadToDeg);
	R.Pitch = (float)(std::atan2((double)Z, std::sqrt((double)X * X + (double)Y * Y)) * RadToDeg);
	R.Roll = 0.f;
	return R;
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

FVector FRotator::Vector() const
{
	const double P = (double)Pitch * DegToRad;
	const double Y = (double)Yaw * DegToRad;
	const double CP = std::cos(P);
	return FVector((float)(CP * std::cos(Y)), (float)(CP * std::sin(Y)), (float)std::sin(P));
}

FVector FRotator::RotateVector(const FVector& V) const
{
	return Quaternion().RotateVector(V);
}

FVector FRotator::UnrotateVector(const FVector& V) const
{
	return Quaternion().UnrotateVector(V);
}

FQuat::FQuat(const FRotator& R)
{
	*this = R.Quaternion();
}

FQuat::FQuat(FVector Axis, float AngleRad)
{
	const float HalfAngle = 0.5f * AngleRad;
	const float S = FMath::Sin(HalfAngle);
	X = S * Axis.X;
	Y = S * Axis.Y;
	Z = S * Axis.Z;
	W = FMath::Cos(HalfAngle);
}

FQuat::FQuat(const FMatrix& M)
{
	// The rotation of the matrix's axes (taken as orthonormal rows).
	const double Trace = (double)M.M[0][0] + M.M[1][1] + M.M[2][2];
	double QX, QY, QZ, QW;
	if (Trace > 0.0)
	{
		const double S = std::sqrt(Trace + 1.0) * 2.0;
		QW = 0.25 * S;
		QX = ((double)M.M[1][2] - M.M[2][1]) / S;
		QY = ((double)M.M[2][0] - M.M[0][2]) / S;
		QZ = ((double)M.M[0][1] - M.M[1][0]) / S;
	}
	else if (M.M[0][0] > M.M[1][1] && M.M[0][0] > M.M[2][2])
	{
		const double S = std::sqrt(1.0 + M.M[0][0] - M.M[1][1] - M.M[2][2]) * 2.0;
		QW = ((double)M.M[1][2] - M.M[2][1]) / S;
		QX = 0.25 * S;
		QY = ((double)M.M[1][0] + M.M[0][1]) / S;
		QZ = ((double)M.M[2][0] + M.M[0][2]) / S;
	}
	else if (M.M[1][1] > M.M[2][2])
	{
		const double S = std::sqrt(1.0 + M.M[1][1] - M.M[0][0] - M.M[2][2]) * 2.0;
		QW = ((double)M.M[2][0] - M.M[0][2]) / S;
		QX = ((double)M.M[1][0] + M.M[0][1]) / S;
		QY = 0.25 * S;
		QZ = ((double)M.M[2][1] + M.M[1][2]) / S;
	}
	else
	{
		const double S = std::sqrt(1.0 + M.M[2][2] - M.M[0][0] - M.M[1][1]) * 2.0;
		QW = ((double)M.M[0][1] - M.M[1][0]) / S;
		QX = ((double)M.M[2][0] + M.M[0][2]) / S;
		QY = ((double)M.M[2][1] + M.M[1][2]) / S;
		QZ = 0.25 * S;
	}
	X = (float)QX;
	Y = (float)QY;
	Z = (float)QZ;
	W = (float)QW;
	if (!FMath::IsFinite(X) || !FMath::IsFinite(Y) || !FMath::IsFinite(Z) || !FMath::IsFinite(W))
	{
		*this = Identity;
	}
}

bool FQuat::Equals(const FQuat& Q, float Tolerance) const
{
	return (FMath::Abs(X - Q.X) <= Tolerance && FMath::Abs(Y - Q.Y) <= Tolerance && FMath::Abs(Z - Q.Z) <= Tolerance && FMath::Abs(W - Q.W) <= Tolerance)
		|| (FMath::Abs(X + Q.X) <= Tolerance && FMath::Abs(Y + Q.Y) <= Tolerance && FMath::Abs(Z + Q.Z) <= Tolerance && FMath::Abs(W + Q.W) <= Tolerance);
}

void FQuat::Normalize(float Tolerance)
{
	const float SquareSum = SizeSquared();
	if (SquareSum >= Tolerance && FMath::IsFinite(SquareSum))
	{
		const float Scale = FMath::InvSqrt(SquareSum);
		X *= Scale;
		Y *= Scale;
		Z *= Scale;
		W *= Scale;
	}
	else
	{
		*this = Identity;
	}
}

FVector FQuat::RotateVector(const FVector& V) const
{
	// v' = v + 2w (q x v) + 2 q x (q x v), with q the vector part.
	const FVector Q(X, Y, Z);
	const FVector T = FVector::CrossProduct(Q, V) * 2.f;
	return V + (T * W) + FVector::CrossProduct(Q, T);
}

FVector FQuat::UnrotateVector(const FVector& V) const
{
	const FVector Q(-X, -Y, -Z);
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

const FMatrix FMatrix::Identity(FVector4(1.f, 0.f, 0.f, 0.f), FVector4(0.f, 1.f, 0.f, 0.f), FVector4(0.f, 0.f, 1.f, 0.f), FVector4(0.f, 0.f, 0.f, 1.f));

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

void FMatrix::SetIdentity()
{
	*this = Identity;
}

FMatrix FMatrix::operator*(const FMatrix& Other) const
{
	FMatrix Result;
	for (int32 Row = 0; Row < 4; ++Row)
	{
		for (int32 Col = 0; Col < 4; ++Col)
		{
			Result.M[Row][Col] = M[Row][0] * Other.M[0][Col] + M[Row][1] * Other.M[1][Col]
				+ M[Row][2] * Other.M[2][Col] + M[Row][3] * Other.M[3][Col];
		}
	}
	return Result;
}

FMatrix& FMatrix::operator*=(const FMatrix& Other)
{
	*this = *this * Other;
	return *this;
}

FMatrix FMatrix::operator+(const FMatrix& Other) const
{
	FMatrix Result;
	for (int32 Row = 0; Row < 4; ++Row)
	{
		for (int32 Col = 0; Col < 4; ++Col)
		{
			Result.M[Row][Col] = M[Row][Col] + Other.M[Row][Col];
		}
	}
	return Result;
}

FMatrix FMatrix::operator*(float Other) const
{
	FMatrix Result;
	for (int32 Row = 0; Row < 4; ++Row)
	{
		for (int32 Col = 0; Col < 4; ++Col)
		{
			Result.M[Row][Col] = M[Row][Col] * Other;
		}
	}
	return Result;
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

bool FMatrix::Equals(const FMatrix& Other, float Tolerance) const
{
	for (int32 Row = 0; Row < 4; ++Row)
	{
		for (int32 Col = 0; Col < 4; ++Col)
		{
			if (FMath::Abs(M[Row][Col] - Other.M[Row][Col]) > Tolerance)
			{
				return false;
			}
		}
	}
	return true;
}

FVector4 FMatrix::TransformFVector4(const FVector4& V) const
{
	return FVector4(
		V.X * M[0][0] + V.Y * M[1][0] + V.Z * M[2][0] + V.W * M[3][0],
		V.X * M[0][1] + V.Y * M[1][1] + V.Z * M[2][1] + V.W * M[3][1],
		V.X * M[0][2] + V.Y * M[1][2] + V.Z * M[2][2] + V.W * M[3][2],
		V.X * M[0][3] + V.Y * M[1][3] + V.Z * M[2][3] + V.W * M[3][3]);
}

FVector FMatrix::TransformPosition(const FVector& V) const
{
	const FVector4 Result = TransformFVector4(FVector4(V, 1.f));
	return FVector(Result.X, Result.Y, Result.Z);
}

FVector FMatrix::TransformVector(const FVector& V) const
{
	const FVector4 Result = TransformFVector4(FVector4(V, 0.f));
	return FVector(Result.X, Result.Y, Result.Z);
}

FVector FMatrix::InverseTransformPosition(const FVector& V) const
{
	return Inverse().TransformPosition(V);
}

FVector FMatrix::InverseTransformVector(const FVector& V) const
{
	return Inverse().TransformVector(V);
}

FMatrix FMatrix::GetTransposed() const
{
	FMatrix Result;
	for (int32 Row = 0; Row < 4; ++Row)
	{
		for (int32 Col = 0; Col < 4; ++Col)
		{
			Result.M[Row][Col] = M[Col][Row];
		}
	}
	return Result;
}

namespace
{
	// Cofactor expansion in double precision; Out receives the adjugate when given.
	double Determinant4(const float (&A)[4][4], double (*Adjugate)[4])
	{
		double Inv[16];
		double Mat[16];
		for (int32 i = 0; i < 16; ++i)
		{
			Mat[i] = A[i / 4][i % 4];
		}
		Inv[0] = Mat[5] * Mat[10] * Mat[15] - Mat[5] * Mat[11] * Mat[14] - Mat[9] * Mat[6] * Mat[15] + Mat[9] * Mat[7] * Mat[14] + Mat[13] * Mat[6] * Mat[11] - Mat[13] * Mat[7] * Mat[10];
		Inv[4] = -Mat[4] * Mat[10] * Mat[15] + Mat[4] * Mat[11] * Mat[14] + Mat[8] * Mat[6] * Mat[15] - Mat[8] * Mat[7] * Mat[14] - Mat[12] * Mat[6] * Mat[11] + Mat[12] * Mat[7] * Mat[10];
		Inv[8] = Mat[4] * Mat[9] * Mat[15] - Mat[4] * Mat[11] * Mat[13] - Mat[8] * Mat[5] * Mat[15] + Mat[8] * Mat[7] * Mat[13] + Mat[12] * Mat[5] * Mat[11] - Mat[12] * Mat[7] * Mat[9];
		Inv[12] = -Mat[4] * Mat[9] * Mat[14] + Mat[4] * Mat[10] * Mat[13] + Mat[8] * Mat[5] * Mat[14] - Mat[8] * Mat[6] * Mat[13] - Mat[12] * Mat[5] * Mat[10] + Mat[12] * Mat[6] * Mat[9];
		Inv[1] = -Mat[1] * Mat[10] * Mat[15] + Mat[1] * Mat[11] * Mat[14] + Mat[9] * Mat[2] * Mat[15] - Mat[9] * Mat[3] * Mat[14] - Mat[13] * Mat[2] * Mat[11] + Mat[13] * Mat[3] * Mat[10];
		Inv[5] = Mat[0] * Mat[10] * Mat[15] - Mat[0] * Mat[11] * Mat[14] - Mat[8] * Mat[2] * Mat[15] + Mat[8] * Mat[3] * Mat[14] + Mat[12] * Mat[2] * Mat[11] - Mat[12] * Mat[3] * Mat[10];
		Inv[9] = -Mat[0] * Mat[9] * Mat[15] + Mat[0] * Mat[11] * Mat[13] + Mat[8] * Mat[1] * Mat[15] - Mat[8] * Mat[3] * Mat[13] - Mat[12] * Mat[1] * Mat[11] + Mat[12] * Mat[3] * Mat[9];
		Inv[13] = Mat[0] * Mat[9] * Mat[14] - Mat[0] * Mat[10] * Mat[13] - Mat[8] * Mat[1] * Mat[14] + Mat[8] * Mat[2] * Mat[13] + Mat[12] * Mat[1] * Mat[10] - Mat[12] * Mat[2] * Mat[9];
		Inv[2] = Mat[1] * Mat[6] * Mat[15] - Mat[1] * Mat[7] * Mat[14] - Mat[5] * Mat[2] * Mat[15] + Mat[5] * Mat[3] * Mat[14] + Mat[13] * Mat[2] * Mat[7] - Mat[13] * Mat[3] * Mat[6];
		Inv[6] = -Mat[0] * Mat[6] * Mat[15] + Mat[0] * Mat[7] * Mat[14] + Mat[4] * Mat[2] * Mat[15] - Mat[4] * Mat[3] * Mat[14] - Mat[12] * Mat[2] * Mat[7] + Mat[12] * Mat[3] * Mat[6];
		Inv[10] = Mat[0] * Mat[5] * Mat[15] - Mat[0] * Mat[7] * Mat[13] - Mat[4] * Mat[1] * Mat[15] + Mat[4] * Mat[3] * Mat[13] + Mat[12] * Mat[1] * Mat[7] - Mat[12] * Mat[3] * Mat[5];
		Inv[14] = -Mat[0] * Mat[5] * Mat[14] + Mat[0] * Mat[6] * Mat[13] + Mat[4] * Mat[1] * Mat[14] - Mat[4] * Mat[2] * Mat[13] - Mat[12] * Mat[1] * Mat[6] + Mat[12] * Mat[2] * Mat[5];
		Inv[3] = -Mat[1] * Mat[6] * Mat[11] + Mat[1] * Mat[7] * Mat[10] + Mat[5] * Mat[2] * Mat[11] - Mat[5] * Mat[3] * Mat[10] - Mat[9] * Mat[2] * Mat[7] + Mat[9] * Mat[3] * Mat[6];
		Inv[7] = Mat[0] * Mat[6] * Mat[11] - Mat[0] * Mat[7] * Mat[10] - Mat[4] * Mat[2] * Mat[11] + Mat[4] * Mat[3] * Mat[10] + Mat[8] * Mat[2] * Mat[7] - Mat[8] * Mat[3] * Mat[6];
		Inv[11] = -Mat[0] * Mat[5] * Mat[11] + Mat[0] * Mat[7] * Mat[9] + Mat[4] * Mat[1] * Mat[11] - Mat[4] * Mat[3] * Mat[9] - Mat[8] * Mat[1] * Mat[7] + Mat[8] * Mat[3] * Mat[5];
		Inv[15] = Mat[0] * Mat[5] * Mat[10] - Mat[0] * Mat[6] * Mat[9] - Mat[4] * Mat[1] * Mat[10] + Mat[4] * Mat[2] * Mat[9] + Mat[8] * Mat[1] * Mat[6] - Mat[8] * Mat[2] * Mat[5];
		if (Adjugate)
		{
			for (int32 i = 0; i < 16; ++i)
			{
				Adjugate[i / 4][i % 4] = Inv[i];
			}
		}
		return Mat[0] * Inv[0] + Mat[1] * Inv[4] + Mat[2] * Inv[8] + Mat[3] * Inv[12];
	}
}

float FMatrix::Determinant() const
{
	return (float)Determinant4(M, nullptr);
}

FMatrix FMatrix::Inverse() const
{
	double Adjugate[4][4];
	const double Det = Determinant4(M, Adjugate);
	if (Det == 0.0 || !std::isfinite(Det))
	{
		return Identity;
	}
	FMatrix Result;
	for (int32 Row = 0; Row < 4; ++Row)
	{
		for (int32 Col = 0; Col < 4; ++Col)
		{
			Result.M[Row][Col] = (float)(Adjugate[Row][Col] / Det);
		}
	}
	return Result;
}

FVector FMatrix::GetScaledAxis(EAxis::Type Axis) const
{
	switch (Axis)
	{
	case EAxis::X: return FVector(M[0][0], M[0][1], M[0][2]);
	case EAxis::Y: return FVector(M[1][0], M[1][1], M[1][2]);
	case EAxis::Z: return FVector(M[2][0], M[2][1], M[2][2]);
	default: return FVector::ZeroVector;
	}
}

void FMatrix::SetAxis(int32 Axis, const FVector& V)
{
	check(Axis >= 0 && Axis <= 2);
	M[Axis][0] = V.X;
	M[Axis][1] = V.Y;
	M[Axis][2] = V.Z;
}

FRotator FMatrix::Rotator() const
{
	return FQuat(*this).Rotator();
}

FString FMatrix::ToString() const
{
	FString Result;
	for (int32 Row = 0; Row < 4; ++Row)
	{
		Result += FString::Printf(TEXT("[%g %g %g %g] "), M[Row][0], M[Row][1], M[Row][2], M[Row][3]);
	}
	return Result.TrimTrailing();
}

FQuatRotationMatrix::FQuatRotationMatrix(const FQuat& Q)
	: FMatrix(Q.GetAxisX(), Q.GetAxisY(), Q.GetAxisZ(), FVector::ZeroVector)
{
}

FRotationMatrix::FRotationMatrix(const FRotator& Rot)
{
	static_cast<FMatrix&>(*this) = FQuatRotationMatrix(Rot.Quaternion());
}

FLinearColor FColor::ReinterpretAsLinear() const
{
	return FLinearColor(R / 255.f, G / 255.f, B / 255.f, A / 255.f);
}

FColor FLinearColor::ToFColorRaw() const
{
	auto ToByte = [](float Channel) -> uint8
	{
		const float Clamped = FMath::Clamp(Channel, 0.f, 1.f);
		return (uint8)FMath::FloorToInt(Clamped * 255.999f);
	};
	return FColor(ToByte(R), ToByte(G), ToByte(B), ToByte(A));
}

const FColor FColor::White(255, 255, 255);
const FColor FColor::Black(0, 0, 0);
const FColor FColor::Transparent(0, 0, 0, 0);
const FColor FColor::Red(255, 0, 0);
const FColor FColor::Green(0, 255, 0);
const FColor FColor::Blue(0, 0, 255);
const FColor FColor::Yellow(255, 255, 0);
const FColor FColor::Cyan(0, 255, 255);
const FColor FColor::Magenta(255, 0, 255);
const FColor FColor::Orange(243, 156, 18);

const FLinearColor FLinearColor::White(1.f, 1.f, 1.f);
const FLinearColor FLinearColor::Black(0.f, 0.f, 0.f);
const FLinearColor FLinearColor::Transparent(0.f, 0.f, 0.f, 0.f);
const FLinearColor FLinearColor::Red(1.f, 0.f, 0.f);
const FLinearColor FLinearColor::Green(0.f, 1.f, 0.f);
const FLinearColor FLinearColor::Blue(0.f, 0.f, 1.f);
const FLinearColor FLinearColor::Yellow(1.f, 1.f, 0.f);

bool FGuid::Parse(const FString& GuidString, FGuid& OutGuid)
{
	if (GuidString.Len() != 32)
	{
		return false;
	}
	uint32 Words[4] = {};
	for (int32 i = 0; i < 32; ++i)
	{
		const TCHAR C = GuidString[i];
		if (!FChar::IsHexDigit(C))
		{
			return false;
		}
		const uint32 Digit = FChar::IsDigit(C) ? (uint32)(C - '0') : (uint32)(FChar::ToLower(C) - 'a' + 10);
		Words[i / 8] = (Words[i / 8] << 4) | Digit;
	}
	OutGuid = FGuid(Words[0], Words[1], Words[2], Words[3]);
	return true;
}

FGuid FGuid::NewGuid()
{
	static thread_local std::mt19937 Generator(std::random_device{}());
	FGuid Result;
	do
	{
		Result = FGuid(Generator(), Generator(), Generator(), Generator());
	}
	while (!Result.IsValid());
	return Result;
}
