#include "EngineSetup.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "Engine/Texture2D.h"
#include "GameFramework/Actor.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerInput.h"
#include "Components/ActorComponent.h"
#include "Components/InputComponent.h"
#include "Kismet/GameplayStatics.h"
#include "Landscape.h"
#include "InputCoreTypes.h"
#include "Framework/Application/SlateApplication.h"

#include <cmath>

IMPLEMENT_SCRIPT_PACKAGE(Engine, 0x5E6A1C2Du, 0x93B04F17u)

void ConstructEngineClasses()
{
	// The engine's script package comes into being with its first class object, which a program
	// whose modules derive from no engine class has not made yet.
	AActor::StaticClass();
	Z_Construct_UClass_AActor();
	Z_Construct_UClass_UActorComponent();
	Z_Construct_UClass_UInputComponent();
	Z_Construct_UClass_UPlayerInput();
	Z_Construct_UClass_APlayerController();
	Z_Construct_UClass_UWorld();
	Z_Construct_UClass_UEngine();
	Z_Construct_UClass_UTexture();
	Z_Construct_UClass_UTexture2D();
	Z_Construct_UClass_UGameplayStatics();
	Z_Construct_UClass_ALandscapeProxy();
	Z_Construct_UClass_ALandscape();
}

namespace
{
	bool GEngineInitialized = false;
	bool GRegisteredClassesProcessed = false;
}

void FEngineSetup::PreInit()
{
	if (GEngineInitialized)
	{
		return;
	}
	GEngineInitialized = true;
	// The thread that starts the engine is its game thread.
	GGameThreadId = FPlatformTLS::GetCurrentThreadId();
	GIsGameThreadIdInitialized = true;

	if (!GRegisteredClassesProcessed)
	{
		GRegisteredClassesProcessed = true;
		// Every registered class builds its engine base on demand; the engine's own classes that no
		// module derives from are built here, and a second pass makes their default objects.
		ProcessNewlyLoadedUObjects();
		ConstructEngineClasses();
		ProcessNewlyLoadedUObjects();
	}
	EKeys::Initialize();

	GEngine = NewObject<UEngine>(GetTransientPackage(), UEngine::StaticClass(), FName(TEXT("GameEngine")));
	check(GEngine != nullptr);
	GEngine->AddToRoot();
	FSlateApplication::Create();
}

void FEngineSetup::Tick(float DeltaSeconds)
{
	UWorld* World = GWorld;
	const float TimeBefore = World != nullptr ? World->GetTimeSeconds() : 0.f;
	if (World != nullptr)
	{
		World->Tick(LEVELTICK_All, DeltaSeconds);
	}
	if (GEngine != nullptr)
	{
		GEngine->TickScreenMessages(DeltaSeconds);
	}
	// Objects that nothing references any more (frames and textures scripts asked for and
	// dropped) are reclaimed at a fixed pace of world time, so fixed-step runs repeat exactly.
	if (World != nullptr && GWorld == World
		&& std::floor(World->GetTimeSeconds() / SecondsBetweenCollections) != std::floor(TimeBefore / SecondsBetweenCollections))
	{
		CollectGarbage(RF_NoFlags);
	}
}

void FEngineSetup::Exit()
{
	if (!GEngineInitialized)
	{
		return;
	}
	if (GWorld != nullptr)
	{
		GWorld->DestroyWorld();
	}
	// The world's actors go while every module is still there to see its objects destroyed.
	CollectGarbage(RF_NoFlags);
	FModuleManager::Get().UnloadModulesAtShutdown();
	FSlateApplication::Shutdown();
	if (GEngine != nullptr)
	{
		GEngine->HMDDevice.Reset();
		GEngine->RemoveFromRoot();
		GEngine->MarkPendingKill();
		GEngine = nullptr;
	}
	CollectGarbage(RF_NoFlags);
	GEngineInitialized = false;
}

bool FEngineSetup::IsInitialized()
{
	return GEngineInitialized;
}
