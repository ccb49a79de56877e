#pragma once
// What one frame holds, laid out flat so that a frame's storage can be refilled in place, and the
// access the value classes have to it.

#include "Leap.h"

#include <memory>
#include <utility>
#include <vector>

namespace Leap::Impl
{
constexpr int32_t BonesPerFinger = 4;

struct FBoneRecord
{
	Vector PrevJoint;
	Vector NextJoint;
	float Width = 0.0f;
	Matrix Basis;
	int32_t Type = 0;
};

struct FArmRecord
{
	Vector ElbowPosition;
	Vector WristPosition;
	float Width = 0.0f;
	Matrix Basis;
};

struct FHandRecord
{
	int32_t Id = 0;
	bool bIsLeft = false;
	Vector PalmPosition;
	Vector StabilizedPalmPosition;
	Vector PalmVelocity;
	Vector PalmNormal;
	Vector Direction;
	Vector SphereCenter;
	float PalmWidth = 0.0f;
	float SphereRadius = 0.0f;
	float GrabStrength = 0.0f;
	float PinchStrength = 0.0f;
	float Confidence = 0.0f;
	float TimeVisible = 0.0f;
	Matrix Basis;
	FArmRecord Arm;
	// The hand's fingers are the pointables [FirstFinger, FirstFinger + FingerCount).
	int32_t FirstFinger = 0;
	int32_t FingerCount = 0;
};

struct FPointableRecord
{
	int32_t Id = 0;
	int32_t HandIndex = -1;
	bool bIsTool = false;
	int32_t FingerType = 0;
	Vector TipPosition;
	Vector StabilizedTipPosition;
	Vector TipVelocity;
	Vector Direction;
	float Length = 0.0f;
	float Width = 0.0f;
	float TouchDistance = 1.0f;
	float TimeVisible = 0.0f;
	int32_t TouchZone = 0;
	bool bIsExtended = false;
	FBoneRecord Bones[BonesPerFinger];
};

struct FGestureRecord
{
	int32_t Id = 0;
	int32_t Type = -1;
	int32_t State = -1;
	int64_t Duration = 0;
	float DurationSeconds = 0.0f;
	// Hand and pointable indices of the gesture, in the frame's GestureRefs.
	int32_t FirstHandRef = 0;
	int32_t HandRefCount = 0;
	int32_t FirstPointableRef = 0;
	int32_t PointableRefCount = 0;
};

// Pixels and distortion map of an image; shared by every frame that shows the same picture.
struct FImageBuffer
{
	std::vector<uint8_t> Data;
	std::vector<float> Distortion;
};

struct FImageRecord
{
	int32_t Id = 0;
	int32_t Width = 0;
	int32_t Height = 0;
	int32_t DistortionWidth = 0;
	int32_t DistortionHeight = 0;
	float RayOffsetX = 0.0f;
	float RayOffsetY = 0.0f;
	float RayScaleX = 0.0f;
	float RayScaleY = 0.0f;
	std::shared_ptr<const FImageBuffer> Buffer;
};

struct FBoxRecord
{
	Vector Center;
	float Width = 0.0f;
	float Height = 0.0f;
	float Depth = 0.0f;
};

// What the device tracks at one moment. Fingers come first among the pointables, grouped by hand,
// then the tools.
struct FFrameContent
{
	std::vector<FHandRecord> Hands;
	std::vector<FPointableRecord> Pointables;
	int32_t FingerCount = 0;
	std::vector<FGestureRecord> Gestures;
	std::vector<int32_t> GestureRefs;
	std::vector<FImageRecord> Images;
	FBoxRecord Box;

	void Clear()
	{
		// clear() keeps the storage, so a refilled frame allocates nothing once warm.
		Hands.clear();
		Pointables.clear();
		FingerCount = 0;
		Gestures.clear();
		GestureRefs.clear();
		Images.clear();
		Box = FBoxRecord();
	}
};

struct FFrameBlock : std::enable_shared_from_this<FFrameBlock>
{
	int64_t Id = 0;
	int64_t Timestamp = 0;
	FFrameContent Content;
};

// A list put together by append or extended: its elements may come from several frames.
struct FComposedList
{
	std::vector<std::pair<std::shared_ptr<const FFrameBlock>, int32_t>> Items;
};

enum EListMode : uint8_t
{
	ListRange = 0, // elements First.. of a frame's table
	ListGestureRefs = 1, // indices read from the frame's GestureRefs
	ListComposed = 2, // elements of an FComposedList
};

struct FElement
{
	const FFrameBlock* Block = nullptr;
	int32_t Index = -1;
};

struct FAccess
{
	static const FFrameBlock* BlockOf(const Interface& Object) { return static_cast<const FFrameBlock*>(Object.Reference.get()); }

	template <typename T>
	static int32_t IndexOf(const T& Object)
	{
		return Object.Index;
	}

	template <typename T>
	static T MakeEntity(const FFrameBlock* Block, int32_t Index)
	{
		T Result;
		if (Block != nullptr && Index >= 0)
		{
			Result.Reference = Block->shared_from_this();
			Result.Index = Index;
		}
		return Result;
	}

	template <typename T>
	static T MakeEntity(const FElement& Element)
	{
		return MakeEntity<T>(Element.Block, Element.Index);
	}

	template <typename T>
	static T MakeWhole(const FFrameBlock* Block)
	{
		T Result;
		if (Block != nullptr)
		{
			Result.Reference = Block->shared_from_this();
		}
		return Result;
	}

	template <typename ListT>
	static ListT MakeList(const FFrameBlock* Block, EListMode Mode, int32_t First, int32_t Count)
	{
		ListT Result;
		if (Block != nullptr && Count > 0)
		{
			Result.Reference = Block->shared_from_this();
			Result.Mode = Mode;
			Result.First = First;
			Result.Count = Count;
		}
		return Result;
	}

	template <typename ListT>
	static ListT MakeComposed(std::shared_ptr<const FComposedList> Composed)
	{
		ListT Result;
		const int32_t Count = static_cast<int32_t>(Composed->Items.size());
		if (Count > 0)
		{
			Result.Reference = std::move(Composed);
			Result.Mode = ListComposed;
			Result.Count = Count;
		}
		return Result;
	}

	static ImageList MakeImageList(const FFrameBlock* Block)
	{
		ImageList Result;
		if (Block != nullptr && !Block->Content.Images.empty())
		{
			Result.Reference = Block->shared_from_this();
			Result.Count = static_cast<int32_t>(Block->Content.Images.size());
		}
		return Result;
	}

	template <typename ListT>
	static FElement ElementOf(const ListT& List, int Position)
	{
		if (Position < 0 || Position >= List.Count || !List.Reference)
		{
			return FElement();
		}
		switch (List.Mode)
		{
		case ListRange:
			return FElement{BlockOf(List), List.First + Position};
		case ListGestureRefs:
		{
			const FFrameBlock* Block = BlockOf(List);
			return FElement{Block, Block->Content.GestureRefs[static_cast<size_t>(List.First + Position)]};
		}
		default:
		{
			const auto* Composed = static_cast<const FComposedList*>(List.Reference.get());
			const auto& Item = Composed->Items[static_cast<size_t>(List.First + Position)];
			return FElement{Item.first.get(), Item.second};
		}
		}
	}

	// The elements of both lists (or of the left one alone), as a new composed list.
	template <typename ListT>
	static std::shared_ptr<FComposedList> Compose(const ListT& Left, const ListT* Right)
	{
		auto Composed = std::make_shared<FComposedList>();
		Composed->Items.reserve(static_cast<size_t>(Left.Count + (Right ? Right->Count : 0)));
		const auto AddAll = [&Composed](const ListT& List)
		{
			for (int32_t Position = 0; Position < List.Count; ++Position)
			{
				const FElement Element = ElementOf(List, Position);
				Composed->Items.emplace_back(Element.Block->shared_from_this(), Element.Index);
			}
		};
		AddAll(Left);
		if (Right != nullptr)
		{
			AddAll(*Right);
		}
		return Composed;
	}
};

inline const FHandRecord* HandRecordOf(const FElement& Element)
{
	return Element.Block ? &Element.Block->Content.Hands[static_cast<size_t>(Element.Index)] : nullptr;
}

inline const FPointableRecord* PointableRecordOf(const FElement& Element)
{
	return Element.Block ? &Element.Block->Content.Pointables[static_cast<size_t>(Element.Index)] : nullptr;
}
} // namespace Leap::Impl
