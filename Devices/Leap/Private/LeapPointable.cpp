/*
 * Reads fingers, tools and bones out of shared frame blocks and implements the lists that hold
 * them. Fingers and tools are entries of one pointable table, and a bone is addressed by a single
 * number that combines pointable and bone. Lists taken from a frame refer to its tables, whereas
 * append and extended build a new composed list whose items each keep their own frame alive.
 * Objects without a record answer with defaults, some of which are also ordinary values, so
 * isValid() is what tells them apart.
 */
#include "LeapFrameData.h"

namespace Leap
{
using namespace Impl;

namespace
{
const FPointableRecord* Record(const Pointable& Object)
{
	const FFrameBlock* Block = FAccess::BlockOf(Object);
	return Block ? &Block->Content.Pointables[static_cast<size_t>(FAccess::IndexOf(Object))] : nullptr;
}

const FBoneRecord* Record(const Bone& Object)
{
	const FFrameBlock* Block = FAccess::BlockOf(Object);
	if (Block == nullptr)
	{
		return nullptr;
	}
	const int32_t Index = FAccess::IndexOf(Object);
	// Splits the packed number made by Finger::bone(): 14 is pointable 14 / 4 = 3 and bone 14 % 4
	// = 2.
	return &Block->Content.Pointables[static_cast<size_t>(Index / BonesPerFinger)].Bones[Index % BonesPerFinger];
}

// The pointable of a list with the smallest key, or the invalid one for an empty list.
template <typename ResultT, typename ListT, typename KeyT>
ResultT Extreme(const ListT& List, KeyT Key)
{
	FElement Best;
	float BestKey = 0.0f;
	for (int Position = 0; Position < List.count(); ++Position)
	{
		const FElement Element = FAccess::ElementOf(List, Position);
		const float Value = Key(*PointableRecordOf(Element));
		// The null block marks the first round, so any first key is accepted, even a positive one.
		// Equal keys keep the element that comes first in the list.
		if (Best.Block == nullptr || Value < BestKey)
		{
			Best = Element;
			BestKey = Value;
		}
	}
	return FAccess::MakeEntity<ResultT>(Best);
}

// Keys for Extreme, which looks for the smallest value; RightKey negates x for that reason.
float LeftKey(const FPointableRecord& R)
{
	return R.TipPosition.x;
}
float RightKey(const FPointableRecord& R)
{
	return -R.TipPosition.x;
}
float FrontKey(const FPointableRecord& R)
{
	return R.TipPosition.z;
}

// Builds a list with the elements of List followed by those of Other, duplicates included. Compose
// resolves every element to its frame and index, so repeated appending does not nest lists.
template <typename ListT>
ListT Appended(const ListT& List, const ListT& Other)
{
	return FAccess::MakeComposed<ListT>(FAccess::Compose(List, &Other));
}

template <typename ListT>
ListT ExtendedOf(const ListT& List)
{
	auto Composed = std::make_shared<FComposedList>();
	for (int Position = 0; Position < List.count(); ++Position)
	{
		const FElement Element = FAccess::ElementOf(List, Position);
		if (PointableRecordOf(Element)->bIsExtended)
		{
			// The item takes its own shared reference to the frame, because a source list may
			// itself mix elements of several frames.
			Composed->Items.emplace_back(Element.Block->shared_from_this(), Element.Index);
		}
	}
	// If nothing is extended, MakeComposed returns a default list that holds no reference.
	return FAccess::MakeComposed<ListT>(std::move(Composed));
}
} // namespace

bool Pointable::isValid() const
{
	return Record(*this) != nullptr;
}

int32_t Pointable::id() const
{
	const FPointableRecord* R = Record(*this);
	return R ? R->Id : -1;
}

bool Pointable::isFinger() const
{
	const FPointableRecord* R = Record(*this);
	// An invalid pointable is neither finger nor tool, so one test cannot replace the other.
	return R ? !R->bIsTool : false;
}

bool Pointable::isTool() const
{
	const FPointableRecord* R = Record(*this);
	return R ? R->bIsTool : false;
}

bool Pointable::isExtended() const
{
	const FPointableRecord* R = Record(*this);
	return R ? R->bIsExtended : false;
}

Vector Pointable::tipPosition() const
{
	const FPointableRecord* R = Record(*this);
	return R ? R->TipPosition : Vector();
}

Vector Pointable::stabilizedTipPosition() const
{
	const FPointableRecord* R = Record(*this);
	return R ? R->StabilizedTipPosition : Vector();
}

Vector Pointable::tipVelocity() const
{
	const FPointableRecord* R = Record(*this);
	return R ? R->TipVelocity : Vector();
}

Vector Pointable::direction() const
{
	const FPointableRecord* R = Record(*this);
	return R ? R->Direction : Vector();
}

float Pointable::length() const
{
	const FPointableRecord* R = Record(*this);
	return R ? R->Length : 0.0f;
}

float Pointable::width() const
{
	const FPointableRecord* R = Record(*this);
	return R ? R->Width : 0.0f;
}

float Pointable::timeVisible() const
{
	const FPointableRecord* R = Record(*this);
	return R ? R->TimeVisible : 0.0f;
}

// Nothing that is not tracked touches: an invalid pointable sits at the far edge of the hovering zone.
float Pointable::touchDistance() const
{
	const FPointableRecord* R = Record(*this);
	return R ? R->TouchDistance : 1.0f;
}

Pointable::Zone Pointable::touchZone() const
{
	const FPointableRecord* R = Record(*this);
	return R ? static_cast<Zone>(R->TouchZone) : ZONE_NONE;
}

Frame Pointable::frame() const
{
	return FAccess::MakeWhole<Frame>(FAccess::BlockOf(*this));
}

Hand Pointable::hand() const
{
	const FPointableRecord* R = Record(*this);
	// A HandIndex of -1 means no hand: MakeEntity rejects negative indices and returns an invalid
	// Hand.
	return R ? FAccess::MakeEntity<Hand>(FAccess::BlockOf(*this), R->HandIndex) : Hand();
}

bool Pointable::operator==(const Pointable& Other) const
{
	// Compares block and index, so the same finger seen in two frames is not equal; compare id()
	// to follow it across frames.
	return isValid() && FAccess::BlockOf(*this) == FAccess::BlockOf(Other) && Index == Other.Index;
}

Finger::Finger(const Pointable& Source)
{
	// A source that is a tool or invalid leaves the new object in its default, invalid state.
	// Tool's constructor does the same for anything but a tool.
	if (Source.isFinger())
	{
		*this = FAccess::MakeEntity<Finger>(FAccess::BlockOf(Source), FAccess::IndexOf(Source));
	}
}

Finger::Type Finger::type() const
{
	const FPointableRecord* R = Record(*this);
	// An invalid finger also reports TYPE_THUMB, so the result means something only after
	// isValid().
	return R ? static_cast<Type>(R->FingerType) : TYPE_THUMB;
}

Bone Finger::bone(Bone::Type BoneType) const
{
	const FPointableRecord* R = Record(*this);
	// The range test matters because of the packing: on pointable 3, a BoneType of 4 would give 3
	// * 4 + 4 = 16, which is bone 0 of pointable 4.
	if (R == nullptr || R->bIsTool || BoneType < 0 || BoneType >= BonesPerFinger)
	{
		return Bone();
	}
	// Pointable 3 and bone type 2 pack into 3 * 4 + 2 = 14. BonesPerFinger must be the same factor
	// here and in the Record lookup for bones.
	return FAccess::MakeEntity<Bone>(FAccess::BlockOf(*this), Index * BonesPerFinger + BoneType);
}

Tool::Tool(const Pointable& Source)
{
	if (Source.isTool())
	{
		*this = FAccess::MakeEntity<Tool>(FAccess::BlockOf(Source), FAccess::IndexOf(Source));
	}
}

bool Bone::isValid() const
{
	return Record(*this) != nullptr;
}

Vector Bone::prevJoint() const
{
	const FBoneRecord* R = Record(*this);
	return R ? R->PrevJoint : Vector();
}

Vector Bone::nextJoint() const
{
	const FBoneRecord* R = Record(*this);
	return R ? R->NextJoint : Vector();
}

Vector Bone::center() const
{
	const FBoneRecord* R = Record(*this);
	return R ? (R->PrevJoint + R->NextJoint) * 0.5f : Vector();
}

Vector Bone::direction() const
{
	const FBoneRecord* R = Record(*this);
	// Points from the previous joint to the next one.
	return R ? (R->NextJoint - R->PrevJoint).normalized() : Vector();
}

float Bone::length() const
{
	const FBoneRecord* R = Record(*this);
	// Measured between the two joints, so it always agrees with prevJoint() and nextJoint().
	return R ? R->PrevJoint.distanceTo(R->NextJoint) : 0.0f;
}

float Bone::width() const
{
	const FBoneRecord* R = Record(*this);
	return R ? R->Width : 0.0f;
}

Bone::Type Bone::type() const
{
	const FBoneRecord* R = Record(*this);
	// TYPE_METACARPAL doubles as the answer of an invalid bone.
	return R ? static_cast<Type>(R->Type) : TYPE_METACARPAL;
}

Matrix Bone::basis() const
{
	const FBoneRecord* R = Record(*this);
	return R ? R->Basis : Matrix();
}

bool Bone::operator==(const Bone& Other) const
{
	// The packed index covers both pointable and bone, so one comparison is enough.
	return isValid() && FAccess::BlockOf(*this) == FAccess::BlockOf(Other) && Index == Other.Index;
}

int FingerList::count() const
{
	return Count;
}

bool FingerList::isEmpty() const
{
	return Count == 0;
}

Finger FingerList::operator[](int Position) const
{
	return FAccess::MakeEntity<Finger>(FAccess::ElementOf(*this, Position));
}

Finger FingerList::leftmost() const
{
	return Extreme<Finger>(*this, LeftKey);
}

Finger FingerList::rightmost() const
{
	return Extreme<Finger>(*this, RightKey);
}

Finger FingerList::frontmost() const
{
	return Extreme<Finger>(*this, FrontKey);
}

FingerList& FingerList::append(const FingerList& Other)
{
	// The combined list is complete before it is assigned, so appending a list to itself works and
	// doubles its elements. Other is left unchanged.
	return *this = Appended(*this, Other);
}
FingerList FingerList::extended() const
{
	return ExtendedOf(*this);
}

int PointableList::count() const
{
	return Count;
}

bool PointableList::isEmpty() const
{
	return Count == 0;
}

Pointable PointableList::operator[](int Position) const
{
	return FAccess::MakeEntity<Pointable>(FAccess::ElementOf(*this, Position));
}

Pointable PointableList::leftmost() const
{
	return Extreme<Pointable>(*this, LeftKey);
}

Pointable PointableList::rightmost() const
{
	return Extreme<Pointable>(*this, RightKey);
}

Pointable PointableList::frontmost() const
{
	return Extreme<Pointable>(*this, FrontKey);
}

PointableList& PointableList::append(const PointableList& Other)
{
	return *this = Appended(*this, Other);
}
PointableList PointableList::extended() const
{
	return ExtendedOf(*this);
}

int ToolList::count() const
{
	return Count;
}

bool ToolList::isEmpty() const
{
	return Count == 0;
}

Tool ToolList::operator[](int Position) const
{
	// The element's index refers to the whole pointable table, not to the tools alone: with 10
	// fingers in the frame, the first tool has index 10.
	return FAccess::MakeEntity<Tool>(FAccess::ElementOf(*this, Position));
}

Tool ToolList::leftmost() const
{
	return Extreme<Tool>(*this, LeftKey);
}

Tool ToolList::rightmost() const
{
	return Extreme<Tool>(*this, RightKey);
}

Tool ToolList::frontmost() const
{
	// Frontmost means the smallest tip z, just as for fingers; an empty list gives an invalid
	// tool.
	return Extreme<Tool>(*this, FrontKey);
}

ToolList& ToolList::append(const ToolList& Other)
{
	return *this = Appended(*this, Other);
}
} // namespace Leap
