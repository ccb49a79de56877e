/*
 * Answers queries about a frame, its gestures and its interaction box by reading one shared frame
 * block. Each value object holds a reference to that block, plus an index where it names a single
 * record, so the data lives as long as an object refers to it. Getters look up the block or record
 * first and return a neutral value when there is none. Lists taken from a frame carry just a
 * range, and an element is resolved when it is indexed.
 */
#include "LeapFrameData.h"

#include <algorithm>

namespace Leap
{
using namespace Impl;

bool Frame::isValid() const
{
	return FAccess::BlockOf(*this) != nullptr;
}

int64_t Frame::id() const
{
	const FFrameBlock* B = FAccess::BlockOf(*this);
	return B ? B->Id : -1;
}

int64_t Frame::timestamp() const
{
	const FFrameBlock* B = FAccess::BlockOf(*this);
	return B ? B->Timestamp : 0;
}

HandList Frame::hands() const
{
	const FFrameBlock* B = FAccess::BlockOf(*this);
	return B ? FAccess::MakeList<HandList>(B, ListRange, 0, static_cast<int32_t>(B->Content.Hands.size())) : HandList();
}

FingerList Frame::fingers() const
{
	const FFrameBlock* B = FAccess::BlockOf(*this);
	return B ? FAccess::MakeList<FingerList>(B, ListRange, 0, B->Content.FingerCount) : FingerList();
}

PointableList Frame::pointables() const
{
	const FFrameBlock* B = FAccess::BlockOf(*this);
	return B ? FAccess::MakeList<PointableList>(B, ListRange, 0, static_cast<int32_t>(B->Content.Pointables.size())) : PointableList();
}

ToolList Frame::tools() const
{
	const FFrameBlock* B = FAccess::BlockOf(*this);
	if (B == nullptr)
	{
		return ToolList();
	}
	// Tools fill the tail of the pointable table, behind the fingers. With 12 pointables and a
	// FingerCount of 10, the list starts at index 10 and holds 2 tools; with a count of 0,
	// MakeList returns an empty list that holds no frame.
	const int32_t ToolCount = static_cast<int32_t>(B->Content.Pointables.size()) - B->Content.FingerCount;
	return FAccess::MakeList<ToolList>(B, ListRange, B->Content.FingerCount, ToolCount);
}

GestureList Frame::gestures() const
{
	const FFrameBlock* B = FAccess::BlockOf(*this);
	return B ? FAccess::MakeList<GestureList>(B, ListRange, 0, static_cast<int32_t>(B->Content.Gestures.size())) : GestureList();
}

ImageList Frame::images() const
{
	return FAccess::MakeImageList(FAccess::BlockOf(*this));
}

InteractionBox Frame::interactionBox() const
{
	return FAccess::MakeWhole<InteractionBox>(FAccess::BlockOf(*this));
}

bool Frame::operator==(const Frame& Other) const
{
	// Equality means sharing the same block, not having equal ids or contents. Without the
	// isValid() test two invalid frames would match through their null blocks.
	return isValid() && FAccess::BlockOf(*this) == FAccess::BlockOf(Other);
}

namespace
{
const FGestureRecord* Record(const Gesture& Object)
{
	const FFrameBlock* Block = FAccess::BlockOf(Object);
	// The index is not range-checked here. It must fit the table of this same block, since
	// MakeEntity rejects only negative indices.
	return Block ? &Block->Content.Gestures[static_cast<size_t>(FAccess::IndexOf(Object))] : nullptr;
}

const FBoxRecord* Record(const InteractionBox& Object)
{
	const FFrameBlock* Block = FAccess::BlockOf(Object);
	return Block ? &Block->Content.Box : nullptr;
}
} // namespace

bool Gesture::isValid() const
{
	return Record(*this) != nullptr;
}

int32_t Gesture::id() const
{
	const FGestureRecord* R = Record(*this);
	return R ? R->Id : -1;
}

Gesture::Type Gesture::type() const
{
	const FGestureRecord* R = Record(*this);
	// The stored number is cast unchecked, so whatever fills the record has to use the enum's own
	// values.
	return R ? static_cast<Type>(R->Type) : TYPE_INVALID;
}

Gesture::State Gesture::state() const
{
	const FGestureRecord* R = Record(*this);
	return R ? static_cast<State>(R->State) : STATE_INVALID;
}

int64_t Gesture::duration() const
{
	const FGestureRecord* R = Record(*this);
	return R ? R->Duration : 0;
}

float Gesture::durationSeconds() const
{
	const FGestureRecord* R = Record(*this);
	return R ? R->DurationSeconds : 0.0f;
}

Frame Gesture::frame() const
{
	return FAccess::MakeWhole<Frame>(FAccess::BlockOf(*this));
}

HandList Gesture::hands() const
{
	const FGestureRecord* R = Record(*this);
	// FirstHandRef is a position in GestureRefs, not in Hands. With FirstHandRef 4, element 1 of
	// the list reads GestureRefs[5] and takes the number found there as its hand index.
	return R ? FAccess::MakeList<HandList>(FAccess::BlockOf(*this), ListGestureRefs, R->FirstHandRef, R->HandRefCount) : HandList();
}

PointableList Gesture::pointables() const
{
	const FGestureRecord* R = Record(*this);
	return R ? FAccess::MakeList<PointableList>(FAccess::BlockOf(*this), ListGestureRefs, R->FirstPointableRef, R->PointableRefCount)
			 : PointableList();
}

bool Gesture::operator==(const Gesture& Other) const
{
	return isValid() && FAccess::BlockOf(*this) == FAccess::BlockOf(Other) && Index == Other.Index;
}

int GestureList::count() const
{
	return Count;
}

bool GestureList::isEmpty() const
{
	return Count == 0;
}

Gesture GestureList::operator[](int Position) const
{
	return FAccess::MakeEntity<Gesture>(FAccess::ElementOf(*this, Position));
}

bool InteractionBox::isValid() const
{
	return Record(*this) != nullptr;
}

Vector InteractionBox::center() const
{
	const FBoxRecord* R = Record(*this);
	return R ? R->Center : Vector();
}

float InteractionBox::width() const
{
	const FBoxRecord* R = Record(*this);
	return R ? R->Width : 0.0f;
}

float InteractionBox::height() const
{
	const FBoxRecord* R = Record(*this);
	return R ? R->Height : 0.0f;
}

float InteractionBox::depth() const
{
	const FBoxRecord* R = Record(*this);
	return R ? R->Depth : 0.0f;
}

namespace
{
// One axis of the box: a flat box maps everything to its middle.
float NormalizeAxis(float Value, float Center, float Size)
{
	// The edges of the box map to 0 and 1. For Center 200 and Size 100, a Value of 225 gives 25 /
	// 100 + 0.5 = 0.75, and 150 gives 0. The EPSILON test keeps a flat axis from dividing by zero.
	return Size > EPSILON ? (Value - Center) / Size + 0.5f : 0.5f;
}
} // namespace

Vector InteractionBox::normalizePoint(const Vector& Position, bool Clamp) const
{
	const FBoxRecord* R = Record(*this);
	if (R == nullptr)
	{
		return Vector();
	}
	Vector Result(NormalizeAxis(Position.x, R->Center.x, R->Width), NormalizeAxis(Position.y, R->Center.y, R->Height),
		NormalizeAxis(Position.z, R->Center.z, R->Depth));
	// Without Clamp, points outside the box keep values below 0 or above 1, which denormalizePoint
	// can map back.
	if (Clamp)
	{
		Result = Vector(std::clamp(Result.x, 0.0f, 1.0f), std::clamp(Result.y, 0.0f, 1.0f), std::clamp(Result.z, 0.0f, 1.0f));
	}
	return Result;
}

Vector InteractionBox::denormalizePoint(const Vector& NormalizedPosition) const
{
	const FBoxRecord* R = Record(*this);
	if (R == nullptr)
	{
		return Vector();
	}
	return Vector(R->Center.x + (NormalizedPosition.x - 0.5f) * R->Width, R->Center.y + (NormalizedPosition.y - 0.5f) * R->Height,
		R->Center.z + (NormalizedPosition.z - 0.5f) * R->Depth);
}
} // namespace Leap
