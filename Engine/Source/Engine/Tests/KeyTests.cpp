/*
 * Checks that a key object takes its answers from the key registry and does not hold them itself.
 * The tests add keys with EKeys::AddKey(), then ask FKey objects of the same name for their
 * validity, flags and display name. The registry outlives a single test, so the fixture empties it
 * of added keys afterwards. Several tests build their key objects before the registration on
 * purpose, since a copy of the details taken at construction would then show up as a wrong answer.
 */
#include "EngineTest.h"

namespace
{
	struct FKeyCase
	{
		const char* Name;
		const TCHAR* DisplayName;
		uint8 Flags;
		bool bGamepad;
		bool bFloatAxis;
	};

	// The two booleans are written out by hand, not computed from Flags. TestLeftTrigger carries
	// FloatAxis alone, so IsGamepadKey() has to be false for it whatever its name suggests.
	constexpr FKeyCase KeyCases[] = {
		{ "TestLeftTrigger", TEXT("Test Left Trigger"), FKeyDetails::FloatAxis, false, true },
		{ "TestLeftB1", TEXT("Test Left B1"), FKeyDetails::GamepadKey, true, false },
		{ "TestPlainKey", TEXT("Test Plain Key"), FKeyDetails::NoFlags, false, false },
		{ "TestPadAxis", TEXT("Test Pad Axis"), FKeyDetails::GamepadKey | FKeyDetails::FloatAxis, true, true },
	};

	class FKeyTest : public FEngineTest
	{
	protected:
		virtual void TearDown() override
		{
			// A key left behind would keep its first details, and a later test adding the same
			// name would then see those.
			EKeys::RemoveModuleKeysForTesting();
			FEngineTest::TearDown();
		}
	};
}

TEST_F(FKeyTest, AddedKeysCarryTheirDetailsAndFlags)
{
	for (const FKeyCase& Case : KeyCases)
	{
		const FKey Key(Case.Name);
		EXPECT_FALSE(Key.IsValid()) << Case.Name;
		EKeys::AddKey(FKeyDetails(Key, FText::FromString(FString(Case.DisplayName)), Case.Flags));
	}
	// A second loop, so that each key is checked after all the others were added too.
	for (const FKeyCase& Case : KeyCases)
	{
		// A key object built before the registration (as a module's static keys are) sees the details.
		const FKey Key(Case.Name);
		EXPECT_TRUE(Key.IsValid()) << Case.Name;
		EXPECT_TRUE(EKeys::IsKeyRegistered(Key)) << Case.Name;
		EXPECT_EQ(Key.GetDisplayName().ToString(), FString(Case.DisplayName)) << Case.Name;
		EXPECT_EQ(Key.IsGamepadKey(), Case.bGamepad) << Case.Name;
		EXPECT_EQ(Key.IsFloatAxis(), Case.bFloatAxis) << Case.Name;
		EXPECT_FALSE(Key.IsVectorAxis()) << Case.Name;
	}
}

TEST_F(FKeyTest, AnUnknownKeyIsInvalidAndShowsItsName)
{
	const FKey Key("NoSuchKey");
	EXPECT_FALSE(Key.IsValid());
	EXPECT_FALSE(Key.IsGamepadKey());
	EXPECT_EQ(Key.GetDisplayName().ToString(), FString(TEXT("NoSuchKey")));
	EXPECT_EQ(EKeys::GetKeyDetails(Key), nullptr);
	EXPECT_FALSE(EKeys::Invalid.IsValid());
}

TEST_F(FKeyTest, KeyNamesCompareWithoutCaseAndAKeyAddedTwiceKeepsItsFirstDetails)
{
	EKeys::AddKey(FKeyDetails(FKey("TestTwice"), FText::FromString(FString(TEXT("First"))), FKeyDetails::GamepadKey));
	// Capturing starts after the first AddKey(), so the one line counted below belongs to the
	// repeat.
	FLogCapture Capture;
	EKeys::AddKey(FKeyDetails(FKey("testtwice"), FText::FromString(FString(TEXT("Second"))), FKeyDetails::FloatAxis));
	EXPECT_EQ(Capture.Num(), 1);
	const FKey Key("TESTTWICE");
	EXPECT_EQ(Key, FKey("TestTwice"));
	EXPECT_EQ(Key.GetDisplayName().ToString(), FString(TEXT("First")));
	EXPECT_TRUE(Key.IsGamepadKey());
}

TEST_F(FKeyTest, TheEngineKeysAreThereAndSurviveAReset)
{
	const FKey Module("TestModuleKey");
	EKeys::AddKey(FKeyDetails(Module, FText::FromString(FString(TEXT("Module Key"))), FKeyDetails::GamepadKey));
	ASSERT_TRUE(Module.IsValid());
	// TearDown() makes this call again, so it also has to work when no added key is left.
	EKeys::RemoveModuleKeysForTesting();
	EXPECT_FALSE(Module.IsValid()) << "a key object does not keep details the registry dropped";
	EXPECT_TRUE(EKeys::Gamepad_LeftX.IsFloatAxis());
	EXPECT_TRUE(EKeys::Gamepad_FaceButton_Bottom.IsGamepadKey());
	EXPECT_TRUE(EKeys::SpaceBar.IsValid());
}

TEST_F(FKeyTest, EveryCopyOfAKeyFollowsTheRegistry)
{
	const FKey Original("TestCopiedKey");
	const FKey EarlyCopy = Original;
	EXPECT_FALSE(EarlyCopy.IsValid());
	EKeys::AddKey(FKeyDetails(FKey("TestCopiedKey"), FText::FromString(FString(TEXT("Copied"))), FKeyDetails::GamepadKey));
	const FKey LateCopy = Original;
	// Pointers, because a list of FKey values would test fresh copies and not these three objects.
	for (const FKey* Key : { &Original, &EarlyCopy, &LateCopy })
	{
		EXPECT_TRUE(Key->IsGamepadKey());
		EXPECT_EQ(Key->GetDisplayName().ToString(), FString(TEXT("Copied")));
	}
	EKeys::RemoveModuleKeysForTesting();
	for (const FKey* Key : { &Original, &EarlyCopy, &LateCopy })
	{
		EXPECT_FALSE(Key->IsValid());
		EXPECT_FALSE(Key->IsGamepadKey());
	}
	// The flag differs from the first registration, so details remembered from then would show as
	// a gamepad key.
	EKeys::AddKey(FKeyDetails(FKey("TestCopiedKey"), FText::FromString(FString(TEXT("Again"))), FKeyDetails::FloatAxis));
	for (const FKey* Key : { &Original, &EarlyCopy, &LateCopy })
	{
		EXPECT_TRUE(Key->IsFloatAxis());
		EXPECT_FALSE(Key->IsGamepadKey());
		EXPECT_EQ(Key->GetDisplayName().ToString(), FString(TEXT("Again")));
	}
}
