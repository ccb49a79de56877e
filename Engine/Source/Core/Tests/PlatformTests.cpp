#include "Core.h"

#include <gtest/gtest.h>

#include <thread>

TEST(PlatformTest, MissingLibraryGivesNullAndTheProgramGoesOn)
{
	const FString Missing = FPaths::Combine(FPaths::GameDir(), TEXT("Binaries"), TEXT("Win64"), TEXT("no_such_library.dll"));
	void* Handle = FPlatformProcess::GetDllHandle(*Missing);
	EXPECT_EQ(Handle, nullptr);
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
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Case.Actual, Case.Expected);
	}
	EXPECT_TRUE(FPaths::FileExists(FString(FPlatformProcess::BaseDir()) + TEXT("CoreTests")));
	EXPECT_FALSE(FPaths::FileExists(FPlatformProcess::BaseDir()));
	EXPECT_FALSE(FPaths::FileExists(TEXT("")));
}
