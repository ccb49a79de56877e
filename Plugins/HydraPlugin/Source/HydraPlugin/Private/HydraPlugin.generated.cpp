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

static TClassCompiledInDefer<UHydraComponent> AutoInitializeUHydraComponent(TEXT("UHydraComponent"), sizeof(UHydraComponent), 0x4F2A91C3);
static FCompiledInDeferEnum Z_CompiledInDeferEnum_UEnum_HydraControllerHand(Z_Construct_UEnum_HydraPlugin_HydraControllerHand, TEXT("/Script/HydraPlugin"));
static TClassCompiledInDefer<UHydraSingleController> AutoInitializeUHydraSingleController(TEXT("UHydraSingleController"), sizeof(UHydraSingleController), 0x1B7E06D4);
static TClassCompiledInDefer<UHydraInterface> AutoInitializeUHydraInterface(TEXT("UHydraInterface"), sizeof(UHydraInterface), 0x86C3F25A);
static TClassCompiledInDefer<AHydraPlayerController> AutoInitializeAHydraPlayerController(TEXT("AHydraPlayerController"), sizeof(AHydraPlayerController), 0xD05B7A19);
static TClassCompiledInDefer<AHydraPluginActor> AutoInitializeAHydraPluginActor(TEXT("AHydraPluginActor"), sizeof(AHydraPluginActor), 0x6A94E83F);

FName HYDRAPLUGIN_HydraAnyButtonPressed = FName(TEXT("HydraAnyButtonPressed"));
FName HYDRAPLUGIN_HydraB1Pressed = FName(TEXT("HydraB1Pressed"));
FName HYDRAPLUGIN_HydraB1Released = FName(TEXT("HydraB1Released"));
FName HYDRAPLUGIN_HydraB2Pressed = FName(TEXT("HydraB2Pressed"));
FName HYDRAPLUGIN_HydraB2Released = FName(TEXT("HydraB2Released"));
FName HYDRAPLUGIN_HydraB3Pressed = FName(TEXT("HydraB3Pressed"));
FName HYDRAPLUGIN_HydraB3Released = FName(TEXT("HydraB3Released"));
FName HYDRAPLUGIN_HydraB4Pressed = FName(TEXT("HydraB4Pressed"));
FName HYDRAPLUGIN_HydraB4Released = FName(TEXT("HydraB4Released"));
FName HYDRAPLUGIN_HydraBumperPressed = FName(TEXT("HydraBumperPressed"));
FName HYDRAPLUGIN_HydraBumperReleased = FName(TEXT("HydraBumperReleased"));
FName HYDRAPLUGIN_HydraControllerDisabled = FName(TEXT("HydraControllerDisabled"));
FName HYDRAPLUGIN_HydraControllerEnabled = FName(TEXT("HydraControllerEnabled"));
FName HYDRAPLUGIN_HydraControllerMoved = FName(TEXT("HydraControllerMoved"));
FName HYDRAPLUGIN_HydraDocked = FName(TEXT("HydraDocked"));
FName HYDRAPLUGIN_HydraJoystickMoved = FName(TEXT("HydraJoystickMoved"));
FName HYDRAPLUGIN_HydraJoystickPressed = FName(TEXT("HydraJoystickPressed"));
FName HYDRAPLUGIN_HydraJoystickReleased = FName(TEXT("HydraJoystickReleased"));
FName HYDRAPLUGIN_HydraPluggedIn = FName(TEXT("HydraPluggedIn"));
FName HYDRAPLUGIN_HydraStartPressed = FName(TEXT("HydraStartPressed"));
FName HYDRAPLUGIN_HydraStartReleased = FName(TEXT("HydraStartReleased"));
FName HYDRAPLUGIN_HydraTriggerChanged = FName(TEXT("HydraTriggerChanged"));
FName HYDRAPLUGIN_HydraTriggerPressed = FName(TEXT("HydraTriggerPressed"));
FName HYDRAPLUGIN_HydraTriggerReleased = FName(TEXT("HydraTriggerReleased"));
FName HYDRAPLUGIN_HydraUndocked = FName(TEXT("HydraUndocked"));
FName HYDRAPLUGIN_HydraUnplugged = FName(TEXT("HydraUnplugged"));

static FCompiledInDefer Z_CompiledInDefer_UClass_UHydraComponent(Z_Construct_UClass_UHydraComponent, TEXT("UHydraComponent"));
static FCompiledInDefer Z_CompiledInDefer_UClass_UHydraSingleController(Z_Construct_UClass_UHydraSingleController, TEXT("UHydraSingleController"));
static FCompiledInDefer Z_CompiledInDefer_UClass_UHydraInterface(Z_Construct_UClass_UHydraInterface, TEXT("UHydraInterface"));
static FCompiledInDefer Z_CompiledInDefer_UClass_AHydraPlayerController(Z_Construct_UClass_AHydraPlayerController, TEXT("AHydraPlayerController"));
static FCompiledInDefer Z_CompiledInDefer_UClass_AHydraPluginActor(Z_Construct_UClass_AHydraPluginActor, TEXT("AHydraPluginActor"));
