#pragma once
// The library under test, opened from the staged game directory by path and looked up by name, as
// the Hydra module does; plus small helpers for writing recordings and reading frames.

#include "SixenseLibrary.h"

#include "DeviceClock.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

// The game directory is two levels above the test binary's folder.
inline std::string SixenseGameDirectory()
{
	char Buffer[PATH_MAX] = {};
	const ssize_t Length = readlink("/proc/self/exe", Buffer, sizeof(Buffer) - 1);
	if (Length <= 0)
	{
		return std::string();
	}
	return std::filesystem::path(std::string(Buffer, static_cast<size_t>(Length))).parent_path().parent_path().parent_path().string();
}

inline std::string SixenseLibraryPath(const std::string& GameDirectory)
{
	return GameDirectory + "/Binaries/Win64/sixense_x64.dll";
}

struct FSixenseTestLibrary
{
	using FInitFunction = int32_t (*)();
	using FReadFunction = int32_t (*)(FSixenseFrameRecord*);
	using FLoadFunction = int32_t (*)(const char*);
	using FErrorFunction = const char* (*)();
	using FSetResultFunction = void (*)(int32_t);

	void* Handle = nullptr;
	FInitFunction Init = nullptr;
	FInitFunction Exit = nullptr;
	FReadFunction GetAllNewestData = nullptr;
	FLoadFunction LoadPlayback = nullptr;
	FErrorFunction GetLastError = nullptr;
	FSetResultFunction SetExitResult = nullptr;

	explicit FSixenseTestLibrary(const std::string& Path)
	{
		Handle = dlopen(Path.c_str(), RTLD_NOW | RTLD_LOCAL);
		if (Handle)
		{
			Init = reinterpret_cast<FInitFunction>(dlsym(Handle, "sixenseInit"));
			Exit = reinterpret_cast<FInitFunction>(dlsym(Handle, "sixenseExit"));
			GetAllNewestData = reinterpret_cast<FReadFunction>(dlsym(Handle, "sixenseGetAllNewestData"));
			LoadPlayback = reinterpret_cast<FLoadFunction>(dlsym(Handle, "sixenseSimLoadPlayback"));
			GetLastError = reinterpret_cast<FErrorFunction>(dlsym(Handle, "sixenseSimGetLastError"));
			SetExitResult = reinterpret_cast<FSetResultFunction>(dlsym(Handle, "sixenseSimSetExitResult"));
		}
	}
	~FSixenseTestLibrary()
	{
		if (Handle)
		{
			dlclose(Handle);
		}
	}
	FSixenseTestLibrary(const FSixenseTestLibrary&) = delete;
	FSixenseTestLibrary& operator=(const FSixenseTestLibrary&) = delete;

	bool IsComplete() const
	{
		return Init && Exit && GetAllNewestData && LoadPlayback && GetLastError && SetExitResult;
	}

	// The newest data at device time Seconds.
	FSixenseFrameRecord ReadAt(double Seconds, int32_t* OutResult = nullptr) const
	{
		PalvineDeviceClock_Set(Seconds);
		FSixenseFrameRecord Frame{};
		const int32_t Result = GetAllNewestData(&Frame);
		if (OutResult)
		{
			*OutResult = Result;
		}
		return Frame;
	}
};

// A fixture that holds the staged library open and starts every test on the built-in session
// with no device error pending.
class FSixenseTest : public ::testing::Test
{
protected:
	static inline FSixenseTestLibrary* Library = nullptr;

	static void SetUpTestSuite()
	{
		Library = new FSixenseTestLibrary(SixenseLibraryPath(SixenseGameDirectory()));
	}
	static void TearDownTestSuite()
	{
		delete Library;
		Library = nullptr;
	}
	void SetUp() override
	{
		ASSERT_TRUE(Library->IsComplete()) << dlerror();
		unsetenv("SIXENSE_PLAYBACK");
		unsetenv("SIXENSE_INIT_RESULT");
		ASSERT_EQ(Library->Init(), 0);
		ASSERT_EQ(Library->LoadPlayback(nullptr), 1);
		PalvineDevice_ClearError();
	}
	void TearDown() override
	{
		Library->LoadPlayback(nullptr);
		PalvineDevice_ClearError();
		unsetenv("SIXENSE_PLAYBACK");
		unsetenv("SIXENSE_INIT_RESULT");
		if (!RecordingDirectory.empty())
		{
			std::error_code Ignored;
			std::filesystem::remove_all(RecordingDirectory, Ignored);
		}
	}

	// Writes Contents to a file of its own for this test and returns its path.
	std::string WriteRecording(const std::string& Contents, const std::string& Name = "recording.jsonl")
	{
		const ::testing::TestInfo* Info = ::testing::UnitTest::GetInstance()->current_test_info();
		std::string Folder = std::string(Info->test_suite_name()) + "." + Info->name();
		for (char& C : Folder)
		{
			if (C == '/')
			{
				C = '_';
			}
		}
		RecordingDirectory = std::filesystem::temp_directory_path() / "SixenseTests" / (Folder + "." + std::to_string(getpid()));
		std::filesystem::create_directories(RecordingDirectory);
		const std::filesystem::path Path = RecordingDirectory / Name;
		std::ofstream(Path, std::ios::binary) << Contents;
		return Path.string();
	}

private:
	std::filesystem::path RecordingDirectory;
};
