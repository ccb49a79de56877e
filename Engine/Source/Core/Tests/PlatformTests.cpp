#include "Core.h"

#include <gtest/gtest.h>

#include <thread>

TEST(PlatformTest, MissingLibraryGivesNullAndTheProgramGoesOn)
{
	const FString Missing = FPaths::Combine(FPaths::GameDir(), TEXT("Binaries"), TEXT("Win64"), TEXT("no_such_library.dll"));
	void* Handle = FPlatformProcess::GetDllHandle(*Missing);
	EXPECT_EQ(Handle, nullptr);
	EXPECT_NE(FCString::Strlen(FPlatformProcess::GetLastDllError()), 0);
	EXPECT_EQ(FPlatformProcess::GetDllExport(nullptr, TEXT("sixenseInit")), nullptr);
	FPlatformProcess::FreeDllHandle(nullptr);
	EXPECT_EQ(FPlatformProcess::GetDllHandle(TEXT("")), nullptr);
}

TEST(PlatformTest, LoadsALibraryAndFindsItsExports)
{
	void* Handle = FPlatformProcess::GetDllHandle(TEXT("libm.so.6"));
	ASSERT_NE(Handle, nullptr);
	EXPECT_NE(FPlatformProcess::GetDllExport(Handle, TEXT("cos")), nullptr);
	EXPECT_EQ(FPlatformProcess::GetDllExport(Handle, TEXT("noSuchExport")), nullptr);
	FPlatformProcess::FreeDllHandle(Handle);
}

TEST(PlatformTest, GameNameIsCutTo63Characters)
{
	const FString Saved = FApp::GetGameName();
	FApp::SetGameName(TEXT("Palvine"));
	EXPECT_STREQ(FApp::GetGameName(), TEXT("Palvine"));
	const FString Long = FString::ChrN(80, TEXT('x'));
	FApp::SetGameName(*Long);
	EXPECT_EQ(FCString::Strlen(FApp::GetGameName()), 63);
	EXPECT_EQ(GInternalGameName[63], 0);
	FApp::SetGameName(*Saved);
}

TEST(PlatformTest, DirectoriesFollowTheBinary)
{
	const FString BaseDir = FPlatformProcess::BaseDir();
	EXPECT_TRUE(BaseDir.EndsWith(TEXT("/Binaries/Tests/"))) << BaseDir.ToUtf8();
	const FString GameDir = FPaths::GameDir();
	EXPECT_TRUE(GameDir.EndsWith(TEXT("/Palvine/"))) << GameDir.ToUtf8();
	EXPECT_TRUE(FPaths::DirectoryExists(GameDir));
	EXPECT_EQ(FPaths::GameContentDir(), GameDir + TEXT("Content/"));

	FPaths::SetGameDirForTesting(TEXT("/tmp/SomeGame"));
	EXPECT_EQ(FPaths::GameDir(), TEXT("/tmp/SomeGame/"));
	FPaths::SetGameDirForTesting(FString());
	EXPECT_EQ(FPaths::GameDir(), GameDir);
}

TEST(PlatformTest, TheMainThreadIsTheGameThread)
{
	EXPECT_TRUE(IsInGameThread());
	bool bOtherThreadIsGameThread = true;
	std::thread([&bOtherThreadIsGameThread]() { bOtherThreadIsGameThread = IsInGameThread(); }).join();
	EXPECT_FALSE(bOtherThreadIsGameThread);
}

TEST(PathsTest, CombinesAndConverts)
{
	struct FCase
	{
		FString Actual;
		const TCHAR* Expected;
	};
	const FCase Cases[] =
	{
		{ FPaths::Combine(TEXT("/game/"), TEXT("Binaries"), TEXT("Win64"), TEXT("sixense_x64.dll")), TEXT("/game/Binaries/Win64/sixense_x64.dll") },
		{ FPaths::Combine(FString(TEXT("a")), TEXT("/b/"), TEXT("c")), TEXT("a/b/c") },
		{ FPaths::ConvertRelativePathToFull(TEXT("/base/bin/"), TEXT("../../x/./y.txt")), TEXT("/x/y.txt") },
		{ FPaths::ConvertRelativePathToFull(TEXT("/base/"), TEXT("/abs/../file")), TEXT("/file") },
		{ FPaths::ConvertRelativePathToFull(TEXT("C:\\dir"), TEXT("sub\\f")), TEXT("C:/dir/sub/f") },
		{ FPaths::GetCleanFilename(TEXT("/a/b/Demo.json")), TEXT("Demo.json") },
		{ FPaths::GetBaseFilename(TEXT("/a/b/Demo.json")), TEXT("Demo") },
		{ FPaths::GetExtension(TEXT("/a/b/Demo.json")), TEXT("json") },
		{ FPaths::GetPath(TEXT("/a/b/Demo.json")), TEXT("/a/b") },
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Case.Actual, Case.Expected);
	}
	EXPECT_TRUE(FPaths::FileExists(FPlatformProcess::ExecutablePath()));
	EXPECT_FALSE(FPaths::FileExists(FPlatformProcess::BaseDir()));
	EXPECT_FALSE(FPaths::FileExists(TEXT("")));
}

TEST(ParseTest, ReadsSwitchesIgnoringCase)
{
	const TCHAR* CommandLine = TEXT("Demo -frames=120 -FIXEDDELTATIME=0.5 -Trace=\"my trace.jsonl\" -MaxFrames=9 -Verbose");
	int32 Frames = 0;
	EXPECT_TRUE(FParse::Value(CommandLine, TEXT("Frames="), Frames));
	EXPECT_EQ(Frames, 120);
	float Delta = 0.f;
	EXPECT_TRUE(FParse::Value(CommandLine, TEXT("FixedDeltaTime="), Delta));
	EXPECT_EQ(Delta, 0.5f);
	FString Trace;
	EXPECT_TRUE(FParse::Value(CommandLine, TEXT("trace="), Trace));
	EXPECT_EQ(Trace, TEXT("my trace.jsonl"));
	EXPECT_TRUE(FParse::Param(CommandLine, TEXT("verbose")));
	EXPECT_FALSE(FParse::Param(CommandLine, TEXT("Frames")));
	EXPECT_FALSE(FParse::Value(TEXT("-MaxFrames=9"), TEXT("Frames="), Frames));

	struct FBadCase
	{
		const TCHAR* Stream;
	};
	constexpr FBadCase BadNumbers[] = { { TEXT("-Frames=") }, { TEXT("-Frames=abc") }, { TEXT("-Frames=12x") }, { TEXT("-Frames=99999999999") }, { TEXT("") } };
	for (const FBadCase& Case : BadNumbers)
	{
		int32 Value = -1;
		EXPECT_FALSE(FParse::Value(Case.Stream, TEXT("Frames="), Value)) << FString(Case.Stream).ToUtf8();
		EXPECT_EQ(Value, -1);
	}
}

TEST(CommandLineTest, StoresAndSplitsTheCommandLine)
{
	const ANSICHAR* Args[] = { "Palvine", "Demo", "-Frames=3", "-Trace=out file.jsonl" };
	const FString Built = FCommandLine::BuildFromArgV(4, Args);
	EXPECT_EQ(Built, TEXT("Demo -Frames=3 -Trace=\"out file.jsonl\""));
	FCommandLine::Set(*Built);
	EXPECT_STREQ(FCommandLine::Get(), *Built);
	TArray<FString> Tokens, Switches;
	FCommandLine::Parse(FCommandLine::Get(), Tokens, Switches);
	EXPECT_EQ(Tokens, (TArray<FString>{ TEXT("Demo") }));
	EXPECT_EQ(Switches, (TArray<FString>{ TEXT("Frames=3"), TEXT("Trace=out file.jsonl") }));
	FCommandLine::Set(TEXT(""));
}
