#include "EngineTest.h"

void FEngineTest::SetUp()
{
	ASSERT_TRUE(FEngineSetup::IsInitialized());
	ASSERT_EQ(GWorld, nullptr) << "a world outlived the previous test";
	World = UWorld::CreateWorld();
	ASSERT_NE(World, nullptr);
	ASSERT_EQ(GWorld, World);
}

void FEngineTest::TearDown()
{
	if (World != nullptr)
	{
		World->DestroyWorld();
		World = nullptr;
	}
	GWorld = nullptr;
	if (GEngine != nullptr)
	{
		GEngine->ClearOnScreenDebugMessages();
		GEngine->bEnableOnScreenDebugMessages = true;
		GEngine->HMDDevice.Reset();
	}
	CollectGarbage(RF_NoFlags);
}

APlayerController* FEngineTest::SpawnPlayer(UClass* Class)
{
	return World->SpawnPlayerController(Class);
}

void FEngineTest::TickFrames(int32 Frames, float DeltaSeconds)
{
	for (int32 Frame = 0; Frame < Frames; ++Frame)
	{
		FEngineSetup::Tick(DeltaSeconds);
	}
}
