// The plug-in's reflected surface as content sees it after the engine started: package, classes,
// flags, configuration names, functions with their parameters, properties and the enumeration.
#include "HydraTestSupport.h"

#include "HydraInterface.h"

namespace
{
	// One row of expectations for a reflected class. ClassFlags is compared for equality, so an
	// extra flag fails just as a missing one does. Functions lists only what the class itself
	// declares, in iteration order.
	struct FClassCase
	{
		const TCHAR* Name;
		const TCHAR* Super;
		const TCHAR* ConfigName;
		uint32 ClassFlags;
		bool bImplementsNatively;
		std::vector<const TCHAR*> Functions;
	};

	// The three host classes expose the same functions. Classes copies this list and Events during
	// static initialisation, which runs from top to bottom within a file, so both must stay
	// defined above it.
	const std::vector<const TCHAR*> HostFunctions = { TEXT("GetHistoricalFrames"), TEXT("GetLatestFrame"), TEXT("IsAvailable") };
	// The order is alphabetical and it matters: one test compares it with the interface's function
	// order, another with the order in which the names were created.
	const std::vector<const TCHAR*> Events = {
		TEXT("HydraAnyButtonPressed"), TEXT("HydraB1Pressed"), TEXT("HydraB1Released"), TEXT("HydraB2Pressed"),
		TEXT("HydraB2Released"), TEXT("HydraB3Pressed"), TEXT("HydraB3Released"), TEXT("HydraB4Pressed"),
		TEXT("HydraB4Released"), TEXT("HydraBumperPressed"), TEXT("HydraBumperReleased"), TEXT("HydraControllerDisabled"),
		TEXT("HydraControllerEnabled"), TEXT("HydraControllerMoved"), TEXT("HydraDocked"), TEXT("HydraJoystickMoved"),
		TEXT("HydraJoystickPressed"), TEXT("HydraJoystickReleased"), TEXT("HydraPluggedIn"), TEXT("HydraStartPressed"),
		TEXT("HydraStartReleased"), TEXT("HydraTriggerChanged"), TEXT("HydraTriggerPressed"), TEXT("HydraTriggerReleased"),
		TEXT("HydraUndocked"), TEXT("HydraUnplugged"),
	};

	// In the order of their class-info records.
	const FClassCase Classes[] = {
		{ TEXT("HydraComponent"), TEXT("ActorComponent"), TEXT("Engine"), CLASS_Intrinsic | CLASS_Native | 0x200000, false, HostFunctions },
		{ TEXT("HydraSingleController"), TEXT("Object"), TEXT("Engine"), CLASS_Intrinsic | CLASS_Native, false,
			{ TEXT("isLeftHand"), TEXT("isRightHand") } },
		{ TEXT("HydraInterface"), TEXT("Interface"), TEXT("Engine"),
			CLASS_Intrinsic | CLASS_Interface | CLASS_Native | CLASS_Abstract | 0x80000, false, Events },
		{ TEXT("HydraPlayerController"), TEXT("PlayerController"), TEXT("Game"),
			CLASS_Intrinsic | CLASS_NotPlaceable | CLASS_Native | 0x800000 | 0x4, true, HostFunctions },
		{ TEXT("HydraPluginActor"), TEXT("Actor"), TEXT("Engine"), CLASS_Intrinsic | CLASS_Native | 0x800000, true, HostFunctions },
	};

	UClass* FindHydraClass(const TCHAR* Name)
	{
		// FindObject looks only among objects already in memory and loads nothing. A class that
		// was never registered gives null, which callers must check.
		return FindObject<UClass>(nullptr, *(FString(TEXT("/Script/HydraPlugin.")) + Name));
	}

	std::vector<std::string> FunctionNames(UClass* Class)
	{
		std::vector<std::string> Names;
		// Without ExcludeSuper the lists would also hold the functions of PlayerController, Actor
		// and the other engine bases.
		for (TFieldIterator<UFunction> It(Class, EFieldIteratorFlags::ExcludeSuper); It; ++It)
		{
			Names.push_back(It->GetName().ToUtf8());
		}
		return Names;
	}

	/** "name:Type:flags" for each parameter, in declared order. */
	std::vector<std::string> Parameters(UFunction* Function)
	{
		std::vector<std::string> Result;
		for (TFieldIterator<UProperty> It(Function); It; ++It)
		{
			char Flags[32];
			// Only the flags that describe how a parameter is passed are kept, printed in hex. A
			// plain input reads 80; a return value reads 580, which is the parameter (80), out
			// (100) and return (400) bits together. The cast makes the argument match %llx
			// whatever type the flags have.
			std::snprintf(Flags, sizeof(Flags), "%llx", (unsigned long long)(It->PropertyFlags & (CPF_Parm | CPF_OutParm | CPF_ReturnParm | CPF_ReferenceParm | CPF_ConstParm)));
			Result.push_back(It->GetName().ToUtf8() + ":" + It->GetCPPType().ToUtf8() + ":" + Flags);
		}
		return Result;
	}
}

class HydraRegistration : public FHydraTest
{
};

TEST_F(HydraRegistration, ScriptPackageIsCompiledIn)
{
	UPackage* Package = FindObject<UPackage>(nullptr, TEXT("/Script/HydraPlugin"));
	ASSERT_NE(Package, nullptr);
	EXPECT_TRUE(Package->HasAnyPackageFlags(PKG_CompiledIn));
}

TEST_F(HydraRegistration, ClassesCarryTheirNamesBasesConfigurationFlagsAndFunctions)
{
	// Below every object index, so the first class passes the order check whatever its index is.
	int32 PreviousIndex = -1;
	for (const FClassCase& Case : Classes)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(Case.Name));
		UClass* Class = FindHydraClass(Case.Name);
		ASSERT_NE(Class, nullptr);
		EXPECT_EQ(Class->GetOutermost()->GetName(), FString(TEXT("/Script/HydraPlugin")));
		ASSERT_NE(Class->GetSuperClass(), nullptr);
		EXPECT_EQ(Class->GetSuperClass()->GetName(), FString(Case.Super));
		EXPECT_EQ(Class->GetConfigName().ToString(), FString(Case.ConfigName));
		// CLASS_Constructed is removed from the actual flags, so the table doesn't list it. The
		// failure message prints the unmasked value.
		EXPECT_EQ(Class->ClassFlags & ~CLASS_Constructed, Case.ClassFlags) << std::hex << Class->ClassFlags;
		// HydraComponent offers the same three functions as the two actor hosts but does not
		// implement the interface, so matching functions say nothing about this column.
		EXPECT_EQ(Class->ImplementsInterface(UHydraInterface::StaticClass()), Case.bImplementsNatively);

		std::vector<std::string> Expected;
		for (const TCHAR* Function : Case.Functions)
		{
			Expected.push_back(TCHAR_TO_UTF8(Function));
		}
		EXPECT_EQ(FunctionNames(Class), Expected);

		// Class objects are made in the order of the class-info records.
		EXPECT_GT(Class->GetUniqueID(), PreviousIndex);
		// Each class must have a higher index than the row above it, so reordering the rows of
		// Classes breaks this test.
		PreviousIndex = Class->GetUniqueID();
	}
}

TEST_F(HydraRegistration, HostsImplementTheInterfaceNativelyAndReturnThemselves)
{
	for (UClass* Class : { AHydraPlayerController::StaticClass(), AHydraPluginActor::StaticClass() })
	{
		// A fatal check, because the lines below read element 0 and must not run on an empty
		// array.
		ASSERT_EQ(Class->Interfaces.Num(), 1);
		EXPECT_EQ(Class->Interfaces[0].Class, UHydraInterface::StaticClass());
		EXPECT_FALSE(Class->Interfaces[0].bImplementedByK2);
	}
	AHydraPluginActor* Actor = SpawnRecordingActor();
	IHydraInterface* Native = Cast<IHydraInterface>(Actor);
	ASSERT_NE(Native, nullptr);
	// Both ways back from the interface pointer must reach the actor object itself, even though
	// the interface is a separate base with its own address.
	EXPECT_EQ(Native->_getUObject(), Actor);
	EXPECT_EQ(Native->GetHydraInterfaceObject(), Actor);
	EXPECT_EQ(Native->ToString(), FString(TEXT("IHydraInterface::ToString()")));
	EXPECT_EQ(UHydraComponent::StaticClass()->Interfaces.Num(), 0);
}

TEST_F(HydraRegistration, HostFunctionsTakeControllerAndHistoryIndices)
{
	// Compared for equality below, so these four flags must be the function's only ones.
	const uint32 Flags = FUNC_BlueprintCallable | FUNC_Native | FUNC_Public | FUNC_Final;
	struct FFunctionCase
	{
		const TCHAR* Name;
		std::vector<std::string> Parameters;
	};
	const FFunctionCase Cases[] = {
		{ TEXT("GetHistoricalFrames"), { "controllerId:int32:80", "historyIndex:int32:80", "ReturnValue:UHydraSingleController*:580" } },
		{ TEXT("GetLatestFrame"), { "controllerId:int32:80", "ReturnValue:UHydraSingleController*:580" } },
		{ TEXT("IsAvailable"), { "ReturnValue:bool:580" } },
	};
	for (UClass* Class : { UHydraComponent::StaticClass(), AHydraPlayerController::StaticClass(), AHydraPluginActor::StaticClass() })
	{
		for (const FFunctionCase& Case : Cases)
		{
			SCOPED_TRACE(TCHAR_TO_UTF8(*(Class->GetName() + TEXT(".") + Case.Name)));
			UFunction* Function = Class->FindFunctionByName(Case.Name);
			ASSERT_NE(Function, nullptr);
			EXPECT_EQ(Function->FunctionFlags, Flags);
			EXPECT_EQ(Parameters(Function), Case.Parameters);
		}
	}
}

TEST_F(HydraRegistration, EventsAreScriptEventsWithPlainParameters)
{
	UClass* Interface = UHydraInterface::StaticClass();
	// The events have no native body to look up; they exist to be implemented by content.
	EXPECT_EQ(Interface->NativeFunctionLookupTable.Num(), 0);
	for (const TCHAR* Name : Events)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(Name));
		UFunction* Event = Interface->FindFunctionByName(Name);
		ASSERT_NE(Event, nullptr);
		// Only these two events are expected to carry FUNC_HasDefaults. Both take struct
		// parameters: vectors and a rotator in one, a 2-D vector in the other.
		const bool bHasDefaults = FString(Name) == TEXT("HydraControllerMoved") || FString(Name) == TEXT("HydraJoystickMoved");
		EXPECT_EQ(Event->FunctionFlags, (uint32)(FUNC_Event | FUNC_Public | FUNC_BlueprintEvent | (bHasDefaults ? (uint32)FUNC_HasDefaults : 0u)));
	}
	// The parentheses around the expected vector are needed, since the preprocessor would
	// otherwise split the macro's arguments at the commas inside the braces. The one-element and
	// empty vectors further down have no such commas.
	EXPECT_EQ(Parameters(Interface->FindFunctionByName(TEXT("HydraControllerMoved"))),
		(std::vector<std::string>{ "controller:UHydraSingleController*:80", "position:FVector:80", "velocity:FVector:80",
			"acceleration:FVector:80", "orientation:FRotator:80", "angularVelocity:FRotator:80" }));
	EXPECT_EQ(Parameters(Interface->FindFunctionByName(TEXT("HydraJoystickMoved"))),
		(std::vector<std::string>{ "controller:UHydraSingleController*:80", "movement:FVector2D:80" }));
	EXPECT_EQ(Parameters(Interface->FindFunctionByName(TEXT("HydraTriggerChanged"))),
		(std::vector<std::string>{ "controller:UHydraSingleController*:80", "value:float:80" }));
	EXPECT_EQ(Parameters(Interface->FindFunctionByName(TEXT("HydraPluggedIn"))), std::vector<std::string>{});
	EXPECT_EQ(Parameters(Interface->FindFunctionByName(TEXT("HydraB1Pressed"))), std::vector<std::string>{ "controller:UHydraSingleController*:80" });
}

TEST_F(HydraRegistration, SingleControllerPropertiesAreReadOnlyInDeclaredOrder)
{
	// The order is part of the expectation, and the button test in HydraRecordTests.cpp relies on
	// the same order for its lists of pressed names.
	const std::vector<std::string> Expected = {
		"controllerId:int32", "position:FVector", "velocity:FVector", "acceleration:FVector", "orientation:FRotator",
		"angularVelocity:FRotator", "joystick:FVector2D", "trigger:float", "b1Pressed:bool", "b2Pressed:bool", "b3Pressed:bool",
		"b4Pressed:bool", "startPressed:bool", "bumperPressed:bool", "triggerPressed:bool", "joystickClicked:bool", "docked:bool",
		"handPossession:TEnumAsByte<HydraControllerHand>",
	};
	std::vector<std::string> Actual;
	for (TFieldIterator<UProperty> It(UHydraSingleController::StaticClass(), EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		Actual.push_back(It->GetName().ToUtf8() + ":" + It->GetCPPType().ToUtf8());
		EXPECT_TRUE(It->HasAllPropertyFlags(CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly)) << It->GetName().ToUtf8();
		if (UBoolProperty* Bool = Cast<UBoolProperty>(*It))
		{
			// Each flag must be a real bool with a byte of its own, not a bit packed into a shared
			// field.
			EXPECT_TRUE(Bool->IsNativeBool());
			EXPECT_EQ(Bool->ElementSize, 1);
		}
	}
	EXPECT_EQ(Actual, Expected);

	UByteProperty* Hand = Cast<UByteProperty>(UHydraSingleController::StaticClass()->FindPropertyByName(TEXT("handPossession")));
	ASSERT_NE(Hand, nullptr);
	ASSERT_NE(Hand->Enum, nullptr);
	// Compares object identity: the property must point at the very enumeration registered under
	// this path, not at one with equal entries.
	EXPECT_EQ(Hand->Enum, FindObject<UEnum>(nullptr, TEXT("/Script/HydraPlugin.HydraControllerHand")));
}

TEST_F(HydraRegistration, HandEnumerationHasASpacerForTheUnknownHand)
{
	UEnum* Enum = FindObject<UEnum>(nullptr, TEXT("/Script/HydraPlugin.HydraControllerHand"));
	ASSERT_NE(Enum, nullptr);
	EXPECT_EQ(Enum->GetCppForm(), UEnum::ECppForm::Regular);
	// The spacer fills value 0, so each entry's index equals its value: left is 1 and right is 2,
	// the same bytes that the hand functions test for. The count of 4 includes the closing MAX
	// entry.
	const TCHAR* Entries[] = { TEXT("HydraControllerHand::UnusedSpacer_0"), TEXT("HYDRA_LEFT_HAND"), TEXT("HYDRA_RIGHT_HAND"),
		TEXT("HydraControllerHand_MAX") };
	ASSERT_EQ(Enum->NumEnums(), 4);
	for (int32 Index = 0; Index < 4; ++Index)
	{
		EXPECT_EQ(Enum->GetEnumName(Index), FString(Entries[Index]));
	}
}

TEST_F(HydraRegistration, EventNamesAreMadeInTheEventTablesOrder)
{
	// Index 0 belongs to the name None, so even the first event must lie above it.
	int32 PreviousIndex = 0;
	for (const TCHAR* Name : Events)
	{
		// FNAME_Find only looks a name up. Creating it here would add a missing name at the end of
		// the table and hide the very fault this test is after; a name that doesn't exist comes
		// back as None.
		const FName EventName(Name, FNAME_Find);
		ASSERT_FALSE(EventName.IsNone()) << TCHAR_TO_UTF8(Name);
		EXPECT_GT(EventName.GetComparisonIndex(), PreviousIndex) << TCHAR_TO_UTF8(Name);
		PreviousIndex = EventName.GetComparisonIndex();
	}
	// The module's input keys come after the reflection's names.
	EXPECT_GT(FName(TEXT("HydraLeftJoystickX"), FNAME_Find).GetComparisonIndex(), PreviousIndex);
}

TEST_F(HydraRegistration, CallingAnEventMemberDirectlyStops)
{
	AHydraPluginActor* Actor = SpawnRecordingActor();
	// The death check runs the call in a child process, so the test itself carries on afterwards.
	// The text is a pattern that may match part of the output, which is why the next line can give
	// only the end of the message.
	EXPECT_DEATH(Actor->HydraB1Pressed(nullptr), "Do not directly call Event functions in Interfaces. Call Execute_HydraB1Pressed instead.");
	EXPECT_DEATH(Actor->HydraPluggedIn(), "Call Execute_HydraPluggedIn instead.");
}

TEST_F(HydraRegistration, DispatcherChecksItsReceiver)
{
	// The receiver is tested for null before its class is asked about the interface. The second
	// call passes a real object, the plain player controller, and so gets as far as the interface
	// check.
	EXPECT_DEATH(IHydraInterface::Execute_HydraUnplugged(nullptr), "O != NULL");
	EXPECT_DEATH(IHydraInterface::Execute_HydraUnplugged(Player), "ImplementsInterface");
}
