/*
 * Finds a player controller by index in the world of a given context object. A null context or one
 * without a world gives null; there is no fallback to the global world.
 */
#include "Kismet/GameplayStatics.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"

IMPLEMENT_STATIC_CLASS_BODY(UGameplayStatics)
BEGIN_CLASS_TABLE(UGameplayStatics, Z_Construct_UClass_UObject, Z_Construct_UPackage_Engine)
	.ClassFlags(CLASS_Native)
END_CLASS_TABLE()

UGameplayStatics::UGameplayStatics(const FObjectInitializer& ObjectInitializer)
	: UObject(ObjectInitializer)
{
}

APlayerController* UGameplayStatics::GetPlayerController(UObject* WorldContextObject, int32 PlayerIndex)
{
	UWorld* World = WorldContextObject != nullptr ? WorldContextObject->GetWorld() : nullptr;
	return World != nullptr ? World->GetPlayerController(PlayerIndex) : nullptr;
}
