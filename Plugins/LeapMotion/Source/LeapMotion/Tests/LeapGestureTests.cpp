// Gestures and gesture lists as scripts see them: properties read by name, functions called by
// name, against device frames with known gestures.
#include "LeapImageTestSupport.h"

#include "Gesture.h"
#include "GestureList.h"
#include "HandList.h"
#include "LeapFrame.h"
#include "PointableList.h"

using namespace LeapImageTesting;

namespace
{
	// 2^24 + 3 microseconds: the nearest float is 2^24 + 4 (truncation would give 2^24 + 2).
	constexpr int64_t KeyTapDuration = 16777219;

	// A key tap made by hand 3 with both its fingers, then a swipe of one finger.
	LeapSimulation::FFrame GestureFrame()
	{
		LeapSimulation::FHand Hand = MakeHand(3, false, Leap::Vector(10.0f, 200.0f, -30.0f));
		Hand.Fingers.resize(2);
		Hand.Fingers[0].Id = 31;
		Hand.Fingers[1].Id = 32;
		LeapSimulation::FFrame Frame = MakeFrame(0.0, { Hand });

		LeapSimulation::FGesture KeyTap;
		KeyTap.Id = 7;
		KeyTap.Type = Leap::Gesture::TYPE_KEY_TAP;
		KeyTap.State = Leap::Gesture::STATE_START;
		KeyTap.Duration = KeyTapDuration;
		KeyTap.DurationSeconds = 3.25f;
		KeyTap.HandIds = { 3 };
		KeyTap.PointableIds = { 31, 32 };

		LeapSimulation::FGesture Swipe;
		Swipe.Id = 8;
		Swipe.Type = Leap::Gesture::TYPE_SWIPE;
		Swipe.State = Leap::Gesture::STATE_STOP;
		Swipe.Duration = 500;
		Swipe.DurationSeconds = 0.5f;
		Swipe.PointableIds = { 32 };

		Frame.Gestures = { KeyTap, Swipe };
		return Frame;
	}

	struct FExpectedValue
	{
		const TCHAR* Property;
		FString Value;
	};

	void ExpectValues(UObject* Object, const std::vector<FExpectedValue>& Expected, const char* When)
	{
		for (const FExpectedValue& Entry : Expected)
		{
			EXPECT_EQ(ScriptValue(Object, Entry.Property), Entry.Value) << TCHAR_TO_UTF8(Entry.Property) << " " << When;
		}
	}
}

class FLeapGestureTest : public FLeapWrapperTest
{
protected:
	virtual void SetUp() override
	{
		FLeapWrapperTest::SetUp();
		PlayFrames({ GestureFrame() });
	}

	UGestureList* FilledList()
	{
		return NewFilled<UGestureList>(CurrentFrame().gestures());
	}

	UGesture* FilledGesture()
	{
		return NewFilled<UGesture>(CurrentFrame().gestures()[0]);
	}
};

class LeapGesture : public FLeapGestureTest
{
};

TEST_F(LeapGesture, ScriptsSeeTheDeclaredSurfaceWithTheEnumerationsInsideGesture)
{
	EXPECT_EQ(LeapHandTesting::DescribeSurface(UGesture::StaticClass()), (std::vector<std::string>{
		"property Duration float",
		"property DurationSeconds float",
		"property Id int32",
		"property IsValid bool",
		"property State TEnumAsByte<LeapGestureState>",
		"property Type TEnumAsByte<LeapGestureType>",
		"function Frame [BlueprintCallable Final Native Public] (ReturnValue:ULeapFrame*:Parm|Out|Return)",
		"function Hands [BlueprintCallable Final Native Public] (ReturnValue:UHandList*:Parm|Out|Return)",
		"function Pointables [BlueprintCallable Final Native Public] (ReturnValue:UPointableList*:Parm|Out|Return)",
		"enum LeapGestureType (GESTURE_TYPE_INVALID, GESTURE_TYPE_SWIPE, GESTURE_TYPE_CIRCLE, GESTURE_TYPE_SCREEN_TAP, GESTURE_TYPE_KEY_TAP, GESTURE_TYPE_MAX)",
		"enum LeapGestureState (GESTURE_STATE_INVALID, GESTURE_STATE_START, GESTURE_STATE_UPDATE, GESTURE_STATE_STOP, GESTURE_STATE_MAX)",
	}));
	EXPECT_EQ(LeapHandTesting::DescribeSurface(UGestureList::StaticClass()), (std::vector<std::string>{
		"property IsEmpty bool",
		"property Count int32",
		"function getIndex [BlueprintCallable Final Native Public] (index:int32:Parm, ReturnValue:UGesture*:Parm|Out|Return)",
	}));
}

TEST_F(LeapGesture, FillReadsEveryPropertyFromTheDeviceGesture)
{
	UGesture* Gesture = NewKept<UGesture>();
	ExpectValues(Gesture, { { TEXT("Duration"), FloatText(0.0f) }, { TEXT("DurationSeconds"), FloatText(0.0f) }, { TEXT("Id"), TEXT("0") },
		{ TEXT("IsValid"), TEXT("False") }, { TEXT("State"), TEXT("GESTURE_STATE_INVALID") }, { TEXT("Type"), TEXT("GESTURE_TYPE_INVALID") } },
		"before the first fill");

	Gesture->FillFromSdk(CurrentFrame().gestures()[0]);
	ExpectValues(Gesture, { { TEXT("Duration"), FloatText(16777220.0f) }, { TEXT("DurationSeconds"), FloatText(3.25f) },
		{ TEXT("Id"), TEXT("7") }, { TEXT("IsValid"), TEXT("True") }, { TEXT("State"), TEXT("GESTURE_STATE_START") },
		{ TEXT("Type"), TEXT("GESTURE_TYPE_KEY_TAP") } },
		"after the fill");
}

TEST_F(LeapGesture, ListFillReadsCountAndEmptiness)
{
	UGestureList* List = NewKept<UGestureList>();
	ExpectValues(List, { { TEXT("IsEmpty"), TEXT("False") }, { TEXT("Count"), TEXT("0") } }, "before the first fill");
	List->FillFromSdk(CurrentFrame().gestures());
	ExpectValues(List, { { TEXT("IsEmpty"), TEXT("False") }, { TEXT("Count"), TEXT("2") } }, "filled from two gestures");
	List->FillFromSdk(Leap::GestureList());
	ExpectValues(List, { { TEXT("IsEmpty"), TEXT("True") }, { TEXT("Count"), TEXT("0") } }, "filled from an empty list");
}

TEST_F(LeapGesture, GetIndexRefillsOneGestureForEveryIndex)
{
	UGestureList* List = FilledList();
	UObject* First = CallWithIndex(List, TEXT("getIndex"), 0);
	ASSERT_NE(First, nullptr);
	EXPECT_EQ(First->GetOuter(), List);
	EXPECT_EQ(ScriptValue(First, TEXT("Id")), TEXT("7"));

	EXPECT_EQ(CallWithIndex(List, TEXT("getIndex"), 1), First);
	ExpectValues(First, { { TEXT("Id"), TEXT("8") }, { TEXT("Type"), TEXT("GESTURE_TYPE_SWIPE") }, { TEXT("State"), TEXT("GESTURE_STATE_STOP") } },
		"after getIndex(1)");

	// Outside the list (Count is 2) the library's invalid gesture fills the same object.
	for (int32 Index : { -1, 2, 1000 })
	{
		EXPECT_EQ(CallWithIndex(List, TEXT("getIndex"), Index), First) << Index;
		ExpectValues(First, { { TEXT("IsValid"), TEXT("False") }, { TEXT("Id"), TEXT("-1") }, { TEXT("Type"), TEXT("GESTURE_TYPE_INVALID") },
			{ TEXT("State"), TEXT("GESTURE_STATE_INVALID") } },
			"outside the list");
	}
}

struct FGestureMapCase
{
	int32 SdkType;
	int32 SdkState;
	const TCHAR* Type;
	const TCHAR* State;
};

class LeapGestureMaps : public FLeapGestureTest, public ::testing::WithParamInterface<FGestureMapCase>
{
};

TEST_P(LeapGestureMaps, TypeAndStateFollowTheLibraryNumbers)
{
	const FGestureMapCase& Case = GetParam();
	LeapSimulation::FFrame Frame = MakeFrame(0.0);
	Frame.Gestures.resize(1);
	Frame.Gestures[0].Type = Case.SdkType;
	Frame.Gestures[0].State = Case.SdkState;
	PlayFrames({ Frame });

	UGesture* Gesture = Cast<UGesture>(CallWithIndex(FilledList(), TEXT("getIndex"), 0));
	ASSERT_NE(Gesture, nullptr);
	EXPECT_EQ(ScriptValue(Gesture, TEXT("IsValid")), TEXT("True"));
	EXPECT_EQ(ScriptValue(Gesture, TEXT("Type")), Case.Type) << "library type " << Case.SdkType;
	EXPECT_EQ(ScriptValue(Gesture, TEXT("State")), Case.State) << "library state " << Case.SdkState;
}

INSTANTIATE_TEST_SUITE_P(Numbers, LeapGestureMaps,
	::testing::Values(
		FGestureMapCase{ 1, 1, TEXT("GESTURE_TYPE_SWIPE"), TEXT("GESTURE_STATE_START") },
		FGestureMapCase{ 4, 2, TEXT("GESTURE_TYPE_CIRCLE"), TEXT("GESTURE_STATE_UPDATE") },
		FGestureMapCase{ 5, 3, TEXT("GESTURE_TYPE_SCREEN_TAP"), TEXT("GESTURE_STATE_STOP") },
		FGestureMapCase{ 6, 0, TEXT("GESTURE_TYPE_KEY_TAP"), TEXT("GESTURE_STATE_INVALID") },
		FGestureMapCase{ 2, 4, TEXT("GESTURE_TYPE_INVALID"), TEXT("GESTURE_STATE_INVALID") },
		FGestureMapCase{ 3, -1, TEXT("GESTURE_TYPE_INVALID"), TEXT("GESTURE_STATE_INVALID") },
		FGestureMapCase{ 0, 2, TEXT("GESTURE_TYPE_INVALID"), TEXT("GESTURE_STATE_UPDATE") },
		FGestureMapCase{ 7, 3, TEXT("GESTURE_TYPE_INVALID"), TEXT("GESTURE_STATE_STOP") },
		FGestureMapCase{ -1, 1, TEXT("GESTURE_TYPE_INVALID"), TEXT("GESTURE_STATE_START") }));

struct FGestureChildCase
{
	const TCHAR* Function;
	const TCHAR* Property;
	const TCHAR* FromKeyTap;
	const TCHAR* FromInvalidGesture;
};

class LeapGestureChildren : public FLeapGestureTest, public ::testing::WithParamInterface<FGestureChildCase>
{
};

TEST_P(LeapGestureChildren, OneChildRefilledFromTheGestureHeldAtTheCall)
{
	const FGestureChildCase& Case = GetParam();
	UGesture* Gesture = FilledGesture();
	UObject* Child = CallForObject(Gesture, Case.Function);
	ASSERT_NE(Child, nullptr);
	EXPECT_EQ(Child->GetOuter(), Gesture);
	EXPECT_EQ(ScriptValue(Child, Case.Property), Case.FromKeyTap);

	Gesture->FillFromSdk(Leap::Gesture());
	EXPECT_EQ(ScriptValue(Child, Case.Property), Case.FromKeyTap) << "a refill of the gesture leaves children already handed out alone";
	EXPECT_EQ(CallForObject(Gesture, Case.Function), Child);
	EXPECT_EQ(ScriptValue(Child, Case.Property), Case.FromInvalidGesture);
}

INSTANTIATE_TEST_SUITE_P(Functions, LeapGestureChildren,
	::testing::Values(
		FGestureChildCase{ TEXT("Frame"), TEXT("IsValid"), TEXT("True"), TEXT("False") },
		FGestureChildCase{ TEXT("Hands"), TEXT("Count"), TEXT("1"), TEXT("0") },
		FGestureChildCase{ TEXT("Pointables"), TEXT("Count"), TEXT("2"), TEXT("0") }),
	[](const ::testing::TestParamInfo<FGestureChildCase>& Info) { return std::string(TCHAR_TO_UTF8(Info.param.Function)); });

class LeapGestureLifetime : public TLeapChildLifetimeTest<FLeapGestureTest>
{
protected:
	virtual UObject* MakeParent(const FLeapChildCase& Case) override
	{
		return Case.Index == INDEX_NONE ? static_cast<UObject*>(FilledGesture()) : FilledList();
	}
};

TEST_P(LeapGestureLifetime, CollectorKeepsTheCachedChild)
{
	ExpectCollectorKeepsTheChild();
}

TEST_P(LeapGestureLifetime, ChildTheEngineRefusesIsNotUsed)
{
	ExpectRefusedChildIsNotUsed();
}

INSTANTIATE_TEST_SUITE_P(Children, LeapGestureLifetime,
	::testing::Values(
		FLeapChildCase{ "Frame", TEXT("Frame"), INDEX_NONE, &ULeapFrame::StaticClass },
		FLeapChildCase{ "Hands", TEXT("Hands"), INDEX_NONE, &UHandList::StaticClass },
		FLeapChildCase{ "Pointables", TEXT("Pointables"), INDEX_NONE, &UPointableList::StaticClass },
		FLeapChildCase{ "ListGetIndex", TEXT("getIndex"), 1, &UGesture::StaticClass }),
	[](const ::testing::TestParamInfo<FLeapChildCase>& Info) { return std::string(Info.param.Name); });
