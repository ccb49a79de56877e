/*
 * Parses level texts and checks the resulting structure, the line kept with each part, the
 * defaults, and the one-line message for each kind of malformed input. Parsing only checks form:
 * the classes and functions named in these texts need not exist. Most tests go through
 * ParseLevelFile with a made-up file name that must come back in the message, while ReadLevelFile
 * is used for paths that cannot be read. The last test covers ErrorLineText, which keeps a message
 * on one line and within a limited length.
 */
#include "LevelFile.h"

#include "JsonWithLines.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

namespace
{
TEST(LevelFile, ReadsEveryPartWithItsLine)
{
	const char* Text = R"({
  "playerController": "HydraPlayerController",
  "classes": [
    { "name": "BP_HandWatcher", "parent": "Actor",
      "interfaces": ["LeapEventInterface"],
      "components": [ { "name": "Leap", "class": "LeapController" } ],
      "handlers": ["*", "LeapHandGrabbed"],
      "beginPlay": [ { "target": "Leap", "call": "enableGesture", "args": { "type": 1, "enable": true } } ],
      "tick": [ { "call": "GetLatestFrame" } ] }
  ],
  "actors": [ { "name": "Watcher", "class": "BP_HandWatcher" } ],
  "input": { "actions": [ { "name": "Grab", "key": "HydraLeftB1" } ],
             "axes": [ { "name": "Throttle", "key": "HydraLeftTrigger", "scale": 0.5 } ] },
  "hmd": { "orientation": [10, 20, 30] }
})";
	FLevelFile Level;
	FLaunchError Error;
	ASSERT_TRUE(ParseLevelFile(Text, "Watch.json", Level, Error)) << Error.ToString();
	EXPECT_EQ(Level.PlayerController.Name, "HydraPlayerController");
	// Sizes are asserted before an element is used, because a failed ASSERT leaves the test while
	// EXPECT would go on to index an empty list.
	ASSERT_EQ(Level.Classes.size(), 1u);
	const FLevelClass& Class = Level.Classes[0];
	EXPECT_EQ(Class.Name, "BP_HandWatcher");
	EXPECT_EQ(Class.Line, 4);
	EXPECT_EQ(Class.Parent.Name, "Actor");
	ASSERT_EQ(Class.Interfaces.size(), 1u);
	EXPECT_EQ(Class.Interfaces[0].Line, 5);
	ASSERT_EQ(Class.Components.size(), 1u);
	EXPECT_EQ(Class.Components[0].Class.Name, "LeapController");
	// The "*" becomes this flag and is not kept as a name, so one of the two handlers is left in
	// the list.
	EXPECT_TRUE(Class.bHandlesAllEvents);
	ASSERT_EQ(Class.Handlers.size(), 1u);
	ASSERT_EQ(Class.BeginPlay.size(), 1u);
	EXPECT_EQ(Class.BeginPlay[0].Target, "Leap");
	EXPECT_EQ(Class.BeginPlay[0].Function, "enableGesture");
	EXPECT_EQ(Class.BeginPlay[0].Line, 8);
	ASSERT_EQ(Class.BeginPlay[0].Arguments.size(), 2u);
	// Arguments keep the order of the text. A map sorted by key would put enable before type.
	EXPECT_EQ(Class.BeginPlay[0].Arguments[0].Name, "type");
	EXPECT_EQ(Class.BeginPlay[0].Arguments[1].Name, "enable");
	ASSERT_EQ(Class.Tick.size(), 1u);
	// A call without a target is stored with an empty one.
	EXPECT_TRUE(Class.Tick[0].Target.empty());
	ASSERT_EQ(Level.Actors.size(), 1u);
	EXPECT_EQ(Level.Actors[0].Class.Name, "BP_HandWatcher");
	EXPECT_EQ(Level.Actors[0].Line, 11);
	ASSERT_EQ(Level.Actions.size(), 1u);
	EXPECT_EQ(Level.Actions[0].Key.Name, "HydraLeftB1");
	ASSERT_EQ(Level.Axes.size(), 1u);
	EXPECT_FLOAT_EQ(Level.Axes[0].Scale, 0.5f);
	// The key has a line of its own, here the same as its axis.
	EXPECT_EQ(Level.Axes[0].Key.Line, 13);
	EXPECT_TRUE(Level.Headset.bPresent);
	EXPECT_FLOAT_EQ(Level.Headset.Orientation[1], 20.0f);
	// The text gives no position, so it must be zero although the headset is present.
	EXPECT_FLOAT_EQ(Level.Headset.Position[0], 0.0f);
}

TEST(LevelFile, AnEmptyLevelHasTheEnginePlayerControllerAndNoHeadset)
{
	// Every member is optional. The player controller falls back to the engine's class name and
	// the headset counts as absent.
	FLevelFile Level;
	FLaunchError Error;
	ASSERT_TRUE(ParseLevelFile("{}", "Empty.json", Level, Error));
	EXPECT_EQ(Level.PlayerController.Name, "PlayerController");
	EXPECT_FALSE(Level.Headset.bPresent);
}

TEST(LevelFile, AFileThatCannotBeReadIsNamed)
{
	const FTestFolder Folder;
	// Each row is a path and its message. Neither message has a line number, since no text was
	// parsed. A folder gets its own wording.
	const std::string Cases[][2] = {
		{"/nonexistent/Nowhere.json", "/nonexistent/Nowhere.json: cannot read the file"},
		{Folder.Path, Folder.Path + ": cannot read the file (it is a folder)"},
	};
	for (const auto& [Path, Expected] : Cases)
	{
		FLevelFile Level;
		FLaunchError Error;
		EXPECT_FALSE(ReadLevelFile(Path, Level, Error));
		EXPECT_EQ(Error.ToString(), Expected);
	}
}

struct FMalformedLevel
{
	const char* Text;
	const char* Error;
};

class MalformedLevelFile : public testing::TestWithParam<FMalformedLevel>
{
};

TEST_P(MalformedLevelFile, NamesTheFileTheLineAndWhatIsWrong)
{
	FLevelFile Level;
	FLaunchError Error;
	EXPECT_FALSE(ParseLevelFile(GetParam().Text, "Bad.json", Level, Error));
	EXPECT_EQ(Error.ToString(), GetParam().Error);
	// In the case that defines C twice the first class is well formed, yet nothing of it may reach
	// the caller after a failure.
	EXPECT_TRUE(Level.Classes.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, MalformedLevelFile, testing::Values(
	FMalformedLevel{"{\n  \"actors\": [\n    { \"name\": \"A\", }\n  ]\n}",
		"Bad.json:3: JSON syntax error while parsing object key - unexpected '}'; expected string literal"},
	FMalformedLevel{"", "Bad.json:1: JSON syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal"},
	FMalformedLevel{"[1, 2]", "Bad.json:1: a level must be a JSON object, not a list"},
	FMalformedLevel{"{\"actors\": [\n {\"name\": \"A\", \"class\": \"Actor\",\n  \"class\": \"Landscape\"}]}",
		"Bad.json:3: member \"class\" appears twice in the same object"},
	FMalformedLevel{"{\n\"actor\": []\n}",
		"Bad.json:2: unknown member \"actor\" in the level (expected playerController, classes, actors, input, hmd)"},
	FMalformedLevel{"{\n\"classes\": {}\n}", "Bad.json:2: \"classes\" must be a list, not an object"},
	FMalformedLevel{"{\"classes\": [\n {\"parent\": \"Actor\"}\n]}", "Bad.json:2: a class needs a \"name\" string"},
	FMalformedLevel{"{\"classes\": [\n {\"name\": \"C\",\n  \"parent\": 3}\n]}",
		"Bad.json:3: \"parent\" of class 'C' must be a string, not a number"},
	FMalformedLevel{"{\"classes\": [\n {\"name\": \"C\", \"parent\": \"Actor\"},\n {\"name\": \"C\", \"parent\": \"Actor\"}\n]}",
		"Bad.json:3: class 'C' is defined twice"},
	FMalformedLevel{"{\"classes\": [ {\"name\": \"C\", \"parent\": \"Actor\",\n \"handlers\": [\"*\", 7]}]}",
		"Bad.json:2: \"handlers\" of class 'C' must list names (non-empty strings)"},
	FMalformedLevel{"{\"classes\": [ {\"name\": \"C\", \"parent\": \"Actor\",\n \"components\": [{\"name\": \"X\", \"class\": \"SceneComponent\"},\n {\"name\": \"X\", \"class\": \"SceneComponent\"}]}]}",
		"Bad.json:3: class 'C' has two components named 'X'"},
	FMalformedLevel{"{\"classes\": [ {\"name\": \"C\", \"parent\": \"Actor\",\n \"tick\": [{\"target\": \"X\"}]}]}",
		"Bad.json:2: a call in class 'C' needs a \"call\" string"},
	FMalformedLevel{"{\"classes\": [ {\"name\": \"C\", \"parent\": \"Actor\",\n \"beginPlay\": [{\"call\": \"F\",\n \"args\": [1]}]}]}",
		"Bad.json:3: \"args\" of call 'F' must be an object, not a list"},
	FMalformedLevel{"{\"actors\": [\n {\"name\": \"A\", \"class\": \"Actor\"},\n {\"name\": \"A\", \"class\": \"Actor\"}]}",
		"Bad.json:3: two actors are named 'A'"},
	FMalformedLevel{"{\"actors\": [\n {\"name\": \"A\"}]}", "Bad.json:2: actor 'A' needs a \"class\" string"},
	FMalformedLevel{"{\"input\": {\"axes\": [\n {\"name\": \"T\", \"key\": \"K\", \"scale\": \"big\"}]}}",
		"Bad.json:2: \"scale\" of axis 'T' must be a number, not a string"},
	FMalformedLevel{"{\"input\": {\"axes\": [\n {\"name\": \"T\", \"key\": \"K\", \"scale\": 1e39}]}}",
		"Bad.json:2: \"scale\" of axis 'T' must be a number, not a number beyond single precision"},
	FMalformedLevel{"{\"input\": {\"actions\": [\n {\"name\": \"T\", \"key\": \"\"}]}}", "Bad.json:2: \"key\" of action 'T' is empty"},
	FMalformedLevel{"{\n\"hmd\": {\n\"position\": [1, 2]}}", "Bad.json:3: \"position\" of \"hmd\" must be three numbers [X, Y, Z]"},
	FMalformedLevel{"{\"input\": {\"axes\": [\n {\"name\": \"T\", \"key\": \"K\", \"scale\": 1e400}]}}",
		"Bad.json:2: JSON number '1e400' is beyond the range of a double"},
	FMalformedLevel{"{\"actors\": [\n {\"name\": \"A\\nB\\u0000C\"}]}", "Bad.json:2: actor 'A\\nB\\x00C' needs a \"class\" string"}));

// A level whose calls' arguments nest Depth containers deep in all, the outermost object counted.
std::string NestedLevel(size_t Depth)
{
	const size_t Lists = Depth - 6;
	return "{\"classes\": [{\"name\": \"C\", \"parent\": \"Actor\",\n \"beginPlay\": [{\"call\": \"F\", \"args\": {\"a\":\n" +
		std::string(Lists, '[') + std::string(Lists, ']') + "}}]}]}";
}

TEST(LevelFile, NestingUpToTheLimitIsReadAndDeeperIsRefusedWithItsLine)
{
	FLevelFile Level;
	FLaunchError Error;
	EXPECT_TRUE(ParseLevelFile(NestedLevel(FJsonWithLines::MaxNesting), "Deep.json", Level, Error)) << Error.ToString();
	// One level too many tests the exact limit. The huge depth shows that a very deep text gives
	// the same error rather than exhausting the stack.
	for (const size_t Depth : {FJsonWithLines::MaxNesting + 1, size_t(100000)})
	{
		EXPECT_FALSE(ParseLevelFile(NestedLevel(Depth), "Deep.json", Level, Error));
		// The limit is spelled out in the text, so it has to agree with MaxNesting.
		EXPECT_EQ(Error.ToString(), "Deep.json:3: JSON nesting deeper than 64 levels") << Depth;
	}
}

TEST(LevelFile, ARepeatedMemberIsFoundAmongAHundredThousand)
{
	std::string Text = "{\"hmd\": {\n";
	for (int Index = 0; Index < 100000; ++Index)
	{
		Text += "\"m" + std::to_string(Index) + "\": 0,";
	}
	Text += "\n\"m7\": 1}}";
	FLevelFile Level;
	FLaunchError Error;
	EXPECT_FALSE(ParseLevelFile(Text, "Wide.json", Level, Error));
	EXPECT_EQ(Error.ToString(), "Wide.json:3: member \"m7\" appears twice in the same object");
}

struct FErrorLineCase
{
	// A std::string rather than a plain pointer, because one case contains a null character.
	std::string Text;
	std::string Line;
};

TEST(LevelFile, ErrorLinesStayOneLineWithControlCharactersEscapedAndLongValuesCut)
{
	// Far longer than both limits. A quoted value is cut after 80 bytes and keeps its closing
	// quote and the words after it. Unquoted text is cut at 400 for the whole line: 20 bytes of
	// words and 380 of x.
	const std::string Long(20000, 'x');
	const FErrorLineCase Cases[] = {
		{"class 'A\nB' and \"C\tD\r\"", "class 'A\\nB' and \"C\\tD\\r\""},
		{std::string("name 'A\0B\x7f'", 11), "name 'A\\x00B\\x7F'"},
		{"unknown class '" + Long + "' (of actor 'A')", "unknown class '" + std::string(80, 'x') + "...' (of actor 'A')"},
		{"must be a list, not " + Long, "must be a list, not " + std::string(380, 'x') + "..."},
		// A cut never splits a character.
		{"'" + std::string(79, 'x') + "\xc3\xbc" + "y'", "'" + std::string(79, 'x') + "...'"},
	};
	for (const FErrorLineCase& Case : Cases)
	{
		EXPECT_EQ(ErrorLineText(Case.Text), Case.Line);
	}
}
} // namespace
