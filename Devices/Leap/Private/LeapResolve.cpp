#include "LeapDevice.h"

#include <array>
#include <cmath>
#include <optional>

namespace Leap::Impl
{
namespace
{
using LeapSimulation::FBone;
using LeapSimulation::FHand;
using LeapSimulation::FPointable;

// Where the joints of a straight finger sit along it, from the knuckle (0) to the tip (1).
constexpr float JointFractions[BonesPerFinger] = {0.0f, 0.45f, 0.75f, 1.0f};
// How far behind the palm centre the metacarpals start.
constexpr float MetacarpalBackMillimetres = 30.0f;
// Forearm laid behind a hand that gives none: wrist behind the palm, elbow behind the wrist.
constexpr float WristBackMillimetres = 50.0f;
constexpr float ForearmMillimetres = 250.0f;
// Images larger than this are refused rather than allocated.
constexpr int64_t MaxImageValues = 16 * 1024 * 1024;

std::string Field(const std::string& Path, const char* Name)
{
	return Path + "." + Name;
}

std::string Indexed(const char* Name, size_t Index)
{
	return std::string(Name) + "[" + std::to_string(Index) + "]";
}

FBoneRecord BoneRecord(int32_t Type, const Vector& Prev, const Vector& Next, float Width, const std::optional<Matrix>& Basis,
	const Vector& FallbackDirection, const FHandRecord& Hand)
{
	FBoneRecord Record;
	Record.Type = Type;
	Record.PrevJoint = Prev;
	Record.NextJoint = Next;
	Record.Width = Width;
	Vector Direction = (Next - Prev).normalized();
	if (Direction.magnitudeSquared() < 0.5f)
	{
		Direction = FallbackDirection;
	}
	Record.Basis = Basis.value_or(BasisFrom(Direction, Hand.PalmNormal, Hand.bIsLeft, (Prev + Next) * 0.5f));
	return Record;
}

bool ResolveFinger(const FPointable& Source, size_t Position, const FHandRecord& Hand, const std::string& Path, FPointableRecord& Out,
	std::string& Error)
{
	std::array<const FBone*, BonesPerFinger> Given{};
	for (size_t Index = 0; Index < Source.Bones.size(); ++Index)
	{
		const FBone& Bone = Source.Bones[Index];
		const std::string BonePath = Path + "." + Indexed("bones", Index) + ".type";
		// A type the device does not know is reported as given, from the place of the bone's position.
		const bool bKnownType = Bone.Type >= 0 && Bone.Type < BonesPerFinger;
		const size_t Place = bKnownType ? static_cast<size_t>(Bone.Type) : Index;
		if (Place >= BonesPerFinger)
		{
			Error = BonePath + " " + std::to_string(Bone.Type) + " is outside 0 to 3 and its position has no bone";
			return false;
		}
		if (Given[Place] != nullptr)
		{
			Error = BonePath + " " + std::to_string(Bone.Type) + " is given twice";
			return false;
		}
		Given[Place] = &Bone;
	}
	const FBone* Distal = Given[Bone::TYPE_DISTAL];

	Out.bIsTool = false;
	Out.FingerType = Source.Type.value_or(static_cast<int32_t>(Position));
	// Derived in unsigned arithmetic: a recorded hand id near the int32 limit wraps instead of
	// overflowing, and a clash that results is caught with the other repeated ids.
	Out.Id = Source.Id.value_or(static_cast<int32_t>(static_cast<uint32_t>(Hand.Id) * 10u + static_cast<uint32_t>(Out.FingerType)));
	Out.Direction = Source.Direction.value_or(Distal ? (Distal->NextJoint - Distal->PrevJoint).normalized() : Hand.Direction.normalized());
	float BoneLength = 0.0f;
	for (int32_t Type = Bone::TYPE_PROXIMAL; Type <= Bone::TYPE_DISTAL; ++Type)
	{
		if (const FBone* Bone = Given[static_cast<size_t>(Type)])
		{
			BoneLength += Bone->PrevJoint.distanceTo(Bone->NextJoint);
		}
	}
	Out.Length = Source.Length.value_or(BoneLength);
	Out.TipPosition = Source.TipPosition.value_or(Distal ? Distal->NextJoint : Hand.PalmPosition + Out.Direction * Out.Length);
	Out.StabilizedTipPosition = Source.StabilizedTipPosition.value_or(Out.TipPosition);
	Out.TipVelocity = Source.TipVelocity;
	Out.Width = Source.Width;
	Out.TouchDistance = Source.TouchDistance;
	Out.TouchZone = Source.TouchZone.value_or(TouchZoneFor(Source.TouchDistance));
	Out.TimeVisible = Source.TimeVisible;

	// Bones that are not given are laid straight along the finger, from its knuckle to its tip.
	const FBone* Proximal = Given[Bone::TYPE_PROXIMAL];
	const Vector Knuckle = Proximal ? Proximal->PrevJoint : Out.TipPosition - Out.Direction * Out.Length;
	for (int32_t Type = Bone::TYPE_PROXIMAL; Type <= Bone::TYPE_DISTAL; ++Type)
	{
		const FBone* Bone = Given[static_cast<size_t>(Type)];
		const Vector Prev = Bone ? Bone->PrevJoint : Knuckle + Out.Direction * (Out.Length * JointFractions[Type - 1]);
		const Vector Next = Bone ? Bone->NextJoint : Knuckle + Out.Direction * (Out.Length * JointFractions[Type]);
		Out.Bones[Type] = BoneRecord(Bone ? Bone->Type : Type, Prev, Next, Bone && Bone->Width ? *Bone->Width : Source.Width,
			Bone ? Bone->Basis : std::nullopt, Out.Direction, Hand);
	}
	if (const FBone* Metacarpal = Given[Bone::TYPE_METACARPAL])
	{
		Out.Bones[0] = BoneRecord(Metacarpal->Type, Metacarpal->PrevJoint, Metacarpal->NextJoint, Metacarpal->Width.value_or(Source.Width), Metacarpal->Basis,
			Out.Direction, Hand);
	}
	else if (Out.FingerType == Finger::TYPE_THUMB)
	{
		// A thumb's metacarpal has no length: it sits at the knuckle.
		Out.Bones[0] = BoneRecord(0, Knuckle, Knuckle, Source.Width, std::nullopt, Out.Direction, Hand);
	}
	else
	{
		const Vector HandDirection = Hand.Direction.normalized();
		const Vector Offset = Knuckle - Hand.PalmPosition;
		const Vector Across = Offset - HandDirection * Offset.dot(HandDirection);
		const Vector Base = Hand.PalmPosition + Across - HandDirection * MetacarpalBackMillimetres;
		Out.Bones[0] = BoneRecord(0, Base, Knuckle, Source.Width, std::nullopt, Out.Direction, Hand);
	}
	const Vector ProximalDirection = (Out.Bones[1].NextJoint - Out.Bones[1].PrevJoint).normalized();
	const Vector DistalDirection = (Out.Bones[3].NextJoint - Out.Bones[3].PrevJoint).normalized();
	// Extended while the finger bends less than 60 degrees from knuckle to tip.
	Out.bIsExtended = Source.bIsExtended.value_or(ProximalDirection.dot(DistalDirection) >= 0.5f ||
												   ProximalDirection.magnitudeSquared() < 0.5f || DistalDirection.magnitudeSquared() < 0.5f);
	return true;
}

void ResolveTool(const FPointable& Source, size_t Position, FPointableRecord& Out)
{
	Out = FPointableRecord();
	Out.bIsTool = true;
	Out.HandIndex = -1;
	Out.Id = Source.Id.value_or(1000 + static_cast<int32_t>(Position));
	Out.Direction = Source.Direction.value_or(Vector(0.0f, 0.0f, -1.0f));
	Out.Length = Source.Length.value_or(0.0f);
	Out.TipPosition = Source.TipPosition.value_or(Vector());
	Out.StabilizedTipPosition = Source.StabilizedTipPosition.value_or(Out.TipPosition);
	Out.TipVelocity = Source.TipVelocity;
	Out.Width = Source.Width;
	Out.TouchDistance = Source.TouchDistance;
	Out.TouchZone = Source.TouchZone.value_or(TouchZoneFor(Source.TouchDistance));
	Out.TimeVisible = Source.TimeVisible;
	Out.bIsExtended = Source.bIsExtended.value_or(true);
}

void ResolveHand(const FHand& Hand, int32_t Id, FHandRecord& Out)
{
	Out.Id = Id;
	Out.bIsLeft = Hand.bIsLeft;
	Out.PalmPosition = Hand.PalmPosition;
	Out.StabilizedPalmPosition = Hand.StabilizedPalmPosition.value_or(Hand.PalmPosition);
	Out.PalmVelocity = Hand.PalmVelocity;
	Out.PalmNormal = Hand.PalmNormal;
	Out.Direction = Hand.Direction;
	Out.PalmWidth = Hand.PalmWidth;
	Out.SphereRadius = Hand.SphereRadius;
	Out.SphereCenter = Hand.SphereCenter.value_or(Hand.PalmPosition + Hand.PalmNormal.normalized() * Hand.SphereRadius);
	Out.GrabStrength = Hand.GrabStrength;
	Out.PinchStrength = Hand.PinchStrength;
	Out.Confidence = Hand.Confidence;
	Out.TimeVisible = Hand.TimeVisible;
	Out.Basis = Hand.Basis.value_or(BasisFrom(Hand.Direction, Hand.PalmNormal, Hand.bIsLeft, Hand.PalmPosition));

	const Vector Direction = Hand.Direction.normalized();
	Out.Arm.WristPosition = Hand.Arm.WristPosition.value_or(Hand.PalmPosition - Direction * WristBackMillimetres);
	Out.Arm.ElbowPosition = Hand.Arm.ElbowPosition.value_or(Out.Arm.WristPosition - Direction * ForearmMillimetres);
	Out.Arm.Width = Hand.Arm.Width.value_or(Hand.PalmWidth);
	Out.Arm.Basis = Hand.Arm.Basis.value_or(BasisFrom(Out.Arm.WristPosition - Out.Arm.ElbowPosition, Hand.PalmNormal, Hand.bIsLeft,
		(Out.Arm.WristPosition + Out.Arm.ElbowPosition) * 0.5f));
}

bool ResolveImage(const LeapSimulation::FImage& Image, size_t Position, const std::string& Path, FImageRecord& Out, std::string& Error)
{
	if (Image.Width < 0 || Image.Height < 0 || Image.DistortionWidth < 0 || Image.DistortionHeight < 0)
	{
		Error = Path + " sizes must not be negative";
		return false;
	}
	const int64_t Pixels = static_cast<int64_t>(Image.Width) * Image.Height;
	const int64_t MapValues = static_cast<int64_t>(Image.DistortionWidth) * Image.DistortionHeight;
	if (Pixels > MaxImageValues || MapValues > MaxImageValues)
	{
		Error = Path + " is too large";
		return false;
	}
	if (!Image.Data.empty() && static_cast<int64_t>(Image.Data.size()) != Pixels)
	{
		Error = Field(Path, "data") + " has " + std::to_string(Image.Data.size()) + " values, expected width x height = " + std::to_string(Pixels);
		return false;
	}
	if (!Image.Distortion.empty() && static_cast<int64_t>(Image.Distortion.size()) != MapValues)
	{
		Error = Field(Path, "distortion") + " has " + std::to_string(Image.Distortion.size()) +
				" values, expected distortionWidth x distortionHeight = " + std::to_string(MapValues);
		return false;
	}
	auto Buffer = std::make_shared<FImageBuffer>();
	Buffer->Data = Image.Data.empty() ? std::vector<uint8_t>(static_cast<size_t>(Pixels), 0) : Image.Data;
	Buffer->Distortion = Image.Distortion;
	if (Buffer->Distortion.empty() && MapValues > 0)
	{
		// No map given: each ray lands where it points, a map without distortion.
		Buffer->Distortion.resize(static_cast<size_t>(MapValues), 0.0f);
		const int32_t Points = Image.DistortionWidth / 2;
		for (int32_t Row = 0; Row < Image.DistortionHeight; ++Row)
		{
			for (int32_t Point = 0; Point < Points; ++Point)
			{
				const size_t At = static_cast<size_t>(Row) * static_cast<size_t>(Image.DistortionWidth) + static_cast<size_t>(Point) * 2;
				Buffer->Distortion[At] = Points > 1 ? static_cast<float>(Point) / static_cast<float>(Points - 1) : 0.5f;
				Buffer->Distortion[At + 1] = Image.DistortionHeight > 1 ? static_cast<float>(Row) / static_cast<float>(Image.DistortionHeight - 1) : 0.5f;
			}
		}
	}
	Out.Id = Image.Id.value_or(static_cast<int32_t>(Position));
	Out.Width = Image.Width;
	Out.Height = Image.Height;
	Out.DistortionWidth = Image.DistortionWidth;
	Out.DistortionHeight = Image.DistortionHeight;
	Out.RayOffsetX = Image.RayOffsetX;
	Out.RayOffsetY = Image.RayOffsetY;
	Out.RayScaleX = Image.RayScaleX;
	Out.RayScaleY = Image.RayScaleY;
	Out.Buffer = std::move(Buffer);
	return true;
}
} // namespace

bool ResolveFrame(const LeapSimulation::FFrame& Frame, FFrameContent& Out, std::string& Error)
{
	Out.Clear();
	for (size_t HandIndex = 0; HandIndex < Frame.Hands.size(); ++HandIndex)
	{
		const FHand& Hand = Frame.Hands[HandIndex];
		const std::string Path = Indexed("hands", HandIndex);
		const int32_t Id = Hand.Id.value_or(static_cast<int32_t>(HandIndex) + 1);
		for (const FHandRecord& Earlier : Out.Hands)
		{
			if (Earlier.Id == Id)
			{
				Error = Path + ".id " + std::to_string(Id) + " is used by another hand";
				return false;
			}
		}
		FHandRecord Record;
		ResolveHand(Hand, Id, Record);
		Record.FirstFinger = static_cast<int32_t>(Out.Pointables.size());
		Record.FingerCount = static_cast<int32_t>(Hand.Fingers.size());
		for (size_t FingerIndex = 0; FingerIndex < Hand.Fingers.size(); ++FingerIndex)
		{
			FPointableRecord FingerRecord;
			FingerRecord.HandIndex = static_cast<int32_t>(HandIndex);
			if (!ResolveFinger(Hand.Fingers[FingerIndex], FingerIndex, Record, Path + "." + Indexed("fingers", FingerIndex), FingerRecord, Error))
			{
				return false;
			}
			Out.Pointables.push_back(FingerRecord);
		}
		Out.Hands.push_back(Record);
	}
	Out.FingerCount = static_cast<int32_t>(Out.Pointables.size());
	for (size_t ToolIndex = 0; ToolIndex < Frame.Tools.size(); ++ToolIndex)
	{
		FPointableRecord ToolRecord;
		ResolveTool(Frame.Tools[ToolIndex], ToolIndex, ToolRecord);
		Out.Pointables.push_back(ToolRecord);
	}
	for (size_t Index = 0; Index < Out.Pointables.size(); ++Index)
	{
		for (size_t Earlier = 0; Earlier < Index; ++Earlier)
		{
			if (Out.Pointables[Earlier].Id == Out.Pointables[Index].Id)
			{
				Error = "pointable id " + std::to_string(Out.Pointables[Index].Id) + " is used twice";
				return false;
			}
		}
	}

	for (size_t GestureIndex = 0; GestureIndex < Frame.Gestures.size(); ++GestureIndex)
	{
		const LeapSimulation::FGesture& Gesture = Frame.Gestures[GestureIndex];
		const std::string Path = Indexed("gestures", GestureIndex);
		FGestureRecord Record;
		Record.Id = Gesture.Id.value_or(static_cast<int32_t>(GestureIndex) + 1);
		Record.Type = Gesture.Type;
		Record.State = Gesture.State;
		Record.Duration = Gesture.Duration.value_or(Gesture.DurationSeconds ? static_cast<int64_t>(std::llround(*Gesture.DurationSeconds * 1.0e6)) : 0);
		Record.DurationSeconds = Gesture.DurationSeconds.value_or(static_cast<float>(static_cast<double>(Record.Duration) * 1.0e-6));
		Record.FirstHandRef = static_cast<int32_t>(Out.GestureRefs.size());
		for (const int32_t HandId : Gesture.HandIds)
		{
			int32_t Found = -1;
			for (size_t Index = 0; Index < Out.Hands.size() && Found < 0; ++Index)
			{
				Found = Out.Hands[Index].Id == HandId ? static_cast<int32_t>(Index) : -1;
			}
			if (Found < 0)
			{
				Error = Path + ".hands: no hand has id " + std::to_string(HandId);
				return false;
			}
			Out.GestureRefs.push_back(Found);
		}
		Record.HandRefCount = static_cast<int32_t>(Out.GestureRefs.size()) - Record.FirstHandRef;
		Record.FirstPointableRef = static_cast<int32_t>(Out.GestureRefs.size());
		for (const int32_t PointableId : Gesture.PointableIds)
		{
			int32_t Found = -1;
			for (size_t Index = 0; Index < Out.Pointables.size() && Found < 0; ++Index)
			{
				Found = Out.Pointables[Index].Id == PointableId ? static_cast<int32_t>(Index) : -1;
			}
			if (Found < 0)
			{
				Error = Path + ".pointables: no finger or tool has id " + std::to_string(PointableId);
				return false;
			}
			Out.GestureRefs.push_back(Found);
		}
		Record.PointableRefCount = static_cast<int32_t>(Out.GestureRefs.size()) - Record.FirstPointableRef;
		Out.Gestures.push_back(Record);
	}

	const LeapSimulation::FInteractionBox& Box = Frame.InteractionBox;
	Out.Box = FBoxRecord{Box.Center, Box.Width, Box.Height, Box.Depth};

	for (size_t ImageIndex = 0; ImageIndex < Frame.Images.size(); ++ImageIndex)
	{
		FImageRecord Record;
		if (!ResolveImage(Frame.Images[ImageIndex], ImageIndex, Indexed("images", ImageIndex), Record, Error))
		{
			return false;
		}
		Out.Images.push_back(std::move(Record));
	}
	return true;
}
} // namespace Leap::Impl
