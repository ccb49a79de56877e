// Functions declared once from their member functions: the parameters a table deduces, the
// generic thunk reached by a script call, and the checks that stop a mismatched thunk or table.
#include "TestClasses.h"

#include <gtest/gtest.h>

// The implicit values 0, 1 and 2 matter: Weigh multiplies by them and NextShape counts through
// them.
enum ETestShape
{
	TESTSHAPE_Round,
	TESTSHAPE_Square,
	TESTSHAPE_Star,
};
DECLARE_REFLECTED_ENUM(CoreUObjectTests, ETestShape)
IMPLEMENT_REFLECTED_ENUM(CoreUObjectTests, ETestShape, Z_Construct_UPackage_CoreUObjectTests(), UEnum::ECppForm::Regular,
	TEXT("TESTSHAPE_Round"), TEXT("TESTSHAPE_Square"), TEXT("TESTSHAPE_Star"))

// A class outside the registration lists, built by the tests that use it.
class UTestDeclaredOnce : public UObject
{
	DECLARE_CLASS(UTestDeclaredOnce, UObject, CLASS_Intrinsic, CASTCLASS_None, CoreUObjectTests, NO_API)
public:
	UTestDeclaredOnce(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}

	// Stored as one byte, whatever size the compiler gives the enumeration itself.
	TEnumAsByte<ETestShape> Shape;
	int32 Count;
	UTestWidget* Last;

	// Every kind of parameter a table deduces: by value, enumeration (read from its one byte,
	// with a bool right after it), const reference, const object, out reference; and every kind
	// of result.
	float Weigh(int32 Times, ETestShape InShape, bool bDouble, const FVector& Offset, const UTestWidget* Widget)
	{
		// Weigh keeps the shape and the widget so that a test can check that they arrived, and
		// folds the arguments into the result on different scales, so that a misread one shows up
		// in the sum.
		Shape = InShape;
		// The const on the parameter is there for the table to deduce; the field is a plain
		// pointer, so it has to be cast away.
		Last = const_cast<UTestWidget*>(Widget);
		return (float)Times * (bDouble ? 2.f : 1.f) + Offset.X + Offset.Y + Offset.Z + (Widget ? (float)Widget->Count : 0.f) +
			1000.f * (float)InShape;
	}
	// Wraps after the last enumerator: Star is 2, and (2 + 1) % 3 gives Round.
	ETestShape NextShape() const { return (ETestShape)((Shape.GetIntValue() + 1) % 3); }
	void Fill(FVector& Out, int32 Value) const { Out = FVector((float)Value, (float)Value, (float)Value); }
	UTestWidget* GetLast() { return Last; }
	FString Describe(const FString& Prefix) const { return Prefix + FString::FromInt(Count); }
	void Bump() { ++Count; }

	// A hand-written thunk that reads its int32 parameter as a byte.
	DECLARE_FUNCTION(execReadsTooLittle)
	{
		// One byte is read where the table declares an int32, so both size and type disagree.
		P_GET_ENUM(ETestShape, Read);
		P_FINISH;
		(void)Read;
		(void)Result;
	}
	// One that reads it as a bool.
	DECLARE_FUNCTION(execReadsAsBool)
	{
		// This read has the same size as the declared int32, four bytes, so only a comparison of
		// types can tell them apart.
		P_GET_UBOOL(Read);
		P_FINISH;
		(void)Read;
		(void)Result;
	}
};
IMPLEMENT_STATIC_CLASS_BODY(UTestDeclaredOnce)

constexpr uint32 TestFunctionFlags = FUNC_Native | FUNC_Final | FUNC_Public | FUNC_BlueprintCallable;

// A member function's type carries no parameter names, so UE_FUNCTION lists them in the order of
// the C++ signature; the result is not listed. The two entries at the end spell out thunk and
// parameter separately, which is what lets their types disagree.
BEGIN_CLASS_TABLE(UTestDeclaredOnce, Z_Construct_UClass_UObject, Z_Construct_UPackage_CoreUObjectTests)
	.ClassFlags(CLASS_Native)
	.Enum(&Z_Construct_UEnum_CoreUObjectTests_ETestShape)
	.UE_PROPERTY(Shape, TestPropertyFlags)
	.UE_PROPERTY(Count, TestPropertyFlags)
	.UE_FUNCTION(Weigh, TestFunctionFlags, Times, InShape, bDouble, Offset, Widget)
	.UE_FUNCTION(NextShape, TestFunctionFlags | FUNC_Const | FUNC_BlueprintPure)
	.UE_FUNCTION(Fill, TestFunctionFlags | FUNC_Const | FUNC_HasOutParms, Out, Value)
	.UE_FUNCTION(GetLast, TestFunctionFlags)
	.UE_FUNCTION(Describe, TestFunctionFlags | FUNC_Const, Prefix)
	.UE_FUNCTION(Bump, TestFunctionFlags)
	.Function(TEXT("ReadsTooLittle"), TestFunctionFlags)
		.Thunk(&UTestDeclaredOnce::execReadsTooLittle)
		.Param<int32>(TEXT("Value"))
	.Function(TEXT("ReadsAsBool"), TestFunctionFlags)
		.Thunk(&UTestDeclaredOnce::execReadsAsBool)
		.Param<int32>(TEXT("Value"))
END_CLASS_TABLE()

namespace
{
	/** "name:Type:flags" for each parameter, in declared order. */
	std::vector<std::string> Parameters(UFunction* Function)
	{
		std::vector<std::string> Result;
		for (TFieldIterator<UProperty> It(Function); It; ++It)
		{
			char Flags[32];
			// Masked to the flags that describe how a parameter is passed, so that others, such as
			// CPF_PlainData, do not clutter the expectations. The hexadecimal text has no prefix:
			// a plain value parameter gives 80.
			std::snprintf(Flags, sizeof(Flags), "%llx",
				(unsigned long long)(It->PropertyFlags & (CPF_Parm | CPF_OutParm | CPF_ReturnParm | CPF_ReferenceParm | CPF_ConstParm)));
			Result.push_back(It->GetName().ToUtf8() + ":" + It->GetCPPType().ToUtf8() + ":" + Flags);
		}
		return Result;
	}

	// Builds the class on first use. StaticClass alone would give a class object without its
	// functions, so tests call this before they look anything up.
	UClass* DeclaredOnceClass()
	{
		return Z_Construct_UClass_UTestDeclaredOnce();
	}
}

TEST(ReflectionTable, ParametersFollowFromTheMemberFunction)
{
	UClass* Class = DeclaredOnceClass();
	struct FCase
	{
		const TCHAR* Function;
		std::vector<std::string> Expected;
	};
	// The flag texts add up from single bits: 80 marks a parameter, 2 const, 100 out, 400 the
	// return value and 8000000 a reference. A const reference is therefore 8000182, an out
	// reference 8000180, a const object 82 and a result 580.
	const FCase Cases[] = {
		{ TEXT("Weigh"), { "Times:int32:80", "InShape:TEnumAsByte<ETestShape>:80", "bDouble:bool:80", "Offset:FVector:8000182",
			"Widget:UTestWidget*:82", "ReturnValue:float:580" } },
		{ TEXT("NextShape"), { "ReturnValue:TEnumAsByte<ETestShape>:580" } },
		{ TEXT("Fill"), { "Out:FVector:8000180", "Value:int32:80" } },
		{ TEXT("GetLast"), { "ReturnValue:UTestWidget*:580" } },
		{ TEXT("Describe"), { "Prefix:FString:8000182", "ReturnValue:FString:580" } },
		{ TEXT("Bump"), {} },
	};
	for (const FCase& Case : Cases)
	{
		UFunction* Function = Class->FindFunctionByName(FName(Case.Function));
		// Stops the test here, because the checks below dereference the function.
		ASSERT_NE(Function, nullptr) << TCHAR_TO_UTF8(Case.Function);
		EXPECT_EQ(Parameters(Function), Case.Expected) << TCHAR_TO_UTF8(Case.Function);
		EXPECT_TRUE(Function->HasAnyFunctionFlags(FUNC_Native));
	}
	// The enumeration parameter and property find their enumeration from the C++ type.
	UByteProperty* Param = CastChecked<UByteProperty>(Class->FindFunctionByName(TEXT("Weigh"))->FindPropertyByName(TEXT("InShape")));
	// Compares pointers: the property must refer to the one registered enumeration object, not to
	// a copy with the same entries.
	EXPECT_EQ(Param->Enum, Z_Construct_UEnum_CoreUObjectTests_ETestShape());
	EXPECT_EQ(CastChecked<UByteProperty>(Class->FindPropertyByName(TEXT("Shape")))->Enum, Z_Construct_UEnum_CoreUObjectTests_ETestShape());
}

TEST(ReflectionTable, TheGenericThunkReadsEveryParameterAndWritesTheResult)
{
	// The returned class is not needed, but its functions must exist before the script calls look
	// them up by name.
	DeclaredOnceClass();
	UTestDeclaredOnce* Object = NewObject<UTestDeclaredOnce>();
	UTestWidget* Widget = NewObject<UTestWidget>();
	Widget->Count = 100;

	FScriptCall Weigh(Object, TEXT("Weigh"));
	ASSERT_TRUE(Weigh.Set(TEXT("Times"), 3));
	ASSERT_TRUE(Weigh.Set(TEXT("bDouble"), true));
	// Arguments are set by name, so the order may differ from the declaration, where InShape comes
	// before bDouble.
	ASSERT_TRUE(Weigh.Set(TEXT("InShape"), TESTSHAPE_Star));
	ASSERT_TRUE(Weigh.Set(TEXT("Offset"), FVector(0.5f, 0.25f, 0.125f)));
	ASSERT_TRUE(Weigh.Set(TEXT("Widget"), Widget));
	ASSERT_TRUE(Weigh.Call());
	// 3 times 2 for bDouble is 6, the offsets add 0.875, the widget's count 100 and Star 1000 * 2,
	// which makes 2106.875. A thunk that took more than one byte for InShape would also misread
	// bDouble after it.
	EXPECT_FLOAT_EQ(Weigh.GetReturnValue<float>(), 2106.875f);
	EXPECT_EQ(Object->Shape.GetValue(), TESTSHAPE_Star);
	EXPECT_EQ(Object->Last, Widget);

	FScriptCall Next(Object, TEXT("NextShape"));
	ASSERT_TRUE(Next.Call());
	// Read as uint8 because the result is reflected as a one-byte enumeration. Star was stored by
	// the Weigh call, so the next shape is Round.
	EXPECT_EQ(Next.GetReturnValue<uint8>(), (uint8)TESTSHAPE_Round);

	FScriptCall Fill(Object, TEXT("Fill"));
	ASSERT_TRUE(Fill.Set(TEXT("Value"), 7));
	ASSERT_TRUE(Fill.Call());
	// Out was never set by the caller; its value is read back from the call's parameters once Fill
	// has written it.
	EXPECT_EQ(Fill.Get<FVector>(TEXT("Out")), FVector(7.f, 7.f, 7.f));

	FScriptCall Last(Object, TEXT("GetLast"));
	ASSERT_TRUE(Last.Call());
	// Relies on the Weigh call above having stored the widget in Last.
	EXPECT_EQ(Last.GetReturnValue<UTestWidget*>(), Widget);

	Object->Count = 4;
	FScriptCall Describe(Object, TEXT("Describe"));
	ASSERT_TRUE(Describe.Set(TEXT("Prefix"), FString(TEXT("n="))));
	ASSERT_TRUE(Describe.Call());
	EXPECT_EQ(Describe.GetReturnValue<FString>(), FString(TEXT("n=4")));

	FScriptCall Bump(Object, TEXT("Bump"));
	ASSERT_TRUE(Bump.Call());
	// Count was set to 4 for Describe, so one Bump makes it 5.
	EXPECT_EQ(Object->Count, 5);
}

TEST(ReflectionTableDeathTest, AThunkThatReadsAParameterAsAnotherTypeStopsNamingBoth)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	// The whole setup stands inside the statement, so it runs in the child process that is
	// expected to stop.
	EXPECT_DEATH(
		{
			DeclaredOnceClass();
			FScriptCall Call(NewObject<UTestDeclaredOnce>(), TEXT("ReadsTooLittle"));
			Call.Call();
		},
		"ReadsTooLittle: the thunk reads parameter Value, a IntProperty of 4 bytes, as a ByteProperty of 1 bytes");
	// Both sizes in the message are 4, which shows that the check does not rest on size alone.
	EXPECT_DEATH(
		{
			DeclaredOnceClass();
			FScriptCall Call(NewObject<UTestDeclaredOnce>(), TEXT("ReadsAsBool"));
			Call.Call();
		},
		"ReadsAsBool: the thunk reads parameter Value, a IntProperty of 4 bytes, as a BoolProperty of 4 bytes");
}

// A table that declares a native function but gives it no thunk.
class UTestThunkless : public UObject
{
	DECLARE_CLASS(UTestThunkless, UObject, CLASS_Intrinsic, CASTCLASS_None, CoreUObjectTests, NO_API)
public:
	UTestThunkless(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}
};
IMPLEMENT_STATIC_CLASS_BODY(UTestThunkless)
BEGIN_CLASS_TABLE(UTestThunkless, Z_Construct_UClass_UObject, Z_Construct_UPackage_CoreUObjectTests)
	.ClassFlags(CLASS_Native)
	.Function(TEXT("Orphan"), TestFunctionFlags)
		.Param<int32>(TEXT("Value"))
END_CLASS_TABLE()

TEST(ReflectionTableDeathTest, ANativeFunctionWithoutAThunkStopsTheClassConstruction)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	// Building the class is enough to stop: the missing thunk is reported before anyone calls the
	// function.
	EXPECT_DEATH(Z_Construct_UClass_UTestThunkless(),
		"TestThunkless.Orphan: a native function needs a thunk: declare it from its member function or give .Thunk");
}

// An interface whose event table lists its events out of name order.
class UTestUnsortedEvents : public UInterface
{
	DECLARE_CLASS(UTestUnsortedEvents, UInterface, CLASS_Intrinsic | CLASS_Interface | CLASS_Abstract, CASTCLASS_None, CoreUObjectTests, NO_API)
public:
	UTestUnsortedEvents(const FObjectInitializer& ObjectInitializer) : UInterface(ObjectInitializer) {}
};
// The event list below takes a macro as its argument and applies it to each event. The table
// passes INTERFACE_EVENT_ENTRY, which turns every line into a table entry.
IMPLEMENT_STATIC_CLASS_BODY(UTestUnsortedEvents)
#define TEST_UNSORTED_EVENTS(Event) \
	Event(Zoomed, FUNC_Event | FUNC_Public | FUNC_BlueprintEvent, (float, factor)) \
	Event(aimed, FUNC_Event | FUNC_Public | FUNC_BlueprintEvent) \
	Event(Moved, FUNC_Event | FUNC_Public | FUNC_BlueprintEvent | FUNC_HasDefaults, (const FVector&, position), (int32, count))
BEGIN_CLASS_TABLE(UTestUnsortedEvents, Z_Construct_UClass_UInterface, Z_Construct_UPackage_CoreUObjectTests)
	.ClassFlags(CLASS_Native | CLASS_Interface | CLASS_Abstract)
	TEST_UNSORTED_EVENTS(INTERFACE_EVENT_ENTRY)
END_CLASS_TABLE()

TEST(ReflectionTable, EventsAreRegisteredInNameOrderWithPlainParameters)
{
	UClass* Class = Z_Construct_UClass_UTestUnsortedEvents();
	std::vector<std::string> Names;
	// ExcludeSuper keeps functions inherited from the base interface out of the list.
	for (TFieldIterator<UFunction> It(Class, EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		Names.push_back(It->GetName().ToUtf8());
	}
	// The order ignores case. Sorted by character code, the capitals would come first and aimed
	// would be last.
	EXPECT_EQ(Names, (std::vector<std::string>{ "aimed", "Moved", "Zoomed" }));
	// Event parameters are plain values to reflection: position is written as const FVector& yet
	// has only 80, where Weigh's Offset has 8000182.
	EXPECT_EQ(Parameters(Class->FindFunctionByName(TEXT("Moved"))), (std::vector<std::string>{ "position:FVector:80", "count:int32:80" }));
	EXPECT_TRUE(Class->FindFunctionByName(TEXT("Moved"))->HasAnyFunctionFlags(FUNC_HasDefaults));
}

TEST(ReflectionTable, EventNamesAreMadeInNameOrderWhateverTheTableOrder)
{
	FName Zulu;
	FName Alpha;
	FName Mike;
	// The entries are given as Zulu, Alpha, Mike, and each FName is filled in through its pointer.
	FEventNameRegistrar Names({ { TEXT("ReflectionTestEventZulu"), &Zulu }, { TEXT("ReflectionTestEventAlpha"), &Alpha },
		{ TEXT("ReflectionTestEventMike"), &Mike } });
	EXPECT_EQ(Zulu, FName(TEXT("ReflectionTestEventZulu")));
	// A name's index reflects when it entered the table, so ascending indices show that the
	// registrar sorted first. This needs names nobody has used before, hence the long spellings,
	// and the registrar must run before the comparisons that create the same names.
	EXPECT_LT(Alpha.GetComparisonIndex(), Mike.GetComparisonIndex());
	EXPECT_LT(Mike.GetComparisonIndex(), Zulu.GetComparisonIndex());
}
