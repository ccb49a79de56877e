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
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace
{
// Frames follow real time at up to this rate unless a fixed delta time is given.
constexpr double MaxFramesPerSecond = 90.0;

std::atomic<bool> GLaunchExitRequested{false};

extern "C" void HandleInterrupt(int)
{
	GLaunchExitRequested.store(true);
}

// Ctrl-C and SIGTERM end the run after the current frame, so the trace's last line is whole.
class FInterruptHandlers
{
public:
	FInterruptHandlers()
	{
		struct sigaction Interrupt = {};
		Interrupt.sa_handler = HandleInterrupt;
		sigemptyset(&Interrupt.sa_mask);
		// A second signal while shutting down stops the program at once.
		Interrupt.sa_flags = SA_RESETHAND;
		sigaction(SIGINT, &Interrupt, &PreviousInterrupt);
		sigaction(SIGTERM, &Interrupt, &PreviousTerminate);
		// A reader that goes away is a write that fails, reported as such, not a silent death.
		struct sigaction Ignore = {};
		Ignore.sa_handler = SIG_IGN;
		sigemptyset(&Ignore.sa_mask);
		sigaction(SIGPIPE, &Ignore, &PreviousPipe);
	}
	~FInterruptHandlers()
	{
		sigaction(SIGINT, &PreviousInterrupt, nullptr);
		sigaction(SIGTERM, &PreviousTerminate, nullptr);
		sigaction(SIGPIPE, &PreviousPipe, nullptr);
	}
	FInterruptHandlers(const FInterruptHandlers&) = delete;
	FInterruptHandlers& operator=(const FInterruptHandlers&) = delete;

private:
	struct sigaction PreviousInterrupt = {};
	struct sigaction PreviousTerminate = {};
	struct sigaction PreviousPipe = {};
};

void PrintBadInput(const std::string& Line)
{
	const std::string Text = "Palvine: error: " + Line + "\n";
	std::fwrite(Text.data(), 1, Text.size(), stderr);
	std::fflush(stderr);
}

// A closed standard stream would hand its number to the next file opened (the trace would then
// also receive the console): /dev/null takes its place. Returns whether standard output was open.
bool KeepStandardStreamsTaken()
{
	bool bStandardOutputOpen = true;
	for (int Descriptor = STDIN_FILENO; Descriptor <= STDERR_FILENO; ++Descriptor)
	{
		if (fcntl(Descriptor, F_GETFD) == -1)
		{
			bStandardOutputOpen = bStandardOutputOpen && Descriptor != STDOUT_FILENO;
			const int Null = open("/dev/null", Descriptor == STDIN_FILENO ? O_RDONLY : O_WRONLY);
			if (Null >= 0 && Null != Descriptor)
			{
				dup2(Null, Descriptor);
				close(Null);
			}
		}
	}
	return bStandardOutputOpen;
}

// Everything between pre-initialisation and shut-down. A run that stops on bad input keeps its
// error line, which is printed after the shut-down, as the last line on standard error.
class FLaunchRun
{
public:
	FLaunchRun(const FLaunchOptions& InOptions, FEventTrace& InTrace)
		: Options(InOptions)
		, Trace(InTrace)
		, Builder(InTrace)
	{
	}

	// Returns the exit status.
	int Run()
	{
		const std::string GameDir = FPaths::GameDir().ToUtf8();
		FLaunchError Error;
		if (GIsGameAgnosticExe)
		{
			// No primary game module names the game: it is the project found in the game directory.
			std::string ProjectName;
			if (!FindProjectName(GameDir, ProjectName, Error))
			{
				return Stop(Error.ToString());
			}
			FApp::SetGameName(UTF8_TO_TCHAR(ProjectName.c_str()));
		}
		const std::string GameName = FString(FApp::GetGameName()).ToUtf8();
		UE_LOG(LogInit, Display, TEXT("%s: game directory %s"), FApp::GetGameName(), *FPaths::GameDir());

		// The level is read and its shape checked before any module loads: bad input runs nothing.
		FLevelFile Level;
		if (!ReadLevelFile(ResolveLevelPath(Options.Level, GameDir), Level, Error))
		{
			return Stop(Error.ToString());
		}
		if (int Status = LoadModules(GameDir, GameName); Status != ELaunchExit::Success)
		{
			return Status;
		}
		if (StoppedByDevice())
		{
			return ELaunchExit::BadInput;
		}

		// What needs the classes (unknown class, function, parameter) is checked before begin play.
		// The first world made is GWorld, the one the engine's frame ticks.
		UWorld* World = UWorld::CreateWorld(FName(TEXT("PalvineWorld")));
		if (!Builder.Build(Level, World, Error))
		{
			return Stop(Error.ToString());
		}
		if (StoppedByDevice() || Trace.HasFailed())
		{
			return ELaunchExit::BadInput;
		}
		UE_LOG(LogInit, Display, TEXT("%s: playing %s"), FApp::GetGameName(), UTF8_TO_TCHAR(Level.File.c_str()));
		World->BeginPlay();
		RunFrames();
		return ELaunchExit::Success;
	}

	// The error line to print once the engine has shut down; empty when none.
	const std::string& GetErrorLine() const
	{
		return ErrorLine;
	}

private:
	int Stop(const std::string& Line, int Status = ELaunchExit::BadInput)
	{
		ErrorLine = Line;
		return Status;
	}

	// A device that found its recording unusable said so when it started.
	bool StoppedByDevice()
	{
		if (const char* Line = PalvineDevice_GetError())
		{
			Stop(ErrorLineText(Line));
			return true;
		}
		return false;
	}

	int LoadModules(const std::string& GameDir, const std::string& GameName)
	{
		std::vector<FModuleToLoad> Modules;
		FLaunchError Error;
		if (!GatherModulesToLoad(GameDir, GameName, Modules, Error))
		{
			return Stop(Error.ToString());
		}
		const int Status = LoadModulesInOrder(Modules, Error);
		return Status != ELaunchExit::Success ? Stop(Error.ToString(), Status) : Status;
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
			// A trace that cannot be written stops the run; its failure is reported at the end.
			if (Trace.HasFailed())
			{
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
	std::string ErrorLine;
};
} // namespace

int LaunchMain(const std::vector<std::string>& Arguments)
{
	// First of all, so that an early Ctrl-C still gets the clean shut-down.
	GLaunchExitRequested.store(false);
	const FInterruptHandlers Handlers;
	const bool bStandardOutputOpen = KeepStandardStreamsTaken();

	FLaunchOptions Options;
	FLaunchError Error;
	if (!ParseLaunchCommandLine(Arguments, Options, Error))
	{
		PrintBadInput(Error.ToString());
		return ELaunchExit::BadInput;
	}
	if (Options.TracePath == "-" && !bStandardOutputOpen)
	{
		PrintBadInput(FLaunchError{"standard output", 0, "cannot write the trace: it is closed"}.ToString());
		return ELaunchExit::BadInput;
	}

	FEventTrace Trace;
	if (!Options.TracePath.empty() && !Trace.Open(Options.TracePath, Error))
	{
		PrintBadInput(Error.ToString());
		return ELaunchExit::BadInput;
	}
	FLaunchConsole Console(Trace.WritesToStandardOutput() ? stderr : stdout);
	Console.Attach();

	// Devices run on engine time from the start, so that fixed-step runs repeat exactly. A device
	// error already reported stands: the hand-tracking library reads its recording as soon as it
	// is loaded, before the program starts.
	PalvineDeviceClock_Set(0.0);
	Trace.SetFrame(0);

	int Status = ELaunchExit::Success;
	std::string ErrorLine;
	FEngineSetup::PreInit();
	{
		FLaunchRun LaunchRun(Options, Trace);
		Status = LaunchRun.Run();
		ErrorLine = LaunchRun.GetErrorLine();
		FEngineSetup::Exit();
	}

	Console.Detach();
	Trace.Close();
	// Only the first failure is reported: a trace that failed during a run stopped for bad input adds nothing.
	if (Trace.HasFailed() && ErrorLine.empty())
	{
		ErrorLine = Trace.GetFailure().ToString();
		Status = ELaunchExit::BadInput;
	}
	if (!ErrorLine.empty())
	{
		PrintBadInput(ErrorLine);
	}
	// A later run in this process starts without this one's device errors.
	PalvineDevice_ClearError();
	return Status;
}
