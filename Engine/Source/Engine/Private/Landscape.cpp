/*
 * Defines the two landscape actor classes, ALandscape on top of ALandscapeProxy, with constructors
 * that only pass on to their base.
 */
#include "Landscape.h"

IMPLEMENT_STATIC_CLASS_BODY(ALandscapeProxy)
BEGIN_CLASS_TABLE(ALandscapeProxy, Z_Construct_UClass_AActor, Z_Construct_UPackage_Engine)
	.ClassFlags(CLASS_Native | CLASS_HasInstancedReference)
END_CLASS_TABLE()

IMPLEMENT_STATIC_CLASS_BODY(ALandscape)
BEGIN_CLASS_TABLE(ALandscape, Z_Construct_UClass_ALandscapeProxy, Z_Construct_UPackage_Engine)
	.ClassFlags(CLASS_Native | CLASS_HasInstancedReference)
END_CLASS_TABLE()

ALandscapeProxy::ALandscapeProxy(const FObjectInitializer& ObjectInitializer)
	: AActor(ObjectInitializer)
{
}

// A subclass with object pointers of its own must report them in its own collector and also call
// this one, so that the actor's references are still reported.
void ALandscapeProxy::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	// A proxy holds no objects of its own beyond an actor's; subclasses register this collector.
	AActor::AddReferencedObjects(InThis, Collector);
}

ALandscape::ALandscape(const FObjectInitializer& ObjectInitializer)
	: ALandscapeProxy(ObjectInitializer)
{
}
