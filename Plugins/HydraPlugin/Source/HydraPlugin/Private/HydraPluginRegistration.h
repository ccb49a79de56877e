// What the plug-in's reflection code shares between files: the script package, the class list
// in registration order, the class construction functions and the event names.
#pragma once

#include "CoreUObject.h"
#include "HydraEvents.h"

/** Every reflected property of the plug-in: scripts read it and never write it. */
#define HYDRA_PROPERTY_READ_ONLY (CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly)

/** The reflected classes and the enumeration, in registration order, with each class's checksum. */
#define HYDRAPLUGIN_CLASS_LIST(Class, Enum) \
	Class(UHydraComponent, 0x4F2A91C3) \
	Enum(HydraControllerHand) \
	Class(UHydraSingleController, 0x1B7E06D4) \
	Class(UHydraInterface, 0x86C3F25A) \
	Class(AHydraPlayerController, 0xD05B7A19) \
	Class(AHydraPluginActor, 0x6A94E83F)

UPackage* Z_Construct_UPackage_HydraPlugin();
HYDRAPLUGIN_CLASS_LIST(DECLARE_CLASS_CONSTRUCTION, UE_PP_SKIP)

#define HYDRA_DECLARE_EVENT_NAME(Name, ...) DECLARE_EVENT_NAME(HYDRA_EVENT_NAME_VARIABLE(Name))
HYDRA_INTERFACE_EVENTS(HYDRA_DECLARE_EVENT_NAME)
#undef HYDRA_DECLARE_EVENT_NAME
