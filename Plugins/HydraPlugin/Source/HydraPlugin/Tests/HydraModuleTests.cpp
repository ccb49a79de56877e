// Module start-up over the library fixtures, the input keys it registers, polls in each outcome
// and shut-down.
#include "HydraTestSupport.h"

#include <cstdlib>
#include <dlfcn.h>

namespace
{
	struct FStartupCase
	{
		const char* Name;
		/** A fixture game directory, or null for the staged one. */
		const char* Fixture;
		/** SIXENSE_INIT_RESULT, or null to leave it unset. */
		const char* InitResult;
		/** LogClass lines of start-up; %PATH% stands for the library's full path. */
		std::vector<std::string> StartupLines;
		bool bKeysRegistered;
		/** The line one poll writes, or empty. */
		std::string PollLine;
		std::vector<std::string> ShutdownLines;
		/** What the library's exit answers at shut-down. */
		int32 ExitResult = 0;
	};

	void PrintTo(const FStartupCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Name;
	}

	const std::string Attempt = "LogClass: Attempting to startup Hydra Module.";

	const FStartupCase StartupCases[] = {
		{ "Missing", "Missing", nullptr,
			{ Attempt, "LogClass: Error: sixense_x64.dll File is missing (Did you copy Binaries into project root?)! Hydra Unavailable." },
			false, "", {} },
		{ "NotALibrary", "NotALibrary", nullptr,
			{ Attempt, "LogClass: Error: GetDllHandle failed, Hydra Unavailable.", "LogClass: Error: Full path debug: %PATH%." },
			false, "", {} },
		{ "NoEntryPoints", "NoEntryPoints", nullptr, { Attempt, "LogClass: Hydra Unavailable." }, false, "", {} },
		{ "InitFails", nullptr, "-1", { Attempt, "LogClass: Hydra Unavailable." }, false, "LogClass: Collector data not available.",
			{ "LogClass: Hydra Clean shutdown." } },
		{ "Ready", nullptr, nullptr, { Attempt, "LogClass: Hydra Available." }, true, "", { "LogClass: Hydra Clean shutdown." } },
		// An unclean exit writes no shut-down line; the library and the buffers still go.
		{ "ExitFails", nullptr, nullptr, { Attempt, "LogClass: Hydra Available." }, true, "", {}, -1 },
	};

	typedef void (*FSetExitResultFunction)(int32_t);

	const char* const KeyNames[] = {
		"JoystickX", "JoystickY", "JoystickClick", "B1", "B2", "B3", "B4", "Start", "Trigger", "TriggerAxis", "Bumper",
		"MotionX", "MotionY", "MotionZ", "RotationPitch", "RotationYaw", "RotationRoll",
	};

	int32 RegisteredHydraKeys()
	{
		int32 Count = 0;
		for (const char* Side : { "Left", "Right" })
		{
			for (const char* Key : KeyNames)
			{
				Count += EKeys::IsKeyRegistered(FKey((std::string("Hydra") + Side + Key).c_str())) ? 1 : 0;
			}
		}
		return Count;
	}
}

class HydraModuleStartup : public FHydraTest, public ::testing::WithParamInterface<FStartupCase>
{
protected:
	/** Starts the module again under the case's library and start-up result. */
	void Restart(const FStartupCase& Case)
	{
		UnloadHydraModule();
		EKeys::RemoveModuleKeysForTesting();
		if (Case.Fixture)
		{
			FPaths::SetGameDirForTesting(FString(SIXENSE_FIXTURES_DIR "/") + UTF8_TO_TCHAR(Case.Fixture) + TEXT("/"));
		}
		if (Case.InitResult)
		{
			setenv("SIXENSE_INIT_RESULT", Case.InitResult, 1);
		}
		Log->Clear();
		LoadHydraModule();
		unsetenv("SIXENSE_INIT_RESULT");
	}
};

TEST_P(HydraModuleStartup, LogsItsOutcomeAndRegistersKeysOnlyWhenReady)
{
	const FStartupCase& Case = GetParam();
	const FString LibraryPath = FPaths::ConvertRelativePathToFull(
		HydraLibraryPath(Case.Fixture ? FString(SIXENSE_FIXTURES_DIR "/") + UTF8_TO_TCHAR(Case.Fixture) : FPaths::GameDir()));
	Restart(Case);

	std::vector<std::string> Expected = Case.StartupLines;
	for (std::string& Line : Expected)
	{
		const size_t At = Line.find("%PATH%");
		if (At != std::string::npos)
		{
			Line.replace(At, 6, LibraryPath.ToUtf8());
		}
	}
	EXPECT_EQ(HydraClassLines(*Log), Expected);
	EXPECT_EQ(RegisteredHydraKeys(), Case.bKeysRegistered ? 34 : 0);

	// Two ticks of a host: each poll logs the outcome's line, if any, and nothing else.
	PlayFrames({ FHydraTestFrame{ { { .WhichHand = 1 }, { .WhichHand = 2 } } } });
	SpawnRecordingActor();
	Log->Clear();
	TickAt(1);
	TickAt(1);
	std::vector<std::string> ExpectedPolls;
	if (!Case.PollLine.empty())
	{
		ExpectedPolls = { Case.PollLine, Case.PollLine };
	}
	EXPECT_EQ(HydraClassLines(*Log), ExpectedPolls);
	EXPECT_EQ(HydraTestLog().Matching("Hydra").empty(), !Case.bKeysRegistered);

	// Shut-down exits the library only when it was reached; the buffers go in every case.
	World->DestroyWorld();
	World = nullptr;
	Log->Clear();
	FSetExitResultFunction SetExitResult = (FSetExitResultFunction)dlsym(Device, "sixenseSimSetExitResult");
	ASSERT_NE(SetExitResult, nullptr);
	SetExitResult(Case.ExitResult);
	UnloadHydraModule();
	SetExitResult(0);
	EXPECT_EQ(HydraClassLines(*Log), Case.ShutdownLines);
}

INSTANTIATE_TEST_SUITE_P(Libraries, HydraModuleStartup, ::testing::ValuesIn(StartupCases),
	[](const ::testing::TestParamInfo<FStartupCase>& Info) { return std::string(Info.param.Name); });

class HydraModule : public FHydraTest
{
};

TEST_F(HydraModule, RegistersItsNameWithTheModuleManager)
{
	EXPECT_TRUE(FModuleManager::Get().StaticallyLinkedModuleInitializers.Contains(FName(TEXT("HydraPlugin"))));
	EXPECT_TRUE(FModuleManager::Get().IsModuleLoaded(TEXT("HydraPlugin")));
	EXPECT_FALSE(FModuleManager::Get().GetModule(TEXT("HydraPlugin"))->IsGameModule());
}

TEST_F(HydraModule, KeysCarryTheirDisplayTextAndKind)
{
	struct FKeyCase
	{
		const char* Key;
		const TCHAR* Display;
		const TCHAR* LocalizationKey;
		bool bAxis;
	};
	const FKeyCase Cases[] = {
		{ "HydraLeftJoystickX", TEXT("Hydra Left Joystick X"), TEXT("HydraLeftJoystickX"), true },
		{ "HydraLeftB1", TEXT("Hydra Left B1"), TEXT("HydraLeftB1"), false },
		{ "HydraLeftTriggerAxis", TEXT("Hydra Left Trigger Click"), TEXT("HydraLeftTriggerClick"), false },
		{ "HydraRightTriggerAxis", TEXT("Hydra Right Trigger Click"), TEXT("HydraRightTriggerClick"), false },
		{ "HydraRightTrigger", TEXT("Hydra Right Trigger"), TEXT("HydraRightTrigger"), true },
		{ "HydraRightJoystickClick", TEXT("Hydra Right Joystick Click"), TEXT("HydraRightJoystickClick"), false },
		{ "HydraRightRotationRoll", TEXT("Hydra Right Rotation Roll"), TEXT("HydraRightRotationRoll"), true },
	};
	for (const FKeyCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Key);
		const FKey Key(Case.Key);
		ASSERT_TRUE(Key.IsValid());
		const FText Display = Key.GetDisplayName();
		EXPECT_EQ(Display.ToString(), FString(Case.Display));
		EXPECT_EQ(Display.GetNamespace(), FString(TEXT("HydraPlugin")));
		EXPECT_EQ(Display.GetKey(), FString(Case.LocalizationKey));
		EXPECT_EQ(Key.IsFloatAxis(), Case.bAxis);
		EXPECT_EQ(Key.IsGamepadKey(), !Case.bAxis);
		EXPECT_FALSE(Key.IsVectorAxis());
	}
}
