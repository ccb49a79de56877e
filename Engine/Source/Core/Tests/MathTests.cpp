/*
 * Pins down the conventions of the rotation, matrix, vector and scalar types with known inputs and
 * tolerances. Rotators are turned into quaternions and back, and the results are compared by what
 * they do to vectors as well as by their angles. Two helpers carry most of this: one compares
 * rotations, the other checks that angles are finite and in range. Degenerate input, such as zero
 * quaternions and vertical pitch, gets its own cases.
 */
#include "Core.h"

#include <gtest/gtest.h>

namespace
{
	constexpr float VectorTolerance = 1e-4f;

	// Compares the effect on the three axes, which fixes a rotation completely because rotating is
	// linear. Comparing components would reject a quaternion and its negation, though both turn
	// vectors alike.
	void ExpectSameRotation(const FQuat& A, const FQuat& B, float Tolerance = VectorTolerance)
	{
		const FVector Probes[] = { FVector(1.f, 0.f, 0.f), FVector(0.f, 1.f, 0.f), FVector(0.f, 0.f, 1.f) };
		for (const FVector& Probe : Probes)
		{
			EXPECT_TRUE(A.RotateVector(Probe).Equals(B.RotateVector(Probe), Tolerance))
				<< Probe.ToString().ToUtf8() << ": " << A.RotateVector(Probe).ToString().ToUtf8()
				<< " vs " << B.RotateVector(Probe).ToString().ToUtf8();
		}
	}

	void ExpectFiniteInRange(const FRotator& R)
	{
		for (const float Angle : { R.Pitch, R.Yaw, R.Roll })
		{
			EXPECT_TRUE(FMath::IsFinite(Angle)) << R.ToString().ToUtf8();
			EXPECT_GE(Angle, -180.f);
			EXPECT_LE(Angle, 180.f);
		}
		// Pitch has half the range of the other two angles: past vertical, yaw and roll take over
		// the turn.
		EXPECT_GE(R.Pitch, -90.f);
		EXPECT_LE(R.Pitch, 90.f);
	}
}

TEST(RotatorTest, HeadsetMountRotationTakesXYZToZMinusYX)
{
	const FQuat Mount = FRotator(90.f, 0.f, 180.f).Quaternion();
	const FVector Cases[] = { FVector(1.f, 0.f, 0.f), FVector(0.f, 1.f, 0.f), FVector(0.f, 0.f, 1.f), FVector(3.f, -7.5f, 12.25f) };
	for (const FVector& V : Cases)
	{
		// Roll acts first and negates Y and Z, then pitch carries X to Z and Z to minus X. So (3,
		// -7.5, 12.25) becomes (3, 7.5, -12.25) and then (12.25, 7.5, 3).
		EXPECT_TRUE(Mount.RotateVector(V).Equals(FVector(V.Z, -V.Y, V.X), VectorTolerance)) << Mount.RotateVector(V).ToString().ToUtf8();
	}
	EXPECT_TRUE(FRotator(90.f, 0.f, 180.f).RotateVector(FVector(1.f, 2.f, 3.f)).Equals(FVector(3.f, -2.f, 1.f), VectorTolerance));
}

TEST(RotatorTest, EachAxisTurnsTheEngineWay)
{
	struct FCase
	{
		FRotator Rotation;
		FVector Input;
		FVector Expected;
	};
	const FCase Cases[] =
	{
		// Yaw turns forward towards right, pitch turns forward up, roll turns right down.
		{ FRotator(0.f, 90.f, 0.f), FVector(1.f, 0.f, 0.f), FVector(0.f, 1.f, 0.f) },
		{ FRotator(90.f, 0.f, 0.f), FVector(1.f, 0.f, 0.f), FVector(0.f, 0.f, 1.f) },
		{ FRotator(0.f, 0.f, 90.f), FVector(0.f, 1.f, 0.f), FVector(0.f, 0.f, -1.f) },
		{ FRotator(0.f, 0.f, 90.f), FVector(1.f, 0.f, 0.f), FVector(1.f, 0.f, 0.f) },
		// Forward turned up 30 and right 45: (cos 30 cos 45, cos 30 sin 45, sin 30).
		{ FRotator(30.f, 45.f, 0.f), FVector(1.f, 0.f, 0.f), FVector(0.6123724f, 0.6123724f, 0.5f) },
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_TRUE(Case.Rotation.Quaternion().RotateVector(Case.Input).Equals(Case.Expected, VectorTolerance))
			<< Case.Rotation.ToString().ToUtf8();
	}
}

TEST(RotatorTest, RoundTripsThroughQuaternions)
{
	// Pitch stays off plus and minus 90 here, where the angles are unique enough to compare
	// directly. The set includes yaw and roll at the 180 degree ends of the range.
	const FRotator Cases[] =
	{
		FRotator(0.f, 0.f, 0.f),
		FRotator(10.f, 20.f, 30.f),
		FRotator(-45.f, 170.f, -120.f),
		FRotator(89.f, -30.f, 60.f),
		FRotator(-89.f, 135.f, 179.f),
		FRotator(0.f, 180.f, 0.f),
		FRotator(0.f, -179.5f, 90.f),
		FRotator(60.f, 0.f, -180.f),
	};
	for (const FRotator& Rotation : Cases)
	{
		const FRotator Back = Rotation.Quaternion().Rotator();
		EXPECT_TRUE(Back.Equals(Rotation, 1e-3f)) << Rotation.ToString().ToUtf8() << " -> " << Back.ToString().ToUtf8();
		ExpectFiniteInRange(Back);
		ExpectSameRotation(Back.Quaternion(), Rotation.Quaternion());
	}
}

TEST(RotatorTest, PitchSingularityKeepsTheRotation)
{
	const FRotator Cases[] =
	{
		FRotator(90.f, 0.f, 0.f),
		FRotator(90.f, 40.f, 25.f),
		FRotator(-90.f, -120.f, 10.f),
		FRotator(89.99f, 10.f, 170.f),
		FRotator(90.f, 0.f, 180.f),
	};
	for (const FRotator& Rotation : Cases)
	{
		// At vertical pitch, yaw and roll turn about the same axis, so many angle triples describe
		// one rotation. The test therefore compares the size of the pitch and the resulting
		// rotation, not yaw and roll.
		const FRotator Back = Rotation.Quaternion().Rotator();
		ExpectFiniteInRange(Back);
		EXPECT_NEAR(FMath::Abs(Back.Pitch), FMath::Abs(Rotation.Pitch), 0.1f) << Back.ToString().ToUtf8();
		// Within the pole's band the pitch is snapped to 90, which moves axes by up to 0.1 degree.
		ExpectSameRotation(Back.Quaternion(), Rotation.Quaternion(), 2e-3f);
	}
}

TEST(QuatTest, RotatorIsFiniteForAnyFiniteQuaternion)
{
	const FQuat A = FRotator(10.f, 20.f, 30.f).Quaternion();
	const FQuat B = FRotator(11.f, 19.f, 31.f).Quaternion();
	// Inputs that defeat plain normalisation: A - A has zero length, squaring 1e30 overflows a
	// float to infinity, and squaring 1e-30 underflows to zero. Others are merely not of unit
	// length.
	const FQuat Cases[] =
	{
		FQuat(0.f, 0.f, 0.f, 0.f),
		A - A,
		B - A,
		FQuat(0.01f, 0.f, 0.f, 0.f),
		FQuat(2.f, -3.f, 5.f, 7.f),
		FQuat(0.f, 0.f, 0.f, -4.f),
		FQuat(1e30f, 1e30f, -1e30f, 1e30f),
		FQuat(MAX_FLT, -MAX_FLT, MAX_FLT, MAX_FLT),
		FQuat(1e-30f, 0.f, 1e-30f, 0.f),
		FQuat(0.7f, -0.7f, 0.7f, -0.7f),
	};
	for (const FQuat& Q : Cases)
	{
		ExpectFiniteInRange(Q.Rotator());
	}
	EXPECT_EQ(FQuat(0.f, 0.f, 0.f, 0.f).Rotator(), FRotator::ZeroRotator);
}

TEST(QuatTest, ScaledQuaternionRotatorIsFiniteOverASweep)
{
	// Every component from -2 to 2 in steps: units, non-units, poles and zeros all pass through.
	for (int32 X = -4; X <= 4; ++X)
	{
		for (int32 Y = -4; Y <= 4; ++Y)
		{
			for (int32 Z = -4; Z <= 4; ++Z)
			{
				for (int32 W = -4; W <= 4; ++W)
				{
					// Nine values in each of four components give 6561 quaternions, including the
					// all-zero one.
					const FRotator R = FQuat(X * 0.5f, Y * 0.5f, Z * 0.5f, W * 0.5f).Rotator();
					// ASSERT rather than EXPECT ends the sweep at the first bad quaternion instead
					// of printing thousands of failures.
					ASSERT_FALSE(R.ContainsNaN()) << X << " " << Y << " " << Z << " " << W;
					ASSERT_LE(FMath::Abs(R.Pitch), 180.f);
					ASSERT_LE(FMath::Abs(R.Yaw), 180.f);
					ASSERT_LE(FMath::Abs(R.Roll), 180.f);
				}
			}
		}
	}
}

TEST(QuatTest, ProductAppliesTheRightOperandFirst)
{
	const FQuat Yaw = FRotator(0.f, 90.f, 0.f).Quaternion();
	const FQuat Pitch = FRotator(90.f, 0.f, 0.f).Quaternion();
	const FVector V(1.f, 0.f, 0.f);
	// The order shows in the result: pitch first takes forward to up, which yaw leaves alone,
	// giving (0, 0, 1). Yaw first would end at (0, 1, 0).
	EXPECT_TRUE((Yaw * Pitch).RotateVector(V).Equals(Yaw.RotateVector(Pitch.RotateVector(V)), VectorTolerance));
	EXPECT_TRUE((Yaw * Yaw.Inverse()).Equals(FQuat::Identity, 1e-6f));
}

TEST(MatrixTest, BasisRowsWithTheOriginLast)
{
	// The three axes become rows 0 to 2 with 0 in the last column, and the origin becomes row 3
	// with 1 there. The first index of M is the row, so M[1][2] is the third value of the second
	// axis.
	const FMatrix Basis(FVector(1.f, 2.f, 3.f), FVector(4.f, 5.f, 6.f), FVector(7.f, 8.f, 10.f), FVector(1.f, 1.f, 1.f));
	EXPECT_EQ(Basis.M[1][2], 6.f);
	EXPECT_EQ(Basis.M[2][3], 0.f);
	EXPECT_EQ(Basis.M[3][0], 1.f);
	EXPECT_EQ(Basis.M[3][3], 1.f);
	EXPECT_EQ(Basis, FMatrix(FVector4(1.f, 2.f, 3.f, 0.f), FVector4(4.f, 5.f, 6.f, 0.f), FVector4(7.f, 8.f, 10.f, 0.f), FVector4(1.f, 1.f, 1.f, 1.f)));
	EXPECT_NE(Basis, FMatrix());
}

TEST(MathTest, ScalarsAndVectors)
{
	EXPECT_EQ(FMath::Clamp(5, 0, 3), 3);
	EXPECT_FLOAT_EQ(FMath::Lerp(0.f, 10.f, 0.25f), 2.5f);
	EXPECT_TRUE(FMath::IsNearlyEqual(FMath::RadiansToDegrees(PI), 180.f, 1e-4f));
	// A zero divisor gives 0 here, where the C library's fmod gives NaN.
	EXPECT_EQ(FMath::Fmod(5.f, 0.f), 0.f);
	EXPECT_EQ(FVector(1.f, 0.f, 0.f) ^ FVector(0.f, 1.f, 0.f), FVector(0.f, 0.f, 1.f));
	// The bar is the dot product, 4 + 10 + 18 = 32, and the caret above is the cross product.
	EXPECT_EQ(FVector(1.f, 2.f, 3.f) | FVector(4.f, 5.f, 6.f), 32.f);
	EXPECT_EQ(FVector(0.f, 3.f, 4.f).Size(), 5.f);
	// A vector without length has no direction, so the zero vector comes back instead of a
	// division by zero.
	EXPECT_EQ(FVector::ZeroVector.GetSafeNormal(), FVector::ZeroVector);
	EXPECT_EQ(FVector(1.f, 2.f, 3.f).ToString(), TEXT("X=1.000 Y=2.000 Z=3.000"));
	// NormalizeAxis brings 270 down by a full turn to -90, while ClampAxis brings -90 up by one to
	// 270.
	EXPECT_EQ(FRotator::NormalizeAxis(270.f), -90.f);
	EXPECT_EQ(FRotator::ClampAxis(-90.f), 270.f);
	EXPECT_EQ(FColor::Yellow, FColor(255, 255, 0, 255));
	// Each of the four numbers prints as eight upper-case hex digits, padded with zeros.
	EXPECT_EQ(FGuid(1, 2, 0, 0xabcdef).ToString(), TEXT("00000001000000020000000000ABCDEF"));
}
