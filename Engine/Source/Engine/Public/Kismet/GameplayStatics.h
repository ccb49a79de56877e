// Script-callable helpers over the world.
#pragma once

#include "EngineBaseTypes.h"

class APlayerController;

/** The class construction function: builds the reflection of UGameplayStatics once. */
UClass* Z_Construct_UClass_UGameplayStatics();

class UGameplayStatics : public UObject
{
	DECLARE_CLASS(UGameplayStatics, UObject, CLASS_Intrinsic, CASTCLASS_None, Engine, ENGINE_API)
public:
	UGameplayStatics(const FObjectInitializer& ObjectInitializer);

	/** The controller of local player PlayerIndex in the world of WorldContextObject, or null. */
	static APlayerController* GetPlayerController(UObject* WorldContextObject, int32 PlayerIndex);
};
