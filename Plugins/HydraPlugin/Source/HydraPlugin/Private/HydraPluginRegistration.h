// What the plug-in's reflection code shares between files: the script package, the class
// construction functions and the event names.
#pragma once

#include "CoreUObject.h"

/** Every reflected property of the plug-in: scripts read it and never write it. */
#define HYDRA_PROPERTY_READ_ONLY (CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly)

UPackage* Z_Construct_UPackage_HydraPlugin();

UClass* Z_Construct_UClass_UHydraComponent();
UClass* Z_Construct_UClass_UHydraSingleController();
UClass* Z_Construct_UClass_UHydraInterface();
UClass* Z_Construct_UClass_AHydraPlayerController();
UClass* Z_Construct_UClass_AHydraPluginActor();
UClass* Z_Construct_UClass_UHydraComponent_NoRegister();
UClass* Z_Construct_UClass_UHydraSingleController_NoRegister();
UClass* Z_Construct_UClass_UHydraInterface_NoRegister();
UClass* Z_Construct_UClass_AHydraPlayerController_NoRegister();
UClass* Z_Construct_UClass_AHydraPluginActor_NoRegister();

// The names the dispatchers look the events up by, made at static initialisation.
extern FName HYDRAPLUGIN_HydraAnyButtonPressed;
extern FName HYDRAPLUGIN_HydraB1Pressed;
extern FName HYDRAPLUGIN_HydraB1Released;
extern FName HYDRAPLUGIN_HydraB2Pressed;
extern FName HYDRAPLUGIN_HydraB2Released;
extern FName HYDRAPLUGIN_HydraB3Pressed;
extern FName HYDRAPLUGIN_HydraB3Released;
extern FName HYDRAPLUGIN_HydraB4Pressed;
extern FName HYDRAPLUGIN_HydraB4Released;
extern FName HYDRAPLUGIN_HydraBumperPressed;
extern FName HYDRAPLUGIN_HydraBumperReleased;
extern FName HYDRAPLUGIN_HydraControllerDisabled;
extern FName HYDRAPLUGIN_HydraControllerEnabled;
extern FName HYDRAPLUGIN_HydraControllerMoved;
extern FName HYDRAPLUGIN_HydraDocked;
extern FName HYDRAPLUGIN_HydraJoystickMoved;
extern FName HYDRAPLUGIN_HydraJoystickPressed;
extern FName HYDRAPLUGIN_HydraJoystickReleased;
extern FName HYDRAPLUGIN_HydraPluggedIn;
extern FName HYDRAPLUGIN_HydraStartPressed;
extern FName HYDRAPLUGIN_HydraStartReleased;
extern FName HYDRAPLUGIN_HydraTriggerChanged;
extern FName HYDRAPLUGIN_HydraTriggerPressed;
extern FName HYDRAPLUGIN_HydraTriggerReleased;
extern FName HYDRAPLUGIN_HydraUndocked;
extern FName HYDRAPLUGIN_HydraUnplugged;
