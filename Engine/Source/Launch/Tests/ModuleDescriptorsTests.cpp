/*
 * Writes project and plugin descriptors into a temporary folder and checks which modules
 * GatherModulesToLoad returns, in what order, and how it reports a faulty or missing project.
 * Names flattens the list into one string, so a single comparison covers selection, phase and
 * order.
 */
#include "ModuleDescriptors.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

namespace
{
std::string Names(const std::vector<FModuleToLoad>& Modules)
{
	std::string Result;
	for (const FModuleToLoad& Module : Modules)
	{
		// The separator goes before every entry but the first, giving text such as
		// "GameEarly@PreDefault ZetaFirst@PreDefault".
		Result += (Result.empty() ? "" : " ") + Module.Name + "@" + ELoadingPhase::ToString(Module.LoadingPhase);
	}
	return Result;
}

TEST(ModuleDescriptors, PhaseByPhaseProjectFirstThenEnabledPlugins)
{
	FTestFolder Game;
	// GameTools is left out for its Editor type, and "preDefault" shows that case does not matter
	// in a phase name. The project's plugin list overrides the plugin's own setting both ways:
	// Forced is loaded although off by default, and Refused is not.
	Game.Write("Game.uproject", R"({"FileVersion": 3, "Modules": [
		{"Name": "GameLate", "Type": "Runtime", "LoadingPhase": "PostEngineInit"},
		{"Name": "GameMain", "Type": "Runtime", "LoadingPhase": "Default"},
		{"Name": "GameTools", "Type": "Editor", "LoadingPhase": "Default"},
		{"Name": "GameEarly", "Type": "Runtime", "LoadingPhase": "preDefault"}],
		"Plugins": [{"Name": "Forced", "Enabled": true}, {"Name": "Refused", "Enabled": false}]})");
	// Zeta is written first but must come after Alpha and Forced within a phase. ZetaMain names no
	// phase and gets Default; its Developer type is loaded.
	Game.Write("Plugins/Zeta/Zeta.uplugin", R"({"EnabledByDefault": true, "Modules": [
		{"Name": "ZetaFirst", "Type": "Runtime", "LoadingPhase": "PreDefault"},
		{"Name": "ZetaMain", "Type": "Developer"}]})");
	// Without EnabledByDefault a plugin counts as enabled, unless the project says otherwise as it
	// does for Refused.
	Game.Write("Plugins/Alpha/Alpha.uplugin", R"({"Modules": [{"Name": "AlphaMain", "Type": "Runtime", "LoadingPhase": "Default"}]})");
	Game.Write("Plugins/Off/Off.uplugin", R"({"EnabledByDefault": false, "Modules": [{"Name": "OffMain", "Type": "Runtime"}]})");
	Game.Write("Plugins/Forced/Forced.uplugin", R"({"EnabledByDefault": false, "Modules": [{"Name": "ForcedMain", "Type": "Runtime"}]})");
	Game.Write("Plugins/Refused/Refused.uplugin", R"({"Modules": [{"Name": "RefusedMain", "Type": "Runtime"}]})");

	std::vector<FModuleToLoad> Modules;
	FLaunchError Error;
	ASSERT_TRUE(GatherModulesToLoad(Game.Path, "Game", Modules, Error)) << Error.ToString();
	// Seven of the ten modules remain. The phase decides first, so ZetaFirst from a plugin
	// precedes the project's own GameMain.
	EXPECT_EQ(Names(Modules),
		"GameEarly@PreDefault ZetaFirst@PreDefault GameMain@Default AlphaMain@Default ForcedMain@Default ZetaMain@Default GameLate@PostEngineInit");
	EXPECT_EQ(Modules[0].File, Game.Path + "Game.uproject");
	EXPECT_EQ(Modules[0].Line, 5);
}

struct FBadDescriptor
{
	const char* Project;
	// Starts at the colon after the file name, as the folder's name differs from run to run.
	const char* Error;
};

class BadModuleDescriptor : public testing::TestWithParam<FBadDescriptor>
{
};

TEST_P(BadModuleDescriptor, IsReportedWithFileAndLine)
{
	FTestFolder Game;
	Game.Write("Game.uproject", GetParam().Project);
	std::vector<FModuleToLoad> Modules;
	FLaunchError Error;
	EXPECT_FALSE(GatherModulesToLoad(Game.Path, "Game", Modules, Error));
	EXPECT_EQ(Error.File, Game.Path + "Game.uproject");
	// The file is checked above, then its length is cut from the front of the message to leave the
	// line and the reason.
	EXPECT_EQ(Error.ToString().substr(Error.File.size()), GetParam().Error);
}

INSTANTIATE_TEST_SUITE_P(Cases, BadModuleDescriptor, testing::Values(
	FBadDescriptor{"{\"Modules\": [\n{\"Name\": \"M\", \"Type\": \"Runtime\",\n \"LoadingPhase\": \"Sometime\"}]}",
		":3: module 'M' has an unknown LoadingPhase \"Sometime\""},
	FBadDescriptor{"{\"Modules\": [\n{\"Name\": \"M\", \"Type\": \"Gadget\"}]}", ":2: module 'M' has an unknown Type 'Gadget'"},
	FBadDescriptor{"{\"Modules\": [\n{\"Type\": \"Runtime\"}]}", ":2: a module entry needs a \"Name\" string"},
	FBadDescriptor{"{\"Modules\": {}}", ":1: \"Modules\" must be a list"},
	FBadDescriptor{"{\"Modules\": [", ":1: JSON syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal"},
	FBadDescriptor{"{\"Modules\": [\n{\"Name\": \"M\", \"Type\": \"Runtime\", \"LoadingPhase\": -1e400}]}", ":2: JSON number '-1e400' is beyond the range of a double"},
	FBadDescriptor{"{\"Modules\":\n[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]}",
		":2: JSON nesting deeper than 64 levels"}));

TEST(ModuleDescriptors, AMissingProjectIsNamed)
{
	// The folder exists but stays empty, so the message has a path and no line.
	FTestFolder Game;
	std::vector<FModuleToLoad> Modules;
	FLaunchError Error;
	EXPECT_FALSE(GatherModulesToLoad(Game.Path, "Game", Modules, Error));
	EXPECT_EQ(Error.ToString(), Game.Path + "Game.uproject: cannot read the file");
}
} // namespace
