#include "LeapDevice.h"

#include <algorithm>
#include <cmath>

namespace Leap::Impl
{
namespace
{
// One stay of a hand over the device; every stay brings a new hand id.
struct FStay
{
	double Start;
	double End;
	bool bIsLeft;
};

constexpr FStay Stays[] = {
	{0.5, 9.5, false},
	{2.0, 8.0, true},
	{10.5, 19.5, false},
	{12.0, 18.0, true},
};
constexpr int32_t StayCount = static_cast<int32_t>(sizeof(Stays) / sizeof(Stays[0]));

struct FGestureScene
{
	double Start;
	double End;
	int32_t Type;
	int32_t Stay; // whose hand performs it
	int32_t FingerType; // with which finger
};

constexpr FGestureScene GestureScenes[] = {
	{1.0, 1.8, Gesture::TYPE_SWIPE, 0, Finger::TYPE_INDEX},
	{3.0, 5.0, Gesture::TYPE_CIRCLE, 1, Finger::TYPE_INDEX},
	{6.0, 6.1, Gesture::TYPE_KEY_TAP, 0, Finger::TYPE_INDEX},
	{7.0, 7.1, Gesture::TYPE_SCREEN_TAP, 0, Finger::TYPE_MIDDLE},
	{13.0, 13.8, Gesture::TYPE_SWIPE, 3, Finger::TYPE_INDEX},
	{15.0, 16.5, Gesture::TYPE_CIRCLE, 2, Finger::TYPE_INDEX},
	{16.5, 16.6, Gesture::TYPE_KEY_TAP, 3, Finger::TYPE_INDEX},
	{17.2, 17.3, Gesture::TYPE_SCREEN_TAP, 2, Finger::TYPE_MIDDLE},
};
constexpr int32_t SceneCount = static_cast<int32_t>(sizeof(GestureScenes) / sizeof(GestureScenes[0]));
// Start and stop of a continuous gesture each last this long; taps are a single stop.
constexpr double GesturePhaseSeconds = 0.1;

// Hand geometry, thumb to pinky: knuckle offsets from the palm centre (towards the thumb and
// forwards), length beyond the knuckle, width.
constexpr float KnuckleAcross[5] = {38.0f, 22.0f, 3.0f, -15.0f, -31.0f};
constexpr float KnuckleForward[5] = {10.0f, 45.0f, 48.0f, 45.0f, 38.0f};
constexpr float FingerLength[5] = {52.0f, 68.0f, 76.0f, 70.0f, 55.0f};
constexpr float FingerWidth[5] = {19.0f, 17.0f, 17.0f, 16.0f, 14.0f};
constexpr float SegmentShare[3] = {0.45f, 0.30f, 0.25f};
// Bend of each finger joint in a closed fist.
constexpr float JointBendRadians = 1.25f;
// The virtual touch surface lies across z; the hovering zone reaches this far in front of it.
constexpr float TouchSurfaceZ = -110.0f;
constexpr float HoverDepth = 60.0f;
constexpr int32_t ImageWidth = 640;
constexpr int32_t ImageHeight = 240;
constexpr int32_t MapPoints = 64;
constexpr double IdLoops = 1.0e7;

// 0 outside [A, D), rising over [A, B), exactly 1 over [B, C), falling over [C, D).
float Trapezoid(double S, double A, double B, double C, double D)
{
	if (S < A || S >= D)
	{
		return 0.0f;
	}
	if (S < B)
	{
		return static_cast<float>((S - A) / (B - A));
	}
	if (S < C)
	{
		return 1.0f;
	}
	return static_cast<float>((D - S) / (D - C));
}

struct FPose
{
	Vector Palm;
	Vector Direction;
	Vector Normal;
	float Grab = 0.0f;
	float Pinch = 0.0f;
	Vector Tips[5];
};

// The hand S seconds into its stay, with its fingers written into Fingers when given.
FPose PoseAt(bool bIsLeft, double S, FPointableRecord* Fingers)
{
	const float T = static_cast<float>(S);
	const float Side = bIsLeft ? -1.0f : 1.0f;
	FPose Pose;
	Pose.Palm = Vector(Side * (90.0f + 30.0f * std::sin(0.9f * T)), 190.0f + 40.0f * std::sin(0.6f * T), 20.0f + 70.0f * std::cos(0.8f * T));
	const float Yaw = 0.2f * std::sin(0.4f * T);
	const float Roll = Side * 0.35f * std::sin(0.7f * T);
	Pose.Direction = Vector(std::sin(Yaw), 0.0f, -std::cos(Yaw));
	Pose.Normal = Matrix(Pose.Direction, Roll).transformDirection(Vector(0.0f, -1.0f, 0.0f));
	Pose.Grab = Trapezoid(S, 2.5, 2.9, 3.6, 4.0);
	Pose.Pinch = Trapezoid(S, 4.5, 4.9, 5.4, 5.8);

	const Vector Across = Pose.Direction.cross(Pose.Normal) * (bIsLeft ? -1.0f : 1.0f);
	for (int32_t Type = 0; Type < 5; ++Type)
	{
		const float Curl = std::max(Pose.Grab, Type <= Finger::TYPE_INDEX ? 0.6f * Pose.Pinch : 0.0f);
		const Vector Base = Type == Finger::TYPE_THUMB ? (Pose.Direction * 0.75f + Across * 0.65f).normalized() : Pose.Direction;
		const Vector BendAxis = Base.cross(Pose.Normal).normalized();
		const Vector Knuckle = Pose.Palm + Pose.Direction * KnuckleForward[Type] + Across * KnuckleAcross[Type];
		Vector Joints[4] = {Knuckle};
		Vector Directions[3];
		for (int32_t Segment = 0; Segment < 3; ++Segment)
		{
			Directions[Segment] = Matrix(BendAxis, Curl * JointBendRadians * static_cast<float>(Segment + 1)).transformDirection(Base);
			Joints[Segment + 1] = Joints[Segment] + Directions[Segment] * (FingerLength[Type] * SegmentShare[Segment]);
		}
		Pose.Tips[Type] = Joints[3];
		if (Fingers == nullptr)
		{
			continue;
		}
		FPointableRecord& Record = Fingers[Type];
		Record.FingerType = Type;
		Record.bIsTool = false;
		Record.TipPosition = Joints[3];
		Record.Direction = Directions[2];
		Record.Length = FingerLength[Type];
		Record.Width = FingerWidth[Type];
		Record.bIsExtended = Curl < 0.5f;
		Record.TouchDistance = std::clamp((Joints[3].z - TouchSurfaceZ) / HoverDepth, -1.0f, 1.0f);
		Record.TouchZone = TouchZoneFor(Record.TouchDistance);
		Record.TimeVisible = T;
		const Vector MetacarpalBase =
			Type == Finger::TYPE_THUMB ? Knuckle : Pose.Palm - Pose.Direction * 30.0f + Across * (KnuckleAcross[Type] * 0.7f);
		const Vector Prev[4] = {MetacarpalBase, Joints[0], Joints[1], Joints[2]};
		const Vector Next[4] = {Knuckle, Joints[1], Joints[2], Joints[3]};
		for (int32_t Bone = 0; Bone < BonesPerFinger; ++Bone)
		{
			FBoneRecord& BoneRecord = Record.Bones[Bone];
			BoneRecord.Type = Bone;
			BoneRecord.PrevJoint = Prev[Bone];
			BoneRecord.NextJoint = Next[Bone];
			BoneRecord.Width = FingerWidth[Type];
			const Vector BoneDirection = Bone == 0 ? Base : Directions[Bone - 1];
			BoneRecord.Basis = BasisFrom(BoneDirection, Pose.Normal, bIsLeft, (Prev[Bone] + Next[Bone]) * 0.5f);
		}
	}
	return Pose;
}

void AddHand(const FStay& Stay, int32_t Id, double S, FFrameContent& Out)
{
	constexpr double Step = 0.01;
	FPointableRecord Fingers[5];
	const FPose Pose = PoseAt(Stay.bIsLeft, S, Fingers);
	const FPose Before = PoseAt(Stay.bIsLeft, S - Step, nullptr);
	const FPose After = PoseAt(Stay.bIsLeft, S + Step, nullptr);
	const float Span = static_cast<float>(2.0 * Step);

	FHandRecord Hand;
	Hand.Id = Id;
	Hand.bIsLeft = Stay.bIsLeft;
	Hand.PalmPosition = Pose.Palm;
	Hand.PalmVelocity = (After.Palm - Before.Palm) / Span;
	// The stabilised position trails the raw one a little, as smoothing does.
	Hand.StabilizedPalmPosition = Pose.Palm - Hand.PalmVelocity * 0.03f;
	Hand.PalmNormal = Pose.Normal;
	Hand.Direction = Pose.Direction;
	Hand.PalmWidth = 85.0f;
	Hand.SphereRadius = 95.0f - 55.0f * Pose.Grab;
	Hand.SphereCenter = Pose.Palm + Pose.Normal * (0.8f * Hand.SphereRadius);
	Hand.GrabStrength = Pose.Grab;
	Hand.PinchStrength = Pose.Pinch;
	Hand.Confidence = std::min(1.0f, 0.3f + 0.7f * static_cast<float>(S));
	Hand.TimeVisible = static_cast<float>(S);
	Hand.Basis = BasisFrom(Pose.Direction, Pose.Normal, Stay.bIsLeft, Pose.Palm);
	Hand.Arm.WristPosition = Pose.Palm - Pose.Direction * 55.0f;
	Hand.Arm.ElbowPosition = Hand.Arm.WristPosition - Pose.Direction * 260.0f + Vector(0.0f, -40.0f, 0.0f);
	Hand.Arm.Width = 62.0f;
	Hand.Arm.Basis = BasisFrom(Hand.Arm.WristPosition - Hand.Arm.ElbowPosition, Pose.Normal, Stay.bIsLeft,
		(Hand.Arm.WristPosition + Hand.Arm.ElbowPosition) * 0.5f);
	Hand.FirstFinger = static_cast<int32_t>(Out.Pointables.size());
	Hand.FingerCount = 5;

	const int32_t HandIndex = static_cast<int32_t>(Out.Hands.size());
	for (int32_t Type = 0; Type < 5; ++Type)
	{
		FPointableRecord& Finger = Fingers[Type];
		Finger.Id = Id * 10 + Type;
		Finger.HandIndex = HandIndex;
		Finger.TipVelocity = (After.Tips[Type] - Before.Tips[Type]) / Span;
		Finger.StabilizedTipPosition = Finger.TipPosition - Finger.TipVelocity * 0.03f;
		Out.Pointables.push_back(Finger);
	}
	Out.Hands.push_back(Hand);
}

std::shared_ptr<const FImageBuffer> MakeCameraPicture(int32_t Camera)
{
	auto Buffer = std::make_shared<FImageBuffer>();
	Buffer->Data.resize(static_cast<size_t>(ImageWidth) * ImageHeight);
	for (int32_t Y = 0; Y < ImageHeight; ++Y)
	{
		for (int32_t X = 0; X < ImageWidth; ++X)
		{
			// A left-to-right ramp under a checkerboard, shifted between the two cameras, with a
			// white frame and cross so that orientation and centre show at a glance.
			int32_t Grey = 30 + X * 150 / ImageWidth + ((((X + Camera * 16) / 32) + (Y / 32)) % 2 == 0 ? 60 : 0);
			if (X < 2 || Y < 2 || X >= ImageWidth - 2 || Y >= ImageHeight - 2 || std::abs(X - ImageWidth / 2) < 2 ||
				std::abs(Y - ImageHeight / 2) < 2)
			{
				Grey = 255;
			}
			Buffer->Data[static_cast<size_t>(Y) * ImageWidth + static_cast<size_t>(X)] = static_cast<uint8_t>(std::min(Grey, 255));
		}
	}
	// A mild barrel distortion: rays towards the edges land closer to the centre.
	Buffer->Distortion.resize(static_cast<size_t>(MapPoints) * 2 * MapPoints);
	for (int32_t Row = 0; Row < MapPoints; ++Row)
	{
		for (int32_t Point = 0; Point < MapPoints; ++Point)
		{
			const float U = static_cast<float>(Point) / static_cast<float>(MapPoints - 1) - 0.5f;
			const float V = static_cast<float>(Row) / static_cast<float>(MapPoints - 1) - 0.5f;
			const float Shrink = 1.0f - 0.2f * (U * U + V * V);
			const size_t At = (static_cast<size_t>(Row) * MapPoints + static_cast<size_t>(Point)) * 2;
			Buffer->Distortion[At] = 0.5f + U * Shrink;
			Buffer->Distortion[At + 1] = 0.5f + V * Shrink;
		}
	}
	return Buffer;
}

FImageRecord CameraImage(int32_t Camera)
{
	// The pictures never change, so every frame shares the same two buffers.
	static const std::shared_ptr<const FImageBuffer> Pictures[2] = {MakeCameraPicture(0), MakeCameraPicture(1)};
	FImageRecord Record;
	Record.Id = Camera;
	Record.Width = ImageWidth;
	Record.Height = ImageHeight;
	Record.DistortionWidth = MapPoints * 2;
	Record.DistortionHeight = MapPoints;
	Record.RayOffsetX = 0.5f;
	Record.RayOffsetY = 0.5f;
	Record.RayScaleX = 0.125f;
	Record.RayScaleY = 0.125f;
	Record.Buffer = Pictures[Camera];
	return Record;
}
} // namespace

void SampleSyntheticMotion(double Time, FFrameContent& Out)
{
	Out.Clear();
	Out.Box = DefaultInteractionBox();
	Out.Images.push_back(CameraImage(0));
	Out.Images.push_back(CameraImage(1));
	if (!(Time >= 0.0) || !std::isfinite(Time))
	{
		return;
	}
	const double Loop = std::floor(Time / LeapSimulation::SyntheticLoopSeconds);
	const double U = Time - Loop * LeapSimulation::SyntheticLoopSeconds;
	// Ids count the loops and start again after IdLoops of them, so that finger ids (hand id * 10
	// + type) stay within int32 however long the device runs.
	const int32_t LoopIndex = static_cast<int32_t>(std::fmod(Loop, IdLoops));

	int32_t HandOfStay[StayCount];
	for (int32_t Stay = 0; Stay < StayCount; ++Stay)
	{
		HandOfStay[Stay] = -1;
		if (U >= Stays[Stay].Start && U < Stays[Stay].End)
		{
			HandOfStay[Stay] = static_cast<int32_t>(Out.Hands.size());
			AddHand(Stays[Stay], 1 + LoopIndex * StayCount + Stay, U - Stays[Stay].Start, Out);
		}
	}
	Out.FingerCount = static_cast<int32_t>(Out.Pointables.size());

	for (int32_t Scene = 0; Scene < SceneCount; ++Scene)
	{
		const FGestureScene& Act = GestureScenes[Scene];
		const int32_t HandIndex = HandOfStay[Act.Stay];
		if (U < Act.Start || U >= Act.End || HandIndex < 0)
		{
			continue;
		}
		const double Elapsed = U - Act.Start;
		FGestureRecord Record;
		Record.Id = 1 + LoopIndex * SceneCount + Scene;
		Record.Type = Act.Type;
		const bool bIsTap = Act.Type == Gesture::TYPE_KEY_TAP || Act.Type == Gesture::TYPE_SCREEN_TAP;
		if (bIsTap || Act.End - U <= GesturePhaseSeconds)
		{
			Record.State = Gesture::STATE_STOP;
		}
		else
		{
			Record.State = Elapsed < GesturePhaseSeconds ? Gesture::STATE_START : Gesture::STATE_UPDATE;
		}
		Record.Duration = static_cast<int64_t>(std::llround(Elapsed * 1.0e6));
		Record.DurationSeconds = static_cast<float>(Elapsed);
		Record.FirstHandRef = static_cast<int32_t>(Out.GestureRefs.size());
		Record.HandRefCount = 1;
		Out.GestureRefs.push_back(HandIndex);
		Record.FirstPointableRef = static_cast<int32_t>(Out.GestureRefs.size());
		Record.PointableRefCount = 1;
		Out.GestureRefs.push_back(Out.Hands[static_cast<size_t>(HandIndex)].FirstFinger + Act.FingerType);
		Out.Gestures.push_back(Record);
	}
}
} // namespace Leap::Impl
