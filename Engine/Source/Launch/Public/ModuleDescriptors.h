#pragma once

#include "LaunchError.h"

#include <string>
#include <vector>

// When during start-up a module loads, in the order the engine goes through the phases.
namespace ELoadingPhase
{
enum Type
{
	EarliestPossible,
	PostConfigInit,
	PreEarlyLoadingScreen,
	PreLoadingScreen,
	PreDefault,
	Default,
	PostDefault,
	PostEngineInit,
	Max
};

const char* ToString(Type Phase);
// Case-insensitive; false for a name that is no phase.
bool FromString(const std::string& Name, Type& OutPhase);
} // namespace ELoadingPhase

// One entry of a descriptor's "Modules" list.
struct FModuleDescriptor
{
	std::string Name;
	std::string Type;
	ELoadingPhase::Type LoadingPhase = ELoadingPhase::Default;
	// A game executable loads runtime and developer modules, never editor or program ones.
	bool bLoadsInGame = true;
	int Line = 0;
};

// A .uproject or .uplugin file.
struct FModuleHostDescriptor
{
	std::string File;
	// The plug-in's name (its file name without extension); empty for the project.
	std::string Name;
	std::vector<FModuleDescriptor> Modules;
	bool bEnabledByDefault = true;
	// The project's "Plugins" list: a plug-in named there is enabled or disabled as it says.
	struct FPluginReference
	{
		std::string Name;
		bool bEnabled;
	};
	std::vector<FPluginReference> PluginReferences;
};

// Reads a project (bPlugin false) or plug-in descriptor.
bool ReadModuleHostDescriptor(const std::string& Path, bool bPlugin, FModuleHostDescriptor& Out, FLaunchError& Error);
// The same from text already in memory; File names the source in errors and the plug-in.
bool ParseModuleHostDescriptor(const std::string& Text, const std::string& File, bool bPlugin, FModuleHostDescriptor& Out, FLaunchError& Error);

// One module to load, with the descriptor that names it.
struct FModuleToLoad
{
	std::string Name;
	ELoadingPhase::Type LoadingPhase;
	std::string File;
	int Line;
};

// The name of the one project descriptor (<Name>.uproject) in GameDir.
bool FindProjectName(const std::string& GameDir, std::string& OutName, FLaunchError& Error);

// Everything the game directory asks to load, in loading order: phase by phase, and within a phase
// the project's modules first, then the enabled plug-ins' (plug-ins by name), each in listed order.
// The project is <GameDir>/<GameName>.uproject; plug-ins are <GameDir>/Plugins/*/*.uplugin.
bool GatherModulesToLoad(const std::string& GameDir, const std::string& GameName,
	std::vector<FModuleToLoad>& Out, FLaunchError& Error);
