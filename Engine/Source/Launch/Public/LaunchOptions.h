#pragma once

#include "LaunchError.h"

#include <string>
#include <vector>

// What the executable's command line asks for:
//   Palvine [LEVEL] [-Frames=N] [-FixedDeltaTime=SECONDS] [-Trace=FILE]
// Switch names are case-insensitive, in the engine's -Name=Value style.
struct FLaunchOptions
{
	// The level as given; empty means the demo level.
	std::string Level;
	// Frames to run before shutting down; negative runs until interrupted.
	long long Frames = -1;
	// Seconds per frame when positive; zero follows real time.
	double FixedDeltaTime = 0.0;
	// Where the event trace goes: empty for nowhere, "-" for standard output.
	std::string TracePath;

	bool HasFrameLimit() const
	{
		return Frames >= 0;
	}
	bool HasFixedDeltaTime() const
	{
		return FixedDeltaTime > 0.0;
	}
};

// Reads the arguments after the program name. On bad input returns false with Error saying which
// argument is wrong and what is expected.
bool ParseLaunchCommandLine(const std::vector<std::string>& Arguments, FLaunchOptions& Out, FLaunchError& Error);

// The level file a LEVEL argument names: a bare name (no folder, no extension) is looked up in
// <GameDir>Content/Maps/ with ".json" added; anything else is a path used as given.
std::string ResolveLevelPath(const std::string& Level, const std::string& GameDir);

// The level the executable runs when none is given.
inline constexpr const char* DefaultLevelName = "Demo";
