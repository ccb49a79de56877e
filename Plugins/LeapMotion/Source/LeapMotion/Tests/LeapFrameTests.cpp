// The frame wrapper as scripts see it: its validity, the frame it reads from the connection, and
// the one child object each of its functions keeps and refills.
#include "LeapListTestSupport.h"

#include "FingerList.h"
#include "GestureList.h"
#include "HandList.h"
#include "InteractionBox.h"
#include "LeapImageList.h"
#include "PointableList.h"

using namespace LeapListTesting;

namespace
{
	const uint64 ReadOnly = CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly;
	const uint32 Callable = FUNC_BlueprintCallable | FUNC_Final | FUNC_Native | FUNC_Public;

	/** A frame of the playback whose one hand carries Id. */
	LeapSimulation::FFrame FrameWithHandId(double Time, int32_t Id)
	{
		return MakeFrame(Time, { MakeHand(Id, false, Leap::Vector(0.0f, 200.0f, 0.0f)) });
	}

	float ReadCount(UObject* Child)
	{
		return (float)ReadProperty<int32>(Child, TEXT("Count"));
	}

	float ReadWidth(UObject* Child)
	{
		return ReadProperty<float>(Child, TEXT("Width"));
	}

	struct FChildCase
	{
		const TCHAR* Function;
		UClass* (*Class)();
		// What tells this child's fill apart: its count, or the box's width.
		float (*Read)(UObject* Child);
		// Read from the scene frame, then from a frame with one hand and nothing else.
		float SceneValue;
		float SparseValue;
	};

	const FChildCase ChildCases[] = {
		{ TEXT("Fingers"), &UFingerList::StaticClass, &ReadCount, LeapListScene::FingerCount, 0 },
		{ TEXT("Gestures"), &UGestureList::StaticClass, &ReadCount, LeapListScene::GestureCount, 0 },
		{ TEXT("Hands"), &UHandList::StaticClass, &ReadCount, LeapListScene::HandCount, 1 },
		{ TEXT("Images"), &ULeapImageList::StaticClass, &ReadCount, LeapListScene::ImageCount, 0 },
		{ TEXT("InteractionBox"), &UInteractionBox::StaticClass, &ReadWidth, 123.0f, 235.0f },
		{ TEXT("Pointables"), &UPointableList::StaticClass, &ReadCount, LeapListScene::PointableCount, 0 },
	};
}

TEST(LeapFrameSurface, ValidityAndSixChildFunctions)
{
	const std::vector<std::string> Expected = {
		PropertyLine("IsValid:bool", ReadOnly),
		FunctionLine("Fingers", Callable), "  ReturnValue:UFingerList*:580",
		FunctionLine("Gestures", Callable), "  ReturnValue:UGestureList*:580",
		FunctionLine("Hands", Callable), "  ReturnValue:UHandList*:580",
		FunctionLine("Images", Callable), "  ReturnValue:ULeapImageList*:580",
		FunctionLine("InteractionBox", Callable), "  ReturnValue:UInteractionBox*:580",
		FunctionLine("Pointables", Callable), "  ReturnValue:UPointableList*:580",
	};
	EXPECT_EQ(ReflectedSurface(ULeapFrame::StaticClass()), Expected);
}

class LeapFrameFill : public FLeapListTest
{
};

TEST_F(LeapFrameFill, ControllerFrameAtHistory)
{
	PlayFrames({ FrameWithHandId(0.0, 1), FrameWithHandId(1.0, 2), FrameWithHandId(2.0, 3) });
	// The connection keeps a frame per device time it was read at.
	for (double Seconds : { 0.0, 1.0, 2.0 })
	{
		SetDeviceTime(Seconds);
		CurrentFrame();
	}
	struct FCase
	{
		int32 History;
		bool bIsValid;
		int32_t HandId;
	};
	// A valid fill, then an invalid one, so each case replaces the last.
	const FCase Cases[] = { { 0, true, 3 }, { 60, false, -1 }, { 1, true, 2 }, { -1, false, -1 }, { 2, true, 1 } };
	ULeapFrame* Frame = NewObject<ULeapFrame>();
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.History);
		Frame->FillFromController(*Controller, Case.History);
		EXPECT_EQ(ReadProperty<bool>(Frame, TEXT("IsValid")), Case.bIsValid);
		EXPECT_EQ(Frame->GetSdkFrame().hands()[0].id(), Case.HandId);
		EXPECT_EQ(Frame->GetSdkFrame().isValid(), Case.bIsValid);
	}
}

TEST_F(LeapFrameFill, UnfilledFrameIsInvalidAndReadsTheDefaultFrame)
{
	PlayFrames({ LeapListScene::MakeSceneFrame(0.0) });
	ULeapFrame* Frame = NewObject<ULeapFrame>();
	EXPECT_FALSE(ReadProperty<bool>(Frame, TEXT("IsValid")));
	EXPECT_FALSE(Frame->GetSdkFrame().isValid());
	UObject* Hands = CallForObject(Frame, TEXT("Hands"));
	ASSERT_NE(Hands, nullptr);
	EXPECT_EQ(ReadProperty<int32>(Hands, TEXT("Count")), 0);
	EXPECT_TRUE(ReadProperty<bool>(Hands, TEXT("IsEmpty")));
	UObject* Box = CallForObject(Frame, TEXT("InteractionBox"));
	ASSERT_NE(Box, nullptr);
	EXPECT_FALSE(ReadProperty<bool>(Box, TEXT("IsValid")));

	Frame->FillFromSdk(CurrentFrame());
	EXPECT_TRUE(ReadProperty<bool>(Frame, TEXT("IsValid")));
}

class LeapFrameChildren : public FLeapListTest
{
};

TEST_F(LeapFrameChildren, EachFunctionKeepsOneChildFilledFromTheFrame)
{
	PlayFrames({ LeapListScene::MakeSceneFrame(0.0) });
	ULeapFrame* Frame = NewFilledFrame();
	std::vector<UObject*> Seen;
	for (const FChildCase& Case : ChildCases)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(Case.Function));
		UObject* Child = CallForObject(Frame, Case.Function);
		ASSERT_NE(Child, nullptr);
		EXPECT_EQ(Child->GetClass(), Case.Class());
		EXPECT_EQ(Child->GetOuter(), Frame);
		EXPECT_EQ(Case.Read(Child), Case.SceneValue);
		EXPECT_EQ(CallForObject(Frame, Case.Function), Child);
		EXPECT_EQ(std::find(Seen.begin(), Seen.end(), Child), Seen.end()) << "each function has a child of its own";
		Seen.push_back(Child);
	}
}

TEST_F(LeapFrameChildren, RefilledFrameLeavesHandedOutChildrenUntilCalledAgain)
{
	PlayFrames({ LeapListScene::MakeSceneFrame(0.0), FrameWithHandId(1.0, 7) });
	ULeapFrame* Frame = NewFilledFrame();
	std::vector<UObject*> Children;
	for (const FChildCase& Case : ChildCases)
	{
		Children.push_back(CallForObject(Frame, Case.Function));
		ASSERT_NE(Children.back(), nullptr);
	}
	SetDeviceTime(1.0);
	Frame->FillFromController(*Controller, 0);
	for (SIZE_T Index = 0; Index < Children.size(); ++Index)
	{
		const FChildCase& Case = ChildCases[Index];
		SCOPED_TRACE(TCHAR_TO_UTF8(Case.Function));
		EXPECT_EQ(Case.Read(Children[Index]), Case.SceneValue);
		EXPECT_EQ(CallForObject(Frame, Case.Function), Children[Index]);
		EXPECT_EQ(Case.Read(Children[Index]), Case.SparseValue);
	}
}

TEST_F(LeapFrameChildren, ChildTheEngineRefusesIsNullAndMadeAtTheNextCall)
{
	PlayFrames({ LeapListScene::MakeSceneFrame(0.0) });
	ULeapFrame* Frame = NewFilledFrame();
	{
		FRefusedClass Refused(UHandList::StaticClass());
		EXPECT_EQ(CallForObject(Frame, TEXT("Hands")), nullptr);
	}
	UObject* Hands = CallForObject(Frame, TEXT("Hands"));
	ASSERT_NE(Hands, nullptr);
	EXPECT_EQ(ReadProperty<int32>(Hands, TEXT("Count")), LeapListScene::HandCount);
}
