/*
 * Tests the global engine object: on-screen debug messages with their keys, expiry and on/off
 * switch, the headset slot, and a repeated pre-initialisation. GEngine is shared by every test in
 * the binary, so these tests rely on the fixture's TearDown to clear the messages, switch them on
 * again and empty HMDDevice. Messages are checked from two sides: the observer records each one as
 * it is added, while MessagesOnScreen reads what the engine still holds.
 */
#include "EngineTest.h"

namespace
{
	const FColor Yellow(255, 255, 0, 255);

	// Registered exactly as long as it lives, so a local observer in a test hears nothing from
	// before its declaration and is removed when the test returns.
	class FScreenObserver : public IEngineObserver
	{
	public:
		FScreenObserver() { FEngineObservers::Add(this); }
		virtual ~FScreenObserver() { FEngineObservers::Remove(this); }
		virtual void OnScreenMessage(int32 Key, float TimeToDisplay, FColor, const FString& Message) override
		{
			Seen.Add(FString::Printf(TEXT("%d %g %s"), Key, TimeToDisplay, *Message));
		}
		TArray<FString> Seen;
	};

	// Reduces each message to "key:text" in the engine's order, so comparing with a list checks
	// the order too.
	TArray<FString> MessagesOnScreen()
	{
		TArray<FScreenMessageString> Messages;
		GEngine->GetOnScreenDebugMessages(Messages);
		TArray<FString> Texts;
		for (const FScreenMessageString& Message : Messages)
		{
			Texts.Add(FString::Printf(TEXT("%d:%s"), Message.Key, *Message.ScreenMessage));
		}
		return Texts;
	}
}

using FEngineObjectTest = FEngineTest;

TEST_F(FEngineObjectTest, KeyMinusOneAddsEveryTimeAndAnotherKeyReplacesItsOwn)
{
	ASSERT_NE(GEngine, nullptr);
	EXPECT_TRUE(GEngine->bEnableOnScreenDebugMessages);
	FScreenObserver Observer;

	GEngine->AddOnScreenDebugMessage(-1, 5.f, Yellow, FString(TEXT("first")));
	GEngine->AddOnScreenDebugMessage(-1, 5.f, Yellow, FString(TEXT("first")));
	GEngine->AddOnScreenDebugMessage(7, 2.f, FColor(255, 0, 0, 255), FString(TEXT("seven")));
	GEngine->AddOnScreenDebugMessage(7, 2.f, FColor(255, 0, 0, 255), FString(TEXT("seven again")));
	GEngine->AddOnScreenDebugMessage(8, 2.f, Yellow, FString(TEXT("eight")));

	// Five calls leave four messages: the second message with key 7 takes the place of the first.
	// Keyed messages come before those with key -1, although they were added later.
	EXPECT_EQ(MessagesOnScreen(), TArray<FString>({ FString(TEXT("7:seven again")), FString(TEXT("8:eight")),
		FString(TEXT("-1:first")), FString(TEXT("-1:first")) }));
	// The observer hears every call, including the one whose message was later replaced. %g prints
	// 5.f as "5".
	EXPECT_EQ(Observer.Seen.Num(), 5);
	EXPECT_EQ(Observer.Seen[0], FString(TEXT("-1 5 first")));

	// Both messages with key -1 are identical, so it does not matter which of them is at index 0.
	const FScreenMessageString& Kept = GEngine->PriorityScreenMessages[0];
	EXPECT_EQ(Kept.DisplayColor, Yellow);
	EXPECT_FLOAT_EQ(Kept.TimeToDisplay, 5.f);
}

TEST_F(FEngineObjectTest, MessagesGoWhenShownLongEnoughAndNoneComeWhileDisabled)
{
	GEngine->AddOnScreenDebugMessage(-1, 5.f, Yellow, FString(TEXT("long")));
	GEngine->AddOnScreenDebugMessage(3, 1.f, Yellow, FString(TEXT("short")));
	// Three frames of 0.5 s make 1.5 s: past the 1 s of "short", well within the 5 s of "long".
	TickFrames(3, 0.5f);
	EXPECT_EQ(MessagesOnScreen(), TArray<FString>({ FString(TEXT("-1:long")) }));
	// Eight more frames bring the total to 5.5 s, past the 5 s of "long".
	TickFrames(8, 0.5f);
	EXPECT_EQ(GEngine->GetNumOnScreenDebugMessages(), 0);

	// Created only now, so that an empty Seen speaks for the disabled message alone.
	FScreenObserver Observer;
	GEngine->bEnableOnScreenDebugMessages = false;
	GEngine->AddOnScreenDebugMessage(-1, 5.f, Yellow, FString(TEXT("hidden")));
	EXPECT_EQ(GEngine->GetNumOnScreenDebugMessages(), 0);
	EXPECT_EQ(Observer.Seen.Num(), 0);
}

TEST_F(FEngineObjectTest, TheHeadsetIsAbsentUntilOneIsInstalled)
{
	EXPECT_FALSE(GEngine->HMDDevice.IsValid());

	// The pose is given as a rotator, held as a quaternion and turned back for the check, hence
	// the tolerances on the angles; the position is not converted and is compared directly.
	const FRotator Pose(10.f, 90.f, 0.f);
	GEngine->HMDDevice = MakeShareable(new FSimulatedHeadMountedDisplay(Pose, FVector(1.f, 2.f, 3.f)));
	ASSERT_TRUE(GEngine->HMDDevice.IsValid());
	FQuat Orientation;
	FVector Position;
	GEngine->HMDDevice->GetCurrentOrientationAndPosition(Orientation, Position);
	EXPECT_EQ(Position, FVector(1.f, 2.f, 3.f));
	const FRotator Back = Orientation.Rotator();
	EXPECT_NEAR(Back.Pitch, 10.f, 1e-3f);
	EXPECT_NEAR(Back.Yaw, 90.f, 1e-3f);
	EXPECT_NEAR(Back.Roll, 0.f, 1e-3f);
}

TEST_F(FEngineObjectTest, PreInitialisationRunsOncePerProcess)
{
	ASSERT_TRUE(FEngineSetup::IsInitialized());
	UEngine* Engine = GEngine;
	// The test environment has already made the first call, so this one must leave the same engine
	// object in place.
	FEngineSetup::PreInit();
	EXPECT_EQ(GEngine, Engine);
	EXPECT_TRUE(FSlateApplication::IsInitialized());
	EXPECT_TRUE(GEngine->IsRooted()) << "the engine object outlives every collection";
	CollectGarbage(RF_NoFlags);
	EXPECT_EQ(GEngine, Engine);
	EXPECT_FALSE(GEngine->IsPendingKill());
}
