/*
 * Reads the JSON descriptors of a project and its plug-ins and works out which modules to load,
 * and in what order. Reading from a file and from text share StartHost, which resets the result,
 * and ReadHost, which checks the parsed document. GatherModulesToLoad reads the .uproject first,
 * then the .uplugin files, leaves out disabled plug-ins and orders the modules by loading phase.
 * Errors end the work with false, and members the code does not ask for are ignored.
 */
#include "ModuleDescriptors.h"

#include "JsonWithLines.h"

#include <algorithm>
#include <filesystem>
#include <strings.h>

namespace
{
// Indexed by the phase value, so the order must match the enum. A phase added before Max without a
// name here would leave a null pointer at the end, which FromString would pass to strcasecmp.
constexpr const char* PhaseNames[ELoadingPhase::Max] = {
	"EarliestPossible",
	"PostConfigInit",
	"PreEarlyLoadingScreen",
	"PreLoadingScreen",
	"PreDefault",
	"Default",
	"PostDefault",
	"PostEngineInit",
};

struct FModuleTypeInfo
{
	const char* Name;
	bool bLoadsInGame;
};

// The types a descriptor may use. With false the entry is still valid, but GatherModulesToLoad
// leaves the module out: an "Editor" module reads without error and is not loaded.
constexpr FModuleTypeInfo ModuleTypes[] = {
	{"Runtime", true},
	{"RuntimeNoCommandlet", true},
	{"RuntimeAndProgram", true},
	{"ClientOnly", true},
	{"Developer", true},
	{"CookedOnly", true},
	{"ServerOnly", false},
	{"Editor", false},
	{"EditorNoCommandlet", false},
	{"EditorAndProgram", false},
	{"Program", false},
};

// Appends the modules in file order; a descriptor without "Modules" is valid and adds none.
bool ReadModules(const FJsonWithLines& Json, std::vector<FModuleDescriptor>& Out, FLaunchError& Error)
{
	const nlohmann::ordered_json& Root = Json.Root();
	const auto Modules = Root.find("Modules");
	if (Modules == Root.end())
	{
		return true;
	}
	if (!Modules->is_array())
	{
		Error = Json.ErrorAt("/Modules", "\"Modules\" must be a list");
		return false;
	}
	for (size_t Index = 0; Index < Modules->size(); ++Index)
	{
		const std::string Path = FJsonWithLines::ChildPath("/Modules", Index);
		const nlohmann::ordered_json& Entry = (*Modules)[Index];
		if (!Entry.is_object())
		{
			Error = Json.ErrorAt(Path, "a module entry must be an object with \"Name\", \"Type\" and \"LoadingPhase\"");
			return false;
		}
		FModuleDescriptor Module;
		Module.Line = Json.LineOf(Path);
		const auto Name = Entry.find("Name");
		// The test against end() must come first, since the iterator may not be dereferenced when
		// the member is missing.
		if (Name == Entry.end() || !Name->is_string() || Name->get<std::string>().empty())
		{
			Error = Json.ErrorAt(Path, "a module entry needs a \"Name\" string");
			return false;
		}
		Module.Name = Name->get<std::string>();
		const auto Type = Entry.find("Type");
		if (Type == Entry.end() || !Type->is_string())
		{
			Error = Json.ErrorAt(Path, "module '" + Module.Name + "' needs a \"Type\" string");
			return false;
		}
		Module.Type = Type->get<std::string>();
		const FModuleTypeInfo* TypeInfo = nullptr;
		for (const FModuleTypeInfo& Candidate : ModuleTypes)
		{
			// Letter case is ignored, so "runtime" matches "Runtime". Module.Type keeps the
			// spelling from the file.
			if (strcasecmp(Candidate.Name, Module.Type.c_str()) == 0)
			{
				TypeInfo = &Candidate;
			}
		}
		if (TypeInfo == nullptr)
		{
			Error = Json.ErrorAt(FJsonWithLines::ChildPath(Path, "Type"),
				"module '" + Module.Name + "' has an unknown Type '" + Module.Type + "'");
			return false;
		}
		Module.bLoadsInGame = TypeInfo->bLoadsInGame;
		// "LoadingPhase" is optional; without it the module keeps the default phase of
		// FModuleDescriptor.
		const auto Phase = Entry.find("LoadingPhase");
		if (Phase != Entry.end())
		{
			if (!Phase->is_string() || !ELoadingPhase::FromString(Phase->get<std::string>(), Module.LoadingPhase))
			{
				// dump() writes any JSON value as text, so the message also works when the phase
				// is not a string, for example the number 3.
				Error = Json.ErrorAt(FJsonWithLines::ChildPath(Path, "LoadingPhase"),
					"module '" + Module.Name + "' has an unknown LoadingPhase " + Phase->dump());
				return false;
			}
		}
		Out.push_back(Module);
	}
	return true;
}

bool ReadPluginReferences(const FJsonWithLines& Json, FModuleHostDescriptor& Out, FLaunchError& Error)
{
	const nlohmann::ordered_json& Root = Json.Root();
	const auto Plugins = Root.find("Plugins");
	if (Plugins == Root.end())
	{
		return true;
	}
	if (!Plugins->is_array())
	{
		Error = Json.ErrorAt("/Plugins", "\"Plugins\" must be a list");
		return false;
	}
	for (size_t Index = 0; Index < Plugins->size(); ++Index)
	{
		const nlohmann::ordered_json& Entry = (*Plugins)[Index];
		// Both iterators become end() when the entry is not an object, so the one condition below
		// covers every malformed entry with the same message.
		const auto Name = Entry.is_object() ? Entry.find("Name") : Entry.end();
		const auto Enabled = Entry.is_object() ? Entry.find("Enabled") : Entry.end();
		if (!Entry.is_object() || Name == Entry.end() || !Name->is_string() || Enabled == Entry.end() || !Enabled->is_boolean())
		{
			Error = Json.ErrorAt(FJsonWithLines::ChildPath("/Plugins", Index),
				"a plug-in entry must be an object with a \"Name\" string and an \"Enabled\" flag");
			return false;
		}
		Out.PluginReferences.push_back({Name->get<std::string>(), Enabled->get<bool>()});
	}
	return true;
}
} // namespace

// A value outside the table, Max included, gives "None", a name FromString does not accept.
const char* ELoadingPhase::ToString(Type Phase)
{
	return Phase >= 0 && Phase < Max ? PhaseNames[Phase] : "None";
}

// Ignores letter case and writes OutPhase only on a match, so a failed lookup leaves the caller's
// value alone.
bool ELoadingPhase::FromString(const std::string& Name, Type& OutPhase)
{
	for (int Index = 0; Index < Max; ++Index)
	{
		if (strcasecmp(PhaseNames[Index], Name.c_str()) == 0)
		{
			OutPhase = Type(Index);
			return true;
		}
	}
	return false;
}

namespace
{
// Plug-ins and projects share "Modules" but differ in the rest: a plug-in may set
// "EnabledByDefault", while a project may list "Plugins". A "Plugins" member in a plug-in's
// descriptor is not read.
bool ReadHost(const FJsonWithLines& Json, bool bPlugin, FModuleHostDescriptor& Out, FLaunchError& Error)
{
	if (!Json.Root().is_object())
	{
		Error = Json.ErrorAt("", "a descriptor must be a JSON object");
		return false;
	}
	if (!ReadModules(Json, Out.Modules, Error))
	{
		return false;
	}
	if (bPlugin)
	{
		const auto Enabled = Json.Root().find("EnabledByDefault");
		if (Enabled != Json.Root().end())
		{
			if (!Enabled->is_boolean())
			{
				Error = Json.ErrorAt("/EnabledByDefault", "\"EnabledByDefault\" must be true or false");
				return false;
			}
			Out.bEnabledByDefault = Enabled->get<bool>();
		}
		return true;
	}
	return ReadPluginReferences(Json, Out, Error);
}

// Runs before the JSON is loaded, so Out is reset and names its file even if loading fails. A
// plug-in is named after its file, "Plugins/Tools/Paint.uplugin" giving "Paint"; a project's name
// stays empty.
void StartHost(const std::string& Path, bool bPlugin, FModuleHostDescriptor& Out)
{
	Out = FModuleHostDescriptor();
	Out.File = Path;
	Out.Name = bPlugin ? std::filesystem::path(Path).stem().string() : std::string();
}
} // namespace

bool ReadModuleHostDescriptor(const std::string& Path, bool bPlugin, FModuleHostDescriptor& Out, FLaunchError& Error)
{
	StartHost(Path, bPlugin, Out);
	FJsonWithLines Json;
	return Json.LoadFile(Path, Error) && ReadHost(Json, bPlugin, Out, Error);
}

bool ParseModuleHostDescriptor(const std::string& Text, const std::string& File, bool bPlugin, FModuleHostDescriptor& Out, FLaunchError& Error)
{
	StartHost(File, bPlugin, Out);
	FJsonWithLines Json;
	return Json.Parse(Text, File, Error) && ReadHost(Json, bPlugin, Out, Error);
}

bool FindProjectName(const std::string& GameDir, std::string& OutName, FLaunchError& Error)
{
	namespace fs = std::filesystem;
	std::vector<std::string> Names;
	std::error_code Ignored;
	// With an error code, a directory that can't be opened gives an empty range, so it is reported
	// below as having no project descriptor.
	for (const fs::directory_entry& File : fs::directory_iterator(GameDir, Ignored))
	{
		if (File.is_regular_file(Ignored) && File.path().extension() == ".uproject")
		{
			Names.push_back(File.path().stem().string());
		}
	}
	if (Names.size() != 1)
	{
		Error = FLaunchError{GameDir, 0, Names.empty() ? "no project descriptor (.uproject) in the game directory"
													   : "more than one project descriptor (.uproject) in the game directory"};
		return false;
	}
	OutName = Names[0];
	return true;
}

// Fills Out only after every descriptor has been read, so it is empty after a failure.
bool GatherModulesToLoad(const std::string& GameDir, const std::string& GameName,
	std::vector<FModuleToLoad>& Out, FLaunchError& Error)
{
	namespace fs = std::filesystem;
	Out.clear();

	FModuleHostDescriptor Project;
	if (!ReadModuleHostDescriptor((fs::path(GameDir) / (GameName + ".uproject")).string(), false, Project, Error))
	{
		return false;
	}

	// Each plug-in lives in its own folder: Plugins/<Folder>/<Name>.uplugin.
	std::vector<std::string> PluginFiles;
	std::error_code Ignored;
	const fs::path PluginsDir = fs::path(GameDir) / "Plugins";
	if (fs::is_directory(PluginsDir, Ignored))
	{
		for (const fs::directory_entry& Folder : fs::directory_iterator(PluginsDir, Ignored))
		{
			if (!Folder.is_directory(Ignored))
			{
				continue;
			}
			for (const fs::directory_entry& File : fs::directory_iterator(Folder.path(), Ignored))
			{
				if (File.is_regular_file(Ignored) && File.path().extension() == ".uplugin")
				{
					PluginFiles.push_back(File.path().string());
				}
			}
		}
	}
	// Directory iteration has no fixed order; sorting the paths keeps the module order the same
	// from run to run.
	std::sort(PluginFiles.begin(), PluginFiles.end());

	// The project goes first, so within a phase its modules come before those of the plug-ins.
	std::vector<FModuleHostDescriptor> Hosts{Project};
	for (const std::string& File : PluginFiles)
	{
		FModuleHostDescriptor Plugin;
		// Disabled plug-ins are read too, because their default is in the file. An error in such a
		// descriptor therefore still ends the gathering.
		if (!ReadModuleHostDescriptor(File, true, Plugin, Error))
		{
			return false;
		}
		// The project's reference overrides the plug-in's own default, and the last of several
		// matching references decides. A reference that matches no plug-in found has no effect.
		bool bEnabled = Plugin.bEnabledByDefault;
		for (const FModuleHostDescriptor::FPluginReference& Reference : Project.PluginReferences)
		{
			if (strcasecmp(Reference.Name.c_str(), Plugin.Name.c_str()) == 0)
			{
				bEnabled = Reference.bEnabled;
			}
		}
		if (bEnabled)
		{
			Hosts.push_back(Plugin);
		}
	}

	// One pass per phase keeps the order of hosts and modules inside each phase. If the project
	// has A in Default and B in PreDefault, and a plug-in has C in PreDefault, the result is B, C,
	// A.
	for (int Phase = 0; Phase < ELoadingPhase::Max; ++Phase)
	{
		for (const FModuleHostDescriptor& Host : Hosts)
		{
			for (const FModuleDescriptor& Module : Host.Modules)
			{
				if (Module.LoadingPhase == Phase && Module.bLoadsInGame)
				{
					Out.push_back(FModuleToLoad{Module.Name, Module.LoadingPhase, Host.File, Module.Line});
				}
			}
		}
	}
	return true;
}
