#include "HydraPluginActor.h"

#include "HydraPluginRegistration.h"
#include "HydraSingleController.h"

IMPLEMENT_STATIC_CLASS_BODY(AHydraPluginActor)

BEGIN_CLASS_TABLE(AHydraPluginActor, Z_Construct_UClass_AActor, Z_Construct_UPackage_HydraPlugin)
	.ClassFlags(CLASS_Native | CLASS_HasInstancedReference)
	.NativeInterface<IHydraInterface>()
	.Include(&HydraBlueprintDelegate::AddHostFunctions<ThisTableClass>)
END_CLASS_TABLE()
