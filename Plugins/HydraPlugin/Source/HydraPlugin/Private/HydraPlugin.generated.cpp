// The plug-in's registration at static initialisation, in the order the engine's header tool
// lays it out for this module: class-info records and the enumeration's deferred registration,
// the event names, then the deferred class constructions. The engine builds the package, the
// enumeration and the classes from these after it starts. Each class's own reflection table
// lives beside the class.

#include "HydraComponent.h"
#include "HydraInterface.h"
#include "HydraPlayerController.h"
#include "HydraPluginActor.h"
#include "HydraPluginRegistration.h"
#include "HydraSingleController.h"

IMPLEMENT_SCRIPT_PACKAGE(HydraPlugin, 0x3C1F4A67, 0x9E5D2B10)

HYDRAPLUGIN_CLASS_LIST(IMPLEMENT_CLASS_INFO, IMPLEMENT_ENUM_REGISTRATION)

#define HYDRA_DEFINE_EVENT_NAME(Name, ...) DEFINE_EVENT_NAME(HYDRA_EVENT_NAME_VARIABLE(Name))
#define HYDRA_EVENT_NAME_ENTRY(Name, ...) EVENT_NAME_ENTRY(HYDRA_EVENT_NAME_VARIABLE(Name), Name)
HYDRA_INTERFACE_EVENTS(HYDRA_DEFINE_EVENT_NAME)
static FEventNameRegistrar HydraEventNames({ HYDRA_INTERFACE_EVENTS(HYDRA_EVENT_NAME_ENTRY) });
#undef HYDRA_DEFINE_EVENT_NAME
#undef HYDRA_EVENT_NAME_ENTRY

HYDRAPLUGIN_CLASS_LIST(IMPLEMENT_DEFERRED_CLASS_CONSTRUCTION, UE_PP_SKIP)
