// Pointable, finger, tool and bone wrappers as scripts see them: the snapshot a fill takes, the
// touch zone and bone type maps, a finger's bones, the cached frame and hand, the comparisons, and
// what the collector keeps.
#include "LeapHandTestSupport.h"

#include "Bone.h"
#include "Finger.h"
#include "Hand.h"
#include "LeapFrame.h"
#include "Pointable.h"
#include "Tool.h"

using namespace LeapHandTesting;

namespace
{
// The index is the bone's place, 0 at the knuckle base to 3 at the tip; it also selects the bone's
// first joint in Joints, so the two tables must keep the same order.
const TCHAR* const BoneMembers[4] = { TEXT("Metacarpal"), TEXT("Proximal"), TEXT("Intermediate"), TEXT("Distal") };

// The joints of the four bones of the distinct finger, from the knuckle base to the tip.
const Leap::Vector Joints[5] = { Leap::Vector(0.0f, 200.0f, 0.0f), Leap::Vector(5.0f, 205.0f, -10.0f), Leap::Vector(7.0f, 210.0f, -20.0f),
	Leap::Vector(8.0f, 215.0f, -30.0f), Leap::Vector(10.0f, 220.0f, -40.0f) };

// Type and Place are separate so that a bone can carry a type that doesn't match its joints, as
// the bone type test needs. The bone at Place runs from Joints[Place] to Joints[Place + 1], so
// Place must be 0 to 3. Width and basis also grow with Place: place 3 gets width 24 and
// DistinctBasis(14).
LeapSimulation::FBone MakeBone(int32_t Type, int32 Place, float Shift = 0.0f)
{
	const Leap::Vector Offset(Shift, 0.0f, 0.0f);
	return { Type, Joints[Place] + Offset, Joints[Place + 1] + Offset, 21.0f + (float)Place, DistinctBasis(11.0f + (float)Place) };
}

// Every field differs from every other, so that a field filled from the wrong accessor shows.
LeapSimulation::FPointable MakeDistinctFinger(int32_t Id, float Shift = 0.0f)
{
	LeapSimulation::FPointable Finger;
	Finger.Id = Id;
	Finger.Type = 1;
	// Equal to the last joint, Joints[4], when Shift is 0. Only this tip and the bones move with
	// Shift; two fingers made with different shifts still agree in direction, velocity, stabilized
	// tip and sizes.
	Finger.TipPosition = Leap::Vector(10.0f + Shift, 220.0f, -40.0f);
	Finger.Direction = Leap::Vector(0.6f, 0.0f, -0.8f);
	Finger.TipVelocity = Leap::Vector(30.0f, -20.0f, -100.0f);
	Finger.StabilizedTipPosition = Leap::Vector(12.0f, 218.0f, -38.0f);
	Finger.Length = 48.0f;
	Finger.Width = 17.0f;
	// The opposite of the tool's value, so that the fill cases see both states of the flag.
	Finger.bIsExtended = false;
	Finger.TouchDistance = 0.25f;
	Finger.TouchZone = Leap::Pointable::ZONE_TOUCHING;
	Finger.TimeVisible = 2.5f;
	for (int32 Place = 0; Place < 4; ++Place)
	{
		Finger.Bones.push_back(MakeBone(Place, Place, Shift));
	}
	return Finger;
}

LeapSimulation::FPointable MakeDistinctTool()
{
	LeapSimulation::FPointable Tool;
	Tool.Id = 900;
	Tool.TipPosition = Leap::Vector(-50.0f, 150.0f, 30.0f);
	Tool.Direction = Leap::Vector(0.0f, -0.6f, 0.8f);
	Tool.TipVelocity = Leap::Vector(1.0f, 2.0f, 3.0f);
	Tool.StabilizedTipPosition = Leap::Vector(-49.0f, 151.0f, 31.0f);
	Tool.Length = 120.0f;
	Tool.Width = 6.0f;
	Tool.bIsExtended = true;
	// Negative, unlike the finger's 0.25, so the fill cases cover both signs of the distance.
	Tool.TouchDistance = -0.5f;
	Tool.TouchZone = Leap::Pointable::ZONE_HOVERING;
	Tool.TimeVisible = 7.0f;
	return Tool;
}

/** Hand 5 with the distinct finger 51, left hand 6 with finger 61 (shifted 100 mm), and the distinct tool. */
LeapSimulation::FFrame MakeDistinctFrame()
{
	// The order matters: FingerOf(0) and pointables()[0] are expected to give finger 51 of this
	// first hand, and FingerOf(1) finger 61 of the second.
	LeapSimulation::FHand Right = MakeHand(5, false, Leap::Vector(0.0f, 200.0f, 0.0f));
	Right.Fingers = { MakeDistinctFinger(51) };
	LeapSimulation::FHand Left = MakeHand(6, true, Leap::Vector(100.0f, 200.0f, 0.0f));
	Left.Fingers = { MakeDistinctFinger(61, 100.0f) };
	LeapSimulation::FFrame Frame = MakeFrame(0.0, { Right, Left });
	Frame.Tools = { MakeDistinctTool() };
	return Frame;
}

// Makes a wrapper and fills it from a library value. Nothing refers to the new object, so it lasts
// only until the next collection; a test that collects garbage has to root it first.
template<class TWrapper, class TValue>
TWrapper* Filled(const TValue& Value)
{
	TWrapper* Wrapper = NewObject<TWrapper>();
	Wrapper->FillFromSdk(Value);
	return Wrapper;
}

/** equal and different called by name on Target with Other. */
std::pair<bool, bool> Compare(UObject* Target, UObject* Other)
{
	// Both functions are called each time, because scripts see them as two separate functions and
	// one could be wrong without the other. The pair holds equal first, then different.
	bool Results[2] = {};
	const TCHAR* Functions[2] = { TEXT("equal"), TEXT("different") };
	for (int32 Index = 0; Index < 2; ++Index)
	{
		FScriptCall Call(Target, FName(Functions[Index]));
		EXPECT_TRUE(Call.Set(FName(TEXT("other")), Other)) << TCHAR_TO_UTF8(*Call.GetError());
		EXPECT_TRUE(Call.Call());
		Results[Index] = Call.GetReturnValue<bool>();
	}
	return { Results[0], Results[1] };
}
}

class LeapPointable : public LeapHandTesting::FLeapHandPartTest
{
protected:
	virtual void SetUp() override
	{
		// The call names FLeapTest and not the direct base, so a SetUp defined in
		// FLeapHandPartTest would not run. It has to come before PlayFrames, since it empties the
		// frame list and opens the controller that CurrentFrame reads from.
		FLeapTest::SetUp();
		PlayFrames({ MakeDistinctFrame() });
		Frame = CurrentFrame();
	}

	// Index 0 gives finger 51 of hand 5 and index 1 finger 61 of hand 6, whose joints lie 100 mm
	// further along the device's x axis.
	Leap::Finger FingerOf(int32 HandIndex) const { return Frame.hands()[HandIndex].fingers()[0]; }

	// Read once in SetUp; wrappers filled from it within one test all describe the same device
	// frame.
	Leap::Frame Frame;
};

namespace
{
// One wrapper to fill and the values scripts should then read from it, with vectors already in
// engine axes and units and plain numbers as the device gave them.
struct FPointableFillCase
{
	const char* Name;
	// A function rather than a ready object, because the cases are built when tests are
	// registered, before SetUp has produced a frame to fill from.
	UPointable* (*Make)(const Leap::Frame& Frame);
	FVector Direction;
	int32 Id;
	bool bIsExtended;
	bool bIsFinger;
	float Length;
	FVector StabilizedTipPosition;
	float TimeVisible;
	FVector TipPosition;
	FVector TipVelocity;
	float TouchDistance;
	uint8 TouchZone;
	float Width;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failures; without
// it the case would be shown as raw bytes.
void PrintTo(const FPointableFillCase& Case, std::ostream* Stream)
{
	*Stream << Case.Name;
}
}

class LeapPointableFill : public LeapPointable, public ::testing::WithParamInterface<FPointableFillCase>
{
};

TEST_P(LeapPointableFill, CopiesEveryFieldConvertingVectorsOnly)
{
	// Values are read through reflection by property name, so the check covers what scripts get
	// and also fails when a property is renamed or changes type.
	const FPointableFillCase& Case = GetParam();
	UPointable* Pointable = Case.Make(Frame);
	EXPECT_TRUE(VectorNear(ReadProperty<FVector>(Pointable, TEXT("Direction")), Case.Direction));
	EXPECT_EQ(ReadProperty<int32>(Pointable, TEXT("Id")), Case.Id);
	EXPECT_EQ(ReadProperty<bool>(Pointable, TEXT("IsExtended")), Case.bIsExtended);
	EXPECT_EQ(ReadProperty<bool>(Pointable, TEXT("IsFinger")), Case.bIsFinger);
	// There is no separate expectation for IsTool: in each case exactly one of the two flags must
	// be set.
	EXPECT_EQ(ReadProperty<bool>(Pointable, TEXT("IsTool")), !Case.bIsFinger);
	EXPECT_TRUE(ReadProperty<bool>(Pointable, TEXT("IsValid")));
	// Lengths and widths skip the conversion that positions go through: the finger's 48 stays 48,
	// while its tip height of 220 becomes 22.
	EXPECT_FLOAT_EQ(ReadProperty<float>(Pointable, TEXT("Length")), Case.Length) << "millimetres";
	EXPECT_TRUE(VectorNear(ReadProperty<FVector>(Pointable, TEXT("StabilizedTipPosition")), Case.StabilizedTipPosition));
	EXPECT_FLOAT_EQ(ReadProperty<float>(Pointable, TEXT("TimeVisible")), Case.TimeVisible);
	EXPECT_TRUE(VectorNear(ReadProperty<FVector>(Pointable, TEXT("TipPosition")), Case.TipPosition));
	EXPECT_TRUE(VectorNear(ReadProperty<FVector>(Pointable, TEXT("TipVelocity")), Case.TipVelocity));
	EXPECT_FLOAT_EQ(ReadProperty<float>(Pointable, TEXT("TouchDistance")), Case.TouchDistance) << "unscaled";
	EXPECT_EQ(ReadProperty<uint8>(Pointable, TEXT("TouchZone")), Case.TouchZone);
	EXPECT_FLOAT_EQ(ReadProperty<float>(Pointable, TEXT("Width")), Case.Width) << "millimetres";
}

// The expected vectors are (-z, x, y) / 10 of the device's: the finger tip (10, 220, -40) becomes
// (4, 1, 22). Directions are scaled too, so the unit vector (0.6, 0, -0.8) becomes (0.08, 0.06, 0)
// with length 0.1. The finger and tool lambdas spell out their return type, since a lambda
// returning UFinger* or UTool* would not convert to the function pointer in Make.
INSTANTIATE_TEST_SUITE_P(Wrappers, LeapPointableFill,
	::testing::Values(
		FPointableFillCase{ "PointableOfAFinger", [](const Leap::Frame& F) { return Filled<UPointable>(F.pointables()[0]); },
			FVector(0.08f, 0.06f, 0.0f), 51, false, true, 48.0f, FVector(3.8f, 1.2f, 21.8f), 2.5f, FVector(4.0f, 1.0f, 22.0f),
			FVector(10.0f, 3.0f, -2.0f), 0.25f, ZONE_TOUCHING, 17.0f },
		FPointableFillCase{ "Finger", [](const Leap::Frame& F) -> UPointable* { return Filled<UFinger>(F.hands()[0].fingers()[0]); },
			FVector(0.08f, 0.06f, 0.0f), 51, false, true, 48.0f, FVector(3.8f, 1.2f, 21.8f), 2.5f, FVector(4.0f, 1.0f, 22.0f),
			FVector(10.0f, 3.0f, -2.0f), 0.25f, ZONE_TOUCHING, 17.0f },
		FPointableFillCase{ "Tool", [](const Leap::Frame& F) -> UPointable* { return Filled<UTool>(F.tools()[0]); },
			FVector(-0.08f, 0.0f, -0.06f), 900, true, false, 120.0f, FVector(-3.1f, -4.9f, 15.1f), 7.0f, FVector(-3.0f, -5.0f, 15.0f),
			FVector(-0.3f, 0.1f, 0.2f), -0.5f, ZONE_HOVERING, 6.0f }),
	[](const ::testing::TestParamInfo<FPointableFillCase>& Info) { return std::string(Info.param.Name); });

// The first value is the zone number put into the device frame, the second the script enumeration
// value expected from it.
class LeapPointableTouchZone : public FLeapTest, public ::testing::WithParamInterface<std::pair<int32, uint8>>
{
};

TEST_P(LeapPointableTouchZone, MapsTheDeviceZone)
{
	// The frame has no hands, so the tool is the only pointable and pointables()[0] is certain to
	// be it.
	LeapSimulation::FFrame Frame = MakeFrame(0.0);
	Frame.Tools = { MakeDistinctTool() };
	Frame.Tools[0].TouchZone = GetParam().first;
	PlayFrames({ Frame });
	EXPECT_EQ(ReadProperty<uint8>(Filled<UPointable>(CurrentFrame().pointables()[0]), TEXT("TouchZone")), GetParam().second);
}

// The device counts none, hovering and touching from 0, while the script enumeration declares
// ZONE_ERROR ahead of ZONE_NONE, so the zone is mapped by meaning. Numbers outside 0 to 2, here 7
// and -1, give ZONE_ERROR.
INSTANTIATE_TEST_SUITE_P(Zones, LeapPointableTouchZone,
	::testing::Values(std::make_pair(0, (uint8)ZONE_NONE), std::make_pair(1, (uint8)ZONE_HOVERING), std::make_pair(2, (uint8)ZONE_TOUCHING),
		std::make_pair(7, (uint8)ZONE_ERROR), std::make_pair(-1, (uint8)ZONE_ERROR)));

TEST_F(LeapPointable, FrameAndHandAreItsOwnChildrenRefilledOnlyByTheirCalls)
{
	UFinger* Finger = Filled<UFinger>(FingerOf(0));
	UObject* Hand = CallForChild(Finger, TEXT("Hand"), UHand::StaticClass());
	UObject* FingerFrame = CallForChild(Finger, TEXT("Frame"), ULeapFrame::StaticClass());
	ASSERT_NE(Hand, nullptr);
	ASSERT_NE(FingerFrame, nullptr);
	EXPECT_EQ(ReadProperty<int32>(Hand, TEXT("Id")), 5);
	EXPECT_TRUE(ReadProperty<bool>(FingerFrame, TEXT("IsValid")));
	// Kept to show further down that refilling the hand reuses its arm and doesn't make another.
	UObject* Arm = ReadProperty<UObject*>(Hand, TEXT("Arm"));
	ASSERT_NE(Arm, nullptr);

	// The finger now stands for finger 61 of hand 6, yet the hand object handed out before still
	// reads 5.
	Finger->FillFromSdk(FingerOf(1));
	EXPECT_EQ(ReadProperty<int32>(Hand, TEXT("Id")), 5) << "refilling the finger leaves the hand handed out alone";
	// This call is what refills the hand: it returns the same object, whose Id then reads 6. A
	// script holding the earlier result therefore sees it change.
	EXPECT_EQ(CallForObject(Finger, TEXT("Hand")), Hand);
	EXPECT_EQ(ReadProperty<int32>(Hand, TEXT("Id")), 6);
	EXPECT_EQ(ReadProperty<UObject*>(Hand, TEXT("Arm")), Arm) << "the hand keeps its arm";
	EXPECT_EQ(CallForObject(Finger, TEXT("Frame")), FingerFrame);

	UTool* Tool = Filled<UTool>(Frame.tools()[0]);
	// A tool still gets a hand object, not null; callers have to look at its IsValid to learn that
	// there is no hand.
	UObject* NoHand = CallForChild(Tool, TEXT("Hand"), UHand::StaticClass());
	ASSERT_NE(NoHand, nullptr);
	EXPECT_FALSE(ReadProperty<bool>(NoHand, TEXT("IsValid"))) << "a tool is held by no hand";
	EXPECT_TRUE(ReadProperty<bool>(CallForObject(Tool, TEXT("Frame")), TEXT("IsValid")));
}

TEST_F(LeapPointable, EqualMeansTheSameTrackedPointableAndNullIsNeverEqual)
{
	// The table compares this finger with wrappers of other classes as well, since equality
	// follows the tracked pointable and not the wrapper object or its class.
	UFinger* Finger = Filled<UFinger>(FingerOf(0));
	const struct
	{
		const char* Name;
		UObject* Other;
		bool bEqual;
	} Cases[] = {
		{ "the same finger seen as a pointable", Filled<UPointable>(Frame.pointables()[0]), true },
		{ "another finger", Filled<UFinger>(FingerOf(1)), false },
		{ "a tool", Filled<UTool>(Frame.tools()[0]), false },
		{ "a pointable never filled", NewObject<UPointable>(), false },
		{ "null", nullptr, false },
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Each row checks both functions, with different expected to be the exact negation of
		// equal, also for null and for a pointable never filled.
		EXPECT_EQ(Compare(Finger, Case.Other), std::make_pair(Case.bEqual, !Case.bEqual));
	}
	// Two unfilled wrappers don't match each other either, so equal can't be used to ask whether
	// both are empty.
	EXPECT_EQ(Compare(NewObject<UTool>(), NewObject<UTool>()), std::make_pair(false, true)) << "invalid pointables are not equal";
}

TEST_F(LeapPointable, CollectorKeepsTheChildrenOfALiveFingerAndTakesThemWithIt)
{
	UFinger* Finger = Filled<UFinger>(FingerOf(0));
	// The finger is the only object rooted here, so whatever survives the first collection does so
	// through it.
	Finger->AddToRoot();
	std::vector<UObject*> Children = { CallForObject(Finger, TEXT("Frame")), CallForObject(Finger, TEXT("Hand")) };
	// Children[1] is the hand, so its arm is reached through two links, finger to hand to arm.
	// With the four bones the list comes to seven objects.
	Children.push_back(ReadProperty<UObject*>(Children[1], TEXT("Arm")));
	for (const TCHAR* Member : BoneMembers)
	{
		Children.push_back(ReadProperty<UObject*>(Finger, Member));
	}
	// Not added to Children: this bone is expected to disappear in the first collection although
	// the finger lives on.
	UObject* LooseBone = CallForObject(Finger, TEXT("Bone"));
	ASSERT_NE(LooseBone, nullptr);

	CollectGarbage(RF_NoFlags);
	for (UObject* Child : Children)
	{
		ASSERT_TRUE(IsLiveObject(Child));
	}
	// A bone handed out has the finger as its outer, but an outer doesn't keep its inner objects
	// alive. Whoever asks for a bone must hold a reference to it.
	EXPECT_FALSE(IsLiveObject(LooseBone)) << "the finger keeps no bone it handed out";
	// Getting the same two objects back shows that the finger still holds its cached frame and
	// hand after the collection.
	EXPECT_EQ(CallForObject(Finger, TEXT("Frame")), Children[0]);
	EXPECT_EQ(CallForObject(Finger, TEXT("Hand")), Children[1]);

	// With the root gone nothing holds the finger, and the children must go in the same
	// collection. From then on the pointers may only be compared by address, never followed.
	Finger->RemoveFromRoot();
	CollectGarbage(RF_NoFlags);
	EXPECT_FALSE(IsLiveObject(Finger));
	for (UObject* Child : Children)
	{
		EXPECT_FALSE(IsLiveObject(Child));
	}
}

using LeapFinger = LeapPointable;

// The alias gives these tests a suite name of their own while they run on the LeapPointable
// fixture and its two-handed frame.
TEST_F(LeapFinger, FirstFillMakesFourBonesThatLaterFillsRefill)
{
	UFinger* Finger = NewObject<UFinger>();
	for (const TCHAR* Member : BoneMembers)
	{
		// Bones don't exist before the first fill, so a script that reads a new finger gets null
		// here.
		EXPECT_EQ(ReadProperty<UObject*>(Finger, Member), nullptr);
	}
	Finger->FillFromSdk(FingerOf(0));
	UObject* Bones[4] = {};
	for (int32 Place = 0; Place < 4; ++Place)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(BoneMembers[Place]));
		Bones[Place] = ReadProperty<UObject*>(Finger, BoneMembers[Place]);
		ASSERT_NE(Bones[Place], nullptr);
		EXPECT_TRUE(Bones[Place]->IsA(UBone::StaticClass()));
		EXPECT_EQ(Bones[Place]->GetOuter(), Finger);
		EXPECT_EQ(ReadProperty<uint8>(Bones[Place], TEXT("Type")), Place);
		// Each bone starts at the joint of its own place, which shows that no two bones were
		// swapped.
		EXPECT_TRUE(VectorNear(ReadProperty<FVector>(Bones[Place], TEXT("PrevJoint")), EngineFromDevice(Joints[Place])));
	}

	// Finger 61 has the same joints moved by 100 mm in device x, which is 10 in engine Y: the
	// metacarpal's start goes from (0, 0, 20) to (0, 10, 20). The bone objects must stay the same
	// ones, so references to them held by scripts stay good.
	Finger->FillFromSdk(FingerOf(1));
	for (int32 Place = 0; Place < 4; ++Place)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(BoneMembers[Place]));
		EXPECT_EQ(ReadProperty<UObject*>(Finger, BoneMembers[Place]), Bones[Place]);
		EXPECT_TRUE(VectorNear(ReadProperty<FVector>(Bones[Place], TEXT("PrevJoint")), EngineFromDevice(Joints[Place] + Leap::Vector(100.0f, 0.0f, 0.0f))));
	}
}

// The first value is the bone type a script asks for, the second the place of the bone it should
// get.
class LeapFingerBoneRequest : public LeapPointable, public ::testing::WithParamInterface<std::pair<uint8, int32>>
{
};

TEST_P(LeapFingerBoneRequest, GivesANewBoneFilledFromTheRequestedOne)
{
	UFinger* Finger = Filled<UFinger>(FingerOf(0));
	UObject* Given[2] = {};
	// Taken by reference so that each result lands in Given. Two requests are made to show that no
	// bone is cached between calls.
	for (UObject*& Bone : Given)
	{
		FScriptCall Call(Finger, FName(TEXT("Bone")));
		ASSERT_TRUE(Call.Set(FName(TEXT("type")), GetParam().first)) << TCHAR_TO_UTF8(*Call.GetError());
		ASSERT_TRUE(Call.Call());
		Bone = Call.GetReturnValue<UObject*>();
		ASSERT_NE(Bone, nullptr);
		EXPECT_EQ(Bone->GetOuter(), Finger);
		for (const TCHAR* Member : BoneMembers)
		{
			EXPECT_NE(Bone, ReadProperty<UObject*>(Finger, Member)) << "not one of the finger's own bones";
		}
	}
	EXPECT_NE(Given[0], Given[1]);
	// Different objects, yet equal, because the comparison looks at the tracked bone behind them.
	EXPECT_EQ(Compare(Given[0], Given[1]), std::make_pair(true, false)) << "both stand for the same bone";
	const int32 Place = GetParam().second;
	EXPECT_TRUE(VectorNear(ReadProperty<FVector>(Given[0], TEXT("PrevJoint")), EngineFromDevice(Joints[Place])));
	// The type read back is that of the bone found, not the one requested: a request for 200
	// yields a bone whose Type is the metacarpal's 0.
	EXPECT_EQ(ReadProperty<uint8>(Given[0], TEXT("Type")), Place);
}

// Requests outside the four real types, including TYPE_ERROR and TYPE_MAX, fall back to the
// metacarpal at place 0 and still give a bone.
INSTANTIATE_TEST_SUITE_P(Types, LeapFingerBoneRequest,
	::testing::Values(std::make_pair((uint8)TYPE_METACARPAL, 0), std::make_pair((uint8)TYPE_PROXIMAL, 1),
		std::make_pair((uint8)TYPE_INTERMEDIATE, 2), std::make_pair((uint8)TYPE_DISTAL, 3), std::make_pair((uint8)TYPE_ERROR, 0),
		std::make_pair((uint8)TYPE_MAX, 0), std::make_pair((uint8)200, 0)));

using LeapBone = LeapPointable;

TEST_F(LeapBone, FillCopiesEveryFieldConvertingVectorsOnly)
{
	UObject* Distal = ReadProperty<UObject*>(Filled<UFinger>(FingerOf(0)), TEXT("Distal"));
	ASSERT_NE(Distal, nullptr);
	// From (8, 215, -30) to (10, 220, -40), that is (2, 5, -10) with a length of about 11.36 mm.
	// The test bone is given only joints, type, width and basis, so direction, length and center
	// have to follow from the joints.
	const Leap::Vector Along = Joints[4] - Joints[3];
	EXPECT_TRUE(HoldsBasis(ReadProperty<FMatrix>(Distal, TEXT("Basis")), DistinctBasis(14.0f)));
	// The midpoint of the two joints, (9, 217.5, -35) in device space, after conversion.
	EXPECT_TRUE(VectorNear(ReadProperty<FVector>(Distal, TEXT("Center")), FVector(3.5f, 0.9f, 21.75f)));
	EXPECT_TRUE(VectorNear(ReadProperty<FVector>(Distal, TEXT("Direction")), EngineFromDevice(Along.normalized())));
	EXPECT_TRUE(ReadProperty<bool>(Distal, TEXT("IsValid")));
	EXPECT_FLOAT_EQ(ReadProperty<float>(Distal, TEXT("Length")), Along.magnitude()) << "millimetres";
	EXPECT_TRUE(VectorNear(ReadProperty<FVector>(Distal, TEXT("NextJoint")), FVector(4.0f, 1.0f, 22.0f)));
	EXPECT_TRUE(VectorNear(ReadProperty<FVector>(Distal, TEXT("PrevJoint")), FVector(3.0f, 0.8f, 21.5f)));
	EXPECT_EQ(ReadProperty<uint8>(Distal, TEXT("Type")), TYPE_DISTAL);
	EXPECT_FLOAT_EQ(ReadProperty<float>(Distal, TEXT("Width")), 24.0f) << "millimetres";
}

TEST_F(LeapBone, EqualMeansTheSameTrackedBoneAndNullIsNeverEqual)
{
	UFinger* Finger = Filled<UFinger>(FingerOf(0));
	UObject* Distal = ReadProperty<UObject*>(Finger, TEXT("Distal"));
	const struct
	{
		const char* Name;
		UObject* Other;
		bool bEqual;
	} Cases[] = {
		{ "the same bone of another finger wrapper", ReadProperty<UObject*>(Filled<UFinger>(FingerOf(0)), TEXT("Distal")), true },
		{ "another bone of the finger", ReadProperty<UObject*>(Finger, TEXT("Proximal")), false },
		{ "a bone never filled", NewObject<UBone>(), false },
		{ "null", nullptr, false },
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		EXPECT_EQ(Compare(Distal, Case.Other), std::make_pair(Case.bEqual, !Case.bEqual));
	}
}

// The first value is the bone type in the device frame, the second the script type expected on the
// wrapper.
class LeapBoneType : public FLeapTest, public ::testing::WithParamInterface<std::pair<int32_t, uint8>>
{
};

TEST_P(LeapBoneType, MapsTheDeviceType)
{
	// One bone given: a known type picks its place, any other type sits at its position, the first.
	const int32_t SdkType = GetParam().first;
	LeapSimulation::FPointable Finger = MakeDistinctFinger(51);
	// Replaces the four bones of the distinct finger, so that the type under test can't be hidden
	// by a regular bone.
	Finger.Bones = { MakeBone(SdkType, 0) };
	LeapSimulation::FHand Hand = MakeHand(5, false, Leap::Vector(0.0f, 200.0f, 0.0f));
	Hand.Fingers = { Finger };
	PlayFrames({ MakeFrame(0.0, { Hand }) });
	UFinger* Wrapper = Filled<UFinger>(CurrentFrame().hands()[0].fingers()[0]);
	// Type 3 is looked up under Distal though it is the only bone given, while type 9 is looked up
	// under Metacarpal, where it must read TYPE_ERROR.
	const int32 Place = SdkType >= 0 && SdkType <= 3 ? SdkType : 0;
	EXPECT_EQ(ReadProperty<uint8>(ReadProperty<UObject*>(Wrapper, BoneMembers[Place]), TEXT("Type")), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Types, LeapBoneType,
	::testing::Values(std::make_pair(0, (uint8)TYPE_METACARPAL), std::make_pair(1, (uint8)TYPE_PROXIMAL),
		std::make_pair(2, (uint8)TYPE_INTERMEDIATE), std::make_pair(3, (uint8)TYPE_DISTAL), std::make_pair(5, (uint8)TYPE_ERROR),
		std::make_pair(9, (uint8)TYPE_ERROR), std::make_pair(-3, (uint8)TYPE_ERROR)));

// A plain TEST without the fixture, as it reads only class descriptions and plays no frames. The
// lists are compared whole and in order, so adding, renaming or moving a property, function or
// enumerator means updating them here.
TEST(LeapPointableSurface, ClassesShowTheirPropertiesFunctionsAndEnumerationsInDeclaredOrder)
{
	EXPECT_EQ(DescribeSurface(FindLeapClass(TEXT("Pointable"))), (std::vector<std::string>{
		"property Direction FVector",
		"property Id int32",
		"property IsExtended bool",
		"property IsFinger bool",
		"property IsTool bool",
		"property IsValid bool",
		"property Length float",
		"property StabilizedTipPosition FVector",
		"property TimeVisible float",
		"property TipPosition FVector",
		"property TipVelocity FVector",
		"property TouchDistance float",
		"property TouchZone TEnumAsByte<LeapZone>",
		"property Width float",
		"function Frame [BlueprintCallable Native Public] (ReturnValue:ULeapFrame*:Parm|Out|Return)",
		"function Hand [BlueprintCallable Native Public] (ReturnValue:UHand*:Parm|Out|Return)",
		"function equal [BlueprintCallable Native Public] (other:UPointable*:Parm|Const, ReturnValue:bool:Parm|Out|Return)",
		"function different [BlueprintCallable Native Public] (other:UPointable*:Parm|Const, ReturnValue:bool:Parm|Out|Return)",
		"enum LeapZone (ZONE_ERROR, ZONE_NONE, ZONE_HOVERING, ZONE_TOUCHING, ZONE_MAX)",
	}));
	EXPECT_EQ(DescribeSurface(FindLeapClass(TEXT("Finger"))), (std::vector<std::string>{
		"property Metacarpal UBone*",
		"property Proximal UBone*",
		"property Intermediate UBone*",
		"property Distal UBone*",
		"function Bone [BlueprintCallable Final Native Public] (type:TEnumAsByte<BoneType>:Parm, ReturnValue:UBone*:Parm|Out|Return)",
	}));
	// A tool adds nothing of its own; what scripts read from it is inherited from Pointable, and
	// inherited members are not part of these lists.
	EXPECT_EQ(DescribeSurface(FindLeapClass(TEXT("Tool"))), std::vector<std::string>{});
	EXPECT_EQ(DescribeSurface(FindLeapClass(TEXT("Bone"))), (std::vector<std::string>{
		"property Basis FMatrix",
		"property Center FVector",
		"property Direction FVector",
		"property IsValid bool",
		"property Length float",
		"property NextJoint FVector",
		"property PrevJoint FVector",
		"property Type TEnumAsByte<BoneType>",
		"property Width float",
		"function different [BlueprintCallable BlueprintPure Const Final Native Public] (other:UBone*:Parm|Const, ReturnValue:bool:Parm|Out|Return)",
		"function equal [BlueprintCallable BlueprintPure Const Final Native Public] (other:UBone*:Parm|Const, ReturnValue:bool:Parm|Out|Return)",
		"enum BoneType (TYPE_METACARPAL, TYPE_PROXIMAL, TYPE_INTERMEDIATE, TYPE_DISTAL, TYPE_ERROR, TYPE_MAX)",
	}));
}
