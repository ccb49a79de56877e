#include "LaunchEngineLoop.h"

#include "LaunchModules.h"

#include "DeviceClock.h"
#include "Engine.h"
#include "EngineSetup.h"
#include "EventTrace.h"
#include "LaunchConsole.h"
#include "LevelBuilder.h"
#include "LevelFile.h"
#include "ModuleDescriptors.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

namespace
{
// Frames follow real time at up to this rate unless a fixed delta time is given.
constexpr double MaxFramesPerSecond = 90.0;

std::atomic<bool> GLaunchExitRequested{false};

extern "C" void HandleInterrupt(int)
{
	GLaunchExitRequested.store(true);
}

void PrintBadInput(const std::string& Line)
{
	std::fprintf(stderr, "Palvine: error: %s\n", Line.c_str());
	std::fflush(stderr);
}

// A device that found its recording unusable said so when it started.
bool ReportDeviceError()
{
	if (const char* Line = PalvineDevice_GetError())
	{
		PrintBadInput(Line);
		return true;
	}
	return false;
}

// Everything between pre-initialisation and shut-down; returns the exit status.
class FLaunchRun
{
public:
	FLaunchRun(const FLaunchOptions& InOptions, FEventTrace& InTrace)
		: Options(InOptions)
		, Trace(InTrace)
		, Builder(InTrace)
	{
	}

	int Run()
	{
		const std::string GameDir = FPaths::GameDir().ToUtf8();
		if (GIsGameAgnosticExe)
		{
			// No primary game module names the game: it is the project found in the game directory.
			FLaunchError Error;
			std::string ProjectName;
			if (!FindProjectName(GameDir, ProjectName, Error))
			{
				PrintBadInput(Error.ToString());
				return ELaunchExit::BadInput;
			}
			FApp::SetGameName(UTF8_TO_TCHAR(ProjectName.c_str()));
		}
		const std::string GameName = FString(FApp::GetGameName()).ToUtf8();
		UE_LOG(LogInit, Display, TEXT("%s: game directory %s"), FApp::GetGameName(), *FPaths::GameDir());

		if (int Status = LoadModules(GameDir, GameName); Status != ELaunchExit::Success)
		{
			return Status;
		}
		if (ReportDeviceError())
		{
			return ELaunchExit::BadInput;
		}

		FLevelFile Level;
		FLaunchError Error;
		if (!ReadLevelFile(ResolveLevelPath(Options.Level, GameDir), Level, Error))
		{
			PrintBadInput(Error.ToString());
			return ELaunchExit::BadInput;
		}
		// The first world made is GWorld, the one the engine's frame ticks.
		UWorld* World = UWorld::CreateWorld(FName(TEXT("PalvineWorld")));
		if (!Builder.Build(Level, World, Error))
		{
			PrintBadInput(Error.ToString());
			return ELaunchExit::BadInput;
		}
		if (ReportDeviceError())
		{
			return ELaunchExit::BadInput;
		}
		UE_LOG(LogInit, Display, TEXT("%s: playing %s"), FApp::GetGameName(), UTF8_TO_TCHAR(Level.File.c_str()));
		World->BeginPlay();
		RunFrames();
		return ELaunchExit::Success;
	}

private:
	int LoadModules(const std::string& GameDir, const std::string& GameName)
	{
		std::vector<FModuleToLoad> Modules;
		FLaunchError Error;
		if (!GatherModulesToLoad(GameDir, GameName, Modules, Error))
		{
			PrintBadInput(Error.ToString());
			return ELaunchExit::BadInput;
		}
		const int Status = LoadModulesInOrder(Modules, Error);
		if (Status != ELaunchExit::Success)
		{
			PrintBadInput(Error.ToString());
		}
		return Status;
	}

	void RunFrames()
	{
		using FClock = std::chrono::steady_clock;
		const double MinFrameSeconds = 1.0 / MaxFramesPerSecond;
		double EngineTime = 0.0;
		FClock::time_point LastFrameStart = FClock::now();
		for (long long FrameIndex = 1; !Options.HasFrameLimit() || FrameIndex <= Options.Frames; ++FrameIndex)
		{
			if (GLaunchExitRequested.load())
			{
				UE_LOG(LogInit, Display, TEXT("%s: interrupted, shutting down"), FApp::GetGameName());
				break;
			}
			double DeltaSeconds = Options.FixedDeltaTime;
			if (!Options.HasFixedDeltaTime())
			{
				const FClock::time_point Due = LastFrameStart + std::chrono::duration_cast<FClock::duration>(std::chrono::duration<double>(MinFrameSeconds));
				std::this_thread::sleep_until(Due);
				const FClock::time_point Now = FClock::now();
				DeltaSeconds = std::chrono::duration<double>(Now - LastFrameStart).count();
				LastFrameStart = Now;
			}
			EngineTime += DeltaSeconds;
			Trace.SetFrame(static_cast<uint64>(FrameIndex));
			PalvineDeviceClock_Set(EngineTime);
			// The world's tick, the on-screen messages and the engine's periodic collection.
			FEngineSetup::Tick(static_cast<float>(DeltaSeconds));
			Trace.Flush();
		}
	}

	const FLaunchOptions& Options;
	FEventTrace& Trace;
	FLevelBuilder Builder;
};
} // namespace

int LaunchMain(const std::vector<std::string>& Arguments)
{
	FLaunchOptions Options;
	FLaunchError Error;
	if (!ParseLaunchCommandLine(Arguments, Options, Error))
	{
		PrintBadInput(Error.ToString());
		return ELaunchExit::BadInput;
	}

	GLaunchExitRequested.store(false);
	struct sigaction Interrupt = {};
	Interrupt.sa_handler = HandleInterrupt;
	sigemptyset(&Interrupt.sa_mask);
	// A second Ctrl-C while shutting down stops the program at once.
	Interrupt.sa_flags = SA_RESETHAND;
	struct sigaction Previous = {};
	sigaction(SIGINT, &Interrupt, &Previous);

	FEventTrace Trace;
	if (!Options.TracePath.empty() && !Trace.Open(Options.TracePath, Error))
	{
		PrintBadInput(Error.ToString());
		sigaction(SIGINT, &Previous, nullptr);
		return ELaunchExit::BadInput;
	}
	FLaunchConsole Console(Trace.WritesToStandardOutput() ? stderr : stdout);
	Console.Attach();

	// Devices run on engine time from the start, so that fixed-step runs repeat exactly.
	PalvineDevice_ClearError();
	PalvineDeviceClock_Set(0.0);
	Trace.SetFrame(0);

	int Status = ELaunchExit::Success;
	FEngineSetup::PreInit();
	{
		FLaunchRun LaunchRun(Options, Trace);
		Status = LaunchRun.Run();
		FEngineSetup::Exit();
	}

	Console.Detach();
	Trace.Close();
	sigaction(SIGINT, &Previous, nullptr);
	return Status;
}
