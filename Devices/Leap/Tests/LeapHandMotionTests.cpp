/*
 * Checks how the motion of a hand between two frames is split into rotation, scale and
 * translation, and which share each gets. Every motion case plays two frames one second apart that
 * hold the same hand before and after a known motion, then asks the later hand to compare itself
 * with the earlier frame. The expected answers come straight from the case: the turned basis, the
 * ratio of the sphere radii and the shift of the palm. The last test covers comparisons that find
 * no matching hand.
 */
#include "LeapTestSupport.h"

#include <ostream>

#include <cmath>

using Leap::Matrix;
using Leap::Vector;

struct FMotionCase
{
	const char* Name;
	// Need not be of unit length: the test normalises it before comparing.
	Vector Axis;
	float AngleDegrees;
	float RadiusBefore;
	float RadiusAfter;
	Vector Translation;
	// Which kind of motion dominates: 'r'otation, 's'cale, 't'ranslation, or '-' for none.
	char Dominant;
};

// Names the case in test output instead of dumping its bytes.
inline void PrintTo(const FMotionCase& Case, std::ostream* Stream)
{
	*Stream << Case.Name;
}

// The mixed case fixes how the parts weigh against each other: a 45 degree turn must count for at
// least as much as a growth from 50 to 60 and a slide of 30.
constexpr FMotionCase MotionCases[] = {
	{"still", Vector(0.0f, 1.0f, 0.0f), 0.0f, 50.0f, 50.0f, Vector(), '-'},
	{"turnAboutY", Vector(0.0f, 1.0f, 0.0f), 90.0f, 50.0f, 50.0f, Vector(), 'r'},
	{"turnAboutX", Vector(1.0f, 0.0f, 0.0f), 30.0f, 50.0f, 50.0f, Vector(), 'r'},
	{"turnAboutTilted", Vector(1.0f, 1.0f, 0.0f), 60.0f, 50.0f, 50.0f, Vector(), 'r'},
	{"halfTurn", Vector(0.0f, 0.0f, 1.0f), 180.0f, 50.0f, 50.0f, Vector(), 'r'},
	{"grow", Vector(0.0f, 1.0f, 0.0f), 0.0f, 40.0f, 80.0f, Vector(), 's'},
	{"slide", Vector(0.0f, 1.0f, 0.0f), 0.0f, 50.0f, 50.0f, Vector(10.0f, 20.0f, -5.0f), 't'},
	{"mixed", Vector(0.0f, 0.0f, 1.0f), 45.0f, 50.0f, 60.0f, Vector(30.0f, 0.0f, 0.0f), 'r'},
};

class FLeapHandMotionTest : public FLeapTest, public ::testing::WithParamInterface<FMotionCase>
{
protected:
	// Gives the basis outright, so the rotation under test does not depend on one derived from the
	// palm normal and direction. The sphere radius carries the scale.
	static LeapSimulation::FFrame FrameWith(double Time, int32_t Id, const Matrix& Basis, Vector Palm, float Radius)
	{
		LeapSimulation::FFrame Frame;
		Frame.Time = Time;
		LeapSimulation::FHand Hand = MakeHand(Id, Palm);
		Hand.Basis = Basis;
		Hand.SphereRadius = Radius;
		Frame.Hands = {Hand};
		return Frame;
	}
};

TEST_P(FLeapHandMotionTest, ComparesTheHandWithItselfInAnotherFrame)
{
	const FMotionCase& Case = GetParam();
	const Vector Palm(0.0f, 200.0f, 0.0f);
	const float Angle = Case.AngleDegrees * Leap::DEG_TO_RAD;
	// Cases without a turn use the plain identity, because they are later checked for a rotation
	// of exactly zero.
	const Matrix Turned = Angle == 0.0f ? Matrix() : Matrix(Case.Axis, Angle);
	// Both frames use id 5, since the hand is found in the other frame by its id.
	ASSERT_TRUE(LeapSimulation::SetFrames({FrameWith(0.0, 5, Matrix(), Palm, Case.RadiusBefore),
		FrameWith(1.0, 5, Turned, Palm + Case.Translation, Case.RadiusAfter)}));
	// Must be read before the tick; afterwards the second frame is the current one.
	const Leap::Frame Before = Controller.frame();
	Tick(1.0);
	const Leap::Hand Hand = Controller.frame().hands()[0];
	ASSERT_TRUE(Hand.isValid());

	EXPECT_NEAR(Hand.rotationAngle(Before), Angle, 1.0e-3f);
	const Vector Axis = Hand.rotationAxis(Before);
	if (Angle == 0.0f)
	{
		// Without a turn there is no axis to name, so the zero vector is expected.
		EXPECT_EQ(Axis, Vector());
	}
	else
	{
		// A half turn has no preferred sense; either sign of the axis is right.
		EXPECT_NEAR(std::fabs(Axis.dot(Case.Axis.normalized())), 1.0f, 1.0e-3f);
		// For a half turn the reported axis may point either way, and the signed angle flips with
		// it, so the expected sign is taken from that axis. For smaller turns it is fixed at 1,
		// which makes a wrong sign fail.
		const float Sense = Case.AngleDegrees >= 180.0f ? Axis.dot(Case.Axis.normalized()) : 1.0f;
		// Only the direction of the given axis may count, not its length. turnAboutY gives 90
		// degrees about its axis and -90 about the opposite one.
		EXPECT_NEAR(Hand.rotationAngle(Before, Case.Axis * 3.0f), Angle * Sense, 1.0e-3f);
		EXPECT_NEAR(Hand.rotationAngle(Before, -Case.Axis), -Angle * Sense, 1.0e-3f);
	}
	const Matrix Rotation = Hand.rotationMatrix(Before);
	ExpectNear(Rotation.xBasis, Turned.xBasis, 1.0e-4f);
	ExpectNear(Rotation.yBasis, Turned.yBasis, 1.0e-4f);
	ExpectNear(Rotation.zBasis, Turned.zBasis, 1.0e-4f);
	// The rotation matrix must not pick up the movement of the palm, even in the mixed case.
	EXPECT_EQ(Rotation.origin, Vector());
	// Growing from 40 to 80 gives 2, the mixed case 60 / 50 = 1.2.
	EXPECT_NEAR(Hand.scaleFactor(Before), Case.RadiusAfter / Case.RadiusBefore, 1.0e-5f);
	ExpectNear(Hand.translation(Before), Case.Translation);

	const float Rotating = Hand.rotationProbability(Before);
	const float Scaling = Hand.scaleProbability(Before);
	const float Translating = Hand.translationProbability(Before);
	if (Case.Dominant == '-')
	{
		// A still hand has nothing to share out, so all three stay at exactly 0 instead of adding
		// up to 1.
		EXPECT_EQ(Rotating + Scaling + Translating, 0.0f);
		return;
	}
	EXPECT_NEAR(Rotating + Scaling + Translating, 1.0f, 1.0e-5f);
	const float Dominant = Case.Dominant == 'r' ? Rotating : (Case.Dominant == 's' ? Scaling : Translating);
	EXPECT_GE(Dominant, std::max({Rotating, Scaling, Translating}));
	// A part that did not change gets exactly nothing, and one that did gets some share even if
	// another dominates.
	EXPECT_EQ(Rotating > 0.0f, Angle != 0.0f);
	EXPECT_EQ(Scaling > 0.0f, Case.RadiusAfter != Case.RadiusBefore);
	EXPECT_EQ(Translating > 0.0f, Case.Translation != Vector());
}

INSTANTIATE_TEST_SUITE_P(Motions, FLeapHandMotionTest, ::testing::ValuesIn(MotionCases),
	[](const ::testing::TestParamInfo<FMotionCase>& Info) { return std::string(Info.param.Name); });

TEST_F(FLeapHandMotionTest, AnInvalidFrameOrOneWithoutTheHandGivesNeutralAnswers)
{
	const Matrix Turned(Vector(0.0f, 1.0f, 0.0f), 1.0f);
	// The first frame holds only hand 6 and the second only hand 5, so the lookup by id fails
	// although both frames are valid.
	ASSERT_TRUE(LeapSimulation::SetFrames({FrameWith(0.0, 6, Matrix(), Vector(), 40.0f), FrameWith(1.0, 5, Turned, Vector(9.0f, 0.0f, 0.0f), 80.0f)}));
	const Leap::Frame WithoutHand = Controller.frame();
	Tick(1.0);
	const Leap::Hand Hand = Controller.frame().hands()[0];
	for (const Leap::Frame& Other : {WithoutHand, Leap::Frame()})
	{
		EXPECT_EQ(Hand.rotationAngle(Other), 0.0f);
		EXPECT_EQ(Hand.rotationAngle(Other, Vector(0.0f, 1.0f, 0.0f)), 0.0f);
		EXPECT_EQ(Hand.rotationAxis(Other), Vector());
		EXPECT_EQ(Hand.rotationMatrix(Other), Matrix::identity());
		EXPECT_EQ(Hand.rotationProbability(Other), 0.0f);
		// The neutral scale is 1, not 0, because it is a factor.
		EXPECT_EQ(Hand.scaleFactor(Other), 1.0f);
		EXPECT_EQ(Hand.scaleProbability(Other), 0.0f);
		EXPECT_EQ(Hand.translation(Other), Vector());
		EXPECT_EQ(Hand.translationProbability(Other), 0.0f);
	}
	// Here the hand itself is the invalid side of the comparison; the answer must be just as
	// neutral.
	EXPECT_EQ(Leap::Hand().scaleFactor(WithoutHand), 1.0f);
	EXPECT_EQ(Hand.rotationAngle(Hand.frame()), 0.0f) << "against its own frame the hand has not moved";
}
