// The hand, finger, pointable and tool lists as scripts see them: their counts, the element each
// function answers, the one object each function keeps, the new lists of append and extended, and
// the collector keeping what the lists and the frame hold.
#include "LeapListTestSupport.h"

#include "Finger.h"
#include "FingerList.h"
#include "Hand.h"
#include "HandList.h"
#include "Pointable.h"
#include "PointableList.h"
#include "Tool.h"
#include "ToolList.h"

using namespace LeapListTesting;

namespace
{
	const uint64 ReadOnly = CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly;
	const uint32 Callable = FUNC_BlueprintCallable | FUNC_Final | FUNC_Native | FUNC_Public;
	const uint32 PureConst = Callable | FUNC_BlueprintPure | FUNC_Const;

	UObject* MakeHandList(ULeapFrame* Frame)
	{
		return CallForValue<UObject*>(Frame, TEXT("Hands"));
	}

	UObject* MakeFingerList(ULeapFrame* Frame)
	{
		return CallForValue<UObject*>(Frame, TEXT("Fingers"));
	}

	UObject* MakePointableList(ULeapFrame* Frame)
	{
		return CallForValue<UObject*>(Frame, TEXT("Pointables"));
	}

	// No wrapper function hands out the frame's tools: the list is filled directly.
	UObject* MakeToolList(ULeapFrame* Frame)
	{
		UToolList* List = NewObject<UToolList>(Frame);
		if (List)
		{
			List->FillFromSdk(Frame->GetSdkFrame().tools());
		}
		return List;
	}

	struct FListKind
	{
		const char* Name;
		UClass* (*ListClass)();
		UClass* (*ElementClass)();
		UObject* (*Make)(ULeapFrame* Frame);
		// Frontmost, leftmost, rightmost, then the indexed element's function.
		const TCHAR* Functions[4];
		const TCHAR* IndexParameter;
		// The ids those four answer in the scene (the indexed one at position 3).
		int32 SceneIds[4];
		int32 SceneCount;
	};

	const FListKind HandListKind = { "HandList", &UHandList::StaticClass, &UHand::StaticClass, &MakeHandList,
		{ TEXT("Frontmost"), TEXT("Leftmost"), TEXT("Rightmost"), TEXT("getIndex") }, TEXT("index"), { 30, 10, 20, 40 },
		LeapListScene::HandCount };
	const FListKind FingerListKind = { "FingerList", &UFingerList::StaticClass, &UFinger::StaticClass, &MakeFingerList,
		{ TEXT("frontmost"), TEXT("leftmost"), TEXT("rightmost"), TEXT("getPointableById") }, TEXT("id"), { 201, 101, 102, 202 },
		LeapListScene::FingerCount };
	const FListKind PointableListKind = { "PointableList", &UPointableList::StaticClass, &UPointable::StaticClass, &MakePointableList,
		{ TEXT("frontmost"), TEXT("leftmost"), TEXT("rightmost"), TEXT("getPointableById") }, TEXT("id"), { 1003, 1001, 1002, 202 },
		LeapListScene::PointableCount };
	const FListKind ToolListKind = { "ToolList", &UToolList::StaticClass, &UTool::StaticClass, &MakeToolList,
		{ TEXT("frontmost"), TEXT("leftmost"), TEXT("rightmost"), TEXT("getPointableById") }, TEXT("id"), { 1003, 1001, 1002, 1004 },
		LeapListScene::ToolCount };

	void PrintTo(const FListKind& Kind, std::ostream* Stream)
	{
		*Stream << Kind.Name;
	}

	std::string KindName(const ::testing::TestParamInfo<FListKind>& Info)
	{
		return Info.param.Name;
	}

	/** The element object of the function at Slot (the indexed one at Position). */
	UObject* CallElement(const FListKind& Kind, UObject* List, int32 Slot, int32 Position = 3)
	{
		return Slot == 3 ? CallWithArgument<UObject*>(List, Kind.Functions[3], Kind.IndexParameter, Position)
						 : CallForValue<UObject*>(List, Kind.Functions[Slot]);
	}

	// The tool list answers its count and emptiness by functions, the others by properties.
	int32 ListCount(UObject* List)
	{
		return List->GetClass()->FindPropertyByName(FName(TEXT("Count"))) ? ReadProperty<int32>(List, TEXT("Count")) : CallForValue<int32>(List, TEXT("Count"));
	}

	bool ListIsEmpty(UObject* List)
	{
		return List->GetClass()->FindPropertyByName(FName(TEXT("IsEmpty"))) ? ReadProperty<bool>(List, TEXT("IsEmpty")) : CallForValue<bool>(List, TEXT("isEmpty"));
	}

	/** One hand with finger 501, and tool 2001. */
	LeapSimulation::FFrame MakeSparseFrame(double Time)
	{
		LeapSimulation::FHand Hand = MakeHand(50, false, Leap::Vector(0.0f, 200.0f, 0.0f));
		Hand.Fingers = { LeapListScene::MakePointable(501, Leap::Vector(0.0f, 0.0f, 0.0f), true) };
		LeapSimulation::FFrame Frame = MakeFrame(Time, { Hand });
		Frame.Tools = { LeapListScene::MakePointable(2001, Leap::Vector(0.0f, 0.0f, 0.0f), true) };
		return Frame;
	}
}

TEST(LeapListSurface, PropertiesAndFunctionsAsDeclared)
{
	struct FCase
	{
		UClass* Class;
		std::vector<std::string> Expected;
	};
	const FCase Cases[] = {
		{ UHandList::StaticClass(),
			{ PropertyLine("IsEmpty:bool", ReadOnly), PropertyLine("Count:int32", ReadOnly),
				FunctionLine("Frontmost", Callable), "  ReturnValue:UHand*:580",
				FunctionLine("getIndex", Callable), "  index:int32:80", "  ReturnValue:UHand*:580",
				FunctionLine("Leftmost", Callable), "  ReturnValue:UHand*:580",
				FunctionLine("Rightmost", Callable), "  ReturnValue:UHand*:580" } },
		{ UFingerList::StaticClass(),
			{ PropertyLine("Count:int32", ReadOnly), PropertyLine("IsEmpty:bool", ReadOnly),
				FunctionLine("append", Callable), "  list:UFingerList*:82", "  ReturnValue:UFingerList*:580",
				FunctionLine("extended", Callable), "  ReturnValue:UFingerList*:580",
				FunctionLine("frontmost", Callable), "  ReturnValue:UFinger*:580",
				FunctionLine("getPointableById", Callable), "  id:int32:80", "  ReturnValue:UFinger*:580",
				FunctionLine("leftmost", Callable), "  ReturnValue:UFinger*:580",
				FunctionLine("rightmost", Callable), "  ReturnValue:UFinger*:580" } },
		{ UPointableList::StaticClass(),
			{ PropertyLine("Count:int32", ReadOnly), PropertyLine("IsEmpty:bool", ReadOnly),
				FunctionLine("append", Callable), "  list:UPointableList*:80", "  ReturnValue:UPointableList*:580",
				FunctionLine("extended", Callable), "  ReturnValue:UPointableList*:580",
				FunctionLine("frontmost", Callable), "  ReturnValue:UPointable*:580",
				FunctionLine("getPointableById", Callable), "  id:int32:80", "  ReturnValue:UPointable*:580",
				FunctionLine("leftmost", Callable), "  ReturnValue:UPointable*:580",
				FunctionLine("rightmost", Callable), "  ReturnValue:UPointable*:580" } },
		{ UToolList::StaticClass(),
			{ FunctionLine("append", Callable), "  list:UToolList*:82", "  ReturnValue:UToolList*:580",
				FunctionLine("Count", PureConst), "  ReturnValue:int32:580",
				FunctionLine("frontmost", Callable), "  ReturnValue:UTool*:580",
				FunctionLine("getPointableById", Callable), "  id:int32:80", "  ReturnValue:UPointable*:580",
				FunctionLine("isEmpty", PureConst), "  ReturnValue:bool:580",
				FunctionLine("leftmost", Callable), "  ReturnValue:UTool*:580",
				FunctionLine("rightmost", Callable), "  ReturnValue:UTool*:580" } },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(*Case.Class->GetName()));
		EXPECT_EQ(ReflectedSurface(Case.Class), Case.Expected);
	}
}

class LeapListAccess : public FLeapListTest, public ::testing::WithParamInterface<FListKind>
{
protected:
	virtual void SetUp() override
	{
		FLeapListTest::SetUp();
		PlayFrames({ LeapListScene::MakeSceneFrame(0.0) });
		List = GetParam().Make(NewFilledFrame());
		ASSERT_NE(List, nullptr);
		ASSERT_EQ(List->GetClass(), GetParam().ListClass());
	}

	UObject* List = nullptr;
};

TEST_P(LeapListAccess, ExtremesAndIndexedElementComeFromTheList)
{
	const FListKind& Kind = GetParam();
	EXPECT_EQ(ListCount(List), Kind.SceneCount);
	EXPECT_FALSE(ListIsEmpty(List));
	for (int32 Slot = 0; Slot < 4; ++Slot)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(Kind.Functions[Slot]));
		UObject* Element = CallElement(Kind, List, Slot);
		ASSERT_NE(Element, nullptr);
		EXPECT_EQ(Element->GetClass(), Kind.ElementClass());
		EXPECT_TRUE(ReadProperty<bool>(Element, TEXT("IsValid")));
		EXPECT_EQ(ReadProperty<int32>(Element, TEXT("Id")), Kind.SceneIds[Slot]);
	}
}

TEST_P(LeapListAccess, EachFunctionKeepsOneElementObjectForEveryArgument)
{
	const FListKind& Kind = GetParam();
	std::vector<UObject*> Seen;
	for (int32 Slot = 0; Slot < 4; ++Slot)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(Kind.Functions[Slot]));
		UObject* First = CallElement(Kind, List, Slot, 0);
		ASSERT_NE(First, nullptr);
		EXPECT_EQ(First->GetOuter(), List);
		EXPECT_EQ(CallElement(Kind, List, Slot, 3), First);
		EXPECT_EQ(std::find(Seen.begin(), Seen.end(), First), Seen.end()) << "each function has an object of its own";
		Seen.push_back(First);
	}
	// The indexed object received for position 0 now holds position 3.
	EXPECT_EQ(ReadProperty<int32>(Seen[3], TEXT("Id")), Kind.SceneIds[3]);
}

TEST_P(LeapListAccess, RequestsOutsideTheListGiveInvalidElements)
{
	const FListKind& Kind = GetParam();
	for (int32 Position : { Kind.SceneCount, -1 })
	{
		SCOPED_TRACE(Position);
		UObject* Element = CallElement(Kind, List, 3, Position);
		ASSERT_NE(Element, nullptr);
		EXPECT_EQ(Element->GetClass(), Kind.ElementClass());
		EXPECT_FALSE(ReadProperty<bool>(Element, TEXT("IsValid")));
	}
	UObject* Empty = Kind.Make(NewObject<ULeapFrame>());
	ASSERT_NE(Empty, nullptr);
	EXPECT_EQ(ListCount(Empty), 0);
	EXPECT_TRUE(ListIsEmpty(Empty));
	for (int32 Slot = 0; Slot < 3; ++Slot)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(Kind.Functions[Slot]));
		UObject* Element = CallElement(Kind, Empty, Slot);
		ASSERT_NE(Element, nullptr);
		EXPECT_FALSE(ReadProperty<bool>(Element, TEXT("IsValid")));
	}
}

INSTANTIATE_TEST_SUITE_P(LeapList, LeapListAccess, ::testing::Values(HandListKind, FingerListKind, PointableListKind, ToolListKind), &KindName);

class LeapListToolCounts : public FLeapListTest
{
};

TEST_F(LeapListToolCounts, AnsweredFromTheStoredListAtEveryCall)
{
	PlayFrames({ LeapListScene::MakeSceneFrame(0.0), MakeSparseFrame(1.0) });
	ULeapFrame* Frame = NewFilledFrame();
	UToolList* Tools = NewObject<UToolList>(Frame);
	ASSERT_NE(Tools, nullptr);
	EXPECT_EQ(CallForValue<int32>(Tools, TEXT("Count")), 0) << "an unfilled tool list is the library's empty list";
	EXPECT_TRUE(CallForValue<bool>(Tools, TEXT("isEmpty")));
	Tools->FillFromSdk(Frame->GetSdkFrame().tools());
	EXPECT_EQ(CallForValue<int32>(Tools, TEXT("Count")), LeapListScene::ToolCount);
	EXPECT_FALSE(CallForValue<bool>(Tools, TEXT("isEmpty")));
	SetDeviceTime(1.0);
	Tools->FillFromSdk(CurrentFrame().tools());
	EXPECT_EQ(CallForValue<int32>(Tools, TEXT("Count")), 1);
}

namespace
{
	struct FNewListCase
	{
		const char* Name;
		const FListKind* Kind;
		const TCHAR* Function;
		// append: with the sparse frame's list, or with null; extended takes nothing.
		bool bWithOther;
		int32 Count;
		// The element at Position of the new list.
		int32 Position;
		int32 Id;
	};

	const FNewListCase NewListCases[] = {
		{ "FingerAppend", &FingerListKind, TEXT("append"), true, LeapListScene::FingerCount + 1, LeapListScene::FingerCount, 501 },
		{ "FingerAppendNull", &FingerListKind, TEXT("append"), false, LeapListScene::FingerCount, 3, 202 },
		{ "FingerExtended", &FingerListKind, TEXT("extended"), false, LeapListScene::ExtendedFingerCount, 1, 201 },
		{ "PointableAppend", &PointableListKind, TEXT("append"), true, LeapListScene::PointableCount + 2, LeapListScene::PointableCount, 501 },
		{ "PointableAppendNull", &PointableListKind, TEXT("append"), false, LeapListScene::PointableCount, 3, 202 },
		{ "PointableExtended", &PointableListKind, TEXT("extended"), false, LeapListScene::ExtendedFingerCount + LeapListScene::ToolCount, 1, 201 },
		{ "ToolAppend", &ToolListKind, TEXT("append"), true, LeapListScene::ToolCount + 1, LeapListScene::ToolCount, 2001 },
		{ "ToolAppendNull", &ToolListKind, TEXT("append"), false, LeapListScene::ToolCount, 3, 1004 },
	};

	void PrintTo(const FNewListCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Name;
	}
}

class LeapListNewLists : public FLeapListTest, public ::testing::WithParamInterface<FNewListCase>
{
protected:
	UObject* CallNewList(UObject* List, UObject* Other)
	{
		if (FString(GetParam().Function) == TEXT("append"))
		{
			return CallWithArgument<UObject*>(List, TEXT("append"), TEXT("list"), Other);
		}
		return CallForValue<UObject*>(List, GetParam().Function);
	}
};

TEST_P(LeapListNewLists, EveryCallGivesANewListAndTheListKeepsItsCount)
{
	const FNewListCase& Case = GetParam();
	PlayFrames({ LeapListScene::MakeSceneFrame(0.0), MakeSparseFrame(1.0) });
	UObject* List = Case.Kind->Make(NewFilledFrame());
	SetDeviceTime(1.0);
	UObject* Other = Case.bWithOther ? Case.Kind->Make(NewFilledFrame()) : nullptr;
	ASSERT_NE(List, nullptr);
	ASSERT_TRUE(!Case.bWithOther || Other);

	UObject* Made = CallNewList(List, Other);
	ASSERT_NE(Made, nullptr);
	EXPECT_NE(Made, List);
	EXPECT_NE(Made, Other);
	EXPECT_EQ(Made->GetClass(), Case.Kind->ListClass());
	EXPECT_EQ(Made->GetOuter(), List);
	EXPECT_EQ(ListCount(Made), Case.Count);
	UObject* Element = CallElement(*Case.Kind, Made, 3, Case.Position);
	ASSERT_NE(Element, nullptr);
	EXPECT_EQ(ReadProperty<int32>(Element, TEXT("Id")), Case.Id);
	if (List->GetClass()->FindPropertyByName(FName(TEXT("Count"))))
	{
		EXPECT_EQ(ReadProperty<int32>(List, TEXT("Count")), Case.Kind->SceneCount);
		EXPECT_FALSE(ReadProperty<bool>(List, TEXT("IsEmpty")));
	}

	UObject* Again = CallNewList(List, Other);
	EXPECT_NE(Again, nullptr);
	EXPECT_NE(Again, Made);
}

INSTANTIATE_TEST_SUITE_P(LeapList, LeapListNewLists, ::testing::ValuesIn(NewListCases),
	[](const ::testing::TestParamInfo<FNewListCase>& Info) { return std::string(Info.param.Name); });

class LeapListRefused : public FLeapListTest
{
};

TEST_F(LeapListRefused, ObjectsTheEngineRefusesAreNullAndTheListStaysAsItWas)
{
	PlayFrames({ LeapListScene::MakeSceneFrame(0.0) });
	UObject* List = MakeFingerList(NewFilledFrame());
	ASSERT_NE(List, nullptr);
	{
		FRefusedClass Refused(UFingerList::StaticClass());
		EXPECT_EQ(CallWithArgument<UObject*>(List, TEXT("append"), TEXT("list"), List), nullptr);
		EXPECT_EQ(CallForValue<UObject*>(List, TEXT("extended")), nullptr);
	}
	{
		FRefusedClass Refused(UFinger::StaticClass());
		EXPECT_EQ(CallForValue<UObject*>(List, TEXT("frontmost")), nullptr);
	}
	UObject* Element = CallElement(FingerListKind, List, 3, LeapListScene::FingerCount);
	ASSERT_NE(Element, nullptr);
	EXPECT_FALSE(ReadProperty<bool>(Element, TEXT("IsValid"))) << "a refused append appends nothing";
	UObject* Frontmost = CallForValue<UObject*>(List, TEXT("frontmost"));
	ASSERT_NE(Frontmost, nullptr);
	EXPECT_EQ(ReadProperty<int32>(Frontmost, TEXT("Id")), FingerListKind.SceneIds[0]);
}

namespace
{
	// A wrapper that caches children, and the functions that hand them out.
	struct FHolderCase
	{
		const char* Name;
		UObject* (*Make)(ULeapFrame* Frame);
		std::vector<const TCHAR*> Functions;
		// The parameter of the indexed function, the last one listed (none for the frame).
		const TCHAR* IndexParameter;
	};

	UObject* FrameItself(ULeapFrame* Frame)
	{
		return Frame;
	}

	FHolderCase HolderOf(const FListKind& Kind)
	{
		return { Kind.Name, Kind.Make, { Kind.Functions[0], Kind.Functions[1], Kind.Functions[2], Kind.Functions[3] }, Kind.IndexParameter };
	}

	const FHolderCase HolderCases[] = {
		{ "LeapFrame", &FrameItself, { TEXT("Fingers"), TEXT("Gestures"), TEXT("Hands"), TEXT("Images"), TEXT("InteractionBox"), TEXT("Pointables") }, nullptr },
		HolderOf(HandListKind),
		HolderOf(FingerListKind),
		HolderOf(PointableListKind),
		HolderOf(ToolListKind),
	};

	void PrintTo(const FHolderCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Name;
	}
}

class LeapListCollector : public FLeapListTest, public ::testing::WithParamInterface<FHolderCase>
{
protected:
	virtual void SetUp() override
	{
		FLeapListTest::SetUp();
		PlayFrames({ LeapListScene::MakeSceneFrame(0.0) });
		Frame = NewFilledFrame();
		Frame->AddToRoot();
		Holder = GetParam().Make(Frame);
		ASSERT_NE(Holder, nullptr);
		Holder->AddToRoot();
		for (SIZE_T Index = 0; Index < GetParam().Functions.size(); ++Index)
		{
			Children.push_back(CallChild(Index));
			ASSERT_NE(Children.back(), nullptr);
		}
	}

	virtual void TearDown() override
	{
		for (UObject* Rooted : { (UObject*)Frame, Holder })
		{
			if (Rooted)
			{
				Rooted->RemoveFromRoot();
			}
		}
		FLeapListTest::TearDown();
	}

	UObject* CallChild(SIZE_T Index)
	{
		const FHolderCase& Case = GetParam();
		const bool bIndexed = Case.IndexParameter && Index + 1 == Case.Functions.size();
		return bIndexed ? CallWithArgument<UObject*>(Holder, Case.Functions[Index], Case.IndexParameter, 0) : CallForValue<UObject*>(Holder, Case.Functions[Index]);
	}

	ULeapFrame* Frame = nullptr;
	UObject* Holder = nullptr;
	std::vector<UObject*> Children;
};

TEST_P(LeapListCollector, CachedChildrenLiveAsLongAsTheirHolder)
{
	CollectGarbage(RF_NoFlags);
	CollectGarbage(RF_NoFlags);
	for (SIZE_T Index = 0; Index < Children.size(); ++Index)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(GetParam().Functions[Index]));
		ASSERT_TRUE(IsLiveObject(Children[Index]));
		EXPECT_EQ(CallChild(Index), Children[Index]);
	}
}

TEST_P(LeapListCollector, DestroyedWrapperLeavesNoDanglingChild)
{
	// A destroyed child: its holder makes a new one at the next call.
	UClass* ChildClass = Children[0]->GetClass();
	Children[0]->MarkPendingKill();
	CollectGarbage(RF_NoFlags);
	Children[0] = CallChild(0);
	ASSERT_TRUE(IsLiveObject(Children[0]));
	EXPECT_FALSE(Children[0]->IsPendingKill());
	EXPECT_EQ(Children[0]->GetClass(), ChildClass);

	// A destroyed holder takes its children with it.
	Holder->RemoveFromRoot();
	if (Holder == Frame)
	{
		Frame->RemoveFromRoot();
		Frame = nullptr;
	}
	Holder->MarkPendingKill();
	CollectGarbage(RF_NoFlags);
	EXPECT_FALSE(IsLiveObject(Holder));
	for (UObject* Child : Children)
	{
		EXPECT_FALSE(IsLiveObject(Child));
	}
	Holder = nullptr;
}

INSTANTIATE_TEST_SUITE_P(LeapList, LeapListCollector, ::testing::ValuesIn(HolderCases),
	[](const ::testing::TestParamInfo<FHolderCase>& Info) { return std::string(Info.param.Name); });
