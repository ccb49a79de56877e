// The plug-in's reflected surface as content sees it after the engine started: the package, the
// 18 classes in registration order with their bases, flags and configuration name, and the event
// interface.
#include "LeapMotionTestSupport.h"

#include "LeapEventInterface.h"
#include "LeapMotionRegistration.h"

namespace
{
	// One expected class. NativeName carries the U prefix and is compared with the plug-in's class
	// list; Name and Super go without it, as the reflected names do.
	struct FLeapClassCase
	{
		const TCHAR* NativeName;
		const TCHAR* Name;
		const TCHAR* Super;
		uint32 ClassFlags;
	};

	// The flags shared by the plain classes. They are compared for exact equality, so a class with
	// one more flag needs it in its own row.
	constexpr uint32 Wrapper = CLASS_Intrinsic | CLASS_Native;

	// In registration order: alphabetical, but Finger and Tool right after Pointable and the
	// interface before the controller.
	const FLeapClassCase LeapClasses[] = {
		{ TEXT("UArm"), TEXT("Arm"), TEXT("Object"), Wrapper },
		{ TEXT("UBone"), TEXT("Bone"), TEXT("Object"), Wrapper },
		{ TEXT("UFingerList"), TEXT("FingerList"), TEXT("Object"), Wrapper },
		{ TEXT("UGesture"), TEXT("Gesture"), TEXT("Object"), Wrapper },
		{ TEXT("UGestureList"), TEXT("GestureList"), TEXT("Object"), Wrapper },
		{ TEXT("UHand"), TEXT("Hand"), TEXT("Object"), Wrapper },
		{ TEXT("UHandList"), TEXT("HandList"), TEXT("Object"), Wrapper },
		{ TEXT("UInteractionBox"), TEXT("InteractionBox"), TEXT("Object"), Wrapper },
		{ TEXT("ULeapEventInterface"), TEXT("LeapEventInterface"), TEXT("Interface"),
			CLASS_Intrinsic | CLASS_Interface | CLASS_Abstract | CLASS_Native | 0x80000 },
		{ TEXT("ULeapController"), TEXT("LeapController"), TEXT("ActorComponent"), Wrapper | 0x200000 },
		{ TEXT("ULeapFrame"), TEXT("LeapFrame"), TEXT("Object"), Wrapper },
		{ TEXT("ULeapImage"), TEXT("LeapImage"), TEXT("Object"), Wrapper },
		{ TEXT("ULeapImageList"), TEXT("LeapImageList"), TEXT("Object"), Wrapper },
		{ TEXT("UPointable"), TEXT("Pointable"), TEXT("Object"), Wrapper },
		{ TEXT("UFinger"), TEXT("Finger"), TEXT("Pointable"), Wrapper },
		{ TEXT("UTool"), TEXT("Tool"), TEXT("Pointable"), Wrapper },
		{ TEXT("UPointableList"), TEXT("PointableList"), TEXT("Object"), Wrapper },
		{ TEXT("UToolList"), TEXT("ToolList"), TEXT("Object"), Wrapper },
	};

	UClass* FindLeapClass(const TCHAR* Name)
	{
		// With no outer given, the name has to be a full path such as /Script/LeapMotion.Hand. The
		// lookup only finds objects that exist already and gives null otherwise.
		return FindObject<UClass>(nullptr, *(FString(TEXT("/Script/LeapMotion.")) + Name));
	}
}

class LeapRegistration : public FLeapTest
{
};

TEST_F(LeapRegistration, ScriptPackageIsCompiledIn)
{
	UPackage* Package = FindObject<UPackage>(nullptr, TEXT("/Script/LeapMotion"));
	ASSERT_NE(Package, nullptr);
	EXPECT_TRUE(Package->HasAnyPackageFlags(PKG_CompiledIn));
	// The construct function must hand back the package that is already there.
	EXPECT_EQ(Z_Construct_UPackage_LeapMotion(), Package);
}

TEST_F(LeapRegistration, TheClassListIsTheRegistrationOrder)
{
	std::vector<FString> Listed;
	// The macro expands to the native names in the plug-in's own list, so a class added there
	// without a row in LeapClasses, or put in another position, fails the comparison.
	for (const TCHAR* Name : { LEAPMOTION_CLASS_LIST(CLASS_LIST_NAME, UE_PP_SKIP) })
	{
		Listed.push_back(Name);
	}
	std::vector<FString> Expected;
	for (const FLeapClassCase& Case : LeapClasses)
	{
		Expected.push_back(Case.NativeName);
	}
	EXPECT_EQ(Listed, Expected);
}

TEST_F(LeapRegistration, EveryClassHasItsBaseFlagsAndConfigurationName)
{
	for (const FLeapClassCase& Case : LeapClasses)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(Case.Name));
		UClass* Class = FindLeapClass(Case.Name);
		// Stops the whole test at the first class not found, since the checks after it read
		// through the pointer.
		ASSERT_NE(Class, nullptr);
		EXPECT_EQ(Class->GetOuter(), Z_Construct_UPackage_LeapMotion());
		ASSERT_NE(Class->GetSuperClass(), nullptr);
		EXPECT_EQ(Class->GetSuperClass()->GetName(), FString(Case.Super));
		EXPECT_EQ(Class->ClassFlags, Case.ClassFlags);
		EXPECT_EQ(Class->ClassConfigName, FName(TEXT("Engine")));
		EXPECT_EQ(Class->ClassWithin, UObject::StaticClass());
		EXPECT_TRUE(Class->Interfaces.Num() == 0);
	}
}

TEST_F(LeapRegistration, ASecondConstructionChangesNothing)
{
	UClass* Hand = FindLeapClass(TEXT("Hand"));
	ASSERT_NE(Hand, nullptr);
	const uint32 Flags = Hand->ClassFlags;
	// The head of the class's field list; if constructing again linked fields a second time, this
	// pointer or the flags could change.
	UField* Children = Hand->Children;
	EXPECT_EQ(Z_Construct_UClass_UHand(), Hand);
	EXPECT_EQ(Hand->ClassFlags, Flags);
	EXPECT_EQ(Hand->Children, Children);
	EXPECT_EQ(Z_Construct_UPackage_LeapMotion(), Z_Construct_UPackage_LeapMotion());
}

TEST_F(LeapRegistration, TheInterfaceHasItsSeventeenEventsAndNoObjectButItsDefault)
{
	UClass* Interface = ULeapEventInterface::StaticClass();
	std::vector<FString> Events;
	// Only the interface's own functions are walked, and in their stored order, so the comparison
	// below checks order as well as names.
	for (TFieldIterator<UFunction> It(Interface, EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		EXPECT_EQ(It->FunctionFlags, (uint32)(FUNC_Event | FUNC_Public | FUNC_BlueprintEvent)) << It->GetName().ToUtf8();
		Events.push_back(It->GetName());
	}
	const std::vector<FString> Expected = { TEXT("FingerCountChanged"), TEXT("GestureDetected"), TEXT("HandCountChanged"),
		TEXT("LeapFingerMoved"), TEXT("LeapFrontFingerTouch"), TEXT("LeapFrontMostFingerMoved"), TEXT("LeapHandGrabbed"),
		TEXT("LeapHandGrabbing"), TEXT("LeapHandMoved"), TEXT("LeapHandPinched"), TEXT("LeapHandPinching"),
		TEXT("LeapHandReleased"), TEXT("LeapHandUnpinched"), TEXT("LeapLeftHandMoved"), TEXT("LeapLeftMostFingerMoved"),
		TEXT("LeapRightHandMoved"), TEXT("LeapRightMostFingerMoved") };
	EXPECT_EQ(Events, Expected);
	// The event names were made in that order at static initialisation.
	int32 PreviousIndex = -1;
	for (const FString& Name : Expected)
	{
		// FNAME_Find looks a name up without adding it, so the test can't create the entries it is
		// checking for. Indexes must rise strictly from one event to the next.
		const FName EventName(*Name, FNAME_Find);
		EXPECT_GT((int32)EventName.GetComparisonIndex(), PreviousIndex) << Name.ToUtf8();
		PreviousIndex = (int32)EventName.GetComparisonIndex();
	}
	// The strength comes before the hand in a grab's block.
	UFunction* Grabbed = Interface->FindFunctionByName(TEXT("LeapHandGrabbed"));
	ASSERT_NE(Grabbed, nullptr);
	// The 4-byte strength sits at 0 and the hand pointer is aligned to 8, leaving 4 bytes of
	// padding. Code that fills a parameter block by hand has to match this layout.
	EXPECT_EQ(Grabbed->FindPropertyByName(TEXT("strength"))->GetOffset_ForUFunction(), 0);
	EXPECT_EQ(Grabbed->FindPropertyByName(TEXT("hand"))->GetOffset_ForUFunction(), 8);
	EXPECT_TRUE(Interface->HasAnyClassFlags(CLASS_Abstract));
}

TEST_F(LeapRegistration, TheNativeSideNamesItself)
{
	// An empty struct compiles, so the interface has no pure virtual members: a native class need
	// not implement any event.
	struct FNative : public ILeapEventInterface
	{
	};
	FNative Native;
	EXPECT_EQ(Native.ToString(), FString(TEXT("ILeapEventInterface::ToString()")));
}

TEST_F(LeapRegistration, CallingAnEventMemberDirectlyStops)
{
	// In this style the child process starts the test program afresh and runs just this test,
	// instead of continuing from a fork of a process that may have several threads.
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	struct FNative : public ILeapEventInterface
	{
	};
	FNative Native;
	// The call runs in the child process, which must end with this message; the test process
	// itself goes on.
	EXPECT_DEATH(Native.LeapHandGrabbed(1.f, nullptr),
		"Do not directly call Event functions in Interfaces. Call Execute_LeapHandGrabbed instead.");
}

TEST_F(LeapRegistration, ThirtyTwoBoolsAreFoundByTheirHelpers)
{
	// Every reflected bool, member or parameter, has a helper the engine runs on a zeroed scratch
	// block to find its byte and mask: 18 members and 14 parameters and results.
	int32 Members = 0;
	int32 Parameters = 0;
	for (const FLeapClassCase& Case : LeapClasses)
	{
		UClass* Class = FindLeapClass(Case.Name);
		ASSERT_NE(Class, nullptr);
		// Inherited properties are left out so that Finger and Tool don't count Pointable's four
		// bools (IsExtended, IsFinger, IsTool, IsValid) again.
		for (TFieldIterator<UProperty> It(Class, EFieldIteratorFlags::ExcludeSuper); It; ++It)
		{
			if (const UBoolProperty* Bool = Cast<UBoolProperty>(*It))
			{
				EXPECT_TRUE(Bool->IsNativeBool()) << Bool->GetName().ToUtf8();
				++Members;
			}
		}
		for (TFieldIterator<UFunction> Function(Class, EFieldIteratorFlags::ExcludeSuper); Function; ++Function)
		{
			// A function's properties include its return value, so Pointable's equal and different
			// add one each, as do Bone's.
			for (TFieldIterator<UProperty> It(*Function); It; ++It)
			{
				Parameters += Cast<UBoolProperty>(*It) ? 1 : 0;
			}
		}
	}
	EXPECT_EQ(Members, 18);
	EXPECT_EQ(Parameters, 14);
}
