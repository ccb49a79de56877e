/*
 * Writes small JSON-lines recordings to disk, loads them through the library's playback entry
 * point and checks the frames that come back at chosen device times. Good recordings are judged by
 * the record and result they yield, bad ones by the exact error text and by the library then
 * tracking nothing. The tests share the Library pointer that the fixture opens once per suite, and
 * the fixture selects the built-in session around each test, so a recording loaded in one does not
 * carry into the next. The device clock is shared too: ReadAt sets it before reading, and the
 * first test sets it by hand.
 */
#include "SixenseTestLibrary.h"

#include <cstring>
#include <filesystem>
#include <optional>

namespace
{
// Two lines share t = 2: the later one wins. The line at t = 4 is a failed read.
constexpr const char* TimedRecording =
	R"({"t": 1, "controllers": [{"enabled": 1, "trigger": 0.25}]})" "\n"
	R"({"t": 2, "controllers": [{"enabled": 1, "trigger": 0.5}]})" "\n"
	"\n"
	R"({"t": 2, "controllers": [{"enabled": 1, "trigger": 0.75}, {"enabled": 1}]})" "\r\n"
	R"({"t": 4, "result": -1, "controllers": [{"enabled": 1, "trigger": 0.125}]})" "\n"
	R"({"t": 5, "result": 3, "controllers": [{"enabled": 1, "trigger": 1.0}]})";

// One device time and the frame expected there. Enabled1 is the flag of controller 1, which only
// the later of the two t = 2 lines sets, so it tells which duplicate was used.
struct FTimedCase
{
	double Seconds;
	int32_t Result;
	bool bEnabled;   // controller 0
	float Trigger;
	int32_t Enabled1;
};

// The times sit on both sides of the lines' t values. Before 1.0 no line applies, which reads as
// result 0 and a zero record; 3.999 still gives the t = 2 line; at 4.0 the result is -1 and that
// line's trigger of 0.125 must not come through. From 5.0 on the last line holds, even at 1.0e9.
// The triggers are exact binary fractions, so comparing them with == is sound.
constexpr FTimedCase TimedCases[] = {
	{-3.0, 0, false, 0.0f, 0},
	{0.999, 0, false, 0.0f, 0},
	{1.0, 0, true, 0.25f, 0},
	{1.5, 0, true, 0.25f, 0},
	{2.0, 0, true, 0.75f, 1},
	{3.999, 0, true, 0.75f, 1},
	{4.0, -1, false, 0.0f, 0},
	{4.5, -1, false, 0.0f, 0},
	{5.0, 3, true, 1.0f, 0},
	{1.0e9, 3, true, 1.0f, 0},
};
} // namespace

TEST_F(FSixenseTest, PlaybackReportsTheLastLineNotAfterTheDeviceTime)
{
	// This recording mixes line endings, holds a blank line and has no newline after its last
	// line, so the load also covers line splitting.
	ASSERT_EQ(Library->LoadPlayback(WriteRecording(TimedRecording).c_str()), 1) << Library->GetLastError();
	EXPECT_EQ(Library->GetLastError(), nullptr);
	for (const FTimedCase& Case : TimedCases)
	{
		SCOPED_TRACE(Case.Seconds);
		PalvineDeviceClock_Set(Case.Seconds);
		// A failed read leaves the caller's record as it was.
		FSixenseFrameRecord Frame;
		// The zeros expected at 4.0 and 4.5 come from here, since a failed read writes nothing.
		// Without it those checks would look at indeterminate memory.
		std::memset(&Frame, 0, sizeof(Frame));
		EXPECT_EQ(Library->GetAllNewestData(&Frame), Case.Result);
		EXPECT_EQ(Frame.Controllers[0].Enabled != 0, Case.bEnabled);
		EXPECT_EQ(Frame.Controllers[0].Trigger, Case.Trigger);
		EXPECT_EQ(Frame.Controllers[1].Enabled, Case.Enabled1);
	}
}

TEST_F(FSixenseTest, FieldsAndControllersALineLeavesOutAreZero)
{
	// The line holds an empty controller object, a boolean for enabled, which must read as 1, and
	// an unknown key, "comment", which must not fail the load.
	ASSERT_EQ(Library->LoadPlayback(WriteRecording(R"({"t": 0, "controllers": [{}, {"enabled": true}], "comment": "x"})").c_str()), 1);
	const FSixenseFrameRecord Frame = Library->ReadAt(0.0);
	FSixenseFrameRecord Expected{};
	Expected.Controllers[1].Enabled = 1;
	// Comparing the bytes of the whole record also covers controllers the line never mentions, and
	// would catch a non-zero default such as the 1 of an identity quaternion.
	EXPECT_EQ(std::memcmp(&Frame, &Expected, sizeof(Frame)), 0);

	// Reads within one line keep its sequence number: the recording says what the device delivered.
	EXPECT_EQ(Library->ReadAt(7.0).Controllers[1].SequenceNumber, 0);
}

TEST_F(FSixenseTest, AnEmptyRecordingTracksNothing)
{
	// Empty and whitespace-only lines are skipped, so this loads successfully with no frames at
	// all.
	ASSERT_EQ(Library->LoadPlayback(WriteRecording("\n  \n").c_str()), 1);
	int32_t Result = -1;
	const FSixenseFrameRecord Frame = Library->ReadAt(10.0, &Result);
	EXPECT_EQ(Result, 0);
	EXPECT_EQ(Frame.Controllers[0].Enabled, 0);
	EXPECT_EQ(Frame.Controllers[1].Enabled, 0);
}

namespace
{
// A whole recording and the message its load must give. The number that starts Error is the line,
// counted from 1 with blank lines included: the string on the third line, after a blank one, is
// reported as 3.
struct FMalformedCase
{
	const char* Contents;
	const char* Error;  // after "<file>:"
};

// Columns count from 1 as well. "not json" fails at column 2 because an n could still begin null,
// and the cut-off line of 8 characters fails at column 9, just past its end. Ranges are checked
// per target type: 1e400 does not fit a double, while 1e39 does but is too large for a 32-bit
// float. Integer fields refuse 2.0 as well as 1.5, so the way the number is written counts, not
// just its value.
constexpr FMalformedCase MalformedCases[] = {
	{"not json", "1: not valid JSON (column 2)"},
	{"{\"t\": 0}\n{\"t\": 1,", "2: not valid JSON (column 9)"},
	{"\x01\xff", "1: not valid JSON (column 1)"},
	{"{\"t\": 0}\n{\"t\": 1e400}", "2: not valid JSON (a number beyond the range of a double)"},
	{"{\"t\": 0}\n{\"t\": 1, \"x\": [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]}", "2: not valid JSON (nesting deeper than 64 levels)"},
	{"[1, 2]", "1: line must be a JSON object"},
	{"{\"t\": 0}\n\n\"t\"", "3: line must be a JSON object"},
	{"{\"controllers\": []}", "1: field 't' is missing"},
	{"{\"t\": \"0\"}", "1: field 't' must be a number"},
	{"{\"t\": 2}\n{\"t\": 2.5}\n{\"t\": 1.25}", "3: field 't' decreases from 2.5 to 1.25"},
	{"{\"t\": 0, \"result\": \"failed\"}", "1: field 'result' must be an integer from -2147483648 to 2147483647"},
	{"{\"t\": 0, \"result\": 2147483648}", "1: field 'result' must be an integer from -2147483648 to 2147483647"},
	{"{\"t\": 0, \"controllers\": {}}", "1: field 'controllers' must be an array"},
	{"{\"t\": 0, \"controllers\": [{}, {}, {}, {}, {}]}", "1: field 'controllers' must hold at most 4 controllers"},
	{"{\"t\": 0, \"controllers\": [{}, null]}", "1: field 'controllers[1]' must be an object"},
	{"{\"t\": 0, \"controllers\": [{\"trigger\": \"full\"}]}", "1: field 'controllers[0].trigger' must be a number"},
	{"{\"t\": 0, \"controllers\": [{\"trigger\": 1e39}]}", "1: field 'controllers[0].trigger' is beyond the range of a 32-bit float"},
	{"{\"t\": 0, \"controllers\": [{\"position\": [1, 2]}]}", "1: field 'controllers[0].position' must be an array of 3 numbers"},
	{"{\"t\": 0, \"controllers\": [{\"position\": [1, 2, -1e300]}]}",
		"1: field 'controllers[0].position' holds a number beyond the range of a 32-bit float"},
	{"{\"t\": 0, \"controllers\": [{}, {\"rotationQuaternion\": [0, 0, \"0\", 1]}]}",
		"1: field 'controllers[1].rotationQuaternion' must be an array of 4 numbers"},
	{"{\"t\": 0, \"controllers\": [{\"buttons\": -1}]}", "1: field 'controllers[0].buttons' must be an integer from 0 to 4294967295"},
	{"{\"t\": 0, \"controllers\": [{\"buttons\": 1.5}]}", "1: field 'controllers[0].buttons' must be an integer from 0 to 4294967295"},
	{"{\"t\": 0, \"controllers\": [{\"sequenceNumber\": 256}]}", "1: field 'controllers[0].sequenceNumber' must be an integer from 0 to 255"},
	{"{\"t\": 0, \"controllers\": [{\"magneticFrequency\": 65536}]}",
		"1: field 'controllers[0].magneticFrequency' must be an integer from 0 to 65535"},
	{"{\"t\": 0, \"controllers\": [{\"whichHand\": true}]}", "1: field 'controllers[0].whichHand' must be an integer from 0 to 255"},
	{"{\"t\": 0, \"controllers\": [{\"enabled\": \"yes\"}]}",
		"1: field 'controllers[0].enabled' must be true, false or an integer from -2147483648 to 2147483647"},
	{"{\"t\": 0, \"controllers\": [{\"docked\": 2.0}]}", "1: field 'controllers[0].docked' must be true, false or an integer from 0 to 255"},
	{"{\"t\": 0, \"controllers\": [{\"controllerIndex\": [0]}]}",
		"1: field 'controllers[0].controllerIndex' must be an integer from -2147483648 to 2147483647"},
};
} // namespace

TEST_F(FSixenseTest, AMalformedRecordingIsReportedAsOneLineAndTracksNothing)
{
	// Needs a name of its own: files of one test share a folder, and each case below overwrites
	// recording.jsonl.
	const std::string Good = WriteRecording(R"({"t": 0, "controllers": [{"enabled": 1}]})", "good.jsonl");
	for (const FMalformedCase& Case : MalformedCases)
	{
		SCOPED_TRACE(Case.Contents);
		// Controller 0 is enabled from t = 0 in this recording. If the failed load below left it
		// in place, the read at 10.0 would show Enabled as 1.
		ASSERT_EQ(Library->LoadPlayback(Good.c_str()), 1);
		PalvineDevice_ClearError();

		const std::string Path = WriteRecording(Case.Contents);
		const std::string Expected = Path + ":" + Case.Error;
		EXPECT_EQ(Library->LoadPlayback(Path.c_str()), 0);
		ASSERT_NE(Library->GetLastError(), nullptr);
		EXPECT_EQ(std::string(Library->GetLastError()), Expected);
		// The same text must reach both the library's own error and the shared device error, which
		// was cleared above so that an earlier case cannot satisfy this.
		ASSERT_NE(PalvineDevice_GetError(), nullptr);
		EXPECT_EQ(std::string(PalvineDevice_GetError()), Expected);

		int32_t Result = -1;
		const FSixenseFrameRecord Frame = Library->ReadAt(10.0, &Result);
		EXPECT_EQ(Result, 0);
		EXPECT_EQ(Frame.Controllers[0].Enabled, 0);
	}
}

TEST_F(FSixenseTest, AMissingRecordingIsAnError)
{
	// WriteRecording creates the folder and an empty file; the suffix names a sibling that was
	// never written, so just the file is missing, not its folder.
	const std::string Path = WriteRecording("") + ".absent";
	EXPECT_EQ(Library->LoadPlayback(Path.c_str()), 0);
	ASSERT_NE(PalvineDevice_GetError(), nullptr);
	EXPECT_EQ(std::string(PalvineDevice_GetError()), Path + ": cannot open recording: No such file or directory");
	EXPECT_EQ(Library->ReadAt(10.0).Controllers[0].Enabled, 0);

	// A later good load clears the library's own error.
	ASSERT_EQ(Library->LoadPlayback(nullptr), 1);
	EXPECT_EQ(Library->GetLastError(), nullptr);
}

TEST_F(FSixenseTest, AMissingRecordingOnARelativePathSaysWhichFileItTried)
{
	EXPECT_EQ(Library->LoadPlayback("NoSuchFolder/Absent.jsonl"), 0);
	ASSERT_NE(Library->GetLastError(), nullptr);
	// A relative path depends on the working directory, so the message adds the full path that was
	// tried. The absolute path in the previous test gets no such ending.
	EXPECT_EQ(std::string(Library->GetLastError()), "NoSuchFolder/Absent.jsonl: cannot open recording: No such file or directory (tried " +
		(std::filesystem::current_path() / "NoSuchFolder/Absent.jsonl").string() + ")");
}

TEST_F(FSixenseTest, ADeeplyNestedLineDoesNotCrash)
{
	// The brackets balance, so depth is the only ground for refusing the line. A parser that
	// recursed once per bracket with no limit could run out of stack here.
	const std::string Nested = std::string(R"({"t": 0, "controllers": [)") + std::string(100000, '[') + std::string(100000, ']') + "]}";
	const std::string Path = WriteRecording(Nested);
	EXPECT_EQ(Library->LoadPlayback(Path.c_str()), 0);
	ASSERT_NE(Library->GetLastError(), nullptr);
	EXPECT_EQ(std::string(Library->GetLastError()), Path + ":1: not valid JSON (nesting deeper than 64 levels)");
}
