// The executable links the hand-tracking library, which reads LEAP_PLAYBACK when it is loaded: a
// malformed recording stops the run with status 2 and its one line before the first frame.
#include "LeapMotionTestSupport.h"

#ifdef PALVINE_EXECUTABLE

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

TEST(LeapBadRecording, StopsTheExecutableBeforeItsFirstFrame)
{
	const std::string Saved = FPaths::GameDir().ToUtf8() + "Saved/";
	std::filesystem::create_directories(Saved);
	const std::string Recording = Saved + "LeapBadRecording.jsonl";
	std::ofstream(Recording) << "{\"t\": 0, \"hands\": 5}\n";
	const std::string Trace = Saved + "LeapBadRecording.trace.jsonl";
	const std::string Output = Saved + "LeapBadRecording.stderr.txt";
	const std::string Command = "env -u SIXENSE_PLAYBACK LEAP_PLAYBACK=" + Recording + " " + PALVINE_EXECUTABLE +
		" -Frames=5 -FixedDeltaTime=0.1 -Trace=" + Trace + " >/dev/null 2>" + Output;
	const int Status = std::system(Command.c_str());
	ASSERT_TRUE(WIFEXITED(Status)) << Command;
	EXPECT_EQ(WEXITSTATUS(Status), 2);

	std::ifstream ErrorFile(Output);
	std::string Line;
	std::string Last;
	while (std::getline(ErrorFile, Line))
	{
		Last = Line;
	}
	EXPECT_EQ(Last, "Palvine: error: Leap playback: " + Recording + ":1: hands must be an array of objects");

	// Nothing ran: no frame after the first, no event.
	std::ifstream TraceFile(Trace);
	std::stringstream Records;
	Records << TraceFile.rdbuf();
	EXPECT_EQ(Records.str().find("\"frame\":1"), std::string::npos);
	EXPECT_EQ(Records.str().find("\"kind\":\"event\""), std::string::npos);
}

#endif
