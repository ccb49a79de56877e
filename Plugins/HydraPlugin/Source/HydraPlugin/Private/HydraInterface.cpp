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

#define HYDRA_IMPLEMENT_EVENT(Name, ...) \
	IMPLEMENT_INTERFACE_EVENT(IHydraInterface, UHydraInterface, HYDRA_EVENT_NAME_VARIABLE(Name), Name, __VA_ARGS__)
HYDRA_INTERFACE_EVENTS(HYDRA_IMPLEMENT_EVENT)
#undef HYDRA_IMPLEMENT_EVENT

//////////////////////////////////////////////////////////////////////////
// Reflection: the 26 events. Scripts implement them; none is native.

IMPLEMENT_STATIC_CLASS_BODY(UHydraInterface)

BEGIN_CLASS_TABLE(UHydraInterface, Z_Construct_UClass_UInterface, Z_Construct_UPackage_HydraPlugin)
	.ClassFlags(CLASS_Native)
	HYDRA_INTERFACE_EVENTS(INTERFACE_EVENT_ENTRY)
END_CLASS_TABLE()
