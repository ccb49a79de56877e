/*
 * Follows log lines from the UE_LOG macro through category filtering to the output devices and
 * checks their final text. FLogCapture collects the lines that get through while it is in scope,
 * and FReentrantDevice logs from inside its own callback. The categories and GLog outlive a single
 * test, so a test that changes a verbosity resets it afterwards. The last tests cover fatal lines,
 * checks and ensures.
 */
#include "Core.h"

#include <gtest/gtest.h>

DEFINE_LOG_CATEGORY_STATIC(LogCoreTest, Log, All);
// The second argument is the starting verbosity and the third the most verbose level compiled in.
// This category starts at Warning and can be raised to Log at most.
DEFINE_LOG_CATEGORY_STATIC(LogCoreTestQuiet, Warning, Log);

TEST(LoggingTest, FormatsLinesInTheEngineStyle)
{
	struct FCase
	{
		ELogVerbosity::Type Verbosity;
		const TCHAR* Expected;
	};
	// Log and Display lines carry no severity word; the other three levels put theirs between
	// category and message.
	constexpr FCase Cases[] =
	{
		{ ELogVerbosity::Log, TEXT("LogClass: Hydra Available.") },
		{ ELogVerbosity::Display, TEXT("LogClass: Hydra Available.") },
		{ ELogVerbosity::Error, TEXT("LogClass: Error: Hydra Available.") },
		{ ELogVerbosity::Warning, TEXT("LogClass: Warning: Hydra Available.") },
		{ ELogVerbosity::Verbose, TEXT("LogClass: Verbose: Hydra Available.") },
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(FOutputDeviceHelper::FormatLogLine(Case.Verbosity, LogClass.GetCategoryName(), TEXT("Hydra Available.")), Case.Expected);
	}
}

TEST(LoggingTest, CaptureReceivesAdmittedLinesOnly)
{
	FLogCapture Capture;
	UE_LOG(LogClass, Error, TEXT("Full path debug: %s."), TEXT("/x/sixense_x64.dll"));
	UE_LOG(LogCoreTest, Verbose, TEXT("not admitted"));
	// Log is compiled in for this category but lies beyond its starting level of Warning, so the
	// line is dropped at run time.
	UE_LOG(LogCoreTestQuiet, Log, TEXT("not admitted either"));
	UE_LOG(LogCoreTestQuiet, Warning, TEXT("admitted %d"), 3);
	EXPECT_EQ(Capture.GetFormattedLines(), (TArray<FString>{
		TEXT("LogClass: Error: Full path debug: /x/sixense_x64.dll."),
		TEXT("LogCoreTestQuiet: Warning: admitted 3") }));
	EXPECT_TRUE(Capture.Contains(LogClass.GetCategoryName(), ELogVerbosity::Error, TEXT("Full path debug: /x/sixense_x64.dll.")));
}

TEST(LoggingTest, IsSuppressedFollowsTheCategoryVerbosity)
{
	EXPECT_FALSE(LogClass.IsSuppressed(ELogVerbosity::Log));
	EXPECT_TRUE(LogClass.IsSuppressed(ELogVerbosity::Verbose));
	LogCoreTest.SetVerbosity(ELogVerbosity::Error);
	EXPECT_TRUE(LogCoreTest.IsSuppressed(ELogVerbosity::Warning));
	EXPECT_FALSE(LogCoreTest.IsSuppressed(ELogVerbosity::Error));
	// Suppresses even errors, which the Error setting above still let through.
	LogCoreTest.SetVerbosity(ELogVerbosity::NoLogging);
	EXPECT_TRUE(LogCoreTest.IsSuppressed(ELogVerbosity::Error));
	// The category is static and shared by the tests here, so a verbosity left behind would change
	// later ones.
	LogCoreTest.ResetToDefault();
	// Never more verbose than compiled in.
	LogCoreTestQuiet.SetVerbosity(ELogVerbosity::VeryVerbose);
	EXPECT_EQ(LogCoreTestQuiet.GetVerbosity(), ELogVerbosity::Log);
	LogCoreTestQuiet.ResetToDefault();
}

namespace
{
	// Logs again from inside its own Serialize, and removes itself after the first line.
	class FReentrantDevice : public FOutputDevice
	{
	public:
		virtual void Serialize(const TCHAR* Message, ELogVerbosity::Type Verbosity, const FName& Category) override
		{
			(void)Verbosity;
			(void)Category;
			++Received;
			// The nested line arrives here with the text inner, does not match and so ends the
			// recursion.
			if (FCString::Strcmp(Message, TEXT("outer")) == 0)
			{
				UE_LOG(LogTemp, Log, TEXT("inner"));
				// Takes the device out while GLog is still handing out the outer line, so the
				// distribution must cope with its list changing.
				GLog->RemoveOutputDevice(this);
			}
		}
		int32 Received = 0;
	};
}

TEST(LoggingTest, DevicesMayLogAndRemoveThemselvesWhileServing)
{
	FReentrantDevice Device;
	GLog->AddOutputDevice(&Device);
	FLogCapture Capture;
	UE_LOG(LogTemp, Log, TEXT("outer"));
	UE_LOG(LogTemp, Log, TEXT("after"));
	// Counts outer and the nested inner; after is sent once the device is gone.
	EXPECT_EQ(Device.Received, 2);
	// The device was added before the capture, so its nested line reaches the capture before the
	// outer line does.
	EXPECT_EQ(Capture.GetFormattedLines(), (TArray<FString>{ TEXT("LogTemp: inner"), TEXT("LogTemp: outer"), TEXT("LogTemp: after") }));
}

TEST(LoggingDeathTest, FatalLineStopsTheProgram)
{
	EXPECT_DEATH(UE_LOG(LogCoreTest, Fatal, TEXT("cannot go on: %d"), 7), "LogCoreTest: Fatal: cannot go on: 7");
}

TEST(LoggingDeathTest, FailedCheckPrintsItsExpressionAndStops)
{
	const int32 Frames = 3;
	EXPECT_DEATH(check(Frames == 4), "Assertion failed: Frames == 4");
	// The formatted message comes on the line after the expression, hence the newline in the
	// pattern.
	EXPECT_DEATH(checkf(Frames < 0, TEXT("Frames is %d"), Frames), "Assertion failed: Frames < 0.*\n.*Frames is 3");
	EXPECT_DEATH(checkNoEntry(), "Assertion failed: Enclosing block should never be called");
}

TEST(LoggingTest, FailedEnsureLogsAndReturnsFalse)
{
	FLogCapture Capture;
	const int32 Frames = 3;
	EXPECT_TRUE(ensure(Frames == 3));
	EXPECT_FALSE(ensureMsgf(Frames == 4, TEXT("Frames is %d"), Frames));
	// Stops the test on a wrong count, since the lines below index the first entry. The passing
	// ensure must have logged nothing.
	ASSERT_EQ(Capture.Num(), 1);
	EXPECT_TRUE(Capture.GetLines()[0].Message.StartsWith(TEXT("Ensure condition failed: Frames == 4")));
	EXPECT_TRUE(Capture.GetLines()[0].Message.EndsWith(TEXT("Frames is 3")));
}
