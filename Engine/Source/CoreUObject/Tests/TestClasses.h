#pragma once

// A small module of reflected test classes, registered the way a product module registers its own:
// class-info records and deferred constructions at static initialisation, built at pre-init.

#include "CoreUObject.h"

#include <string>
#include <vector>

// What the registration code ran, in order ("body:<Class>", "enum:<Enum>", "construct:<Class>").
std::vector<std::string>& GetRegistrationLog();
// Whether the module's class-info records and deferred registrations are trivially destructible
// (so that none is registered to be destroyed at exit).
bool StaticRegistrationHasNoDestructors();

enum ETestMode
{
	TESTMODE_Off,
	TESTMODE_Slow,
	TESTMODE_Fast,
	TESTMODE_MAX,
};

UEnum* Z_Construct_UEnum_CoreUObjectTests_ETestMode();
UPackage* Z_Construct_UPackage_CoreUObjectTests();

class UTestWidget : public UObject
{
	DECLARE_CLASS(UTestWidget, UObject, CLASS_Intrinsic, CASTCLASS_None, CoreUObjectTests, NO_API)
public:
	UTestWidget(const FObjectInitializer& ObjectInitializer);
	virtual ~UTestWidget();

	int32 Count;
	float Scale;
	bool bEnabled;
	bool bVisible;
	TEnumAsByte<ETestMode> Mode;
	FVector Location;
	FRotator Rotation;
	UTestWidget* Other;
	FString Label;

	// Held for the collector outside the reflected properties.
	UObject* Hidden;
	// Set by the constructor: a constructor ran on zero-filled memory.
	int32 CountSeenByConstructor;
	// Counts BeginDestroy calls (through a pointer the test owns).
	int32* DestroyCounter;
	// Given "<name> in <outer's name>" by the destructor, which reads the outer to write it.
	TArray<FString>* DestructionLog;
	// Deleted by BeginDestroy.
	FGCObject* HolderToDelete;
	// Constructor runs of this class and its subclasses.
	static int32 Constructions;

	float Mix(int32 A, bool bFlag, const FVector& Offset, UTestWidget* Target);
	bool IsEnabled() const { return bEnabled; }
	UTestWidget* GetOther() const { return Other; }
	void Scale3(FVector& InOut) const;

	DECLARE_FUNCTION(execMix);
	DECLARE_FUNCTION(execIsEnabled);
	DECLARE_FUNCTION(execGetOther);
	DECLARE_FUNCTION(execScale3);

	virtual void BeginDestroy() override;
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);
};

class UTestGadget : public UTestWidget
{
	DECLARE_CLASS(UTestGadget, UTestWidget, CLASS_Intrinsic, CASTCLASS_None, CoreUObjectTests, NO_API)
	DECLARE_CONFIG_NAME(TEXT("Game"))
public:
	UTestGadget(const FObjectInitializer& ObjectInitializer) : UTestWidget(ObjectInitializer) {}

	int32 Extra;
};

class UTestEventInterface : public UInterface
{
	DECLARE_CLASS(UTestEventInterface, UInterface, CLASS_Intrinsic | CLASS_Interface | CLASS_Abstract, CASTCLASS_None, CoreUObjectTests, NO_API)
public:
	UTestEventInterface(const FObjectInitializer& ObjectInitializer) : UInterface(ObjectInitializer) {}
};

#define TEST_EVENT_FLAGS (FUNC_Event | FUNC_Public | FUNC_BlueprintEvent)
#define TEST_EVENT_TABLE(Event) \
	Event(Moved, TEST_EVENT_FLAGS | FUNC_HasDefaults, (UTestWidget*, widget), (const FVector&, position)) \
	Event(Pinged, TEST_EVENT_FLAGS, (int32, count)) \
	Event(Plugged, TEST_EVENT_FLAGS)

class ITestEventInterface
{
public:
	typedef UTestEventInterface UClassType;
	virtual ~ITestEventInterface() {}

	TEST_EVENT_TABLE(DECLARE_INTERFACE_EVENT)
};

// Implements the interface in native code (handlers come from content subclasses).
class UTestImplementer : public UObject, public ITestEventInterface
{
	DECLARE_CLASS(UTestImplementer, UObject, CLASS_Intrinsic, CASTCLASS_None, CoreUObjectTests, NO_API)
public:
	UTestImplementer(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}

	int32 Marker;
};

UClass* Z_Construct_UClass_UTestWidget();
UClass* Z_Construct_UClass_UTestGadget();
UClass* Z_Construct_UClass_UTestEventInterface();
UClass* Z_Construct_UClass_UTestImplementer();

#define TEST_EVENT_NAME_VARIABLE(Name) NAME_##Name
#define TEST_DECLARE_EVENT_NAME(Name, ...) DECLARE_EVENT_NAME(TEST_EVENT_NAME_VARIABLE(Name))
TEST_EVENT_TABLE(TEST_DECLARE_EVENT_NAME)

// Property flags of every test property.
constexpr uint64 TestPropertyFlags = CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly;
