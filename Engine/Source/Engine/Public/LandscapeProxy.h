// ALandscapeProxy: the base of the landscape actors.
#pragma once

#include "GameFramework/Actor.h"

/** The class construction function: builds the reflection of ALandscapeProxy once. */
UClass* Z_Construct_UClass_ALandscapeProxy();

class ALandscapeProxy : public AActor
{
	DECLARE_CLASS(ALandscapeProxy, AActor, CLASS_Intrinsic, CASTCLASS_None, Engine, ENGINE_API)
public:
	ALandscapeProxy(const FObjectInitializer& ObjectInitializer);

	/** Identifies the landscape this proxy belongs to. */
	FGuid LandscapeGuid;

	/** The landscape's referenced objects; landscape subclasses register this collector too. */
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);
};
