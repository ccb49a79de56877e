#include "CustomLandscape.h"

#include "UObject/ReflectionTable.h"

ACustomLandscape::ACustomLandscape(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

ACustomLandscape::~ACustomLandscape()
{
}

// Class-info record (compiled-in class list, at static initialisation) and the static class body.
IMPLEMENT_CLASS(ACustomLandscape, 0x5A1C0DE1)

// The script package "/Script/Palvine": compiled in, with its fixed Guid words.
IMPLEMENT_SCRIPT_PACKAGE(Palvine, 0x50A1F1E0, 0x2D6C7A11)

// Native, has-instanced-references and 0x100000 (0x900080) are added when the class is built.
BEGIN_CLASS_TABLE(ACustomLandscape, Z_Construct_UClass_ALandscape, Z_Construct_UPackage_Palvine)
	.ClassFlags(CLASS_Native | CLASS_HasInstancedReference | 0x00100000u)
END_CLASS_TABLE()

static FCompiledInDefer Z_CompiledInDefer_UClass_ACustomLandscape(Z_Construct_UClass_ACustomLandscape, TEXT("ACustomLandscape"));
