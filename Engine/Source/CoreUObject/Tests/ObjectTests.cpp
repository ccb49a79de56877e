/*
 * Checks how objects are created, named, found, cast and refused by the engine. The tests share
 * the process's objects, names and transient package, so explicit names differ from test to test,
 * and some tests mark their objects and collect garbage at the end. The failure tests with several
 * cases walk a small table and, for each row, look at the null result, the side effects that must
 * not have happened and the log captured meanwhile.
 */
#include "TestClasses.h"

#include <gtest/gtest.h>

TEST(Objects, NewObjectIsZeroFilledBeforeItsConstructorAndNamedByTheEngine)
{
	UTestWidget* First = NewObject<UTestWidget>();
	UTestWidget* Second = NewObject<UTestWidget>();
	ASSERT_NE(First, nullptr);
	EXPECT_EQ(First->CountSeenByConstructor, 1);
	EXPECT_EQ(First->Count, 0);
	EXPECT_EQ(First->Other, nullptr);
	EXPECT_EQ(First->Location, FVector(0.f, 0.f, 0.f));
	EXPECT_FALSE(First->bEnabled);
	EXPECT_TRUE(First->GetName().StartsWith(TEXT("TestWidget_")));
	// Both objects have the same class and neither asked for a name, so the engine must give each
	// its own.
	EXPECT_NE(First->GetFName(), Second->GetFName());
	EXPECT_EQ(First->GetOuter(), GetTransientPackage());
	EXPECT_EQ(GetTransientPackage()->GetName(), FString(TEXT("/Engine/Transient")));
	EXPECT_EQ(First->GetClass(), UTestWidget::StaticClass());
	EXPECT_TRUE(First->IsValidLowLevel());
}

TEST(Objects, MemoryComesFromTheEngineAllocator)
{
	const FMemoryStats Before = FMemory::GetStats();
	UTestWidget* Widget = NewObject<UTestWidget>();
	const FMemoryStats After = FMemory::GetStats();
	// At least the size of the object, not exactly it: the allocator may round up and creation may
	// allocate more.
	EXPECT_GE(After.LiveBytes - Before.LiveBytes, (uint64)sizeof(UTestWidget));
	EXPECT_GT(After.Allocations, Before.Allocations);
	Widget->MarkPendingKill();
	CollectGarbage();
}

TEST(Objects, FoundByNameUnderTheirOuterAndByPath)
{
	UTestWidget* Outer = NewObject<UTestWidget>(nullptr, UTestWidget::StaticClass(), TEXT("FindMeOuter"));
	UTestGadget* Inner = NewObject<UTestGadget>(Outer, UTestGadget::StaticClass(), TEXT("FindMe"));
	ASSERT_NE(Inner, nullptr);
	EXPECT_EQ(StaticFindObjectFast(UTestGadget::StaticClass(), Outer, TEXT("FindMe")), Inner);
	// The class argument accepts subclasses, so asking for a widget finds the gadget. The extra
	// true on the next lookup demands the exact class and turns the same query into null.
	EXPECT_EQ(StaticFindObjectFast(UTestWidget::StaticClass(), Outer, TEXT("FindMe")), Inner);
	EXPECT_EQ(StaticFindObjectFast(UTestWidget::StaticClass(), Outer, TEXT("FindMe"), true), nullptr);
	// The search looks only directly under the given outer. FindMe sits one level deeper, inside
	// FindMeOuter, so the package itself does not have it.
	EXPECT_EQ(StaticFindObjectFast(UTestGadget::StaticClass(), GetTransientPackage(), TEXT("FindMe")), nullptr);
	// A dot separates the package from its top-level object, and a colon separates that object
	// from what lies inside it.
	EXPECT_EQ(Inner->GetPathName(), FString(TEXT("/Engine/Transient.FindMeOuter:FindMe")));
	EXPECT_EQ(FindObject<UTestGadget>(nullptr, TEXT("/Engine/Transient.FindMeOuter:FindMe")), Inner);
	EXPECT_EQ(FindObject<UTestGadget>(ANY_PACKAGE, TEXT("FindMe")), Inner);
	EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("/Script/CoreUObjectTests.TestGadget")), UTestGadget::StaticClass());
	EXPECT_EQ(FindObject<UClass>(ANY_PACKAGE, TEXT("NoSuchClass")), nullptr);
	EXPECT_TRUE(Inner->IsIn(Outer));
	Outer->MarkPendingKill();
	CollectGarbage();
}

struct FBadConstruction
{
	const char* What;
	// A getter instead of a class pointer, so StaticClass runs when the row is used. A null Name
	// in a row becomes an empty FName, which leaves the choice to the engine.
	UClass* (*Class)();
	const TCHAR* Name;
};

TEST(Objects, BadConstructionsFailWithAnErrorAndNoObject)
{
	// Occupies the name that the last row asks for again.
	NewObject<UTestWidget>(nullptr, UTestWidget::StaticClass(), TEXT("TakenName"));
	const FBadConstruction Cases[] = {
		{ "abstract class", &UTestEventInterface::StaticClass, nullptr },
		{ "not a widget", &UTestImplementer::StaticClass, nullptr },
		{ "name taken", &UTestWidget::StaticClass, TEXT("TakenName") },
	};
	for (const FBadConstruction& Case : Cases)
	{
		FLogCapture Capture;
		const int32 Live = GetNumLiveObjects();
		UObject* Made = ConstructObject<UTestWidget>(Case.Class(), nullptr, Case.Name ? FName(Case.Name) : FName());
		EXPECT_EQ(Made, nullptr) << Case.What;
		// A null result alone would not show an object that was made, rejected and left behind;
		// the live count does.
		EXPECT_EQ(GetNumLiveObjects(), Live) << Case.What;
		EXPECT_GT(Capture.GetLines().Num(), 0) << Case.What;
	}
	EXPECT_EQ(NewObject<UTestWidget>(nullptr, nullptr), nullptr);
}

struct FStarvedCreation
{
	const char* What;
	UTestWidget* (*Create)(FName Name);
};

TEST(Objects, OutOfMemoryGivesNoObjectConstructsNothingAndSaysSo)
{
	const FStarvedCreation Cases[] = {
		{ "NewObject", [](FName Name) { return NewObject<UTestWidget>(nullptr, UTestWidget::StaticClass(), Name); } },
		{ "the class's operator new", [](FName Name) { return new (GetTransientPackage(), Name) UTestWidget(FObjectInitializer()); } },
	};
	// The name is made while allocations still succeed, so that a failure below comes from
	// creating the object and not from adding a name.
	const FName Name(TEXT("StarvedWidget"));
	// Called for its effect: the package exists before memory is withheld, since the second row
	// asks for it during the starved creation.
	GetTransientPackage();
	for (const FStarvedCreation& Case : Cases)
	{
		FLogCapture Capture;
		const int32 Constructions = UTestWidget::Constructions;
		FMemory::SetFailAllocationsForTesting(1);
		UTestWidget* Widget = Case.Create(Name);
		// Allocations must work again before the checks, which build strings and arrays of their
		// own.
		FMemory::SetFailAllocationsForTesting(0);
		EXPECT_EQ(Widget, nullptr) << Case.What;
		// A new-expression skips the constructor when a non-throwing operator new returns null, so
		// the counter must not move for either row.
		EXPECT_EQ(UTestWidget::Constructions, Constructions) << Case.What;
		EXPECT_EQ(Capture.GetFormattedLines(), (TArray<FString>{ TEXT("LogUObjectGlobals: Error: Cannot create an object of class TestWidget: out of memory") }))
			<< Case.What;
		// The failed attempt must not leave the name behind. Both rows use the same one, and so
		// does the creation after the loop.
		EXPECT_EQ(FindObject<UTestWidget>(ANY_PACKAGE, TEXT("StarvedWidget")), nullptr) << Case.What;
	}
	// With memory the same creation works.
	EXPECT_NE(Cases[1].Create(Name), nullptr);
}

TEST(Objects, CastsFollowTheClassChain)
{
	UTestGadget* Gadget = NewObject<UTestGadget>();
	UObject* AsObject = Gadget;
	EXPECT_EQ(Cast<UTestWidget>(AsObject), Gadget);
	EXPECT_EQ(Cast<UTestGadget>(AsObject), Gadget);
	EXPECT_EQ(Cast<UTestImplementer>(AsObject), nullptr);
	EXPECT_EQ(Cast<UTestWidget>((UObject*)nullptr), nullptr);
	EXPECT_EQ(CastChecked<UTestWidget>(AsObject), Gadget);
	EXPECT_TRUE(Gadget->IsA<UTestWidget>());
	// Unlike Cast, ExactCast refuses a subclass: the gadget is a widget by IsA but its own class
	// is not UTestWidget.
	EXPECT_EQ(ExactCast<UTestWidget>(Gadget), nullptr);
	EXPECT_TRUE(Gadget->GetClass()->IsChildOf(UObject::StaticClass()));
}

TEST(ObjectsDeathTest, CastCheckedStopsOnTheWrongClass)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	UObject* Implementer = NewObject<UTestImplementer>();
	// The child process runs the test again from its start, so it makes its own object. The
	// pattern skips the object's name because the engine chose it.
	EXPECT_DEATH(CastChecked<UTestWidget>(Implementer), "Cast of TestImplementer .* to TestWidget failed");
}

TEST(Objects, DefaultObjectIsMadeOnceWithItsFlag)
{
	UObject* Default = UTestWidget::StaticClass()->GetDefaultObject();
	ASSERT_NE(Default, nullptr);
	EXPECT_EQ(UTestWidget::StaticClass()->GetDefaultObject(), Default);
	EXPECT_TRUE(Default->HasAnyFlags(RF_ClassDefaultObject));
	EXPECT_EQ(Default->GetName(), FString(TEXT("Default__TestWidget")));
	EXPECT_EQ(GetDefault<UTestWidget>(), Default);
	// An abstract class has its default object too, and no other.
	EXPECT_NE(UTestEventInterface::StaticClass()->GetDefaultObject(), nullptr);
}

// A class whose C++ side is abstract: the engine reports it and makes nothing.
class UTestPureVirtual : public UObject
{
	DECLARE_CLASS(UTestPureVirtual, UObject, CLASS_Intrinsic, CASTCLASS_None, CoreUObjectTests, NO_API)
public:
	UTestPureVirtual(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}
	// Makes the class abstract to the compiler only. The flags above lack CLASS_Abstract, so the
	// engine cannot refuse it by looking at them.
	virtual void MustOverride() = 0;
};
IMPLEMENT_STATIC_CLASS_BODY(UTestPureVirtual)
IMPLEMENT_NO_NATIVES(UTestPureVirtual)

TEST(Objects, ClassAbstractInCppGivesNoObject)
{
	UClass* Class = UTestPureVirtual::StaticClass();
	FLogCapture Capture;
	// Counted after StaticClass, so that creating the class object does not disturb the
	// comparison.
	const int32 Live = GetNumLiveObjects();
	EXPECT_EQ(Class->GetDefaultObject(), nullptr);
	EXPECT_EQ(GetNumLiveObjects(), Live);
	EXPECT_GT(Capture.GetLines().Num(), 0);
}

TEST(Objects, NamesTheEngineChoosesAddNoNameEntries)
{
	TArray<UTestWidget*> Widgets;
	Widgets.Add(NewObject<UTestWidget>());
	// Taken after the first widget, which may add the base name to the table. The 500 that follow
	// should differ only in the number stored beside it, so the table must not grow.
	const int32 Before = FName::GetNameTableNum();
	for (int32 Index = 0; Index < 500; ++Index)
	{
		Widgets.Add(NewObject<UTestWidget>());
	}
	EXPECT_EQ(FName::GetNameTableNum(), Before);
	// Each is found as itself: the number tells them apart.
	for (UTestWidget* Widget : Widgets)
	{
		// Turning the text back into an FName splits the trailing number off again. The null class
		// places no restriction on what may be found.
		ASSERT_EQ(StaticFindObjectFast(nullptr, GetTransientPackage(), FName(*Widget->GetName())), Widget);
		Widget->MarkPendingKill();
	}
	CollectGarbage();
}
