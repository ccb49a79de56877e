/*
 * Runs the built executable as a separate process and checks what can be seen from outside: exit
 * status, standard output, standard error and the trace, which holds one JSON record per line.
 * Tests that need their own descriptors and levels use an FTestGame folder and its Run, or Start
 * and Wait when a signal has to be sent in between. Tests that need shell redirections, an
 * environment variable or the staged game pass a command to std::system and decode the wait status
 * it returns. Lines and RecordsOfKind then split the captured text into records to compare.
 */
#include "ExecutableRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <thread>

namespace
{
// Ticks, begin play, a begin-play call that raises the tick event by name, a placed engine
// actor, input bindings on engine keys and a headset.
constexpr const char* TickerLevel = R"({
  "classes": [
    { "name": "BP_LaunchTicker", "parent": "Actor",
      "handlers": ["ReceiveBeginPlay", "ReceiveTick"],
      "beginPlay": [ { "call": "ReceiveTick", "args": { "DeltaSeconds": 0.25 } } ] }
  ],
  "actors": [ { "name": "Ticker", "class": "BP_LaunchTicker" }, { "name": "Ground", "class": "/Script/Engine.Landscape" } ],
  "input": { "actions": [ { "name": "Jump", "key": "SpaceBar" } ],
             "axes": [ { "name": "Turn", "key": "Gamepad_LeftX", "scale": 2.0 } ] },
  "hmd": { "orientation": [0, 90, 0], "position": [1, 2, 3] }
})";

// getline drops the newline and adds no entry for a final one: "a\nb\n" gives two lines and empty
// text gives none. A blank line in the middle stays as an empty string, which is not valid JSON
// and so fails the checks below.
std::vector<std::string> Lines(const std::string& Text)
{
	std::vector<std::string> Result;
	std::istringstream Stream(Text);
	for (std::string Line; std::getline(Stream, Line);)
	{
		Result.push_back(Line);
	}
	return Result;
}

// The trace's records of the given kinds, as their lines.
std::vector<std::string> RecordsOfKind(const std::string& Trace, std::initializer_list<const char*> Kinds)
{
	std::vector<std::string> Result;
	for (const std::string& Line : Lines(Trace))
	{
		// parse throws on a line that is not JSON, and at throws when "kind" is missing, so a
		// damaged record fails the test even when it is of a kind the caller did not ask for.
		const nlohmann::json Record = nlohmann::json::parse(Line);
		for (const char* Kind : Kinds)
		{
			if (Record.at("kind") == Kind)
			{
				// Keeps the line as written instead of dumping the parsed record: nlohmann::json
				// sorts its members, so a dump would hide a change in member order or number
				// format.
				Result.push_back(Line);
			}
		}
	}
	return Result;
}

// The two runs differ in the case of their switches and in the trace file's name, and their traces
// must still match byte for byte. Nothing that varies from run to run, such as a clock reading or
// the trace's own path, may therefore enter a record.
TEST(LaunchExecutable, RunsALevelForFixedFramesAndTracesTheSameBytesEveryTime)
{
	FTestGame Game;
	const std::string Level = Game.Write("Content/Maps/Ticker.json", TickerLevel);
	const std::vector<std::string> Arguments{"Ticker", "-Frames=5", "-FixedDeltaTime=0.1", "-Trace=" + Game.Path + "trace1.jsonl"};

	const FTestGame::FResult First = Game.Run(Arguments);
	ASSERT_EQ(First.ExitStatus, 0) << First.Errors;
	const FTestGame::FResult Second = Game.Run({"Ticker", "-frames=5", "-fixeddeltatime=0.1", "-trace=" + Game.Path + "trace2.jsonl"});
	ASSERT_EQ(Second.ExitStatus, 0) << Second.Errors;

	const std::string Trace = FTestFolder::Read(Game.Path + "trace1.jsonl");
	EXPECT_EQ(Trace, FTestFolder::Read(Game.Path + "trace2.jsonl"));

	// Frame 0 is begin play and the five ticks are frames 1 to 5. The begin-play call raises
	// ReceiveTick, whose event record comes before the call's own record, because the latter also
	// holds the result. The step reads 0.1 because floats are written in single precision; the
	// same value widened to double would read 0.10000000149011612.
	const std::vector<std::string> Expected{
		R"({"frame":0,"kind":"event","receiver":"Ticker","event":"ReceiveBeginPlay","args":{}})",
		R"({"frame":0,"kind":"event","receiver":"Ticker","event":"ReceiveTick","args":{"DeltaSeconds":0.25}})",
		R"({"frame":0,"kind":"call","object":"Ticker","function":"ReceiveTick","args":{"DeltaSeconds":0.25},"result":null})",
		R"({"frame":1,"kind":"event","receiver":"Ticker","event":"ReceiveTick","args":{"DeltaSeconds":0.1}})",
		R"({"frame":2,"kind":"event","receiver":"Ticker","event":"ReceiveTick","args":{"DeltaSeconds":0.1}})",
		R"({"frame":3,"kind":"event","receiver":"Ticker","event":"ReceiveTick","args":{"DeltaSeconds":0.1}})",
		R"({"frame":4,"kind":"event","receiver":"Ticker","event":"ReceiveTick","args":{"DeltaSeconds":0.1}})",
		R"({"frame":5,"kind":"event","receiver":"Ticker","event":"ReceiveTick","args":{"DeltaSeconds":0.1}})",
	};
	EXPECT_EQ(RecordsOfKind(Trace, {"event", "call"}), Expected);

	// The engine log is in the trace too, and on the console in the engine's style.
	const std::vector<std::string> Logs = RecordsOfKind(Trace, {"log"});
	// front() on an empty vector is undefined, so the test has to stop here if there are no log
	// records.
	ASSERT_FALSE(Logs.empty());
	EXPECT_EQ(nlohmann::json::parse(Logs.front()).at("frame"), 0);
	EXPECT_NE(First.Output.find("LogInit: "), std::string::npos) << First.Output;
}

// With "-Trace=-" the trace takes standard output and the log moves to standard error, the
// opposite of the previous test, where the log was found on standard output.
TEST(LaunchExecutable, TracesToStandardOutputWithTheConsoleOnStandardError)
{
	FTestGame Game;
	Game.Write("Content/Maps/Ticker.json", TickerLevel);
	const FTestGame::FResult Result = Game.Run({"Ticker", "-Frames=1", "-FixedDeltaTime=0.5", "-Trace=-"});
	ASSERT_EQ(Result.ExitStatus, 0) << Result.Errors;
	for (const std::string& Line : Lines(Result.Output))
	{
		// A single console line that strayed into standard output would fail here, and would also
		// break a program reading the trace from a pipe.
		EXPECT_TRUE(nlohmann::json::accept(Line)) << Line;
	}
	EXPECT_EQ(RecordsOfKind(Result.Output, {"event"}).back(),
		R"({"frame":1,"kind":"event","receiver":"Ticker","event":"ReceiveTick","args":{"DeltaSeconds":0.5}})");
	EXPECT_NE(Result.Errors.find("LogInit: "), std::string::npos);
}

// One start that must fail. Level is always written as Bad.json, whichever level Arguments name,
// and Error is the whole of standard error, with "<game>" where the path of the test's folder
// belongs.
struct FBadRun
{
	const char* Level;
	std::vector<std::string> Arguments;
	const char* Error;
};

class LaunchExecutableBadInput : public testing::TestWithParam<FBadRun>
{
};

// The comparison with Error is exact, so log lines on standard error would fail it as well. The
// trace may hold log records; an event or a call would show that the level had started to play.
TEST_P(LaunchExecutableBadInput, ExitsWithStatusTwoAndOneLineRunningNothing)
{
	FTestGame Game;
	Game.Write("Content/Maps/Bad.json", GetParam().Level);
	std::vector<std::string> Arguments{"-Trace=" + Game.Path + "trace.jsonl"};
	Arguments.insert(Arguments.end(), GetParam().Arguments.begin(), GetParam().Arguments.end());
	const FTestGame::FResult Result = Game.Run(Arguments);
	EXPECT_EQ(Result.ExitStatus, 2);
	std::string Expected = GetParam().Error;
	const size_t Marker = Expected.find("<game>");
	if (Marker != std::string::npos)
	{
		// 6 is the length of "<game>", and the first occurrence alone is replaced. Game.Path ends
		// in a slash, so "<game>Content/Maps/Bad.json" becomes a full path.
		Expected.replace(Marker, 6, Game.Path);
	}
	EXPECT_EQ(Result.Errors, Expected);
	EXPECT_TRUE(RecordsOfKind(FTestFolder::Read(Game.Path + "trace.jsonl"), {"event", "call"}).empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, LaunchExecutableBadInput, testing::Values(
	FBadRun{"{\n\"actors\": [{\"name\": \"A\", \"class\": \"NoSuchClass\"}]}", {"Bad"},
		"Palvine: error: <game>Content/Maps/Bad.json:2: unknown class 'NoSuchClass' (of actor 'A')\n"},
	FBadRun{"{", {"Bad"}, "Palvine: error: <game>Content/Maps/Bad.json:1: JSON syntax error while parsing object key - unexpected end of input; expected string literal\n"},
	FBadRun{"{}", {"Missing"}, "Palvine: error: <game>Content/Maps/Missing.json: cannot read the file\n"},
	FBadRun{"{}", {"Bad", "-Frames=many"}, "Palvine: error: command line: bad value for -Frames: 'many' (expected a whole number of frames, 0 or more)\n"}));

TEST(LaunchExecutable, AModuleThatIsNotLinkedStopsTheStartWithStatusTwo)
{
	FTestGame Game;
	Game.Write("Palvine.uproject", "{\"Modules\": [\n{\"Name\": \"NoSuchModule\", \"Type\": \"Runtime\"}]}");
	// No level is named on the command line, so the default Demo is used. It has to exist and be
	// valid, or the run could fail for a reason other than the module.
	Game.Write("Content/Maps/Demo.json", "{}");
	const FTestGame::FResult Result = Game.Run({"-Frames=1", "-FixedDeltaTime=0.1"});
	EXPECT_EQ(Result.ExitStatus, 2);
	EXPECT_EQ(Result.Errors, "Palvine: error: " + Game.Path + "Palvine.uproject:2: module 'NoSuchModule' is not linked into this executable\n");
}

#if defined(PALVINE_STAGED_GAME_COMPLETE)
// Runs the executable where it was staged instead of copying it, so it finds the descriptors and
// the demo level that lie beside it; the test's folder receives nothing but the trace.
TEST(LaunchExecutable, TheStagedGameRunsItsDemoLevel)
{
	FTestFolder Folder;
	const std::string Command = std::string(PALVINE_EXECUTABLE) + " -Frames=3 -FixedDeltaTime=0.1 -Trace=" + Folder.Path + "trace.jsonl >/dev/null";
	// std::system returns a wait status, not an exit code. Zero means a normal exit with code 0,
	// so this check needs no decoding.
	EXPECT_EQ(std::system(Command.c_str()), 0);
	EXPECT_FALSE(RecordsOfKind(FTestFolder::Read(Folder.Path + "trace.jsonl"), {"event"}).empty());
}
#endif

#if defined(PALVINE_STAGED_WITH_HYDRA)
TEST(LaunchExecutable, ADeviceRecordingThatCannotBeReadStopsTheRunBeforeTheFirstFrame)
{
	FTestFolder Folder;
	// The assignment before the program name sets the variable for this one command, so the test
	// process and the tests after it keep their own environment.
	const std::string Command = "SIXENSE_PLAYBACK=" + Folder.Path + "Missing.jsonl " + PALVINE_EXECUTABLE +
		" -Frames=3 -FixedDeltaTime=0.1 -Trace=" + Folder.Path + "trace.jsonl >/dev/null 2>" + Folder.Path + "stderr.txt";
	const int Status = std::system(Command.c_str());
	// WEXITSTATUS has a meaning only after a normal exit. On Linux exit code 2 arrives as the raw
	// status 512, so comparing Status itself with 2 would fail.
	ASSERT_TRUE(WIFEXITED(Status));
	EXPECT_EQ(WEXITSTATUS(Status), 2);
	const std::string Errors = FTestFolder::Read(Folder.Path + "stderr.txt");
	// rfind with position 0 can match at the very start alone, so this is a prefix test; the
	// reason that follows the file name is left open.
	EXPECT_EQ(Errors.rfind("Palvine: error: " + Folder.Path + "Missing.jsonl", 0), 0u) << Errors;
	EXPECT_TRUE(RecordsOfKind(FTestFolder::Read(Folder.Path + "trace.jsonl"), {"event", "call"}).empty());
}
#endif

// The descriptor names a module so that there is something to load: with the constructor's empty
// list, the search for "Loading module" would find nothing whatever the order. The error must be
// the level's, and it must come before that line is logged.
TEST(LaunchExecutable, ALevelIsReadBeforeAnyModuleLoads)
{
	FTestGame Game;
	Game.Write("Palvine.uproject", R"({"Modules": [{"Name": "Palvine", "Type": "Runtime"}]})");
	Game.Write("Content/Maps/Bad.json", "{\n\"actors\": 3}");
	const FTestGame::FResult Result = Game.Run({"Bad", "-Frames=1"});
	EXPECT_EQ(Result.ExitStatus, 2);
	EXPECT_EQ(Result.Errors, "Palvine: error: " + Game.Path + "Content/Maps/Bad.json:2: \"actors\" must be a list, not a number\n");
	EXPECT_EQ(Result.Output.find("Loading module"), std::string::npos) << Result.Output;
}

TEST(LaunchExecutable, ARelativeLevelPathThatCannotBeReadSaysWhichFileItTried)
{
	FTestGame Game;
	// Changing to the game folder first gives the relative path a known base, so the full path in
	// the message can be predicted. The redirected stderr.txt lands in the same folder.
	const std::string Command = "cd " + Game.Path + " && " + Game.Executable + " Maps/None.json 2>stderr.txt >/dev/null";
	const int Status = std::system(Command.c_str());
	ASSERT_TRUE(WIFEXITED(Status));
	EXPECT_EQ(WEXITSTATUS(Status), 2);
	EXPECT_EQ(FTestFolder::Read(Game.Path + "stderr.txt"),
		"Palvine: error: Maps/None.json: cannot read the file (tried " + Game.Path + "Maps/None.json)\n");
}

// A trace that cannot be written is reported with its file, and the run stops with status 2.
struct FUnwritableTrace
{
	// Shell text that says where standard output goes; the test itself redirects standard error to
	// a file.
	const char* Redirections;
	const char* Trace;
	// The last line of standard error, without its newline, since Lines removes it.
	const char* Error;
};

class LaunchExecutableUnwritableTrace : public testing::TestWithParam<FUnwritableTrace>
{
};

TEST_P(LaunchExecutableUnwritableTrace, ExitsWithStatusTwoAndItsErrorLast)
{
	FTestGame Game;
	Game.Write("Content/Maps/Ticker.json", TickerLevel);
	const std::string Command = Game.Executable + " Ticker -Frames=1000 -FixedDeltaTime=0.1 -Trace=" + GetParam().Trace + " " +
		GetParam().Redirections + " 2>" + Game.Path + "stderr.txt";
	const int Status = std::system(Command.c_str());
	ASSERT_TRUE(WIFEXITED(Status));
	EXPECT_EQ(WEXITSTATUS(Status), 2);
	const std::vector<std::string> Errors = Lines(FTestFolder::Read(Game.Path + "stderr.txt"));
	ASSERT_FALSE(Errors.empty());
	// Only the last line is compared, because with the trace on standard output the log shares
	// standard error and may put lines before the error.
	EXPECT_EQ(Errors.back(), GetParam().Error);
	// It stopped at the first failure instead of running every frame.
	for (const std::string& Line : Errors)
	{
		EXPECT_EQ(Line.find("Ticker: interrupted"), std::string::npos);
	}
}

// /dev/full can be opened but refuses writes with "No space left on device", so the first two
// cases fail at writing, once by file name and once through standard output. ">&-" starts the
// program with standard output closed, which must be reported as such.
INSTANTIATE_TEST_SUITE_P(Cases, LaunchExecutableUnwritableTrace, testing::Values(
	FUnwritableTrace{">/dev/null", "/dev/full", "Palvine: error: /dev/full: cannot write the trace: No space left on device"},
	FUnwritableTrace{">/dev/full", "-", "Palvine: error: standard output: cannot write the trace: No space left on device"},
	FUnwritableTrace{">&-", "-", "Palvine: error: standard output: cannot write the trace: it is closed"}));

#if defined(PALVINE_STAGED_WITH_HYDRA)
TEST(LaunchExecutable, WithTheTraceOnStandardOutputTheErrorIsTheLastLineOnStandardError)
{
	FTestFolder Folder;
	Folder.Write("Unknown.json", "{\"actors\": [\n{\"name\": \"A\", \"class\": \"NoSuchClass\"}]}");
	const std::string Command = std::string(PALVINE_EXECUTABLE) + " " + Folder.Path + "Unknown.json -Frames=1 -Trace=- >/dev/null 2>" +
		Folder.Path + "stderr.txt";
	const int Status = std::system(Command.c_str());
	ASSERT_TRUE(WIFEXITED(Status));
	EXPECT_EQ(WEXITSTATUS(Status), 2);
	const std::vector<std::string> Errors = Lines(FTestFolder::Read(Folder.Path + "stderr.txt"));
	// Requires at least one line before the error; with a single line, being the last would prove
	// nothing about order.
	ASSERT_GT(Errors.size(), 1u);
	EXPECT_EQ(Errors.back(), "Palvine: error: " + Folder.Path + "Unknown.json:2: unknown class 'NoSuchClass' (of actor 'A')");
}
#endif

// No -Frames is given, so the run has no end of its own and must stop because of the signal.
TEST(LaunchExecutable, SigtermShutsDownCleanlyAndLeavesTheTraceWhole)
{
	FTestGame Game;
	Game.Write("Content/Maps/Ticker.json", TickerLevel);
	const std::string TracePath = Game.Path + "trace.jsonl";
	const pid_t Pid = Game.Start({"Ticker", "-FixedDeltaTime=0.001", "-Trace=" + TracePath});
	// Start returns -1 when it fails, and kill(-1, ...) would signal every process this user may
	// signal, so the test must not go on without a real process id.
	ASSERT_GT(Pid, 0);
	// Polls for up to 2000 x 5 ms, about 10 seconds, until a record of frame 20 is in the file.
	// The comma in the pattern keeps frame 200 from matching. A half-written last line does no
	// harm here, since the text is searched and not parsed.
	for (int Attempt = 0; Attempt < 2000 && FTestFolder::Read(TracePath).find("\"frame\":20,") == std::string::npos; ++Attempt)
	{
		std::this_thread::sleep_for(std::chrono::milliseconds(5));
	}
	kill(Pid, SIGTERM);
	const FTestGame::FResult Result = Game.Wait(Pid);
	// Wait reports death by a signal as 128 plus its number, so a run that did not handle SIGTERM
	// would give 143 instead of 0.
	EXPECT_EQ(Result.ExitStatus, 0) << Result.Errors;
	EXPECT_NE(Result.Output.find("interrupted"), std::string::npos) << Result.Output;
	const std::string Trace = FTestFolder::Read(TracePath);
	ASSERT_FALSE(Trace.empty());
	// A record cut off in the middle would leave the file without its final newline, or with a
	// line that the loop below rejects.
	EXPECT_EQ(Trace.back(), '\n');
	for (const std::string& Line : Lines(Trace))
	{
		EXPECT_TRUE(nlohmann::json::accept(Line)) << Line;
	}
}

// Here the run goes in real time, without a fixed step. An unhandled SIGINT would come back from
// Wait as 130, that is 128 + 2.
TEST(LaunchExecutable, CtrlCShutsDownCleanly)
{
	FTestGame Game;
	Game.Write("Content/Maps/Ticker.json", TickerLevel);
	const std::string TracePath = Game.Path + "trace.jsonl";
	const pid_t Pid = Game.Start({"Ticker", "-Trace=" + TracePath});
	ASSERT_GT(Pid, 0);
	// Wait until the frame loop runs, then interrupt it.
	for (int Attempt = 0; Attempt < 2000 && FTestFolder::Read(TracePath).find("\"frame\":2,") == std::string::npos; ++Attempt)
	{
		std::this_thread::sleep_for(std::chrono::milliseconds(5));
	}
	kill(Pid, SIGINT);
	const FTestGame::FResult Result = Game.Wait(Pid);
	EXPECT_EQ(Result.ExitStatus, 0) << Result.Errors;
	EXPECT_NE(Result.Output.find("interrupted"), std::string::npos) << Result.Output;
}
} // namespace
