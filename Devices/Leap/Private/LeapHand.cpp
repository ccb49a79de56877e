/*
 * Reads hands and arms out of a shared frame block and works out how a hand moved since another
 * frame. The motion queries go through MotionSince, which finds the same hand in the other frame
 * by id and derives rotation, translation and scale; SharesOf then turns these into probabilities.
 * Nothing is cached, so each motion query repeats that work. Without a record, getters return
 * neutral values, and a hand that has no match gets the default motion. Hand lists resolve their
 * elements through FAccess and pick extremes by the smallest key.
 */
#include "LeapFrameData.h"

#include <algorithm>
#include <cmath>

namespace Leap
{
using namespace Impl;

namespace
{
const FHandRecord* Record(const Hand& Object)
{
	const FFrameBlock* Block = FAccess::BlockOf(Object);
	return Block ? &Block->Content.Hands[static_cast<size_t>(FAccess::IndexOf(Object))] : nullptr;
}

const FHandRecord* Record(const Arm& Object)
{
	const FFrameBlock* Block = FAccess::BlockOf(Object);
	// An arm is stored inside its hand's record, so its index is the hand's index.
	return Block ? &Block->Content.Hands[static_cast<size_t>(FAccess::IndexOf(Object))] : nullptr;
}

// How a hand moved between two frames: the rotation taking its old basis to its new one, the
// palm's displacement and the ratio of the grab sphere's radii.
struct FHandMotion
{
	// False when either side is invalid or the hand is absent from the other frame. The remaining
	// fields then keep their defaults, and SharesOf relies on this flag to report no motion at
	// all.
	bool bValid = false;
	Matrix Rotation;
	Vector Translation;
	float Scale = 1.0f;
};

// Reach of a rotation and of a scale change expressed as a displacement, so that the three kinds
// of motion can be weighed against each other.
constexpr float MotionLeverMillimetres = 80.0f;

float Clamp(float Value, float Low, float High)
{
	return std::min(std::max(Value, Low), High);
}

// Gives the rotation that carries From onto To. Normalizing the axes removes any scale, but
// transposing stands in for inverting only if the axes of From are also perpendicular to each
// other.
Matrix RotationBetween(const Matrix& From, const Matrix& To)
{
	const Vector F[3] = {From.xBasis.normalized(), From.yBasis.normalized(), From.zBasis.normalized()};
	const Vector T[3] = {To.xBasis.normalized(), To.yBasis.normalized(), To.zBasis.normalized()};
	// R = T * transpose(F): column j of R is the image of axis j.
	Vector Columns[3];
	for (int Column = 0; Column < 3; ++Column)
	{
		Vector Result;
		for (int Basis = 0; Basis < 3; ++Basis)
		{
			// Adds up T[Basis] weighted by one component of F[Basis]. If From holds the unit axes,
			// the only nonzero weight is at Basis == Column, and the result is simply the
			// normalized To.
			Result += T[Basis] * F[Basis][static_cast<unsigned>(Column)];
		}
		Columns[Column] = Result;
	}
	return Matrix(Columns[0], Columns[1], Columns[2]);
}

float AngleOf(const Matrix& R)
{
	const float Trace = R.xBasis.x + R.yBasis.y + R.zBasis.z;
	// The trace of a rotation is 1 + 2 cos(angle): a quarter turn has trace 1 and gives acos(0),
	// about 1.571. The clamp is needed because rounding can push the cosine slightly past 1, where
	// acos returns NaN. The result lies between 0 and pi, without a direction of turn.
	return std::acos(Clamp((Trace - 1.0f) * 0.5f, -1.0f, 1.0f));
}

Vector AxisOf(const Matrix& R)
{
	const float Angle = AngleOf(R);
	// With almost no rotation the axis is undefined, and normalizing rounding noise would give a
	// random one.
	if (Angle < 1.0e-5f)
	{
		return Vector();
	}
	// Entry (row, column) is component row of basis column.
	const Vector Skew(R.yBasis.z - R.zBasis.y, R.zBasis.x - R.xBasis.z, R.xBasis.y - R.yBasis.x);
	// The skew vector points along the axis with length 2 sin(angle). A quarter turn about z has
	// xBasis (0, 1, 0) and yBasis (-1, 0, 0), so Skew is (0, 0, 2) and normalizes to the z axis.
	if (Angle < PI - 1.0e-3f && Skew.magnitude() > 1.0e-6f)
	{
		return Skew.normalized();
	}
	// Near a half turn the skew part vanishes; the axis is the longest column of R + I.
	const Vector Columns[3] = {R.xBasis + Vector::xAxis(), R.yBasis + Vector::yAxis(), R.zBasis + Vector::zAxis()};
	// For a half turn about z the first two columns cancel to zero and the third is (0, 0, 2),
	// which gives the z axis. Taking the longest column avoids normalizing one that has vanished.
	const Vector* Longest = &Columns[0];
	for (const Vector& Column : Columns)
	{
		if (Column.magnitudeSquared() > Longest->magnitudeSquared())
		{
			Longest = &Column;
		}
	}
	return Longest->normalized();
}

FHandMotion MotionSince(const Hand& Object, const Frame& SinceFrame)
{
	FHandMotion Motion;
	const FHandRecord* Now = Record(Object);
	const FFrameBlock* Other = FAccess::BlockOf(SinceFrame);
	if (Now == nullptr || Other == nullptr)
	{
		return Motion;
	}
	const auto& Hands = Other->Content.Hands;
	// Hands are matched by Id because the same hand may sit at another index in the other frame.
	const auto Then = std::find_if(Hands.begin(), Hands.end(), [Now](const FHandRecord& H) { return H.Id == Now->Id; });
	if (Then == Hands.end())
	{
		return Motion;
	}
	Motion.bValid = true;
	Motion.Rotation = RotationBetween(Then->Basis, Now->Basis);
	Motion.Translation = Now->PalmPosition - Then->PalmPosition;
	// Both radii must be usable: the old one is a divisor, and a ratio of 0 would make the
	// logarithm in SharesOf infinite. Otherwise Scale stays 1, meaning no change.
	if (Then->SphereRadius > EPSILON && Now->SphereRadius > EPSILON)
	{
		Motion.Scale = Now->SphereRadius / Then->SphereRadius;
	}
	return Motion;
}

// Shares of translation, rotation and scaling in the whole motion.
struct FMotionShares
{
	float Translation = 0.0f;
	float Rotation = 0.0f;
	float Scale = 0.0f;
};

FMotionShares SharesOf(const FHandMotion& Motion)
{
	FMotionShares Shares;
	if (!Motion.bValid)
	{
		return Shares;
	}
	const float Translation = Motion.Translation.magnitude();
	const float Rotation = AngleOf(Motion.Rotation) * MotionLeverMillimetres;
	// The logarithm makes growing and shrinking count alike: ratios 2 and 0.5 both give about
	// 0.693 * 80 = 55.5.
	const float Scale = std::fabs(std::log(Motion.Scale)) * MotionLeverMillimetres;
	const float Total = Translation + Rotation + Scale;
	// The shares add up to 1, or are all 0 when the hand barely moved. A translation of 40, a
	// rotation of 0.5 rad (0.5 * 80 = 40) and Scale 1 give 0.5, 0.5 and 0.
	if (Total > 1.0e-4f)
	{
		Shares.Translation = Translation / Total;
		Shares.Rotation = Rotation / Total;
		Shares.Scale = Scale / Total;
	}
	return Shares;
}
} // namespace

bool Hand::isValid() const
{
	return Record(*this) != nullptr;
}

int32_t Hand::id() const
{
	const FHandRecord* R = Record(*this);
	return R ? R->Id : -1;
}

bool Hand::isLeft() const
{
	const FHandRecord* R = Record(*this);
	return R ? R->bIsLeft : false;
}

bool Hand::isRight() const
{
	const FHandRecord* R = Record(*this);
	// An invalid hand is neither left nor right, so !isLeft() is no substitute for this call.
	return R ? !R->bIsLeft : false;
}

Vector Hand::palmPosition() const
{
	const FHandRecord* R = Record(*this);
	return R ? R->PalmPosition : Vector();
}

Vector Hand::stabilizedPalmPosition() const
{
	const FHandRecord* R = Record(*this);
	return R ? R->StabilizedPalmPosition : Vector();
}

Vector Hand::palmVelocity() const
{
	const FHandRecord* R = Record(*this);
	return R ? R->PalmVelocity : Vector();
}

Vector Hand::palmNormal() const
{
	const FHandRecord* R = Record(*this);
	return R ? R->PalmNormal : Vector();
}

Vector Hand::direction() const
{
	const FHandRecord* R = Record(*this);
	return R ? R->Direction : Vector();
}

float Hand::palmWidth() const
{
	const FHandRecord* R = Record(*this);
	return R ? R->PalmWidth : 0.0f;
}

Matrix Hand::basis() const
{
	const FHandRecord* R = Record(*this);
	return R ? R->Basis : Matrix();
}

Vector Hand::sphereCenter() const
{
	const FHandRecord* R = Record(*this);
	return R ? R->SphereCenter : Vector();
}

float Hand::sphereRadius() const
{
	const FHandRecord* R = Record(*this);
	return R ? R->SphereRadius : 0.0f;
}

float Hand::grabStrength() const
{
	const FHandRecord* R = Record(*this);
	return R ? R->GrabStrength : 0.0f;
}

float Hand::pinchStrength() const
{
	const FHandRecord* R = Record(*this);
	return R ? R->PinchStrength : 0.0f;
}

float Hand::confidence() const
{
	const FHandRecord* R = Record(*this);
	return R ? R->Confidence : 0.0f;
}

float Hand::timeVisible() const
{
	const FHandRecord* R = Record(*this);
	return R ? R->TimeVisible : 0.0f;
}

Arm Hand::arm() const
{
	return FAccess::MakeEntity<Arm>(FAccess::BlockOf(*this), Index);
}

FingerList Hand::fingers() const
{
	const FHandRecord* R = Record(*this);
	return R ? FAccess::MakeList<FingerList>(FAccess::BlockOf(*this), ListRange, R->FirstFinger, R->FingerCount) : FingerList();
}

PointableList Hand::pointables() const
{
	const FHandRecord* R = Record(*this);
	// Uses the same range as fingers(), so both lists cover the same records and differ only in
	// element type.
	return R ? FAccess::MakeList<PointableList>(FAccess::BlockOf(*this), ListRange, R->FirstFinger, R->FingerCount) : PointableList();
}

Frame Hand::frame() const
{
	return FAccess::MakeWhole<Frame>(FAccess::BlockOf(*this));
}

Vector Hand::translation(const Frame& SinceFrame) const
{
	return MotionSince(*this, SinceFrame).Translation;
}

float Hand::translationProbability(const Frame& SinceFrame) const
{
	return SharesOf(MotionSince(*this, SinceFrame)).Translation;
}

Vector Hand::rotationAxis(const Frame& SinceFrame) const
{
	return AxisOf(MotionSince(*this, SinceFrame).Rotation);
}

float Hand::rotationAngle(const Frame& SinceFrame) const
{
	return AngleOf(MotionSince(*this, SinceFrame).Rotation);
}

float Hand::rotationAngle(const Frame& SinceFrame, const Vector& Axis) const
{
	const Matrix Rotation = MotionSince(*this, SinceFrame).Rotation;
	// Projects the rotation onto Axis, which may have any nonzero length. A quarter turn about z
	// gives about 1.571 for (0, 0, 2), -1.571 for (0, 0, -1) and 0 for the x axis.
	return AngleOf(Rotation) * AxisOf(Rotation).dot(Axis.normalized());
}

Matrix Hand::rotationMatrix(const Frame& SinceFrame) const
{
	return MotionSince(*this, SinceFrame).Rotation;
}

float Hand::rotationProbability(const Frame& SinceFrame) const
{
	return SharesOf(MotionSince(*this, SinceFrame)).Rotation;
}

float Hand::scaleFactor(const Frame& SinceFrame) const
{
	return MotionSince(*this, SinceFrame).Scale;
}

float Hand::scaleProbability(const Frame& SinceFrame) const
{
	return SharesOf(MotionSince(*this, SinceFrame)).Scale;
}

bool Hand::operator==(const Hand& Other) const
{
	return isValid() && FAccess::BlockOf(*this) == FAccess::BlockOf(Other) && Index == Other.Index;
}

bool Arm::isValid() const
{
	return Record(*this) != nullptr;
}

float Arm::width() const
{
	const FHandRecord* R = Record(*this);
	return R ? R->Arm.Width : 0.0f;
}

Matrix Arm::basis() const
{
	const FHandRecord* R = Record(*this);
	return R ? R->Arm.Basis : Matrix();
}

Vector Arm::elbowPosition() const
{
	const FHandRecord* R = Record(*this);
	return R ? R->Arm.ElbowPosition : Vector();
}

Vector Arm::wristPosition() const
{
	const FHandRecord* R = Record(*this);
	return R ? R->Arm.WristPosition : Vector();
}

Vector Arm::direction() const
{
	const FHandRecord* R = Record(*this);
	// Points from the elbow to the wrist.
	return R ? (R->Arm.WristPosition - R->Arm.ElbowPosition).normalized() : Vector();
}

Vector Arm::center() const
{
	const FHandRecord* R = Record(*this);
	return R ? (R->Arm.WristPosition + R->Arm.ElbowPosition) * 0.5f : Vector();
}

bool Arm::operator==(const Arm& Other) const
{
	return isValid() && FAccess::BlockOf(*this) == FAccess::BlockOf(Other) && Index == Other.Index;
}

namespace
{
// The hand of a list with the smallest key, or the invalid hand for an empty list.
template <typename KeyT>
Hand Extreme(const HandList& List, KeyT Key)
{
	// A null Best.Block means that no element has been taken yet, so BestKey's initial 0 never
	// competes. The strict comparison keeps the earlier hand on a tie.
	FElement Best;
	float BestKey = 0.0f;
	for (int Position = 0; Position < List.count(); ++Position)
	{
		const FElement Element = FAccess::ElementOf(List, Position);
		const float Value = Key(*HandRecordOf(Element));
		if (Best.Block == nullptr || Value < BestKey)
		{
			Best = Element;
			BestKey = Value;
		}
	}
	return FAccess::MakeEntity<Hand>(Best);
}
} // namespace

int HandList::count() const
{
	return Count;
}

bool HandList::isEmpty() const
{
	return Count == 0;
}

Hand HandList::operator[](int Position) const
{
	return FAccess::MakeEntity<Hand>(FAccess::ElementOf(*this, Position));
}

Hand HandList::leftmost() const
{
	return Extreme(*this, [](const FHandRecord& R) { return R.PalmPosition.x; });
}

Hand HandList::rightmost() const
{
	// Negating the key turns the search for the smallest into one for the largest: x values of
	// -100 and 50 become 100 and -50, and the hand at 50 wins.
	return Extreme(*this, [](const FHandRecord& R) { return -R.PalmPosition.x; });
}

Hand HandList::frontmost() const
{
	return Extreme(*this, [](const FHandRecord& R) { return R.PalmPosition.z; });
}
} // namespace Leap
