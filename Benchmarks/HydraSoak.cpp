// A long run: a level whose Hydra actor calls GetLatestFrame and GetHistoricalFrames every tick,
// played for a million frames at a fixed step on the motion controllers' built-in session. Prints
// live objects, name-table entries and resident memory at the start, the middle and the end:
// each new controller object is collected within a minute of engine time and its name is the
// class's name with a number, so all three stay flat.
//   HydraSoak [FRAMES]   (default 1000000)
#include "DeviceClock.h"
#include "Engine.h"
#include "EngineSetup.h"
#include "EventTrace.h"
#include "LaunchModules.h"
#include "LevelBuilder.h"
#include "LevelFile.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace
{
constexpr const char* SoakLevel = R"({
  "classes": [
    { "name": "BP_SoakWatcher", "parent": "HydraPluginActor",
      "tick": [ { "call": "GetLatestFrame", "args": { "controllerId": 0 } },
                { "call": "GetHistoricalFrames", "args": { "controllerId": 1, "historyIndex": 5 } } ] }
  ],
  "actors": [ { "name": "Watcher", "class": "BP_SoakWatcher" } ]
})";

constexpr double FrameSeconds = 1.0 / 90.0;

long long ResidentKilobytes()
{
	long long Pages = 0;
	long long Resident = 0;
	if (std::FILE* Statm = std::fopen("/proc/self/statm", "r"))
	{
		if (std::fscanf(Statm, "%lld %lld", &Pages, &Resident) != 2)
		{
			Resident = 0;
		}
		std::fclose(Statm);
	}
	return Resident * sysconf(_SC_PAGESIZE) / 1024;
}

void PrintFigures(const char* When, long long Frame)
{
	std::printf("%-6s frame %8lld  live objects %6d  name entries %6d  resident %8lld KiB\n", When, Frame, GetNumLiveObjects(),
		FName::GetNameTableNum(), ResidentKilobytes());
	std::fflush(stdout);
}

bool Fail(const FLaunchError& Error)
{
	std::fprintf(stderr, "HydraSoak: %s\n", Error.ToString().c_str());
	return false;
}

bool Soak(long long Frames)
{
	FLaunchError Error;
	std::vector<FModuleToLoad> Modules;
	const std::string GameDir = FPaths::GameDir().ToUtf8();
	if (!GatherModulesToLoad(GameDir, FString(FApp::GetGameName()).ToUtf8(), Modules, Error) ||
		LoadModulesInOrder(Modules, Error) != 0)
	{
		return Fail(Error);
	}
	FLevelFile Level;
	FEventTrace Trace;
	FLevelBuilder Builder(Trace);
	UWorld* World = UWorld::CreateWorld(FName(TEXT("SoakWorld")));
	if (!ParseLevelFile(SoakLevel, "HydraSoak.json", Level, Error) || !Builder.Build(Level, World, Error))
	{
		return Fail(Error);
	}
	World->BeginPlay();
	PrintFigures("start", 0);
	for (long long Frame = 1; Frame <= Frames; ++Frame)
	{
		PalvineDeviceClock_Set(static_cast<double>(Frame) * FrameSeconds);
		FEngineSetup::Tick(static_cast<float>(FrameSeconds));
		if (Frame == Frames / 2)
		{
			PrintFigures("middle", Frame);
		}
	}
	PrintFigures("end", Frames);
	return true;
}
} // namespace

int main(int ArgC, char** ArgV)
{
	const long long Frames = ArgC > 1 ? std::atoll(ArgV[1]) : 1000000;
	PalvineDeviceClock_Set(0.0);
	FEngineSetup::PreInit();
	const bool bSoaked = Soak(Frames);
	FEngineSetup::Exit();
	return bSoaked ? 0 : 1;
}
