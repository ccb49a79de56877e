#include "HydraInterface.h"

#include "HydraPluginRegistration.h"
#include "HydraSingleController.h"

UHydraInterface::UHydraInterface(const FObjectInitializer& ObjectInitializer)
	: UInterface(ObjectInitializer)
{
}

UHydraInterface::~UHydraInterface()
{
}

FString IHydraInterface::ToString()
{
	return TEXT("IHydraInterface::ToString()");
}

// An event member reached directly rather than through its dispatcher is a programming error.
#define HYDRA_DIRECT_CALL(EventName) \
	checkf(false, TEXT("Do not directly call Event functions in Interfaces. Call Execute_" #EventName " instead."))

#define HYDRA_IMPLEMENT_CONTROLLER_EVENT(EventName) \
	void IHydraInterface::EventName(UHydraSingleController* /*controller*/) \
	{ \
		HYDRA_DIRECT_CALL(EventName); \
	} \
	IMPLEMENT_EVENT_DISPATCHER(IHydraInterface, UHydraInterface, EventName, HYDRAPLUGIN_##EventName, \
		(UHydraSingleController* controller), (controller))
HYDRA_CONTROLLER_EVENTS(HYDRA_IMPLEMENT_CONTROLLER_EVENT)
#undef HYDRA_IMPLEMENT_CONTROLLER_EVENT

void IHydraInterface::HydraControllerMoved(UHydraSingleController* /*controller*/, const FVector& /*position*/,
	const FVector& /*velocity*/, const FVector& /*acceleration*/, const FRotator& /*orientation*/, const FRotator& /*angularVelocity*/)
{
	HYDRA_DIRECT_CALL(HydraControllerMoved);
}
IMPLEMENT_EVENT_DISPATCHER(IHydraInterface, UHydraInterface, HydraControllerMoved, HYDRAPLUGIN_HydraControllerMoved,
	(UHydraSingleController* controller, const FVector& position, const FVector& velocity, const FVector& acceleration,
		const FRotator& orientation, const FRotator& angularVelocity),
	(controller, position, velocity, acceleration, orientation, angularVelocity))

void IHydraInterface::HydraJoystickMoved(UHydraSingleController* /*controller*/, FVector2D /*movement*/)
{
	HYDRA_DIRECT_CALL(HydraJoystickMoved);
}
IMPLEMENT_EVENT_DISPATCHER(IHydraInterface, UHydraInterface, HydraJoystickMoved, HYDRAPLUGIN_HydraJoystickMoved,
	(UHydraSingleController* controller, FVector2D movement), (controller, movement))

void IHydraInterface::HydraPluggedIn()
{
	HYDRA_DIRECT_CALL(HydraPluggedIn);
}
IMPLEMENT_EVENT_DISPATCHER(IHydraInterface, UHydraInterface, HydraPluggedIn, HYDRAPLUGIN_HydraPluggedIn, (), ())

void IHydraInterface::HydraTriggerChanged(UHydraSingleController* /*controller*/, float /*value*/)
{
	HYDRA_DIRECT_CALL(HydraTriggerChanged);
}
IMPLEMENT_EVENT_DISPATCHER(IHydraInterface, UHydraInterface, HydraTriggerChanged, HYDRAPLUGIN_HydraTriggerChanged,
	(UHydraSingleController* controller, float value), (controller, value))

void IHydraInterface::HydraUnplugged()
{
	HYDRA_DIRECT_CALL(HydraUnplugged);
}
IMPLEMENT_EVENT_DISPATCHER(IHydraInterface, UHydraInterface, HydraUnplugged, HYDRAPLUGIN_HydraUnplugged, (), ())

#undef HYDRA_DIRECT_CALL

//////////////////////////////////////////////////////////////////////////
// Reflection: the 26 events, alphabetical. Scripts implement them; none is native.

#define HYDRA_EVENT_FLAGS (FUNC_Event | FUNC_Public | FUNC_BlueprintEvent)

IMPLEMENT_STATIC_CLASS_BODY(UHydraInterface)
IMPLEMENT_NO_NATIVES(UHydraInterface)

BEGIN_CLASS_TABLE(UHydraInterface, Z_Construct_UClass_UInterface, Z_Construct_UPackage_HydraPlugin)
	.ClassFlags(CLASS_Native)
	.Function(TEXT("HydraAnyButtonPressed"), HYDRA_EVENT_FLAGS)
		.Param<UHydraSingleController*>(TEXT("controller"))
	.Function(TEXT("HydraB1Pressed"), HYDRA_EVENT_FLAGS)
		.Param<UHydraSingleController*>(TEXT("controller"))
	.Function(TEXT("HydraB1Released"), HYDRA_EVENT_FLAGS)
		.Param<UHydraSingleController*>(TEXT("controller"))
	.Function(TEXT("HydraB2Pressed"), HYDRA_EVENT_FLAGS)
		.Param<UHydraSingleController*>(TEXT("controller"))
	.Function(TEXT("HydraB2Released"), HYDRA_EVENT_FLAGS)
		.Param<UHydraSingleController*>(TEXT("controller"))
	.Function(TEXT("HydraB3Pressed"), HYDRA_EVENT_FLAGS)
		.Param<UHydraSingleController*>(TEXT("controller"))
	.Function(TEXT("HydraB3Released"), HYDRA_EVENT_FLAGS)
		.Param<UHydraSingleController*>(TEXT("controller"))
	.Function(TEXT("HydraB4Pressed"), HYDRA_EVENT_FLAGS)
		.Param<UHydraSingleController*>(TEXT("controller"))
	.Function(TEXT("HydraB4Released"), HYDRA_EVENT_FLAGS)
		.Param<UHydraSingleController*>(TEXT("controller"))
	.Function(TEXT("HydraBumperPressed"), HYDRA_EVENT_FLAGS)
		.Param<UHydraSingleController*>(TEXT("controller"))
	.Function(TEXT("HydraBumperReleased"), HYDRA_EVENT_FLAGS)
		.Param<UHydraSingleController*>(TEXT("controller"))
	.Function(TEXT("HydraControllerDisabled"), HYDRA_EVENT_FLAGS)
		.Param<UHydraSingleController*>(TEXT("controller"))
	.Function(TEXT("HydraControllerEnabled"), HYDRA_EVENT_FLAGS)
		.Param<UHydraSingleController*>(TEXT("controller"))
	.Function(TEXT("HydraControllerMoved"), HYDRA_EVENT_FLAGS | FUNC_HasDefaults)
		.Param<UHydraSingleController*>(TEXT("controller"))
		.Param<FVector>(TEXT("position"))
		.Param<FVector>(TEXT("velocity"))
		.Param<FVector>(TEXT("acceleration"))
		.Param<FRotator>(TEXT("orientation"))
		.Param<FRotator>(TEXT("angularVelocity"))
	.Function(TEXT("HydraDocked"), HYDRA_EVENT_FLAGS)
		.Param<UHydraSingleController*>(TEXT("controller"))
	.Function(TEXT("HydraJoystickMoved"), HYDRA_EVENT_FLAGS | FUNC_HasDefaults)
		.Param<UHydraSingleController*>(TEXT("controller"))
		.Param<FVector2D>(TEXT("movement"))
	.Function(TEXT("HydraJoystickPressed"), HYDRA_EVENT_FLAGS)
		.Param<UHydraSingleController*>(TEXT("controller"))
	.Function(TEXT("HydraJoystickReleased"), HYDRA_EVENT_FLAGS)
		.Param<UHydraSingleController*>(TEXT("controller"))
	.Function(TEXT("HydraPluggedIn"), HYDRA_EVENT_FLAGS)
	.Function(TEXT("HydraStartPressed"), HYDRA_EVENT_FLAGS)
		.Param<UHydraSingleController*>(TEXT("controller"))
	.Function(TEXT("HydraStartReleased"), HYDRA_EVENT_FLAGS)
		.Param<UHydraSingleController*>(TEXT("controller"))
	.Function(TEXT("HydraTriggerChanged"), HYDRA_EVENT_FLAGS)
		.Param<UHydraSingleController*>(TEXT("controller"))
		.Param<float>(TEXT("value"))
	.Function(TEXT("HydraTriggerPressed"), HYDRA_EVENT_FLAGS)
		.Param<UHydraSingleController*>(TEXT("controller"))
	.Function(TEXT("HydraTriggerReleased"), HYDRA_EVENT_FLAGS)
		.Param<UHydraSingleController*>(TEXT("controller"))
	.Function(TEXT("HydraUndocked"), HYDRA_EVENT_FLAGS)
		.Param<UHydraSingleController*>(TEXT("controller"))
	.Function(TEXT("HydraUnplugged"), HYDRA_EVENT_FLAGS)
END_CLASS_TABLE()

#undef HYDRA_EVENT_FLAGS
