/*
 * Checks that reflected functions can be called by name through FScriptCall. A test builds a call
 * from an object and a function name, fills the parameters with Set, runs Call, then reads the
 * outcome with GetReturnValue or, for a reference parameter, with Get. Bad input goes through the
 * same steps and must give false plus an error text. The last test makes no calls and compares the
 * text that properties export.
 */
#include "TestClasses.h"

#include <gtest/gtest.h>

TEST(ScriptCall, NativeFunctionByNameReadsParametersInDeclaredOrder)
{
	UTestWidget* Widget = NewObject<UTestWidget>();
	UTestWidget* Target = NewObject<UTestWidget>();
	FScriptCall Call(Widget, TEXT("Mix"));
	ASSERT_TRUE(Call.IsValid()) << *Call.GetError();
	EXPECT_TRUE(Call.Set(TEXT("A"), 5));
	EXPECT_TRUE(Call.Set(TEXT("bFlag"), true));
	EXPECT_TRUE(Call.Set(TEXT("Offset"), FVector(1.f, 2.f, 3.f)));
	EXPECT_TRUE(Call.Set(TEXT("Target"), Target));
	ASSERT_TRUE(Call.Call());
	// A counts twice because bFlag is true, so 5 * 2 plus 1 + 2 + 3 from Offset gives 16. Target
	// does not enter the sum and is checked through Other instead.
	EXPECT_FLOAT_EQ(Call.GetReturnValue<float>(), 16.f);
	EXPECT_EQ(Widget->Other, Target);
}

TEST(ScriptCall, ReturnValuesOfEachKind)
{
	UTestWidget* Widget = NewObject<UTestWidget>();
	Widget->bEnabled = true;
	// Pointing the widget at itself makes the expected pointer non-null, so a result left at null
	// would fail.
	Widget->Other = Widget;
	FScriptCall Enabled(Widget, TEXT("IsEnabled"));
	ASSERT_TRUE(Enabled.Call());
	EXPECT_TRUE(Enabled.GetReturnValue<bool>());
	FScriptCall Other(Widget, TEXT("GetOther"));
	ASSERT_TRUE(Other.Call());
	EXPECT_EQ(Other.GetReturnValue<UTestWidget*>(), Widget);
}

TEST(ScriptCall, ReferenceParametersAreWrittenBackToTheBlock)
{
	UTestWidget* Widget = NewObject<UTestWidget>();
	FScriptCall Call(Widget, TEXT("Scale3"));
	ASSERT_TRUE(Call.Set(TEXT("InOut"), FVector(1.f, -2.f, 0.5f)));
	ASSERT_TRUE(Call.Call());
	EXPECT_EQ(Call.Get<FVector>(TEXT("InOut")), FVector(3.f, -6.f, 1.5f));
}

TEST(ScriptCall, FunctionsOfTheBaseClassAreFound)
{
	UTestGadget* Gadget = NewObject<UTestGadget>();
	FScriptCall Call(Gadget, TEXT("IsEnabled"));
	EXPECT_TRUE(Call.IsValid());
	// UTestGadget's table adds no functions, so the lookup has to reach the base class and return
	// the very same UFunction.
	EXPECT_EQ(Gadget->FindFunction(TEXT("Mix")), UTestWidget::StaticClass()->FindFunctionByName(TEXT("Mix")));
	EXPECT_EQ(Gadget->FindFunction(TEXT("NoSuchFunction")), nullptr);
}

struct FBadArgument
{
	const char* What;
	bool (*Apply)(FScriptCall& Call, UObject* Unrelated);
};

TEST(ScriptCall, BadArgumentsAreRefusedWithAReason)
{
	// Each case spoils one argument of Mix. The lambdas capture nothing, which lets them convert
	// to the plain function pointer in Apply, so the unrelated object has to come in as an
	// argument.
	const FBadArgument Cases[] = {
		{ "unknown parameter", [](FScriptCall& Call, UObject*) { return Call.Set(TEXT("Nope"), 1); } },
		{ "wrong type", [](FScriptCall& Call, UObject*) { return Call.Set(TEXT("A"), 1.5f); } },
		{ "wrong struct", [](FScriptCall& Call, UObject*) { return Call.Set(TEXT("Offset"), FRotator(1.f, 2.f, 3.f)); } },
		{ "object of another class", [](FScriptCall& Call, UObject* Unrelated) { return Call.Set(TEXT("Target"), Unrelated); } },
	};
	UTestWidget* Widget = NewObject<UTestWidget>();
	UObject* Unrelated = NewObject<UTestImplementer>();
	for (const FBadArgument& Case : Cases)
	{
		// A new call per case keeps the error of one case from satisfying the check of the next.
		FScriptCall Call(Widget, TEXT("Mix"));
		EXPECT_FALSE(Case.Apply(Call, Unrelated)) << Case.What;
		EXPECT_FALSE(Call.GetError().IsEmpty()) << Case.What;
	}
	FScriptCall Missing(Widget, TEXT("NoSuchFunction"));
	EXPECT_FALSE(Missing.IsValid());
	EXPECT_FALSE(Missing.Call());
	EXPECT_TRUE(Missing.GetError().Contains(TEXT("NoSuchFunction")));
}

struct FTextCase
{
	const TCHAR* Property;
	const TCHAR* Exported;
};

TEST(ScriptCall, PropertiesExportTheirText)
{
	// An enum exports its enumerator's name and not its number, a whole float keeps one decimal
	// (2.f gives 2.0), and a null object reads None.
	const FTextCase Cases[] = {
		{ TEXT("Count"), TEXT("-42") },
		{ TEXT("bEnabled"), TEXT("True") },
		{ TEXT("Mode"), TEXT("TESTMODE_Fast") },
		{ TEXT("Location"), TEXT("(X=1.5,Y=2.0,Z=-3.0)") },
		{ TEXT("Other"), TEXT("None") },
		{ TEXT("Label"), TEXT("hello world") },
	};
	UTestWidget* Widget = NewObject<UTestWidget>();
	Widget->Count = -42;
	Widget->bEnabled = true;
	Widget->Mode = TESTMODE_Fast;
	Widget->Location = FVector(1.5f, 2.f, -3.f);
	Widget->Other = nullptr;
	Widget->Label = TEXT("hello world");
	for (const FTextCase& Case : Cases)
	{
		UProperty* Property = UTestWidget::StaticClass()->FindPropertyByName(Case.Property);
		ASSERT_NE(Property, nullptr);
		FString Exported;
		Property->ExportTextItem(Exported, Property->ContainerPtrToValuePtr<void>(Widget));
		EXPECT_EQ(Exported, FString(Case.Exported));
	}
}
