/*
 * Supplies the native bodies, script thunks, reflection tables and static registration of the test
 * classes. A script call enters an exec thunk, which reads its parameters from the frame and
 * passes them to the plain C++ method. The class tables tie names, properties and thunks together,
 * and the static objects at the end queue the functions that build those classes. These steps
 * write to one shared registration log, so a test can compare the order in which they ran.
 */
#include "TestClasses.h"

#include <type_traits>

std::vector<std::string>& GetRegistrationLog()
{
	// A function-local static is created on first use, so code running during static
	// initialisation can append to the log whatever the order of the source files.
	static std::vector<std::string> Log;
	return Log;
}

// ---------------------------------------------------------------------------------------------
// The classes' native code

int32 UTestWidget::Constructions = 0;

UTestWidget::UTestWidget(const FObjectInitializer& ObjectInitializer)
	: UObject(ObjectInitializer)
{
	// Count is read before anything here has set it. Zero-filled memory gives 0 + 1 = 1, while a
	// stored 0 would mean that no constructor ran. The other members also get no value here, and
	// the null checks below depend on their being zero at first.
	CountSeenByConstructor = Count + 1;
	++Constructions;
}

UTestWidget::~UTestWidget()
{
	if (DestructionLog)
	{
		// With a log set, both the outer and the array must still be alive when the destructor
		// runs.
		DestructionLog->Add(GetName() + TEXT(" in ") + GetOuter()->GetName());
	}
}

float UTestWidget::Mix(int32 A, bool bFlag, const FVector& Offset, UTestWidget* Target)
{
	// Storing Target leaves a trace on the object, since the returned number does not depend on
	// it.
	Other = Target;
	return (float)A * (bFlag ? 2.f : 1.f) + Offset.X + Offset.Y + Offset.Z;
}

void UTestWidget::Scale3(FVector& InOut) const
{
	InOut = InOut * 3.f;
}

// The reads must follow the order of the Param entries for Mix in the class table: A, bFlag,
// Offset, Target. Each one advances the frame, so a swapped pair would take the wrong values.
// P_FINISH closes the list before the native call.
void UTestWidget::execMix(FFrame& Stack, RESULT_DECL)
{
	P_GET_PROPERTY(UIntProperty, A);
	P_GET_UBOOL(bFlag);
	P_GET_STRUCT_REF(FVector, Offset);
	P_GET_OBJECT(UTestWidget, Target);
	P_FINISH;
	*(float*)Result = Mix(A, bFlag, Offset, Target);
}

void UTestWidget::execIsEnabled(FFrame& Stack, RESULT_DECL)
{
	// A function without parameters still has to step past the end of its parameter list.
	P_FINISH;
	*(bool*)Result = IsEnabled();
}

void UTestWidget::execGetOther(FFrame& Stack, RESULT_DECL)
{
	P_FINISH;
	*(UTestWidget**)Result = GetOther();
}

void UTestWidget::execScale3(FFrame& Stack, RESULT_DECL)
{
	// InOut is bound by reference to the caller's value, so Scale3 changes it in place and the
	// caller can read the product back. A local copy would lose it.
	P_GET_STRUCT_REF(FVector, InOut);
	P_FINISH;
	(void)Result;
	Scale3(InOut);
}

void UTestWidget::BeginDestroy()
{
	if (DestroyCounter)
	{
		++*DestroyCounter;
	}
	// Deleting null does nothing, so a widget without a holder needs no check. Clearing the
	// pointer prevents a second delete if this runs again.
	delete HolderToDelete;
	HolderToDelete = nullptr;
	Super::BeginDestroy();
}

void UTestWidget::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	// Hidden has no entry in the class table, so this call is what reports it to the collector.
	// Other is a reflected property and needs no line here.
	Collector.AddReferencedObject(((UTestWidget*)InThis)->Hidden, InThis);
	Super::AddReferencedObjects(InThis, Collector);
}

// The rows of TEST_EVENT_TABLE also drive the declarations, the interface's table entries and the
// event names. A new event is therefore one new row in the header.
#define TEST_IMPLEMENT_EVENT(Name, ...) \
	IMPLEMENT_INTERFACE_EVENT(ITestEventInterface, UTestEventInterface, TEST_EVENT_NAME_VARIABLE(Name), Name, __VA_ARGS__)
TEST_EVENT_TABLE(TEST_IMPLEMENT_EVENT)

// ---------------------------------------------------------------------------------------------
// Reflection tables, one per class

namespace
{
	// Named arrays are needed because a string literal cannot be a template argument for a const
	// char* parameter.
	constexpr char WidgetName[] = "TestWidget";
	constexpr char GadgetName[] = "TestGadget";
	constexpr char InterfaceName[] = "TestEventInterface";
	constexpr char ImplementerName[] = "TestImplementer";

	// Runs with the native registration of each static class body (logged to see the order).
	template<const char* Name>
	void LogClassBody()
	{
		GetRegistrationLog().push_back(std::string("body:") + Name);
	}
}

IMPLEMENT_SCRIPT_PACKAGE(CoreUObjectTests, 0x1badb002u, 0x0ddba11u)

UEnum* Z_Construct_UEnum_CoreUObjectTests_ETestMode()
{
	// The enum is asked for by UTestWidget's table, by its Mode property and by the deferred enum
	// record. Whichever comes first builds and logs it; later calls return the cached pointer.
	static UEnum* ReturnEnum = nullptr;
	if (!ReturnEnum)
	{
		GetRegistrationLog().push_back("enum:ETestMode");
		// No values are passed, so the names must keep the order of ETestMode: TESTMODE_Fast is
		// third and stands for 2.
		ReturnEnum = ConstructEnum(Z_Construct_UPackage_CoreUObjectTests(), TEXT("ETestMode"),
			{ TEXT("TESTMODE_Off"), TEXT("TESTMODE_Slow"), TEXT("TESTMODE_Fast"), TEXT("TESTMODE_MAX") });
	}
	return ReturnEnum;
}

// Param entries must match the reads in the thunk given for the same function, in number, type and
// order. Scale3 names its parameter as a plain FVector and adds the out and reference flags by
// hand, whereas Mix states the reference in the type. Members such as Hidden and DestroyCounter
// are left out and so stay unknown to reflection.
BEGIN_CLASS_TABLE(UTestWidget, Z_Construct_UClass_UObject, Z_Construct_UPackage_CoreUObjectTests)
	.ClassFlags(CLASS_Native)
	.Enum(Z_Construct_UEnum_CoreUObjectTests_ETestMode)
	.Property<&UTestWidget::Count>(TEXT("Count"), TestPropertyFlags)
	.Property<&UTestWidget::Scale>(TEXT("Scale"), TestPropertyFlags)
	.Property<&UTestWidget::bEnabled>(TEXT("bEnabled"), TestPropertyFlags)
	.Property<&UTestWidget::bVisible>(TEXT("bVisible"), TestPropertyFlags)
	.Property<&UTestWidget::Mode>(TEXT("Mode"), TestPropertyFlags, Z_Construct_UEnum_CoreUObjectTests_ETestMode)
	.Property<&UTestWidget::Location>(TEXT("Location"), TestPropertyFlags)
	.Property<&UTestWidget::Rotation>(TEXT("Rotation"), TestPropertyFlags)
	.Property<&UTestWidget::Other>(TEXT("Other"), TestPropertyFlags)
	.Property<&UTestWidget::Label>(TEXT("Label"), TestPropertyFlags)
	.Natives(&LogClassBody<WidgetName>)
	.Function(TEXT("Mix"), FUNC_Native | FUNC_Final | FUNC_Public | FUNC_BlueprintCallable | FUNC_HasOutParms)
		.Thunk(&UTestWidget::execMix)
		.Param<int32>(TEXT("A"))
		.Param<bool>(TEXT("bFlag"))
		.Param<const FVector&>(TEXT("Offset"))
		.Param<UTestWidget*>(TEXT("Target"))
		.Return<float>()
	.Function(TEXT("IsEnabled"), FUNC_Native | FUNC_Final | FUNC_Public | FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Const)
		.Thunk(&UTestWidget::execIsEnabled)
		.Return<bool>()
	.Function(TEXT("GetOther"), FUNC_Native | FUNC_Final | FUNC_Public | FUNC_BlueprintCallable)
		.Thunk(&UTestWidget::execGetOther)
		.Return<UTestWidget*>()
	.Function(TEXT("Scale3"), FUNC_Native | FUNC_Final | FUNC_Public | FUNC_BlueprintCallable | FUNC_HasOutParms)
		.Thunk(&UTestWidget::execScale3)
		.Param<FVector>(TEXT("InOut"), CPF_OutParm | CPF_ReferenceParm)
END_CLASS_TABLE()

BEGIN_CLASS_TABLE(UTestGadget, Z_Construct_UClass_UTestWidget, Z_Construct_UPackage_CoreUObjectTests)
	.ClassFlags(CLASS_Native | CLASS_Config)
	.Natives(&LogClassBody<GadgetName>)
	.Property<&UTestGadget::Extra>(TEXT("Extra"), TestPropertyFlags)
END_CLASS_TABLE()

BEGIN_CLASS_TABLE(UTestEventInterface, Z_Construct_UClass_UInterface, Z_Construct_UPackage_CoreUObjectTests)
	.ClassFlags(CLASS_Native | CLASS_Interface | CLASS_Abstract | CLASS_MinimalAPI)
	.Natives(&LogClassBody<InterfaceName>)
	TEST_EVENT_TABLE(INTERFACE_EVENT_ENTRY)
	.ConfigName(TEXT("Engine"))
END_CLASS_TABLE()

BEGIN_CLASS_TABLE(UTestImplementer, Z_Construct_UClass_UObject, Z_Construct_UPackage_CoreUObjectTests)
	.ClassFlags(CLASS_Native)
	.NativeInterface<ITestEventInterface>()
	.Natives(&LogClassBody<ImplementerName>)
	.Property<&UTestImplementer::Marker>(TEXT("Marker"), TestPropertyFlags)
END_CLASS_TABLE()

// ---------------------------------------------------------------------------------------------
// Static registration, in the module's order: class-info records, the enum, event names, then
// the deferred class constructions.

namespace
{
	template<UClass* (*Construct)(), const char* Name>
	UClass* LoggedConstruct()
	{
		// Logged before the call, so this entry comes ahead of whatever Construct itself writes to
		// the log.
		GetRegistrationLog().push_back(std::string("construct:") + Name);
		return Construct();
	}
}

IMPLEMENT_CLASS(UTestWidget, 0x10001u)
IMPLEMENT_CLASS(UTestGadget, 0x10002u)
static FCompiledInDeferEnum Z_CompiledInDeferEnum_ETestMode(Z_Construct_UEnum_CoreUObjectTests_ETestMode, TEXT("/Script/CoreUObjectTests"));
IMPLEMENT_CLASS(UTestEventInterface, 0x10003u)
IMPLEMENT_CLASS(UTestImplementer, 0x10004u)

#define TEST_DEFINE_EVENT_NAME(Name, ...) DEFINE_EVENT_NAME(TEST_EVENT_NAME_VARIABLE(Name))
#define TEST_EVENT_NAME_ENTRY(Name, ...) EVENT_NAME_ENTRY(TEST_EVENT_NAME_VARIABLE(Name), Name)
TEST_EVENT_TABLE(TEST_DEFINE_EVENT_NAME)
static FEventNameRegistrar TestEventNames({ TEST_EVENT_TABLE(TEST_EVENT_NAME_ENTRY) });

// These objects receive the address of a construct function and do not call it here. Statics in
// one source file are initialised from top to bottom, so moving a line changes the registration
// order.
static FCompiledInDefer Z_CompiledInDefer_UTestWidget(&LoggedConstruct<&Z_Construct_UClass_UTestWidget, WidgetName>, TEXT("UTestWidget"));
static FCompiledInDefer Z_CompiledInDefer_UTestGadget(&LoggedConstruct<&Z_Construct_UClass_UTestGadget, GadgetName>, TEXT("UTestGadget"));
static FCompiledInDefer Z_CompiledInDefer_UTestEventInterface(&LoggedConstruct<&Z_Construct_UClass_UTestEventInterface, InterfaceName>,
	TEXT("UTestEventInterface"));
static FCompiledInDefer Z_CompiledInDefer_UTestImplementer(&LoggedConstruct<&Z_Construct_UClass_UTestImplementer, ImplementerName>,
	TEXT("UTestImplementer"));

bool StaticRegistrationHasNoDestructors()
{
	// The check works on types alone, at compile time. It samples a class record, an interface
	// class record, the enum record and one deferred class.
	return std::is_trivially_destructible_v<decltype(AutoInitializeUTestWidget)>
		&& std::is_trivially_destructible_v<decltype(AutoInitializeUTestEventInterface)>
		&& std::is_trivially_destructible_v<decltype(Z_CompiledInDeferEnum_ETestMode)>
		&& std::is_trivially_destructible_v<decltype(Z_CompiledInDefer_UTestWidget)>;
}
