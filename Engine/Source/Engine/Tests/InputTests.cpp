/*
 * Feeds key and analog input into FSlateApplication and follows it to the bindings of an actor.
 * The application picks the controller by player index, the controller's PlayerInput records the
 * value and looks up the mappings, and the matching bindings on the input stack are called. Tests
 * compare two records: what the actor received and what the engine observer saw on the way. All of
 * it happens within the call that delivers the input, so no test here ticks a frame.
 */
#include "EngineTest.h"
#include "EngineTestClasses.h"

#include <thread>

namespace
{
	// Not added to EKeys here: mappings still match, because keys compare by name alone.
	const FKey GrabKey("TestGrabKey");
	const FKey ThrottleKey("TestThrottleKey");

	// Writes raw input and the actions or axes it triggers into one list, so that their relative
	// order can be checked.
	class FInputObserver : public IEngineObserver
	{
	public:
		FInputObserver() { FEngineObservers::Add(this); }
		virtual ~FInputObserver() { FEngineObservers::Remove(this); }

		virtual void OnKeyInput(const FKey& Key, EInputEvent Event) override
		{
			Seen.Add(FString::Printf(TEXT("input %s %s"), *Key.ToString(), Event == IE_Pressed ? TEXT("pressed") : TEXT("released")));
		}
		virtual void OnAnalogInput(const FKey& Key, float Value) override
		{
			Seen.Add(FString::Printf(TEXT("input %s %g"), *Key.ToString(), Value));
		}
		virtual void OnActionTriggered(FName ActionName, EInputEvent Event) override
		{
			Seen.Add(FString::Printf(TEXT("action %s %s"), *ActionName.ToString(), Event == IE_Pressed ? TEXT("pressed") : TEXT("released")));
		}
		virtual void OnAxisTriggered(FName AxisName, float Value) override
		{
			Seen.Add(FString::Printf(TEXT("axis %s %g"), *AxisName.ToString(), Value));
		}

		TArray<FString> Seen;
	};

	class FInputTest : public FEngineTest
	{
	protected:
		// The order matters: the actor looks up player 0 in its BeginPlay, so the controller is
		// spawned first, and the actor is in the world before World->BeginPlay starts it.
		virtual void SetUp() override
		{
			FEngineTest::SetUp();
			Player = SpawnPlayer();
			ASSERT_NE(Player, nullptr);
			Player->PlayerInput->AddActionMapping(FInputActionKeyMapping(FName(TEXT("Grab")), GrabKey));
			// A scale other than 1 lets the tests tell the raw value from the scaled one.
			Player->PlayerInput->AddAxisMapping(FInputAxisKeyMapping(FName(TEXT("Throttle")), ThrottleKey, 2.f));
			Actor = World->SpawnActor<ATestInputActor>(ATestInputActor::StaticClass(), FName(TEXT("Listener")));
			ASSERT_NE(Actor, nullptr);
			World->BeginPlay();
		}

		APlayerController* Player = nullptr;
		ATestInputActor* Actor = nullptr;
	};

	TArray<FString> Lines(std::initializer_list<const TCHAR*> Texts)
	{
		TArray<FString> Result;
		for (const TCHAR* Text : Texts)
		{
			Result.Add(FString(Text));
		}
		return Result;
	}
}

TEST_F(FInputTest, PressesAndAnalogValuesReachTheBindingsOfPlayerZeroAtOnce)
{
	FInputObserver Observer;
	FSlateApplication& Application = FSlateApplication::Get();

	EXPECT_TRUE(Application.OnControllerButtonPressed(GrabKey, 0, false));
	EXPECT_EQ(Actor->Received, Lines({ TEXT("Grab pressed") }));
	EXPECT_TRUE(Player->IsInputKeyDown(GrabKey));

	// The binding gets 0.25 * 2 = 0.5, while GetKeyValue further down still returns the raw 0.25.
	EXPECT_TRUE(Application.OnControllerAnalog(ThrottleKey, 0, 0.25f));
	EXPECT_TRUE(Application.OnControllerButtonReleased(GrabKey, 0, false));
	EXPECT_FALSE(Player->IsInputKeyDown(GrabKey));
	EXPECT_FLOAT_EQ(Player->PlayerInput->GetKeyValue(ThrottleKey), 0.25f);

	EXPECT_EQ(Actor->Received, Lines({ TEXT("Grab pressed"), TEXT("Throttle 0.5"), TEXT("Grab released") }));
	// Each raw input line comes directly before the action or axis it triggers.
	EXPECT_EQ(Observer.Seen, Lines({ TEXT("input TestGrabKey pressed"), TEXT("action Grab pressed"),
		TEXT("input TestThrottleKey 0.25"), TEXT("axis Throttle 0.5"),
		TEXT("input TestGrabKey released"), TEXT("action Grab released") }));
}

TEST_F(FInputTest, InputForAnotherControllerOrAnUnmappedKeyFiresNothing)
{
	FInputObserver Observer;
	FSlateApplication& Application = FSlateApplication::Get();
	// With no controller at the index the call returns false and the observer hears nothing, not
	// even the raw input.
	EXPECT_FALSE(Application.OnControllerButtonPressed(GrabKey, 1, false)) << "no player 1";
	EXPECT_FALSE(Application.OnControllerAnalog(ThrottleKey, 3, 1.f));
	// Player 0 exists, so the result is true and the raw input is observed although no mapping
	// matches: the result does not tell whether a binding fired.
	EXPECT_TRUE(Application.OnControllerButtonPressed(FKey("TestUnmappedKey"), 0, false));
	EXPECT_TRUE(Actor->Received.Num() == 0);
	EXPECT_EQ(Observer.Seen, Lines({ TEXT("input TestUnmappedKey pressed") }));
}

TEST_F(FInputTest, ADestroyedActorHearsNoMoreInput)
{
	// Destroying the actor also takes its input component off the controller's stack, which goes
	// from two entries to one.
	Actor->Destroy();
	FSlateApplication::Get().OnControllerButtonPressed(GrabKey, 0, false);
	EXPECT_TRUE(Actor->Received.Num() == 0);
	EXPECT_EQ(Player->GetInputStack().Num(), 1) << "only the controller's own input component is left";
}

using FInputDeathTest = FEngineTest;

TEST_F(FInputDeathTest, TheApplicationIsOnlyForTheGameThreadAndOnlyWhileItExists)
{
	// A death test runs its statement in a child process and matches the error output against a
	// regular expression, which is why the parentheses are escaped. The call is made on a new
	// thread to break the game-thread rule.
	EXPECT_DEATH(std::thread([] { FSlateApplication::Get(); }).join(), "FSlateApplication::Get\\(\\) is for the game thread only");
	EXPECT_DEATH({ FSlateApplication::Shutdown(); FSlateApplication::Get(); }, "There is no application yet");
	EXPECT_TRUE(FSlateApplication::IsInitialized()) << "the dying child's shut-down is its own";
}

TEST_F(FInputTest, EnablingInputWithoutAControllerChangesNothing)
{
	AActor* Plain = World->SpawnActor<AActor>(AActor::StaticClass(), FName(TEXT("Plain")));
	ASSERT_NE(Plain, nullptr);
	// There is no player 1, so EnableInput is given null and must neither create an input
	// component nor touch player 0's stack.
	Plain->EnableInput(UGameplayStatics::GetPlayerController(Plain, 1));
	EXPECT_EQ(Plain->InputComponent, nullptr);
	EXPECT_EQ(Player->GetInputStack().Num(), 2) << "the controller's own and the listener's";
	EXPECT_EQ(UGameplayStatics::GetPlayerController(Plain, 0), Player);
	// Without a context object there is no world to search, and the result is null even for an
	// index that has a player.
	EXPECT_EQ(UGameplayStatics::GetPlayerController(nullptr, 0), nullptr);
}
