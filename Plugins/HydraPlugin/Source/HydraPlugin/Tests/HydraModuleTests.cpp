// Module start-up over the library fixtures, the input keys it registers, polls in each outcome
// and shut-down.
#include "HydraTestSupport.h"

#include "HydraFrameBuffers.h"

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
		/** What the device's newest-data read answers during the polls. */
		int ReadResult = 0;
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
		// A failed read says so, whatever start-up gave.
		{ "InitFailsThenReadFails", nullptr, "-1", { Attempt, "LogClass: Hydra Unavailable." }, false,
			"LogClass: Error: Hydra Error! Failed to get freshest data.", { "LogClass: Hydra Clean shutdown." }, 0, -1 },
		{ "Ready", nullptr, nullptr, { Attempt, "LogClass: Hydra Available." }, true, "", { "LogClass: Hydra Clean shutdown." } },
		// An unclean exit writes no shut-down line; the library and the buffers still go.
		{ "ExitFails", nullptr, nullptr, { Attempt, "LogClass: Hydra Available." }, true, "", {}, -1 },
	};

	typedef void (*FSetExitResultFunction)(int32_t);

	/** One key of a side: "Hydra" + side + Name, shown as "Hydra " + side + " " + Display, localised under "Hydra" + side + Localization. */
	struct FKeyRow
	{
		const char* Name;
		const char* Display;
		const char* Localization;
		bool bAxis;
	};

	// In registration order.
	const FKeyRow KeyRows[] = {
		{ "JoystickX", "Joystick X", "JoystickX", true },
		{ "JoystickY", "Joystick Y", "JoystickY", true },
		{ "JoystickClick", "Joystick Click", "JoystickClick", false },
		{ "B1", "B1", "B1", false },
		{ "B2", "B2", "B2", false },
		{ "B3", "B3", "B3", false },
		{ "B4", "B4", "B4", false },
		{ "Start", "Start", "Start", false },
		{ "Trigger", "Trigger", "Trigger", true },
		{ "TriggerAxis", "Trigger Click", "TriggerClick", false },
		{ "Bumper", "Bumper", "Bumper", false },
		{ "MotionX", "Motion X", "MotionX", true },
		{ "MotionY", "Motion Y", "MotionY", true },
		{ "MotionZ", "Motion Z", "MotionZ", true },
		{ "RotationPitch", "Rotation Pitch", "RotationPitch", true },
		{ "RotationYaw", "Rotation Yaw", "RotationYaw", true },
		{ "RotationRoll", "Rotation Roll", "RotationRoll", true },
	};

	const char* const Sides[] = { "Left", "Right" };

	int32 RegisteredHydraKeys()
	{
		int32 Count = 0;
		for (const char* Side : Sides)
		{
			for (const FKeyRow& Row : KeyRows)
			{
				Count += EKeys::IsKeyRegistered(FKey((std::string("Hydra") + Side + Row.Name).c_str())) ? 1 : 0;
			}
		}
		return Count;
	}

	/** Whether the dynamic loader still holds the library at Path. */
	bool IsLibraryLoaded(const FString& Path)
	{
		void* Handle = dlopen(TCHAR_TO_UTF8(*Path), RTLD_NOW | RTLD_NOLOAD);
		if (!Handle)
		{
			return false;
		}
		dlclose(Handle);
		return true;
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
	PlayFrames({ FHydraTestFrame{ { { .WhichHand = 1 }, { .WhichHand = 2 } }, Case.ReadResult } });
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

	// Shut-down exits the library only when it was reached; the library and the buffers go in
	// every case.
	World->DestroyWorld();
	World = nullptr;
	Log->Clear();
	FSetExitResultFunction SetExitResult = (FSetExitResultFunction)dlsym(Device, "sixenseSimSetExitResult");
	ASSERT_NE(SetExitResult, nullptr);
	SetExitResult(Case.ExitResult);
	const uint64 LiveBytesBefore = FMemory::GetStats().LiveBytes;
	UnloadHydraModule();
	const uint64 LiveBytesAfter = FMemory::GetStats().LiveBytes;
	SetExitResult(0);
	EXPECT_EQ(HydraClassLines(*Log), Case.ShutdownLines);

	const int64 BufferBytes = (int64)(sizeof(HydraFrameBuffers) + sizeof(sixenseAllControllerData) + sizeof(FHydraFrameRecord) * (1 + HYDRA_HISTORY_LENGTH));
	EXPECT_GE((int64)LiveBytesBefore - (int64)LiveBytesAfter, BufferBytes) << "the buffers are freed";
	// With this test's own handle gone, nothing may hold the library any more.
	dlclose(Device);
	Device = nullptr;
	EXPECT_FALSE(IsLibraryLoaded(LibraryPath)) << "the library is freed";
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

TEST_F(HydraModule, KeysCarryTheirDisplayTextAndKindInRegistrationOrder)
{
	std::vector<std::string> Expected;
	for (const char* Side : Sides)
	{
		for (const FKeyRow& Row : KeyRows)
		{
			const std::string Name = std::string("Hydra") + Side + Row.Name;
			SCOPED_TRACE(Name);
			Expected.push_back(Name);
			const FKey Key(Name.c_str());
			ASSERT_TRUE(Key.IsValid());
			const FText Display = Key.GetDisplayName();
			EXPECT_EQ(Display.ToString().ToUtf8(), std::string("Hydra ") + Side + " " + Row.Display);
			EXPECT_EQ(Display.GetNamespace(), FString(TEXT("HydraPlugin")));
			EXPECT_EQ(Display.GetKey().ToUtf8(), std::string("Hydra") + Side + Row.Localization);
			EXPECT_EQ(Key.IsFloatAxis(), Row.bAxis);
			EXPECT_EQ(Key.IsGamepadKey(), !Row.bAxis);
			EXPECT_FALSE(Key.IsVectorAxis());
		}
	}

	TArray<FKey> AllKeys;
	EKeys::GetAllKeys(AllKeys);
	std::vector<std::string> Registered;
	for (const FKey& Key : AllKeys)
	{
		const std::string Name = Key.ToString().ToUtf8();
		if (Name.rfind("Hydra", 0) == 0)
		{
			Registered.push_back(Name);
		}
	}
	EXPECT_EQ(Registered, Expected);
}
