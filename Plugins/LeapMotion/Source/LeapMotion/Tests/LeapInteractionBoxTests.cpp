// The interaction box as scripts see it: a centre in engine space, extents in device millimetres,
// and the mapping to and from box coordinates, whose inputs and results are both converted.
#include "LeapListTestSupport.h"

#include "InteractionBox.h"
#include "LeapConversion.h"

using namespace LeapListTesting;

namespace
{
	const uint64 ReadOnly = CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly;
	const uint32 PureConst = FUNC_BlueprintCallable | FUNC_Final | FUNC_Native | FUNC_Public | FUNC_BlueprintPure | FUNC_Const;

	void ExpectNear(const FVector& Actual, const FVector& Expected)
	{
		EXPECT_NEAR(Actual.X, Expected.X, 1e-4f);
		EXPECT_NEAR(Actual.Y, Expected.Y, 1e-4f);
		EXPECT_NEAR(Actual.Z, Expected.Z, 1e-4f);
	}
}

TEST(LeapInteractionBoxSurface, ReadOnlyBoxAndTwoPureConversions)
{
	const std::vector<std::string> Expected = {
		PropertyLine("Center:FVector", ReadOnly), PropertyLine("Depth:float", ReadOnly), PropertyLine("Height:float", ReadOnly),
		PropertyLine("IsValid:bool", ReadOnly), PropertyLine("Width:float", ReadOnly),
		FunctionLine("DenormalizePoint", PureConst), "  position:FVector:80", "  ReturnValue:FVector:580",
		FunctionLine("NormalizePoint", PureConst), "  position:FVector:80", "  clamp:bool:80", "  ReturnValue:FVector:580",
	};
	EXPECT_EQ(ReflectedSurface(UInteractionBox::StaticClass()), Expected);
}

class LeapInteractionBox : public FLeapListTest, public ::testing::WithParamInterface<bool>
{
protected:
	virtual void SetUp() override
	{
		FLeapListTest::SetUp();
		// Box 123 x 234 x 345 mm around (10, 200, -30).
		PlayFrames({ LeapListScene::MakeSceneFrame(0.0) });
		// The conversion reads the switch at every vector: the test's expectations see it too.
		LeapSetHMDMode(GetParam());
		Box = CallForValue<UObject*>(NewFilledFrame(), TEXT("InteractionBox"));
		ASSERT_NE(Box, nullptr);
	}

	FVector Normalize(const FVector& Position, bool bClamp)
	{
		FScriptCall Call(Box, FName(TEXT("NormalizePoint")));
		EXPECT_TRUE(Call.Set(FName(TEXT("position")), Position) && Call.Set(FName(TEXT("clamp")), bClamp)) << TCHAR_TO_UTF8(*Call.GetError());
		EXPECT_TRUE(Call.Call());
		return Call.GetReturnValue<FVector>();
	}

	FVector Denormalize(const FVector& Position)
	{
		return CallWithArgument<FVector>(Box, TEXT("DenormalizePoint"), TEXT("position"), Position);
	}

	UObject* Box = nullptr;
};

TEST_P(LeapInteractionBox, CentreIsConvertedAndExtentsStayInMillimetres)
{
	ExpectNear(ReadProperty<FVector>(Box, TEXT("Center")), ConvertLeapToEngine(Leap::Vector(10.0f, 200.0f, -30.0f)));
	EXPECT_EQ(ReadProperty<float>(Box, TEXT("Width")), 123.0f);
	EXPECT_EQ(ReadProperty<float>(Box, TEXT("Height")), 234.0f);
	EXPECT_EQ(ReadProperty<float>(Box, TEXT("Depth")), 345.0f);
	EXPECT_TRUE(ReadProperty<bool>(Box, TEXT("IsValid")));

	UObject* Invalid = CallForValue<UObject*>(NewObject<ULeapFrame>(), TEXT("InteractionBox"));
	ASSERT_NE(Invalid, nullptr);
	EXPECT_FALSE(ReadProperty<bool>(Invalid, TEXT("IsValid")));
	EXPECT_EQ(ReadProperty<float>(Invalid, TEXT("Width")), 0.0f);
}

TEST_P(LeapInteractionBox, MappingConvertsInputToDeviceAndResultToEngine)
{
	struct FCase
	{
		const char* What;
		bool bNormalize;
		// Engine input: the device position (40.75, 223.4, 39), box coordinates (0.75, 0.6, 0.7),
		// or the device position (194.5, 200, -30) beyond the box's width.
		FVector Position;
		bool bClamp;
		Leap::Vector DeviceResult;
	};
	const FCase Cases[] = {
		{ "inside", true, FVector(-3.9f, 4.075f, 22.34f), false, Leap::Vector(0.75f, 0.6f, 0.7f) },
		{ "inside, clamped", true, FVector(-3.9f, 4.075f, 22.34f), true, Leap::Vector(0.75f, 0.6f, 0.7f) },
		{ "beyond", true, FVector(3.0f, 19.45f, 20.0f), false, Leap::Vector(2.0f, 0.5f, 0.5f) },
		{ "beyond, clamped", true, FVector(3.0f, 19.45f, 20.0f), true, Leap::Vector(1.0f, 0.5f, 0.5f) },
		{ "denormalised", false, FVector(-0.07f, 0.075f, 0.06f), false, Leap::Vector(40.75f, 223.4f, 39.0f) },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		const FVector Result = Case.bNormalize ? Normalize(Case.Position, Case.bClamp) : Denormalize(Case.Position);
		ExpectNear(Result, ConvertLeapToEngine(Case.DeviceResult));
	}
}

TEST_P(LeapInteractionBox, RoundTripGivesThePositionBackOnlyWithoutHMDMode)
{
	const FVector Position(-3.9f, 4.075f, 22.34f);
	const FVector Back = Denormalize(Normalize(Position, false));
	if (GetParam())
	{
		// The result is rotated on the way out and not rotated back on the way in.
		EXPECT_GT((Back - Position).Size(), 1.0f);
	}
	else
	{
		ExpectNear(Back, Position);
	}
}

INSTANTIATE_TEST_SUITE_P(LeapInteractionBox, LeapInteractionBox, ::testing::Bool(),
	[](const ::testing::TestParamInfo<bool>& Info) { return std::string(Info.param ? "On" : "Off"); });
