// The executable on the Hydra demo level and the main-road recording: the trace shows the
// controllers' events, their key input and the bindings it fires, in order.
#include "HydraTestSupport.h"

#ifdef PALVINE_EXECUTABLE

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

// POSIX has the program declare this variable itself; RunExecutable reads it to build the child's
// environment.
extern char** environ;

namespace
{
	/** Runs the executable with Arguments and SIXENSE_PLAYBACK=Recording; returns the exit status. */
	int RunExecutable(const std::vector<std::string>& Arguments, const std::string& Recording, const std::string& OutputFile)
	{
		// Strings owns the text that Argv points into, so it must be complete before the first
		// pointer is taken. Growing it afterwards could move the strings and leave dangling
		// arguments. Environment and Envp below depend on the same order.
		std::vector<std::string> Strings{ PALVINE_EXECUTABLE };
		Strings.insert(Strings.end(), Arguments.begin(), Arguments.end());
		std::vector<char*> Argv;
		for (std::string& String : Strings)
		{
			Argv.push_back(String.data());
		}
		Argv.push_back(nullptr);

		std::vector<std::string> Environment{ "SIXENSE_PLAYBACK=" + Recording };
		for (char** Variable = environ; *Variable; ++Variable)
		{
			// rfind with position 0 matches at the start only, so this is a prefix test. Dropping
			// the caller's own SIXENSE_ variables leaves the entry added above as the one
			// SIXENSE_PLAYBACK the child sees.
			if (std::string(*Variable).rfind("SIXENSE_", 0) != 0)
			{
				Environment.push_back(*Variable);
			}
		}
		std::vector<char*> Envp;
		for (std::string& Variable : Environment)
		{
			Envp.push_back(Variable.data());
		}
		Envp.push_back(nullptr);

		posix_spawn_file_actions_t Actions;
		posix_spawn_file_actions_init(&Actions);
		// Standard output goes to the file, emptied on each run; standard error stays that of the
		// test process.
		posix_spawn_file_actions_addopen(&Actions, STDOUT_FILENO, OutputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
		pid_t Pid = -1;
		// posix_spawn does not search PATH, so PALVINE_EXECUTABLE has to be a usable path. It
		// returns an error number instead of setting errno.
		const int Spawned = posix_spawn(&Pid, Argv[0], &Actions, nullptr, Argv.data(), Envp.data());
		posix_spawn_file_actions_destroy(&Actions);
		int Status = 0;
		// The order matters: after a failed spawn Pid may still be -1, and waitpid(-1) would wait
		// for any child. The wait has no time limit, so a hanging executable hangs the test.
		if (Spawned != 0 || waitpid(Pid, &Status, 0) != Pid)
		{
			return -1;
		}
		// Death by a signal is reported the way shells do it: signal 11 gives 139, which cannot
		// pass for the expected 0.
		return WIFEXITED(Status) ? WEXITSTATUS(Status) : 128 + WTERMSIG(Status);
	}

	/** The trace's Hydra story: events but motion, key input but motion, bindings, errors (repeats folded). */
	std::vector<std::string> Story(const std::string& TraceFile)
	{
		std::vector<std::string> Result;
		std::ifstream File(TraceFile);
		// Each line is one JSON record, and a malformed line throws. A file that cannot be opened
		// gives an empty story, which then fails the comparison.
		for (std::string Line; std::getline(File, Line);)
		{
			const nlohmann::json Record = nlohmann::json::parse(Line);
			const std::string Kind = Record.at("kind");
			std::string Entry;
			if (Kind == "event" && Record.at("event") != "HydraControllerMoved")
			{
				const nlohmann::json& Args = Record.at("args");
				// Of the arguments only the controller number is kept, so a trigger event reads
				// HydraTriggerChanged(0) without its value. Device events have no controller and
				// end in ().
				Entry = Record.at("event").get<std::string>() + "(" +
					(Args.contains("controller") ? std::to_string(Args.at("controller").at("controllerId").get<int>()) : "") + ")";
			}
			else if (Kind == "input")
			{
				const std::string Key = Record.at("key");
				if (Key.find("Motion") != std::string::npos || Key.find("Rotation") != std::string::npos)
				{
					continue;
				}
				// A record with an event is a key going down or up, as in "HydraLeftB1 pressed";
				// one without is an analog value, as in "HydraLeftTrigger=0.7".
				Entry = Record.contains("event") ? Key + " " + Record.at("event").get<std::string>() : Key + "=" + HydraFormat(Record.at("value").get<float>());
			}
			else if (Kind == "action")
			{
				Entry = "action " + Record.at("name").get<std::string>() + " " + Record.at("event").get<std::string>();
			}
			else if (Kind == "axis")
			{
				Entry = "axis " + Record.at("name").get<std::string>() + "=" + HydraFormat(Record.at("value").get<float>());
			}
			else if (Kind == "log" && Record.at("category") == "LogClass")
			{
				Entry = Record.at("message").get<std::string>();
			}
			// Entry is still empty for records no branch took, motion events among them. Only log
			// lines are folded: a repeated event or key entry stays, because its count is part of
			// what the test checks.
			if (!Entry.empty() && (Result.empty() || Result.back() != Entry || Kind != "log"))
			{
				Result.push_back(Entry);
			}
		}
		return Result;
	}
}

TEST(HydraEndToEnd, MainRoadRecordingReachesContentAndBindings)
{
	// The paths are joined by plain concatenation, so GameDir must end in a slash.
	const std::string GameDir = FPaths::GameDir().ToUtf8();
	std::filesystem::create_directories(GameDir + "Saved");
	const std::string Trace = GameDir + "Saved/HydraEndToEnd.trace.jsonl";
	// 70 frames of 0.1 s make 7 s of game time. The recording has to reach its unplugging within
	// that span, or the last entries are absent.
	const int Status = RunExecutable({ "HydraDemo", "-Frames=70", "-FixedDeltaTime=0.1", "-Trace=" + Trace },
		GameDir + "Content/Recordings/HydraMainRoad.jsonl", GameDir + "Saved/HydraEndToEnd.stdout.txt");
	// Stops here on failure, since a trace left by an earlier run could otherwise be compared.
	ASSERT_EQ(Status, 0);

	// Within a poll, controller 0 comes before controller 1, and each event precedes its key
	// input, which precedes the binding it fires: HydraB1Pressed(0), HydraLeftB1 pressed, action
	// HydraGrab pressed.
	const std::vector<std::string> Expected = {
		"Attempting to startup Hydra Module.", "Hydra Available.", "InterfaceDelegate passed: HydraWatcher",
		// Plugged in, docked, taken out.
		"HydraPluggedIn()", "HydraControllerEnabled(0)", "HydraDocked(0)", "HydraControllerEnabled(1)", "HydraDocked(1)",
		"HydraUndocked(0)", "HydraUndocked(1)",
		// Buttons.
		"HydraAnyButtonPressed(0)", "HydraB1Pressed(0)", "HydraLeftB1 pressed", "action HydraGrab pressed",
		"HydraB1Released(0)", "HydraLeftB1 released", "action HydraGrab released",
		"HydraAnyButtonPressed(1)", "HydraBumperPressed(1)", "HydraRightBumper pressed",
		"HydraAnyButtonPressed(1)", "HydraB2Pressed(1)", "HydraRightB2 pressed",
		// Triggers.
		"HydraTriggerChanged(0)", "HydraLeftTrigger=0.7", "HydraAnyButtonPressed(0)", "HydraTriggerPressed(0)", "HydraLeftTriggerAxis pressed",
		"HydraBumperReleased(1)", "HydraRightBumper released", "HydraB2Released(1)", "HydraRightB2 released",
		"HydraTriggerChanged(0)", "HydraLeftTrigger=0.2", "HydraTriggerReleased(0)", "HydraLeftTriggerAxis released",
		"HydraTriggerChanged(1)", "HydraRightTrigger=0.9", "axis HydraThrottle=0.9", "HydraAnyButtonPressed(1)",
		"HydraTriggerPressed(1)", "HydraRightTriggerAxis pressed",
		// Joystick.
		"HydraTriggerChanged(0)", "HydraLeftTrigger=0", "HydraJoystickMoved(0)", "HydraLeftJoystickX=0.5", "HydraLeftJoystickY=-0.25",
		"HydraTriggerChanged(1)", "HydraRightTrigger=0", "axis HydraThrottle=0", "HydraTriggerReleased(1)", "HydraRightTriggerAxis released",
		"HydraAnyButtonPressed(0)", "HydraStartPressed(0)", "HydraLeftStart pressed", "HydraAnyButtonPressed(0)",
		"HydraJoystickPressed(0)", "HydraLeftJoystickClick pressed", "HydraJoystickMoved(0)", "HydraLeftJoystickX=0",
		"HydraLeftJoystickY=0", "HydraAnyButtonPressed(1)", "HydraB3Pressed(1)", "HydraRightB3 pressed",
		"HydraAnyButtonPressed(1)", "HydraB4Pressed(1)", "HydraRightB4 pressed",
		// A failed read: nothing changes until the next good one.
		"Hydra Error! Failed to get freshest data.",
		"HydraStartReleased(0)", "HydraLeftStart released", "HydraJoystickReleased(0)", "HydraLeftJoystickClick released",
		"HydraB3Released(1)", "HydraRightB3 released", "HydraB4Released(1)", "HydraRightB4 released",
		// Docked, then unplugged.
		"HydraDocked(0)", "HydraDocked(1)", "HydraUnplugged()", "HydraControllerDisabled(0)", "HydraControllerDisabled(1)",
		"Hydra Clean shutdown.",
	};
	EXPECT_EQ(Story(Trace), Expected);
}

#endif
