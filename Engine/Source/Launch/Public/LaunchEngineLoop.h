#pragma once

#include "LaunchOptions.h"

#include <string>
#include <vector>

// Exit statuses of the executable.
namespace ELaunchExit
{
enum Type
{
	Success = 0,
	// A module named by the descriptors could not be created.
	StartupFailed = 1,
	// Bad input: command line, descriptors, level or a device recording.
	BadInput = 2,
};
} // namespace ELaunchExit

// The whole run of the executable: command line, pre-initialisation, modules phase by phase,
// the level, the frame loop and the shut-down. Returns the exit status.
int LaunchMain(const std::vector<std::string>& Arguments);
