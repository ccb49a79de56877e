// The base of engine tests: the engine is pre-initialised once per test binary (by the test main
// of EngineTestSupport), and every test gets a fresh world that is destroyed and collected after it.
#pragma once

#include "Engine.h"
#include <gtest/gtest.h>

class FEngineTest : public ::testing::Test
{
protected:
	virtual void SetUp() override;
	virtual void TearDown() override;

	/** Spawns player 0's controller (or the next player's) of Class, APlayerController by default. */
	APlayerController* SpawnPlayer(UClass* Class = nullptr);
	/** Runs Frames engine frames of DeltaSeconds each. */
	void TickFrames(int32 Frames = 1, float DeltaSeconds = 1.f / 60.f);

	UWorld* World = nullptr;
};
