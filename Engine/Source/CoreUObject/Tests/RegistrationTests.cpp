/*
 * Checks that compiled-in classes, enumerations, properties and functions are registered in the
 * right order, once, and read back as their tables declare them. StaticClass yields a class
 * object, and the Z_Construct functions then add flags, members and links to that same object, so
 * several tests compare the state before and after. Registered types are shared by the whole
 * process; classes kept out of the registration lists let tests see the early stages and the
 * failures. Death tests do their damage in a child process, so the parent's registration stays as
 * it was.
 */
#include "TestClasses.h"

#include <gtest/gtest.h>

TEST(Registration, RunsClassBodiesThenEnumsThenConstructionsInListOrder)
{
	const std::vector<std::string> Expected = {
		"body:TestWidget", "body:TestGadget", "body:TestEventInterface", "body:TestImplementer",
		"enum:ETestMode",
		"construct:TestWidget", "construct:TestGadget", "construct:TestEventInterface", "construct:TestImplementer",
	};
	// The whole log is compared, so an extra or repeated entry fails as well as a wrong order.
	// With every class body run before the first construction, a construction can refer to a class
	// later in the list.
	EXPECT_EQ(GetRegistrationLog(), Expected);
}

TEST(Registration, ConstructionRunsOnceAndLaterCallsChangeNothing)
{
	UClass* Widget = UTestWidget::StaticClass();
	// Recorded before the repeated calls: a second pass could add functions to the map or relink
	// the list of children, and either would show against these values.
	const uint32 Flags = Widget->ClassFlags;
	const int32 NumFunctions = Widget->GetFunctionMapNum();
	UField* Children = Widget->Children;

	EXPECT_EQ(Z_Construct_UClass_UTestWidget(), Widget);
	EXPECT_EQ(Z_Construct_UClass_UTestGadget(), UTestGadget::StaticClass());
	EXPECT_EQ(Z_Construct_UPackage_CoreUObjectTests(), Z_Construct_UPackage_CoreUObjectTests());
	EXPECT_EQ(Widget->ClassFlags, Flags);
	EXPECT_EQ(Widget->GetFunctionMapNum(), NumFunctions);
	EXPECT_EQ(Widget->Children, Children);
	// Repeated calls must not run the static class body again, so its log entry appears exactly
	// once.
	EXPECT_EQ(std::count(GetRegistrationLog().begin(), GetRegistrationLog().end(), "body:TestWidget"), 1);
}

TEST(Registration, RecordsHaveNoDestructorToRunAtExit)
{
	EXPECT_TRUE(StaticRegistrationHasNoDestructors());
}

TEST(Registration, PackageIsCompiledInWithItsGuid)
{
	UPackage* Package = FindObject<UPackage>(nullptr, TEXT("/Script/CoreUObjectTests"));
	// Fatal on failure, because the package is dereferenced below.
	ASSERT_NE(Package, nullptr);
	EXPECT_EQ(UTestWidget::StaticClass()->GetOuter(), Package);
	EXPECT_TRUE(Package->HasAnyPackageFlags(PKG_CompiledIn));
	EXPECT_EQ(Package->GetGuid(), FGuid(0x1badb002u, 0x0ddba11u, 0, 0));
}

struct FClassCase
{
	// The row holds the getter and not the class, because gtest builds parameter values before any
	// test body runs; StaticClass is called inside the test.
	UClass* (*Class)();
	const TCHAR* Name;
	const TCHAR* SuperName;
	const TCHAR* ConfigName;
	uint32 Flags;
	// Counts the class's own functions only: the gadget expects 0 although its base, the widget,
	// has 4.
	int32 NumFunctions;
};

// Adds nothing to the gtest base; it exists so that TEST_P has a suite to attach the rows to.
class ClassTable : public ::testing::TestWithParam<FClassCase>
{
};

TEST_P(ClassTable, ReadsBackAsDeclared)
{
	const FClassCase& Case = GetParam();
	UClass* Class = Case.Class();
	EXPECT_EQ(Class->GetName(), FString(Case.Name));
	EXPECT_EQ(Class->GetSuperClass()->GetName(), FString(Case.SuperName));
	EXPECT_EQ(Class->GetConfigName(), FName(Case.ConfigName));
	// Compared for equality, so a flag that was inherited or added without being declared in the
	// row fails too.
	EXPECT_EQ(Class->ClassFlags, Case.Flags);
	EXPECT_EQ(Class->ClassWithin, UObject::StaticClass());
	EXPECT_EQ(Class->GetClass(), UClass::StaticClass());
	EXPECT_EQ(Class->GetFunctionMapNum(), Case.NumFunctions);
	EXPECT_EQ(Class->GetPathName(), FString(TEXT("/Script/CoreUObjectTests.")) + Case.Name);
	EXPECT_EQ(FindObject<UClass>(ANY_PACKAGE, Case.Name), Class);
}

// Each row is one class and becomes one test. The gadget is the row with CLASS_Config and its own
// config name, Game, while its base reads Engine.
INSTANTIATE_TEST_SUITE_P(TestModule, ClassTable, ::testing::Values(
	FClassCase{ &UTestWidget::StaticClass, TEXT("TestWidget"), TEXT("Object"), TEXT("Engine"), CLASS_Intrinsic | CLASS_Native, 4 },
	FClassCase{ &UTestGadget::StaticClass, TEXT("TestGadget"), TEXT("TestWidget"), TEXT("Game"), CLASS_Intrinsic | CLASS_Native | CLASS_Config, 0 },
	FClassCase{ &UTestEventInterface::StaticClass, TEXT("TestEventInterface"), TEXT("Interface"), TEXT("Engine"),
		CLASS_Intrinsic | CLASS_Interface | CLASS_Abstract | CLASS_Native | CLASS_MinimalAPI, 3 },
	FClassCase{ &UTestImplementer::StaticClass, TEXT("TestImplementer"), TEXT("Object"), TEXT("Engine"), CLASS_Intrinsic | CLASS_Native, 0 }));

struct FPropertyCase
{
	const TCHAR* Name;
	UClass* (*PropertyClass)();
	// The size of one element in bytes: a vector or rotator is three 4-byte floats, 12 in all, and
	// a native bool takes 1.
	int32 ElementSize;
};

TEST(Registration, PropertiesReadBackInDeclaredOrderWithTheirTypesAndFlags)
{
	const FPropertyCase Expected[] = {
		{ TEXT("Count"), &UIntProperty::StaticClass, 4 },
		{ TEXT("Scale"), &UFloatProperty::StaticClass, 4 },
		{ TEXT("bEnabled"), &UBoolProperty::StaticClass, 1 },
		{ TEXT("bVisible"), &UBoolProperty::StaticClass, 1 },
		{ TEXT("Mode"), &UByteProperty::StaticClass, 1 },
		{ TEXT("Location"), &UStructProperty::StaticClass, 12 },
		{ TEXT("Rotation"), &UStructProperty::StaticClass, 12 },
		{ TEXT("Other"), &UObjectProperty::StaticClass, (int32)sizeof(void*) },
		{ TEXT("Label"), &UStrProperty::StaticClass, (int32)sizeof(FString) },
	};
	// A subclass sees its own properties first, then its base's.
	TFieldIterator<UProperty> It(UTestGadget::StaticClass());
	ASSERT_TRUE(It);
	// Extra is the gadget's own property. The iterator is stepped past it so that the loop below
	// starts at the first property of the widget.
	EXPECT_EQ(It->GetName(), FString(TEXT("Extra")));
	++It;
	for (const FPropertyCase& Case : Expected)
	{
		// A missing property ends the test here, before the iterator is dereferenced past its end.
		ASSERT_TRUE(It) << *FString(Case.Name);
		EXPECT_EQ(It->GetName(), FString(Case.Name));
		EXPECT_EQ(It->GetClass(), Case.PropertyClass());
		EXPECT_EQ(It->ElementSize, Case.ElementSize);
		EXPECT_TRUE(It->HasAllPropertyFlags(TestPropertyFlags)) << *FString(Case.Name);
		++It;
	}
	// Nothing may follow the listed properties, so a property added to the widget needs a row
	// above.
	EXPECT_FALSE(It);

	UClass* Widget = UTestWidget::StaticClass();
	EXPECT_EQ(CastChecked<UByteProperty>(Widget->FindPropertyByName(TEXT("Mode")))->Enum, Z_Construct_UEnum_CoreUObjectTests_ETestMode());
	EXPECT_EQ(CastChecked<UStructProperty>(Widget->FindPropertyByName(TEXT("Location")))->Struct, TBaseStructure<FVector>::Get());
	EXPECT_EQ(CastChecked<UObjectProperty>(Widget->FindPropertyByName(TEXT("Other")))->PropertyClass, Widget);
	EXPECT_EQ(Widget->FindPropertyByName(TEXT("Location"))->PropertyFlags, TestPropertyFlags);
	// An int is also marked as plain data, but the vector above is not. That is why the loop asks
	// for all of TestPropertyFlags instead of equality.
	EXPECT_EQ(Widget->FindPropertyByName(TEXT("Count"))->PropertyFlags, TestPropertyFlags | CPF_PlainData);
	EXPECT_EQ(Widget->FindPropertyByName(TEXT("Location"))->GetOffset_ForInternal(), CPP_PROPERTY_BASE(Location, UTestWidget));
}

TEST(Registration, BoolPropertiesFindTheirMemberByteAndMask)
{
	UTestWidget* Widget = NewObject<UTestWidget>();
	UBoolProperty* Visible = CastChecked<UBoolProperty>(UTestWidget::StaticClass()->FindPropertyByName(TEXT("bVisible")));
	// A bool member of its own is native: it owns its whole byte and needs no mask to protect
	// neighbours.
	EXPECT_TRUE(Visible->IsNativeBool());
	Widget->bVisible = true;
	EXPECT_TRUE(Visible->GetPropertyValue_InContainer(Widget));
	// With only bVisible set, its neighbour must still read false; a wrong offset would pick up
	// the other's byte.
	EXPECT_FALSE(CastChecked<UBoolProperty>(UTestWidget::StaticClass()->FindPropertyByName(TEXT("bEnabled")))->GetPropertyValue_InContainer(Widget));
	// The other direction: written through the property, read through the C++ member.
	Visible->SetPropertyValue_InContainer(Widget, false);
	EXPECT_FALSE(Widget->bVisible);
}

struct FParamCase
{
	const TCHAR* Name;
	UClass* (*PropertyClass)();
	uint64 Flags;
	int32 Offset;
};

TEST(Registration, FunctionParametersAreLaidOutInDeclaredOrderAtNaturalAlignment)
{
	UFunction* Mix = UTestWidget::StaticClass()->FindFunctionByName(TEXT("Mix"));
	ASSERT_NE(Mix, nullptr);
	// The offsets follow from alignment. A fills bytes 0 to 3 and bFlag starts at 4; Offset needs
	// a multiple of 4 and starts at 8, ending at 20; Target, an 8-byte pointer, moves up to 24,
	// and the float result follows at 32.
	const FParamCase Expected[] = {
		{ TEXT("A"), &UIntProperty::StaticClass, CPF_Parm, 0 },
		{ TEXT("bFlag"), &UBoolProperty::StaticClass, CPF_Parm, 4 },
		{ TEXT("Offset"), &UStructProperty::StaticClass, CPF_Parm | CPF_ConstParm | CPF_ReferenceParm | CPF_OutParm, 8 },
		{ TEXT("Target"), &UObjectProperty::StaticClass, CPF_Parm, 24 },
		{ TEXT("ReturnValue"), &UFloatProperty::StaticClass, CPF_Parm | CPF_OutParm | CPF_ReturnParm, 32 },
	};
	int32 Index = 0;
	for (TFieldIterator<UProperty> It(Mix); It; ++It, ++Index)
	{
		// Guards the array against a function with more parameters than expected; the check of
		// Index after the loop catches one with fewer.
		ASSERT_LT(Index, (int32)ARRAY_COUNT(Expected));
		const FParamCase& Case = Expected[Index];
		EXPECT_EQ(It->GetName(), FString(Case.Name));
		EXPECT_EQ(It->GetClass(), Case.PropertyClass());
		// CPF_PlainData depends on the property's type and not on how it is passed, so it is left
		// out of the comparison.
		EXPECT_EQ(It->PropertyFlags & ~CPF_PlainData, Case.Flags) << *FString(Case.Name);
		EXPECT_EQ(It->GetOffset_ForUFunction(), Case.Offset) << *FString(Case.Name);
	}
	EXPECT_EQ(Index, 5);
	EXPECT_EQ(Mix->NumParms, 5);
	// The result ends at 36, and the size is rounded up to the 8-byte alignment of Target.
	EXPECT_EQ(Mix->ParmsSize, 40);
	EXPECT_EQ(Mix->ReturnValueOffset, 32);
	EXPECT_EQ(Mix->FunctionFlags, (uint32)(FUNC_Native | FUNC_Final | FUNC_Public | FUNC_BlueprintCallable | FUNC_HasOutParms));
	EXPECT_EQ(Mix->GetOuter(), UTestWidget::StaticClass());

	// "count" keeps its spelling although the property "Count" put that name in the table first.
	UFunction* Pinged = UTestEventInterface::StaticClass()->FindFunctionByName(TEXT("Pinged"));
	ASSERT_NE(Pinged, nullptr);
	EXPECT_EQ(TFieldIterator<UProperty>(Pinged)->GetName(), FString(TEXT("count")));
	// Names compare without regard to case, so this holds although the text checked above is
	// spelled with a small c.
	EXPECT_EQ(TFieldIterator<UProperty>(Pinged)->GetFName(), FName(TEXT("Count")));

	UFunction* Plugged = UTestEventInterface::StaticClass()->FindFunctionByName(TEXT("Plugged"));
	ASSERT_NE(Plugged, nullptr);
	EXPECT_EQ(Plugged->ParmsSize, 0);
	// Zero is a valid offset, so a function without a result is marked by the largest value
	// instead.
	EXPECT_EQ(Plugged->ReturnValueOffset, MAX_uint16);
}

TEST(Registration, EnumEntriesAreTheirPositions)
{
	UEnum* Mode = Z_Construct_UEnum_CoreUObjectTests_ETestMode();
	EXPECT_EQ(Mode->GetOuter(), Z_Construct_UPackage_CoreUObjectTests());
	// The closing TESTMODE_MAX counts as an entry, so there are 4 and its position is 3.
	ASSERT_EQ(Mode->NumEnums(), 4);
	EXPECT_EQ(Mode->GetEnumName(2), FString(TEXT("TESTMODE_Fast")));
	EXPECT_EQ(Mode->FindEnumIndex(TEXT("TESTMODE_MAX")), 3);
	EXPECT_EQ(Mode->FindEnumIndex(TEXT("Missing")), INDEX_NONE);
	EXPECT_EQ(FindObject<UEnum>(ANY_PACKAGE, TEXT("ETestMode")), Mode);
}

// A class outside the registration lists: StaticClass() gives the class object before its
// construction function adds flags and links it.
class UTestLateClass : public UObject
{
	DECLARE_CLASS(UTestLateClass, UObject, CLASS_Intrinsic, CASTCLASS_None, CoreUObjectTests, NO_API)
public:
	UTestLateClass(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}
	int32 Value;
	// The two bits share one uint32. Only bSecond is put in the table, which leaves bFirst as a
	// witness that its neighbour was not touched.
	uint32 bFirst : 1;
	uint32 bSecond : 1;

	int32 GetValue() const { return Value; }
};
IMPLEMENT_STATIC_CLASS_BODY(UTestLateClass)
CPP_BOOL_PROPERTY_BITMASK_STRUCT(bSecond, UTestLateClass, uint32);
// C++ has no pointer to a bit field, so bSecond is registered through a function that sets it,
// from which its offset and mask can be found. Value is an ordinary member and is given by
// pointer.
BEGIN_CLASS_TABLE(UTestLateClass, Z_Construct_UClass_UObject, Z_Construct_UPackage_CoreUObjectTests)
	.ClassFlags(CLASS_Native | CLASS_HasInstancedReference)
	.Property<&UTestLateClass::Value>(TEXT("Value"), TestPropertyFlags)
	.BitfieldProperty(TEXT("bSecond"), &UTestLateClass_SetbSecond::SetBit, TestPropertyFlags)
	.UE_FUNCTION(GetValue, FUNC_Native | FUNC_Final | FUNC_Public | FUNC_BlueprintCallable)
END_CLASS_TABLE()

TEST(Registration, StaticClassBeforeConstructionHasOnlyItsStaticFlags)
{
	// Must come before anything in the process constructs this class; afterwards the flags and
	// links would already be there and the checks below would fail.
	UClass* Class = UTestLateClass::StaticClass();
	EXPECT_EQ(Class->ClassFlags, (uint32)CLASS_Intrinsic);
	EXPECT_FALSE(Class->IsLinked());
	EXPECT_EQ(Class->Children, nullptr);
	// Construction completes the same object, so pointers obtained earlier from StaticClass stay
	// usable.
	EXPECT_EQ(Z_Construct_UClass_UTestLateClass(), Class);
	EXPECT_EQ(Class->ClassFlags, (uint32)(CLASS_Intrinsic | CLASS_Native | CLASS_HasInstancedReference));
	EXPECT_TRUE(Class->IsLinked());
	EXPECT_NE(Class->FindPropertyByName(TEXT("Value")), nullptr);

	// A bit field bool touches only its own bit; a native registered by name runs.
	UTestLateClass* Object = NewObject<UTestLateClass>();
	Object->Value = 12;
	UBoolProperty* Second = CastChecked<UBoolProperty>(Class->FindPropertyByName(TEXT("bSecond")));
	// A bit field is not a native bool, so writes must go through the mask.
	EXPECT_FALSE(Second->IsNativeBool());
	Second->SetPropertyValue_InContainer(Object, true);
	EXPECT_TRUE(Object->bSecond);
	EXPECT_FALSE(Object->bFirst);
	FScriptCall Call(Object, TEXT("GetValue"));
	ASSERT_TRUE(Call.Call());
	EXPECT_EQ(Call.GetReturnValue<int32>(), 12);
}

namespace
{
	struct FBadBoolHelper
	{
		// Leaves the memory as it was, so no bit is found and the mask stays zero.
		static void SetsNothing(void*) {}
		// Sets the two lowest bits, which gives 3. Rounded up to a power of two that is 4, not 3,
		// so the check fails; a single bit such as 2 rounds to itself.
		static void SetsTwoBits(void* Obj) { *(uint8*)Obj = 0x03; }
	};
}

TEST(RegistrationDeathTest, BoolPropertyHelperMustSetExactlyOneBit)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	uint32 Offset = 0;
	uint32 Mask = 0;
	EXPECT_DEATH(FBoolPropertyHelper::DetermineOffsetAndMask(&FBadBoolHelper::SetsNothing, 8, Offset, Mask), "Assertion failed: BitMask");
	// The expected text is a regular expression, so the parentheses of the assertion are escaped.
	EXPECT_DEATH(FBoolPropertyHelper::DetermineOffsetAndMask(&FBadBoolHelper::SetsTwoBits, 8, Offset, Mask),
		"Assertion failed: FMath::RoundUpToPowerOfTwo\\(uint32\\(BitMask\\)\\) == uint32\\(BitMask\\)");
}

// The two assertions of registration.
class UTestUnallocatable : public UObject
{
	DECLARE_CLASS(UTestUnallocatable, UObject, CLASS_Intrinsic, CASTCLASS_None, CoreUObjectTests, NO_API)
public:
	UTestUnallocatable(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}
};
IMPLEMENT_STATIC_CLASS_BODY(UTestUnallocatable)
IMPLEMENT_NO_NATIVES(UTestUnallocatable)

TEST(RegistrationDeathTest, StaticClassBodyAssertsWhenNoClassObjectCanBeAllocated)
{
	// The threadsafe style starts the child afresh and runs only this test there. The class object
	// therefore does not exist yet, and the failing allocator needs no reset because it ends with
	// the child.
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	EXPECT_DEATH(
		{
			FMemory::SetFailAllocationsForTesting(1);
			UTestUnallocatable::StaticClass();
		},
		"Assertion failed: ReturnClass");
}

// A hand-written static class body that skips the initialisation: the class object never gets
// a class of its own.
class UTestUnregistered : public UObject
{
	DECLARE_CLASS(UTestUnregistered, UObject, CLASS_Intrinsic, CASTCLASS_None, CoreUObjectTests, NO_API)
public:
	UTestUnregistered(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}
};
// Takes the place of IMPLEMENT_STATIC_CLASS_BODY, so StaticClass reaches this body.
UClass* UTestUnregistered::GetPrivateStaticClass(const TCHAR*)
{
	// Keeps the class object between calls, so it is built once.
	static UClass* PrivateStaticClass = nullptr;
	if (!PrivateStaticClass)
	{
		// The leading :: selects global placement new, passing over any operator new of the class,
		// so the object is built in the memory just taken from the engine's object allocator.
		PrivateStaticClass = ::new (GUObjectAllocator.AllocateUObject(sizeof(UClass), alignof(UClass), true)) UClass(EC_StaticConstructor,
			FName(TEXT("TestUnregistered")), sizeof(UTestUnregistered), StaticClassFlags, StaticClassCastFlags, StaticConfigName(),
			RF_Public | RF_Native, &InternalConstructor<UTestUnregistered>, &UObject::AddReferencedObjects);
	}
	return PrivateStaticClass;
}
// The table is an ordinary one: construction has to find the fault in the class object, not in the
// declaration.
BEGIN_CLASS_TABLE(UTestUnregistered, Z_Construct_UClass_UObject, Z_Construct_UPackage_CoreUObjectTests)
	.ClassFlags(CLASS_Native)
END_CLASS_TABLE()

TEST(RegistrationDeathTest, ClassConstructionAssertsWhenTheClassObjectHasNoClass)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	// Construction checks that the class object has a class before going on, so the stop comes
	// from this assertion and not from a later use of the null pointer.
	EXPECT_DEATH(Z_Construct_UClass_UTestUnregistered(), "Assertion failed: OuterClass->GetClass\\(\\)");
}

TEST(RegistrationDeathTest, PackageConstructionStopsWhenThePackageIsMissing)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	// The package has to exist before it is constructed here. The lookup of an unknown name gives
	// null, and the checked cast reports that null instead of passing it on.
	EXPECT_DEATH(ConstructCompiledInPackage(TEXT("/Script/NoSuchModule"), 1, 2), "Cast of nullptr to Package failed");
}
