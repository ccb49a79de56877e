#include "EngineTest.h"

#include "DeviceClock.h"

void FEngineTest::SetUp()
{
	ASSERT_TRUE(FEngineSetup::IsInitialized());
	ASSERT_EQ(GWorld, nullptr) << "a world outlived the previous test";
	// Devices run on engine time, as in the executable: every test starts at device time 0.
	PalvineDeviceClock_Set(0.0);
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
		// Each engine frame moves device time on by its length, before the world ticks.
		PalvineDeviceClock_Set(PalvineDeviceClock_Now() + DeltaSeconds);
		FEngineSetup::Tick(DeltaSeconds);
	}
}
