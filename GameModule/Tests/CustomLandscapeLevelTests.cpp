/*
 * Plays a small landscape level in the built executable and checks which events the content
 * subclass received. The level goes into a temporary folder, the program runs through the shell,
 * and its trace is read back as one JSON record per line.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// A landscape placed as it is and one through a content subclass that watches its begin play
// and ticks.
constexpr const char* LandscapeLevel = R"({
  "classes": [
    { "name": "BP_Ground", "parent": "CustomLandscape", "handlers": ["ReceiveBeginPlay", "ReceiveTick"] }
  ],
  "actors": [
    { "name": "Plain", "class": "/Script/Palvine.CustomLandscape" },
    { "name": "Ground", "class": "BP_Ground" }
  ]
})";

// A file that cannot be opened gives an empty string, so a missing trace shows up as an empty
// event list.
std::string ReadFile(const std::filesystem::path& Path)
{
	std::ifstream Stream(Path);
	std::stringstream Text;
	Text << Stream.rdbuf();
	return Text.str();
}

TEST(CustomLandscapeLevel, RunsEndToEndInTheExecutable)
{
	const std::filesystem::path Folder = std::filesystem::temp_directory_path() / ("PalvineLandscape" + std::to_string(getpid()));
	std::filesystem::create_directories(Folder);
	const std::filesystem::path Level = Folder / "Landscape.json";
	// The temporary stream closes at the end of this statement, so the level is on disk before the
	// program starts.
	std::ofstream(Level) << LandscapeLevel;
	const std::filesystem::path Trace = Folder / "trace.jsonl";
	const std::filesystem::path Output = Folder / "output.txt";

	const std::string Command = std::string("\"") + PALVINE_EXECUTABLE + "\" \"" + Level.string() + "\" -Frames=3 -FixedDeltaTime=0.1 -Trace=\"" +
		Trace.string() + "\" > \"" + Output.string() + "\" 2>&1";
	const int Status = std::system(Command.c_str());
	// The exit code has a meaning only after a normal exit, so this is asked first.
	ASSERT_TRUE(WIFEXITED(Status)) << ReadFile(Output);
	ASSERT_EQ(WEXITSTATUS(Status), 0) << ReadFile(Output);

	std::vector<std::pair<int, std::string>> GroundEvents;
	std::istringstream Records(ReadFile(Trace));
	for (std::string Line; std::getline(Records, Line);)
	{
		const nlohmann::json Record = nlohmann::json::parse(Line);
		if (Record["kind"] == "event" && Record["receiver"] == "Ground")
		{
			GroundEvents.emplace_back(Record["frame"].get<int>(), Record["event"].get<std::string>());
		}
	}
	// Begin play falls in frame 0, then -Frames=3 gives one tick in each of frames 1 to 3.
	const std::vector<std::pair<int, std::string>> Expected{
		{0, "ReceiveBeginPlay"}, {1, "ReceiveTick"}, {2, "ReceiveTick"}, {3, "ReceiveTick"}};
	EXPECT_EQ(GroundEvents, Expected);
	std::filesystem::remove_all(Folder);
}
} // namespace
