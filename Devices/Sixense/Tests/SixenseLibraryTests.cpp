#include "SixenseTestLibrary.h"

#include <bit>
#include <cstring>
#include <optional>

static_assert(std::endian::native == std::endian::little, "the byte checks below read little-endian values");

namespace
{
enum class EWidth
{
	Float,
	U8,
	U16,
	U32,
	I32,
};

struct FByteField
{
	const char* Name;
	size_t Offset;  // from the start of the 416-byte frame
	EWidth Width;
	double Expected;
};

double Decode(const unsigned char* Bytes, const FByteField& Field)
{
	const unsigned char* At = Bytes + Field.Offset;
	switch (Field.Width)
	{
	case EWidth::Float:
	{
		float Value;
		std::memcpy(&Value, At, sizeof(Value));
		return Value;
	}
	case EWidth::U8:
		return *At;
	case EWidth::U16:
	{
		uint16_t Value;
		std::memcpy(&Value, At, sizeof(Value));
		return Value;
	}
	case EWidth::U32:
	{
		uint32_t Value;
		std::memcpy(&Value, At, sizeof(Value));
		return Value;
	}
	case EWidth::I32:
	{
		int32_t Value;
		std::memcpy(&Value, At, sizeof(Value));
		return Value;
	}
	}
	return 0.0;
}

constexpr const char* LayoutLine =
	R"({"t": 0, "controllers": [)"
	R"({"position": [10, 20, 30], "whichHand": 1, "enabled": true},)"
	R"({"position": [1.5, -2.25, 300], "joystickX": 0.25, "joystickY": -0.75, "trigger": 0.5, "buttons": 505,)"
	R"( "sequenceNumber": 201, "rotationQuaternion": [0.125, 0.25, 0.375, 0.875], "firmwareRevision": 513,)"
	R"( "hardwareRevision": 7, "packetType": 9, "magneticFrequency": 60000, "enabled": 5, "controllerIndex": -3,)"
	R"( "docked": 1, "whichHand": 2, "hemisphereTracking": true}]})";

// Controller 1 starts at byte 104.
constexpr FByteField LayoutFields[] = {
	{"controller 0 position z", 8, EWidth::Float, 30.0},
	{"controller 0 enabled", 92, EWidth::I32, 1.0},
	{"controller 0 which hand", 101, EWidth::U8, 1.0},
	{"position x", 104 + 0, EWidth::Float, 1.5},
	{"position y", 104 + 4, EWidth::Float, -2.25},
	{"position z", 104 + 8, EWidth::Float, 300.0},
	{"joystick x", 104 + 48, EWidth::Float, 0.25},
	{"joystick y", 104 + 52, EWidth::Float, -0.75},
	{"trigger", 104 + 56, EWidth::Float, 0.5},
	{"buttons", 104 + 60, EWidth::U32, 505.0},
	{"sequence number", 104 + 64, EWidth::U8, 201.0},
	{"rotation q0", 104 + 68, EWidth::Float, 0.125},
	{"rotation q1", 104 + 72, EWidth::Float, 0.25},
	{"rotation q2", 104 + 76, EWidth::Float, 0.375},
	{"rotation q3", 104 + 80, EWidth::Float, 0.875},
	{"firmware revision", 104 + 84, EWidth::U16, 513.0},
	{"hardware revision", 104 + 86, EWidth::U16, 7.0},
	{"packet type", 104 + 88, EWidth::U16, 9.0},
	{"magnetic frequency", 104 + 90, EWidth::U16, 60000.0},
	{"enabled", 104 + 92, EWidth::I32, 5.0},
	{"controller index", 104 + 96, EWidth::I32, -3.0},
	{"docked", 104 + 100, EWidth::U8, 1.0},
	{"which hand", 104 + 101, EWidth::U8, 2.0},
	{"hemisphere tracking", 104 + 102, EWidth::U8, 1.0},
};
} // namespace

TEST_F(FSixenseTest, EveryRecordedFieldLandsAtItsByteOffset)
{
	ASSERT_EQ(Library->LoadPlayback(WriteRecording(std::string(LayoutLine) + "\n").c_str()), 1) << Library->GetLastError();
	int32_t Result = -1;
	const FSixenseFrameRecord Frame = Library->ReadAt(1.0, &Result);
	ASSERT_EQ(Result, 0);

	unsigned char Bytes[416];
	static_assert(sizeof(Bytes) == sizeof(Frame));
	std::memcpy(Bytes, &Frame, sizeof(Bytes));
	for (const FByteField& Field : LayoutFields)
	{
		EXPECT_EQ(Decode(Bytes, Field), Field.Expected) << Field.Name << " at byte " << Field.Offset;
	}
	// Unread bytes of controller 1 and the two records nobody fills stay zero.
	for (size_t Offset : {104 + 12, 104 + 47, 104 + 65, 104 + 67, 104 + 103})
	{
		EXPECT_EQ(Bytes[Offset], 0) << "byte " << Offset;
	}
	for (size_t Offset = 208; Offset < 416; ++Offset)
	{
		ASSERT_EQ(Bytes[Offset], 0) << "byte " << Offset;
	}
}

TEST(SixenseLibrary, OpensByPathAndAnswersTheThreeEntryPoints)
{
	unsetenv("SIXENSE_PLAYBACK");
	unsetenv("SIXENSE_INIT_RESULT");
	void* Handle = dlopen(SixenseLibraryPath(SixenseGameDirectory()).c_str(), RTLD_NOW | RTLD_LOCAL);
	ASSERT_NE(Handle, nullptr) << dlerror();
	const auto Init = reinterpret_cast<int32_t (*)()>(dlsym(Handle, "sixenseInit"));
	const auto Exit = reinterpret_cast<int32_t (*)()>(dlsym(Handle, "sixenseExit"));
	const auto Read = reinterpret_cast<int32_t (*)(FSixenseFrameRecord*)>(dlsym(Handle, "sixenseGetAllNewestData"));
	ASSERT_NE(Init, nullptr);
	ASSERT_NE(Exit, nullptr);
	ASSERT_NE(Read, nullptr);

	EXPECT_EQ(Init(), 0);
	PalvineDeviceClock_Set(10.0);
	FSixenseFrameRecord Frame{};
	EXPECT_EQ(Read(&Frame), 0);
	EXPECT_NE(Frame.Controllers[0].Enabled, 0);
	EXPECT_NE(Frame.Controllers[1].Enabled, 0);
	EXPECT_EQ(Read(nullptr), -1);
	EXPECT_EQ(Exit(), 0);
	EXPECT_EQ(dlclose(Handle), 0);
}

namespace
{
struct FInitCase
{
	const char* Value;  // null: variable unset
	int32_t Expected;
	const char* Error;  // what the device reports, or null
};

constexpr FInitCase InitCases[] = {
	{nullptr, 0, nullptr},
	{"", 0, nullptr},
	{"0", 0, nullptr},
	{"-1", -1, nullptr},
	{"7", 7, nullptr},
	{"-2147483648", -2147483647 - 1, nullptr},
	{"abc", -1, "SIXENSE_INIT_RESULT: 'abc' is not a 32-bit integer"},
	{"12x", -1, "SIXENSE_INIT_RESULT: '12x' is not a 32-bit integer"},
	{"2147483648", -1, "SIXENSE_INIT_RESULT: '2147483648' is not a 32-bit integer"},
};
} // namespace

TEST_F(FSixenseTest, InitReturnsTheResultTheEnvironmentAsksFor)
{
	for (const FInitCase& Case : InitCases)
	{
		SCOPED_TRACE(Case.Value ? Case.Value : "(unset)");
		PalvineDevice_ClearError();
		if (Case.Value)
		{
			setenv("SIXENSE_INIT_RESULT", Case.Value, 1);
		}
		else
		{
			unsetenv("SIXENSE_INIT_RESULT");
		}
		EXPECT_EQ(Library->Init(), Case.Expected);
		const char* Error = PalvineDevice_GetError();
		EXPECT_EQ(Error ? std::optional<std::string>(Error) : std::nullopt,
			Case.Error ? std::optional<std::string>(Case.Error) : std::nullopt);
		// A failed start-up leaves the device readable, as the module expects of it.
		int32_t Result = -1;
		Library->ReadAt(10.0, &Result);
		EXPECT_EQ(Result, 0);
		EXPECT_EQ(Library->Exit(), 0);
	}
}

TEST_F(FSixenseTest, ExitReturnsWhatTheSimulationAsksFor)
{
	EXPECT_EQ(Library->Exit(), 0);
	Library->SetExitResult(-1);
	EXPECT_EQ(Library->Exit(), -1);
	Library->SetExitResult(0);
	EXPECT_EQ(Library->Exit(), 0);
}

TEST_F(FSixenseTest, InitReadsTheRecordingAgainOnlyWhenTheVariableChanged)
{
	const std::string First = WriteRecording(R"({"t": 0, "controllers": [{"enabled": 1, "trigger": 0.25}]})", "first.jsonl");
	const std::string Second = WriteRecording(R"({"t": 0, "controllers": [{"enabled": 1, "trigger": 0.75}]})", "second.jsonl");

	setenv("SIXENSE_PLAYBACK", First.c_str(), 1);
	ASSERT_EQ(Library->Init(), 0);
	EXPECT_EQ(Library->ReadAt(1.0).Controllers[0].Trigger, 0.25f);

	// A source chosen through the simulation controls survives a start-up with the same variable.
	ASSERT_EQ(Library->LoadPlayback(Second.c_str()), 1);
	ASSERT_EQ(Library->Init(), 0);
	EXPECT_EQ(Library->ReadAt(1.0).Controllers[0].Trigger, 0.75f);

	unsetenv("SIXENSE_PLAYBACK");
	ASSERT_EQ(Library->Init(), 0);
	EXPECT_EQ(Library->ReadAt(0.0).Controllers[0].Enabled, 0);
	EXPECT_NE(Library->ReadAt(10.0).Controllers[0].Enabled, 0);
}

// The variable is read while the library loads, before any start-up. That needs a process that has
// not loaded the library yet, hence the re-executed child.
TEST(SixenseLibraryLoad, ReadsTheRecordingWhileLoading)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	const std::filesystem::path Directory = std::filesystem::temp_directory_path() / ("SixenseLoadTests." + std::to_string(getpid()));
	std::filesystem::create_directories(Directory);
	const std::string Good = (Directory / "good.jsonl").string();
	const std::string Bad = (Directory / "bad.jsonl").string();
	std::ofstream(Good) << R"({"t": 0, "controllers": [{"enabled": 1, "buttons": 32}]})" << "\n";
	std::ofstream(Bad) << R"({"t": 0})" << "\n" << R"({"controllers": []})" << "\n";

	EXPECT_EXIT(
		{
			setenv("SIXENSE_PLAYBACK", Good.c_str(), 1);
			void* Handle = dlopen(SixenseLibraryPath(SixenseGameDirectory()).c_str(), RTLD_NOW | RTLD_LOCAL);
			const auto Read = Handle ? reinterpret_cast<int32_t (*)(FSixenseFrameRecord*)>(dlsym(Handle, "sixenseGetAllNewestData")) : nullptr;
			FSixenseFrameRecord Frame{};
			PalvineDeviceClock_Set(1.0);
			const bool bRead = Read && Read(&Frame) == 0 && Frame.Controllers[0].Buttons == 32u;
			const bool bPassed = bRead && PalvineDevice_GetError() == nullptr;
			if (Handle)
			{
				dlclose(Handle);
			}
			std::filesystem::remove_all(Directory);
			std::exit(bPassed ? 0 : 1);
		},
		::testing::ExitedWithCode(0), "");

	EXPECT_EXIT(
		{
			setenv("SIXENSE_PLAYBACK", Bad.c_str(), 1);
			void* Handle = dlopen(SixenseLibraryPath(SixenseGameDirectory()).c_str(), RTLD_NOW | RTLD_LOCAL);
			const char* Error = PalvineDevice_GetError();
			const bool bPassed = Handle && Error && std::string(Error) == Bad + ":2: field 't' is missing";
			if (Handle)
			{
				dlclose(Handle);
			}
			std::filesystem::remove_all(Directory);
			std::exit(bPassed ? 0 : 1);
		},
		::testing::ExitedWithCode(0), "");

	std::error_code Ignored;
	std::filesystem::remove_all(Directory, Ignored);
}

namespace
{
struct FFixtureCase
{
	const char* Name;
	bool bFileExists;
	bool bLoads;
};

constexpr FFixtureCase FixtureCases[] = {
	{"NoEntryPoints", true, true},
	{"NotALibrary", true, false},
	{"Missing", false, false},
};
} // namespace

TEST(SixenseFixtures, EachBrokenLibraryFailsInItsOwnWay)
{
	for (const FFixtureCase& Case : FixtureCases)
	{
		SCOPED_TRACE(Case.Name);
		const std::string GameDirectory = std::string(SIXENSE_FIXTURES_DIR) + "/" + Case.Name;
		ASSERT_TRUE(std::filesystem::is_directory(GameDirectory));
		const std::string Path = SixenseLibraryPath(GameDirectory);
		EXPECT_EQ(std::filesystem::exists(Path), Case.bFileExists);

		void* Handle = dlopen(Path.c_str(), RTLD_NOW | RTLD_LOCAL);
		EXPECT_EQ(Handle != nullptr, Case.bLoads);
		if (Handle)
		{
			for (const char* Name : {"sixenseInit", "sixenseExit", "sixenseGetAllNewestData"})
			{
				EXPECT_EQ(dlsym(Handle, Name), nullptr) << Name;
			}
			dlclose(Handle);
		}
	}
}
