// Native classes that the launcher's level tests place: an interface with one event and an
// actor whose reflected function raises that event on the actor itself.
#include "Engine.h"

IMPLEMENT_SCRIPT_PACKAGE(LaunchTests, 0x4C61756Eu, 0x63685473u)

UClass* Z_Construct_UClass_ULaunchTestInterface();
UClass* Z_Construct_UClass_ALaunchTestActor();

class ULaunchTestInterface : public UInterface
{
	DECLARE_CLASS(ULaunchTestInterface, UInterface, CLASS_Interface | CLASS_Abstract | CLASS_Intrinsic, CASTCLASS_None, LaunchTests, NO_API)
public:
	ULaunchTestInterface(const FObjectInitializer& ObjectInitializer)
		: UInterface(ObjectInitializer)
	{
	}
};

class ALaunchTestActor : public AActor
{
	DECLARE_CLASS(ALaunchTestActor, AActor, CLASS_Intrinsic, CASTCLASS_None, LaunchTests, NO_API)
public:
	ALaunchTestActor(const FObjectInitializer& ObjectInitializer)
		: AActor(ObjectInitializer)
	{
		Speed = 1.5f;
	}

	float Speed;
	FVector Where;
	UObject* Partner;
	bool bAwake;

	// Moves by Offset, wakes up and tells the actor itself (when its class implements the
	// interface) that it was pinged; returns twice Times.
	int32 Ping(int32 Times, const FVector& Offset)
	{
		Where += Offset;
		bAwake = true;
		static const FName NAME_LaunchTestPinged(TEXT("LaunchTestPinged"));
		if (GetClass()->ImplementsInterface(ULaunchTestInterface::StaticClass()))
		{
			if (UFunction* Event = FindFunction(NAME_LaunchTestPinged))
			{
				ProcessInterfaceEvent(this, Event, Times, static_cast<ALaunchTestActor*>(this));
			}
		}
		return Times * 2;
	}

	// Its parameter is spelt unlike the property the name table met first.
	void SetPace(float speed)
	{
		Speed = speed;
	}
};

IMPLEMENT_CLASS(ULaunchTestInterface, 0x10C0FFEEu)
BEGIN_CLASS_TABLE(ULaunchTestInterface, Z_Construct_UClass_UInterface, Z_Construct_UPackage_LaunchTests)
	.ClassFlags(CLASS_Interface)
	.Function(TEXT("LaunchTestPinged"), FUNC_Event | FUNC_BlueprintEvent | FUNC_Public)
		.Param<int32>(TEXT("Count"))
		.Param<ALaunchTestActor*>(TEXT("Source"))
END_CLASS_TABLE()
static FCompiledInDefer Z_CompiledInDefer_UClass_ULaunchTestInterface(Z_Construct_UClass_ULaunchTestInterface, TEXT("ULaunchTestInterface"));

IMPLEMENT_CLASS(ALaunchTestActor, 0x10C0FFEFu)
BEGIN_CLASS_TABLE(ALaunchTestActor, Z_Construct_UClass_AActor, Z_Construct_UPackage_LaunchTests)
	.ClassFlags(CLASS_Native)
	.Property<&ALaunchTestActor::Speed>(TEXT("Speed"), CPF_Edit | CPF_BlueprintVisible)
	.Property<&ALaunchTestActor::Where>(TEXT("Where"), CPF_Edit | CPF_BlueprintVisible)
	.Property<&ALaunchTestActor::Partner>(TEXT("Partner"), CPF_Edit | CPF_BlueprintVisible)
	.Property<&ALaunchTestActor::bAwake>(TEXT("bAwake"), CPF_Edit | CPF_BlueprintVisible)
	.UE_FUNCTION(Ping, FUNC_Native | FUNC_Final | FUNC_Public | FUNC_BlueprintCallable, Times, Offset)
	.UE_FUNCTION(SetPace, FUNC_Native | FUNC_Final | FUNC_Public | FUNC_BlueprintCallable, speed)
END_CLASS_TABLE()
static FCompiledInDefer Z_CompiledInDefer_UClass_ALaunchTestActor(Z_Construct_UClass_ALaunchTestActor, TEXT("ALaunchTestActor"));
