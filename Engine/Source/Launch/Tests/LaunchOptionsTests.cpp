/*
 * Checks how command-line arguments become FLaunchOptions and how a level name becomes a file
 * path. The error cases are a table run through one parameterized test, which compares the whole
 * message; the others check the parsed values, the defaults and ResolveLevelPath. No file is
 * opened, so the paths need not exist.
 */
#include "LaunchOptions.h"

#include <gtest/gtest.h>

namespace
{
struct FCommandLineCase
{
	// The arguments after the program's name, one string each, as ParseLaunchCommandLine takes
	// them.
	std::vector<std::string> Arguments;
	const char* Error;
};

class LaunchCommandLineErrors : public testing::TestWithParam<FCommandLineCase>
{
};

TEST_P(LaunchCommandLineErrors, RejectsWithOneClearLine)
{
	FLaunchOptions Options;
	FLaunchError Error;
	EXPECT_FALSE(ParseLaunchCommandLine(GetParam().Arguments, Options, Error));
	EXPECT_EQ(Error.ToString(), GetParam().Error);
}

// 1e300 fits a double but exceeds the largest single, about 3.4e38; 1e-50 is above zero but would
// round to zero in single precision, whose smallest value is about 1.4e-45. "-Frames" without "="
// counts as an empty value, and "-Frame=5" shows that a switch must match by its whole name.
INSTANTIATE_TEST_SUITE_P(BadSwitches, LaunchCommandLineErrors, testing::Values(
	FCommandLineCase{{"-Frames=abc"}, "command line: bad value for -Frames: 'abc' (expected a whole number of frames, 0 or more)"},
	FCommandLineCase{{"-Frames=-3"}, "command line: bad value for -Frames: '-3' (expected a whole number of frames, 0 or more)"},
	FCommandLineCase{{"-Frames=2.5"}, "command line: bad value for -Frames: '2.5' (expected a whole number of frames, 0 or more)"},
	FCommandLineCase{{"-Frames"}, "command line: bad value for -Frames: '' (expected a whole number of frames, 0 or more)"},
	FCommandLineCase{{"-FixedDeltaTime=0"}, "command line: bad value for -FixedDeltaTime: '0' (expected seconds per frame, more than 0 and within single precision)"},
	FCommandLineCase{{"-FixedDeltaTime=fast"}, "command line: bad value for -FixedDeltaTime: 'fast' (expected seconds per frame, more than 0 and within single precision)"},
	FCommandLineCase{{"-FixedDeltaTime=inf"}, "command line: bad value for -FixedDeltaTime: 'inf' (expected seconds per frame, more than 0 and within single precision)"},
	FCommandLineCase{{"-FixedDeltaTime=1e300"}, "command line: bad value for -FixedDeltaTime: '1e300' (expected seconds per frame, more than 0 and within single precision)"},
	FCommandLineCase{{"-FixedDeltaTime=1e-50"}, "command line: bad value for -FixedDeltaTime: '1e-50' (expected seconds per frame, more than 0 and within single precision)"},
	FCommandLineCase{{"-Trace="}, "command line: bad value for -Trace: '' (expected a file name, or - for standard output)"},
	FCommandLineCase{{"-Frame=5"}, "command line: unknown switch '-Frame=5' (usage: Palvine [LEVEL] [-Frames=N] [-FixedDeltaTime=SECONDS] [-Trace=FILE])"},
	FCommandLineCase{{"Demo", "Other"}, "command line: more than one level given ('Demo' and 'Other')"}));

TEST(LaunchCommandLine, ReadsEverySwitchWhateverItsCase)
{
	FLaunchOptions Options;
	FLaunchError Error;
	// The level stands between switches, so position does not matter, and its own case is kept
	// while the switch names are matched without regard to case.
	ASSERT_TRUE(ParseLaunchCommandLine({"-frames=5", "Maps/Small.json", "-FIXEDDELTATIME=0.1", "-trace=-"}, Options, Error)) << Error.ToString();
	EXPECT_EQ(Options.Level, "Maps/Small.json");
	EXPECT_EQ(Options.Frames, 5);
	// The step is held in double precision: 0.1 stored as a float would be about 0.1000000015 and
	// fail this comparison.
	EXPECT_DOUBLE_EQ(Options.FixedDeltaTime, 0.1);
	EXPECT_EQ(Options.TracePath, "-");
}

TEST(LaunchCommandLine, DefaultsRunTheDemoInRealTimeUntilInterrupted)
{
	FLaunchOptions Options;
	FLaunchError Error;
	ASSERT_TRUE(ParseLaunchCommandLine({}, Options, Error));
	EXPECT_FALSE(Options.HasFrameLimit());
	EXPECT_FALSE(Options.HasFixedDeltaTime());
	EXPECT_TRUE(Options.TracePath.empty());
	EXPECT_EQ(ResolveLevelPath(Options.Level, "/game/"), "/game/Content/Maps/Demo.json");
}

// A bare name gets the folder and the extension. A name that ends in .json, with or without a
// slash, is taken as a path and returned unchanged.
TEST(LaunchCommandLine, BareLevelNamesAreLookedUpInTheMapsFolder)
{
	EXPECT_EQ(ResolveLevelPath("Hydra", "/game/"), "/game/Content/Maps/Hydra.json");
	EXPECT_EQ(ResolveLevelPath("levels/Hydra.json", "/game/"), "levels/Hydra.json");
	EXPECT_EQ(ResolveLevelPath("Hydra.json", "/game/"), "Hydra.json");
}
} // namespace
