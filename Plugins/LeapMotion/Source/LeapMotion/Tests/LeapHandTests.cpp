// Hand and arm wrappers as scripts see them: the snapshot a fill takes, the arm and the cached
// children, the motion against another frame, and what the collector keeps.
#include "LeapHandTestSupport.h"

#include "Arm.h"
#include "FingerList.h"
#include "Hand.h"
#include "LeapConversion.h"
#include "LeapFrame.h"

using namespace LeapHandTesting;

namespace
{
// Every field differs from every other, so that a field filled from the wrong accessor shows.
LeapSimulation::FHand MakeDistinctHand()
{
	LeapSimulation::FHand Hand = MakeHand(7, true, Leap::Vector(10.0f, 200.0f, -30.0f));
	Hand.PalmNormal = Leap::Vector(0.0f, 0.0f, -1.0f);
	Hand.PalmVelocity = Leap::Vector(40.0f, -50.0f, 60.0f);
	Hand.Direction = Leap::Vector(0.0f, 0.6f, -0.8f);
	Hand.PalmWidth = 83.0f;
	Hand.GrabStrength = 0.25f;
	Hand.PinchStrength = 0.75f;
	Hand.Confidence = 0.5f;
	Hand.TimeVisible = 3.5f;
	Hand.SphereCenter = Leap::Vector(11.0f, 190.0f, -20.0f);
	Hand.SphereRadius = 45.0f;
	Hand.StabilizedPalmPosition = Leap::Vector(12.0f, 198.0f, -28.0f);
	Hand.Basis = DistinctBasis(1.0f);
	Hand.Arm.ElbowPosition = Leap::Vector(-20.0f, 150.0f, 220.0f);
	Hand.Arm.WristPosition = Leap::Vector(-10.0f, 190.0f, 20.0f);
	Hand.Arm.Width = 61.0f;
	Hand.Arm.Basis = DistinctBasis(5.0f);
	return Hand;
}

LeapSimulation::FHand WithFingers(LeapSimulation::FHand Hand, int32 Count)
{
	Hand.Fingers.resize((size_t)Count);
	return Hand;
}
}

class LeapHand : public LeapHandTesting::FLeapHandPartTest
{
protected:
	/** A new hand wrapper filled from the first hand of the library's current frame. */
	UHand* FilledHand()
	{
		UHand* Hand = NewObject<UHand>();
		Hand->FillFromSdk(CurrentFrame().hands()[0]);
		return Hand;
	}
};

TEST_F(LeapHand, FillCopiesEveryFieldConvertingVectorsOnly)
{
	PlayFrames({ MakeFrame(0.0, { MakeDistinctHand() }) });
	UHand* Hand = FilledHand();

	EXPECT_TRUE(ReadProperty<bool>(Hand, TEXT("IsLeft")));
	EXPECT_FALSE(ReadProperty<bool>(Hand, TEXT("IsRight")));
	EXPECT_TRUE(ReadProperty<bool>(Hand, TEXT("IsValid"))) << "filled from the device's hand";
	EXPECT_TRUE(VectorNear(ReadProperty<FVector>(Hand, TEXT("PalmNormal")), FVector(0.1f, 0.0f, 0.0f))) << "a unit normal comes out 0.1 long";
	EXPECT_TRUE(VectorNear(ReadProperty<FVector>(Hand, TEXT("PalmPosition")), FVector(3.0f, 1.0f, 20.0f)));
	EXPECT_TRUE(VectorNear(ReadProperty<FVector>(Hand, TEXT("PalmVelocity")), FVector(-6.0f, 4.0f, -5.0f)));
	EXPECT_TRUE(HoldsBasis(ReadProperty<FMatrix>(Hand, TEXT("Basis")), DistinctBasis(1.0f)));
	EXPECT_FLOAT_EQ(ReadProperty<float>(Hand, TEXT("Confidence")), 0.5f);
	EXPECT_TRUE(VectorNear(ReadProperty<FVector>(Hand, TEXT("Direction")), FVector(0.08f, 0.0f, 0.06f)));
	EXPECT_FLOAT_EQ(ReadProperty<float>(Hand, TEXT("GrabStrength")), 0.25f);
	EXPECT_FLOAT_EQ(ReadProperty<float>(Hand, TEXT("PalmWidth")), 83.0f) << "millimetres";
	EXPECT_FLOAT_EQ(ReadProperty<float>(Hand, TEXT("PinchStrength")), 0.75f);
	EXPECT_TRUE(VectorNear(ReadProperty<FVector>(Hand, TEXT("SphereCenter")), FVector(2.0f, 1.1f, 19.0f)));
	EXPECT_FLOAT_EQ(ReadProperty<float>(Hand, TEXT("SphereRadius")), 45.0f) << "filled from the device's hand, in millimetres";
	EXPECT_TRUE(VectorNear(ReadProperty<FVector>(Hand, TEXT("StabilizedPalmPosition")), FVector(2.8f, 1.2f, 19.8f)));
	EXPECT_FLOAT_EQ(ReadProperty<float>(Hand, TEXT("TimeVisible")), 3.5f);
	EXPECT_EQ(ReadProperty<int32>(Hand, TEXT("Id")), 7);

	UObject* Arm = ReadProperty<UObject*>(Hand, TEXT("Arm"));
	ASSERT_NE(Arm, nullptr);
	EXPECT_TRUE(HoldsBasis(ReadProperty<FMatrix>(Arm, TEXT("Basis")), DistinctBasis(5.0f)));
	EXPECT_TRUE(VectorNear(ReadProperty<FVector>(Arm, TEXT("Center")), FVector(-12.0f, -1.5f, 17.0f)));
	EXPECT_TRUE(VectorNear(ReadProperty<FVector>(Arm, TEXT("Direction")), EngineFromDevice(Leap::Vector(10.0f, 40.0f, -200.0f).normalized())));
	EXPECT_TRUE(VectorNear(ReadProperty<FVector>(Arm, TEXT("ElbowPosition")), FVector(-22.0f, -2.0f, 15.0f)));
	EXPECT_TRUE(ReadProperty<bool>(Arm, TEXT("IsValid")));
	EXPECT_FLOAT_EQ(ReadProperty<float>(Arm, TEXT("Width")), 61.0f) << "millimetres";
	EXPECT_TRUE(VectorNear(ReadProperty<FVector>(Arm, TEXT("WristPosition")), FVector(-2.0f, -1.0f, 19.0f)));

	// In HMD mode every converted vector gets the mount rotation; the basis stays in device terms.
	LeapSetHMDMode(true);
	Hand->FillFromSdk(CurrentFrame().hands()[0]);
	EXPECT_TRUE(VectorNear(ReadProperty<FVector>(Hand, TEXT("PalmPosition")), FVector(20.0f, -1.0f, 3.0f)));
	EXPECT_TRUE(VectorNear(ReadProperty<FVector>(Arm, TEXT("WristPosition")), FVector(19.0f, 1.0f, -2.0f)));
	EXPECT_TRUE(HoldsBasis(ReadProperty<FMatrix>(Hand, TEXT("Basis")), DistinctBasis(1.0f)));
}

TEST_F(LeapHand, NeverFilledHandHasNoArmAndLaterFillsKeepTheFirstOne)
{
	LeapSimulation::FHand Moved = MakeDistinctHand();
	Moved.Arm.WristPosition = Leap::Vector(-10.0f, 190.0f, 30.0f);
	PlayFrames({ MakeFrame(0.0, { MakeDistinctHand() }), MakeFrame(1.0, { Moved }) });
	UHand* Hand = NewObject<UHand>();
	EXPECT_EQ(ReadProperty<UObject*>(Hand, TEXT("Arm")), nullptr);
	EXPECT_FALSE(ReadProperty<bool>(Hand, TEXT("IsValid")));

	Hand->FillFromSdk(CurrentFrame().hands()[0]);
	UObject* Arm = ReadProperty<UObject*>(Hand, TEXT("Arm"));
	ASSERT_NE(Arm, nullptr);
	EXPECT_EQ(Arm->GetOuter(), Hand);
	EXPECT_TRUE(Arm->IsA(UArm::StaticClass()));

	SetDeviceTime(1.0);
	Hand->FillFromSdk(CurrentFrame().hands()[0]);
	EXPECT_EQ(ReadProperty<UObject*>(Hand, TEXT("Arm")), Arm);
	EXPECT_TRUE(VectorNear(ReadProperty<FVector>(Arm, TEXT("WristPosition")), FVector(-3.0f, -1.0f, 19.0f)));
}

TEST_F(LeapHand, FrameAndFingersAreItsOwnChildrenRefilledOnlyByTheirCalls)
{
	PlayFrames({ MakeFrame(0.0, { WithFingers(MakeDistinctHand(), 2) }), MakeFrame(1.0, { WithFingers(MakeDistinctHand(), 3) }) });
	UHand* Hand = FilledHand();
	UObject* Fingers = CallForChild(Hand, TEXT("Fingers"), UFingerList::StaticClass());
	UObject* Frame = CallForChild(Hand, TEXT("Frame"), ULeapFrame::StaticClass());
	ASSERT_NE(Fingers, nullptr);
	ASSERT_NE(Frame, nullptr);
	EXPECT_EQ(ReadProperty<int32>(Fingers, TEXT("Count")), 2);
	EXPECT_TRUE(ReadProperty<bool>(Frame, TEXT("IsValid")));

	SetDeviceTime(1.0);
	Hand->FillFromSdk(CurrentFrame().hands()[0]);
	EXPECT_EQ(ReadProperty<int32>(Fingers, TEXT("Count")), 2) << "refilling the hand leaves the list handed out alone";
	EXPECT_EQ(CallForObject(Hand, TEXT("Fingers")), Fingers);
	EXPECT_EQ(ReadProperty<int32>(Fingers, TEXT("Count")), 3);

	Hand->FillFromSdk(Leap::Hand());
	EXPECT_FALSE(ReadProperty<bool>(Hand, TEXT("IsValid")));
	EXPECT_EQ(CallForObject(Hand, TEXT("Frame")), Frame);
	EXPECT_FALSE(ReadProperty<bool>(Frame, TEXT("IsValid"))) << "an invalid hand has no frame";
}

TEST_F(LeapHand, CollectorKeepsTheChildrenOfALiveHandAndTakesThemWithIt)
{
	PlayFrames({ MakeFrame(0.0, { WithFingers(MakeDistinctHand(), 2) }) });
	UHand* Hand = FilledHand();
	Hand->AddToRoot();
	UObject* Arm = ReadProperty<UObject*>(Hand, TEXT("Arm"));
	UObject* Fingers = CallForObject(Hand, TEXT("Fingers"));
	UObject* Frame = CallForObject(Hand, TEXT("Frame"));

	CollectGarbage(RF_NoFlags);
	ASSERT_TRUE(IsLiveObject(Arm));
	ASSERT_TRUE(IsLiveObject(Fingers));
	ASSERT_TRUE(IsLiveObject(Frame));
	EXPECT_EQ(CallForObject(Hand, TEXT("Fingers")), Fingers);
	EXPECT_EQ(CallForObject(Hand, TEXT("Frame")), Frame);
	EXPECT_EQ(ReadProperty<UObject*>(Hand, TEXT("Arm")), Arm);

	Hand->RemoveFromRoot();
	CollectGarbage(RF_NoFlags);
	EXPECT_FALSE(IsLiveObject(Hand));
	EXPECT_FALSE(IsLiveObject(Arm));
	EXPECT_FALSE(IsLiveObject(Fingers));
	EXPECT_FALSE(IsLiveObject(Frame));
}

namespace
{
// Motion of hand 5 since an earlier frame: turned, moved and grown, so that every answer differs.
struct FMotionCase
{
	const char* Function;
	float (*Float)(const Leap::Hand&, const Leap::Frame&) = nullptr;
	Leap::Vector (*Vector)(const Leap::Hand&, const Leap::Frame&) = nullptr;
	Leap::Matrix (*Matrix)(const Leap::Hand&, const Leap::Frame&) = nullptr;
};

void PrintTo(const FMotionCase& Case, std::ostream* Stream)
{
	*Stream << Case.Function;
}
}

class LeapHandMotion : public LeapHand, public ::testing::WithParamInterface<FMotionCase>
{
protected:
	static constexpr float Axis[3] = { 1.0f, 2.0f, 3.0f };

	/** Calls the case's function by name on Hand against Other and checks it against the library's answer against SdkOther. */
	void ExpectAnswer(UHand* Hand, ULeapFrame* Other, const Leap::Hand& SdkHand, const Leap::Frame& SdkOther)
	{
		const FMotionCase& Case = GetParam();
		FScriptCall Call(Hand, FName(Case.Function));
		ASSERT_TRUE(Call.IsValid()) << TCHAR_TO_UTF8(*Call.GetError());
		ASSERT_TRUE(Call.Set(FName(TEXT("otherFrame")), Other)) << TCHAR_TO_UTF8(*Call.GetError());
		if (Call.FindParameter(FName(TEXT("axis"))))
		{
			ASSERT_TRUE(Call.Set(FName(TEXT("axis")), FVector(Axis[0], Axis[1], Axis[2])));
		}
		ASSERT_TRUE(Call.Call());
		if (Case.Float)
		{
			EXPECT_FLOAT_EQ(Call.GetReturnValue<float>(), Case.Float(SdkHand, SdkOther));
		}
		else if (Case.Vector)
		{
			EXPECT_TRUE(VectorNear(Call.GetReturnValue<FVector>(), EngineFromDevice(Case.Vector(SdkHand, SdkOther))));
		}
		else
		{
			EXPECT_TRUE(HoldsBasis(Call.GetReturnValue<FMatrix>(), Case.Matrix(SdkHand, SdkOther)));
		}
	}
};

TEST_P(LeapHandMotion, AnswersAsTheLibraryAgainstTheOtherFrameAndAgainstTheInvalidFrameWithoutOne)
{
	LeapSimulation::FHand Before = MakeHand(5, false, Leap::Vector(0.0f, 200.0f, 0.0f));
	Before.SphereRadius = 40.0f;
	Before.Basis = Leap::Matrix();
	LeapSimulation::FHand After = MakeHand(5, false, Leap::Vector(9.0f, 196.0f, 12.0f));
	After.SphereRadius = 80.0f;
	After.Basis = Leap::Matrix(Leap::Vector(2.0f, -1.0f, 3.0f), 0.5f);
	PlayFrames({ MakeFrame(0.0, { Before }), MakeFrame(1.0, { After }) });
	const Leap::Frame Earlier = CurrentFrame();
	ULeapFrame* Other = NewObject<ULeapFrame>();
	Other->FillFromSdk(Earlier);
	SetDeviceTime(1.0);
	const Leap::Hand SdkHand = CurrentFrame().hands()[0];
	UHand* Hand = NewObject<UHand>();
	Hand->FillFromSdk(SdkHand);

	ExpectAnswer(Hand, Other, SdkHand, Earlier);
	ExpectAnswer(Hand, nullptr, SdkHand, Leap::Frame());
}

INSTANTIATE_TEST_SUITE_P(Functions, LeapHandMotion,
	::testing::Values(
		FMotionCase{ .Function = "RotationAngle", .Float = [](const Leap::Hand& H, const Leap::Frame& F) { return H.rotationAngle(F); } },
		// The axis reaches the library as given, not converted.
		FMotionCase{ .Function = "RotationAngleWithAxis",
			.Float = [](const Leap::Hand& H, const Leap::Frame& F) { return H.rotationAngle(F, Leap::Vector(1.0f, 2.0f, 3.0f)); } },
		FMotionCase{ .Function = "RotationAxis", .Vector = [](const Leap::Hand& H, const Leap::Frame& F) { return H.rotationAxis(F); } },
		FMotionCase{ .Function = "RotationMatrix", .Matrix = [](const Leap::Hand& H, const Leap::Frame& F) { return H.rotationMatrix(F); } },
		FMotionCase{ .Function = "RotationProbability", .Float = [](const Leap::Hand& H, const Leap::Frame& F) { return H.rotationProbability(F); } },
		FMotionCase{ .Function = "ScaleFactor", .Float = [](const Leap::Hand& H, const Leap::Frame& F) { return H.scaleFactor(F); } },
		FMotionCase{ .Function = "ScaleProbability", .Float = [](const Leap::Hand& H, const Leap::Frame& F) { return H.scaleProbability(F); } },
		FMotionCase{ .Function = "Translation", .Vector = [](const Leap::Hand& H, const Leap::Frame& F) { return H.translation(F); } },
		FMotionCase{ .Function = "TranslationProbability",
			.Float = [](const Leap::Hand& H, const Leap::Frame& F) { return H.translationProbability(F); } }),
	[](const ::testing::TestParamInfo<FMotionCase>& Info) { return std::string(Info.param.Function); });

TEST(LeapHandSurface, ClassesShowTheirPropertiesAndFunctionsInDeclaredOrder)
{
	EXPECT_EQ(DescribeSurface(FindLeapClass(TEXT("Hand"))), (std::vector<std::string>{
		"property Arm UArm*",
		"property IsLeft bool",
		"property IsRight bool",
		"property IsValid bool",
		"property PalmNormal FVector",
		"property PalmPosition FVector",
		"property PalmVelocity FVector",
		"property Basis FMatrix",
		"property Confidence float",
		"property Direction FVector",
		"property GrabStrength float",
		"property PalmWidth float",
		"property PinchStrength float",
		"property SphereCenter FVector",
		"property SphereRadius float",
		"property StabilizedPalmPosition FVector",
		"property TimeVisible float",
		"property Id int32",
		"function Fingers [BlueprintCallable Final Native Public] (ReturnValue:UFingerList*:Parm|Out|Return)",
		"function Frame [BlueprintCallable Final Native Public] (ReturnValue:ULeapFrame*:Parm|Out|Return)",
		"function RotationAngle [BlueprintCallable Final Native Public] (otherFrame:ULeapFrame*:Parm, ReturnValue:float:Parm|Out|Return)",
		"function RotationAngleWithAxis [BlueprintCallable Final HasDefaults HasOutParms Native Public] "
		"(otherFrame:ULeapFrame*:Parm, axis:FVector:Parm|Out|Ref|Const, ReturnValue:float:Parm|Out|Return)",
		"function RotationAxis [BlueprintCallable Final HasDefaults Native Public] (otherFrame:ULeapFrame*:Parm|Const, ReturnValue:FVector:Parm|Out|Return)",
		"function RotationMatrix [BlueprintCallable Final HasDefaults Native Public] (otherFrame:ULeapFrame*:Parm|Const, ReturnValue:FMatrix:Parm|Out|Return)",
		"function RotationProbability [BlueprintCallable Final Native Public] (otherFrame:ULeapFrame*:Parm|Const, ReturnValue:float:Parm|Out|Return)",
		"function ScaleFactor [BlueprintCallable Final Native Public] (otherFrame:ULeapFrame*:Parm|Const, ReturnValue:float:Parm|Out|Return)",
		"function ScaleProbability [BlueprintCallable Final Native Public] (otherFrame:ULeapFrame*:Parm|Const, ReturnValue:float:Parm|Out|Return)",
		"function Translation [BlueprintCallable Final HasDefaults Native Public] (otherFrame:ULeapFrame*:Parm|Const, ReturnValue:FVector:Parm|Out|Return)",
		"function TranslationProbability [BlueprintCallable Final Native Public] (otherFrame:ULeapFrame*:Parm|Const, ReturnValue:float:Parm|Out|Return)",
	}));
	EXPECT_EQ(DescribeSurface(FindLeapClass(TEXT("Arm"))), (std::vector<std::string>{
		"property Basis FMatrix",
		"property Center FVector",
		"property Direction FVector",
		"property ElbowPosition FVector",
		"property IsValid bool",
		"property Width float",
		"property WristPosition FVector",
	}));
}
