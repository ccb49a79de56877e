#include "HydraPlayerController.h"

#include "HydraPluginRegistration.h"
#include "HydraSingleController.h"

IMPLEMENT_STATIC_CLASS_BODY(AHydraPlayerController)

// Not placeable and configured under "Game", as its engine base.
BEGIN_CLASS_TABLE(AHydraPlayerController, Z_Construct_UClass_APlayerController, Z_Construct_UPackage_HydraPlugin)
	.ClassFlags(CLASS_Native | CLASS_NotPlaceable | CLASS_HasInstancedReference | CLASS_Config)
	.ConfigName(TEXT("Game"))
	.NativeInterface<IHydraInterface>()
	.Include(&HydraBlueprintDelegate::AddHostFunctions<ThisTableClass>)
END_CLASS_TABLE()
