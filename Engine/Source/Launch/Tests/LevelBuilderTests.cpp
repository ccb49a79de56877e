/*
 * Builds levels from JSON text into the test engine's world, plays them and compares the trace
 * records or the errors that result. The path is ParseLevelFile, then FLevelBuilder::Build, then
 * BeginPlay and ticks, with FEventTrace writing to a file that Records reads back. Building must
 * run no script, so a test calls BeginPlay itself once Build has succeeded. The error cases share
 * the fixture and check that a rejected level leaves nothing that plays.
 */
#include "EngineTest.h"
#include "EventTrace.h"
#include "LevelBuilder.h"
#include "LevelFile.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <sstream>

namespace
{
class LevelBuilder : public FEngineTest
{
protected:
	void SetUp() override
	{
		// The base comes first because it sets up the engine that the rest works in; the trace
		// must be open before the builder is made with it.
		FEngineTest::SetUp();
		FLaunchError Error;
		ASSERT_TRUE(Trace.Open(Folder.Path + "trace.jsonl", Error)) << Error.ToString();
		Builder = std::make_unique<FLevelBuilder>(Trace);
	}

	void TearDown() override
	{
		// The engine goes down while the builder and the trace still exist, then the builder, and
		// the trace is closed last, so both are there for anything recorded on the way down.
		FEngineTest::TearDown();
		Builder.reset();
		Trace.Close();
	}

	bool Build(const std::string& Text, FLaunchError& Error)
	{
		FLevelFile Level;
		// Text that does not parse never reaches the builder, and both stages report through the
		// same Error. "Level.json" is just the name used in messages, not a file. Level is gone
		// when this returns, though play begins later, so what the builder leaves behind must not
		// refer to it.
		return ParseLevelFile(Text, "Level.json", Level, Error) && Builder->Build(Level, World, Error);
	}

	// The records of the given kinds written so far.
	std::vector<std::string> Records(std::initializer_list<const char*> Kinds = {"event", "call"})
	{
		// The file is read while the trace is still open, so records held in a buffer would be
		// missing without this.
		Trace.Flush();
		std::vector<std::string> Result;
		std::istringstream Stream(FTestFolder::Read(Folder.Path + "trace.jsonl"));
		for (std::string Line; std::getline(Stream, Line);)
		{
			const std::string Kind = nlohmann::json::parse(Line).at("kind");
			for (const char* Wanted : Kinds)
			{
				if (Kind == Wanted)
				{
					Result.push_back(Line);
				}
			}
		}
		return Result;
	}

	FTestFolder Folder;
	FEventTrace Trace;
	std::unique_ptr<FLevelBuilder> Builder;
};

TEST_F(LevelBuilder, AContentClassImplementingAnInterfaceReceivesTheEventItsCallRaises)
{
	FLaunchError Error;
	ASSERT_TRUE(Build(R"({
  "classes": [
    { "name": "BP_PingWatcher", "parent": "/Script/LaunchTests.LaunchTestActor",
      "interfaces": ["LaunchTestInterface"],
      "components": [ { "name": "Handle", "class": "ActorComponent" } ],
      "handlers": ["*"],
      "beginPlay": [ { "call": "Ping", "args": { "Offset": [1, 2, 3], "Times": 3 } } ],
      "tick": [ { "call": "Ping", "args": { "Times": -1 } } ] },
    { "name": "BP_QuietPinger", "parent": "LaunchTestActor",
      "beginPlay": [ { "call": "Ping", "args": { "Times": 1 } } ] }
  ],
  "actors": [ { "name": "Watcher", "class": "BP_PingWatcher" }, { "name": "Quiet", "class": "BP_QuietPinger" } ]
})", Error)) << Error.ToString();
	ASSERT_EQ(World->GetActors().Num(), 3);
	// Building alone must record nothing; the calls listed under "beginPlay" wait for BeginPlay.
	EXPECT_TRUE(Records().empty());

	World->BeginPlay();
	TickFrames(1, 0.5f);

	// How the Watcher appears as the Source argument. Speed is the constructor's 1.5 and Where is
	// zero plus the first Offset. bAwake is already true because Ping sets it before raising the
	// event. The tick's call gives no Offset and so moves nothing, which lets the same text serve
	// both events.
	const std::string Watcher = R"({"class":"BP_PingWatcher","name":"Watcher","Speed":1.5,"Where":[1.0,2.0,3.0],"Partner":null,"bAwake":true})";
	// Ping raises the event while it runs, so the event's record precedes the call's, which
	// carries the result 3 x 2 = 6. Arguments come in the order the function declares them,
	// although the level puts Offset first, and an omitted one is zero. ReceiveBeginPlay and
	// ReceiveTick run these calls but get no record under the "*" handler. The frame stays 0
	// through the tick because this test never calls SetFrame.
	const std::vector<std::string> Expected{
		R"({"frame":0,"kind":"event","receiver":"Watcher","event":"LaunchTestPinged","args":{"Count":3,"Source":)" + Watcher + "}}",
		R"({"frame":0,"kind":"call","object":"Watcher","function":"Ping","args":{"Times":3,"Offset":[1.0,2.0,3.0]},"result":6})",
		// The quiet pinger does not implement the interface: its call raises nothing.
		R"({"frame":0,"kind":"call","object":"Quiet","function":"Ping","args":{"Times":1,"Offset":[0.0,0.0,0.0]},"result":2})",
		R"({"frame":0,"kind":"event","receiver":"Watcher","event":"LaunchTestPinged","args":{"Count":-1,"Source":)" + Watcher + "}}",
		R"({"frame":0,"kind":"call","object":"Watcher","function":"Ping","args":{"Times":-1,"Offset":[0.0,0.0,0.0]},"result":-2})",
	};
	EXPECT_EQ(Records(), Expected);

	AActor* Actor = Cast<AActor>(StaticFindObjectFast(nullptr, World, FName(TEXT("Watcher"))));
	ASSERT_NE(Actor, nullptr);
	const UActorComponent* Handle = Cast<UActorComponent>(StaticFindObjectFast(nullptr, Actor, FName(TEXT("Handle"))));
	ASSERT_NE(Handle, nullptr);
	// The component declared in the level's class must be a live part of the placed actor and not
	// merely an object with the right name.
	EXPECT_TRUE(Handle->IsRegistered());
}

TEST_F(LevelBuilder, NamesAreTracedAsDeclaredNotAsTheNameTableFirstMetThem)
{
	// "speed" is a parameter after the property "Speed"; "pacer" an actor after the class "Pacer".
	FLaunchError Error;
	// Engine names compare without regard to case, so "SPEED" finds the parameter declared as
	// "speed". Text taken from the name table could come back as "Speed" or "Pacer", the spellings
	// met first.
	ASSERT_TRUE(Build(R"({
  "classes": [ { "name": "Pacer", "parent": "LaunchTestActor", "handlers": ["ReceiveBeginPlay"],
                 "beginPlay": [ { "call": "SetPace", "args": { "SPEED": 2.5 } } ] } ],
  "actors": [ { "name": "pacer", "class": "Pacer" } ]
})", Error)) << Error.ToString();
	World->BeginPlay();
	const std::vector<std::string> Expected{
		R"({"frame":0,"kind":"event","receiver":"pacer","event":"ReceiveBeginPlay","args":{}})",
		R"({"frame":0,"kind":"call","object":"pacer","function":"SetPace","args":{"speed":2.5},"result":null})",
	};
	EXPECT_EQ(Records(), Expected);
}

// A call that raises its own event, directly or through a base's calls, stops at the depth limit
// with one error line per chain, and the world ticks on.
TEST_F(LevelBuilder, ScriptThatRaisesItsOwnEventStopsAtTheDepthLimitAndTheRunGoesOn)
{
	FLaunchError Error;
	ASSERT_TRUE(Build(R"({
  "classes": [
    { "name": "BP_Looper", "parent": "LaunchTestActor",
      "tick": [ { "call": "ReceiveTick", "args": { "DeltaSeconds": 1.0 } }, { "call": "Ping", "args": { "Times": 1 } } ] },
    { "name": "BP_LoopBase", "parent": "LaunchTestActor", "beginPlay": [ { "call": "ReceiveBeginPlay" } ] },
    { "name": "BP_LoopChild", "parent": "BP_LoopBase", "tick": [ { "call": "Ping", "args": { "Times": 2 } } ] }
  ],
  "actors": [ { "name": "Looper", "class": "BP_Looper" }, { "name": "Child", "class": "BP_LoopChild" } ]
})", Error)) << Error.ToString();
	// Starts capturing after the build, so the exact comparison below covers nothing but what play
	// itself logs.
	FLogCapture Capture;
	World->BeginPlay();
	TickFrames(2, 0.5f);

	const auto Stopped = [](const char* Class, const char* Event) {
		return FString::Printf(TEXT("LogScriptCore: Error: Infinite script recursion (%d calls) detected in %s.%s: the call chain stops"),
			MaxScriptCallDepth, UTF8_TO_TCHAR(Class), UTF8_TO_TCHAR(Event));
	};
	// One line from the child's begin play, then one from the looper in each of the two ticks. The
	// error names the class of the running object, so it says BP_LoopChild although the looping
	// call is declared in BP_LoopBase.
	const TArray<FString> ExpectedLog({ Stopped("BP_LoopChild", "ReceiveBeginPlay"), Stopped("BP_Looper", "ReceiveTick"), Stopped("BP_Looper", "ReceiveTick") });
	EXPECT_EQ(Capture.GetFormattedLines(), ExpectedLog);
	// The stopped chains ran none of their later calls; the child's own tick still runs each frame.
	const std::vector<std::string> Expected{
		R"({"frame":0,"kind":"call","object":"Child","function":"Ping","args":{"Times":2,"Offset":[0.0,0.0,0.0]},"result":4})",
		R"({"frame":0,"kind":"call","object":"Child","function":"Ping","args":{"Times":2,"Offset":[0.0,0.0,0.0]},"result":4})",
	};
	// The looper has no Ping record, because that call comes after the one that loops; the two
	// records are the child's, one per tick.
	EXPECT_EQ(Records(), Expected);
}

TEST_F(LevelBuilder, PlayerInputBindingsLogLinesAndScreenMessagesAreTraced)
{
	FLaunchError Error;
	ASSERT_TRUE(Build(R"({
  "input": { "actions": [ { "name": "Jump", "key": "SpaceBar" } ],
             "axes": [ { "name": "Turn", "key": "Gamepad_LeftX", "scale": 2.0 } ] }
})", Error)) << Error.ToString();
	World->BeginPlay();
	// The frame number is whatever the trace was last told, not something counted from ticks; no
	// tick runs here, and the records below all carry 4.
	Trace.SetFrame(4);

	FSlateApplication::Get().OnControllerButtonPressed(EKeys::SpaceBar, 0, false);
	// The axis record holds the value after scaling, 0.25 x 2.0 = 0.5, while the input record
	// before it keeps the raw 0.25.
	FSlateApplication::Get().OnControllerAnalog(EKeys::Gamepad_LeftX, 0, 0.25f);
	FSlateApplication::Get().OnControllerButtonReleased(EKeys::SpaceBar, 0, false);
	// The color is traced as red, green, blue, alpha, so yellow becomes [255,255,0,255], and the
	// time is a float and keeps its ".0".
	GEngine->AddOnScreenDebugMessage(-1, 5.f, FColor::Yellow, TEXT("Hello"));
	UE_LOG(LogTemp, Warning, TEXT("Careful: %d"), 3);

	const std::vector<std::string> Expected{
		R"({"frame":4,"kind":"input","key":"SpaceBar","event":"pressed"})",
		R"({"frame":4,"kind":"action","name":"Jump","event":"pressed"})",
		R"({"frame":4,"kind":"input","key":"Gamepad_LeftX","value":0.25})",
		R"({"frame":4,"kind":"axis","name":"Turn","value":0.5})",
		R"({"frame":4,"kind":"input","key":"SpaceBar","event":"released"})",
		R"({"frame":4,"kind":"action","name":"Jump","event":"released"})",
		R"({"frame":4,"kind":"screen","key":-1,"time":5.0,"color":[255,255,0,255],"message":"Hello"})",
		R"({"frame":4,"kind":"log","category":"LogTemp","verbosity":"Warning","message":"Careful: 3"})",
	};
	// Asking for all the kinds at once also checks the order between them: a raw input comes
	// before the action or axis it drives. The single log record shows that building and beginning
	// play added none.
	EXPECT_EQ(Records({"input", "action", "axis", "screen", "log"}), Expected);
}

TEST_F(LevelBuilder, AKeyNoModuleRegisteredIsAWarningNotAnError)
{
	// Must exist before Build, since the warning is logged while the level is being built.
	FLogCapture Capture;
	FLaunchError Error;
	ASSERT_TRUE(Build("{\"input\": {\"actions\": [\n{\"name\": \"Grab\", \"key\": \"NoSuchKey\"}]}}", Error)) << Error.ToString();
	EXPECT_TRUE(Capture.Contains(FName(TEXT("LogInit")), ELogVerbosity::Warning,
		TEXT("Level.json:2: unknown key 'NoSuchKey' (mapping 'Grab'): no module has registered it; a device plug-in registers its keys when its device starts")));
	const APlayerController* Controller = World->GetFirstPlayerController();
	ASSERT_NE(Controller, nullptr);
	// The mapping is kept although its key is unknown; dropping it would leave nothing to bind if
	// a device registered the key later.
	EXPECT_EQ(Controller->PlayerInput->ActionMappings.Num(), 1);
}

// A level that must be refused, and the full message expected for it, including the line it points
// to.
struct FBadLevel
{
	const char* Text;
	const char* Error;
};

// LevelBuilder already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second testing::Test base.
class LevelBuilderErrors : public LevelBuilder, public testing::WithParamInterface<FBadLevel>
{
};

TEST_P(LevelBuilderErrors, NameTheLineAndWhatIsWrongBeforeAnythingPlays)
{
	FLaunchError Error;
	EXPECT_FALSE(Build(GetParam().Text, Error));
	EXPECT_EQ(Error.ToString(), GetParam().Error);
	// A failed build may already have placed actors. None of their components may be registered,
	// or a rejected level would be partly live.
	for (const AActor* Actor : World->GetActors())
	{
		for (const UActorComponent* Component : Actor->GetOwnedComponents())
		{
			EXPECT_FALSE(Component->IsRegistered()) << *Component->GetName() << " of " << *Actor->GetName();
		}
	}
	// Begins play on purpose after the failure, to show that whatever was placed runs none of the
	// level's script.
	World->BeginPlay();
	EXPECT_TRUE(Records().empty());
}

// The newlines in each text decide the expected line, so moving one changes the message. -1e39
// lies outside single precision, which ends near 3.4e38. LaunchTestPinged exists, but BP_E4 does
// not implement its interface and so has no such event. BP_E13 takes a bad call through the player
// controller instead of a placed actor. In the last case two classes are each other's parent, and
// the error names the first of them.
INSTANTIATE_TEST_SUITE_P(Cases, LevelBuilderErrors, testing::Values(
	FBadLevel{"{\"classes\": [{\"name\": \"BP_E1\",\n \"parent\": \"Nope\"}]}", "Level.json:2: unknown class 'Nope' (parent of class 'BP_E1')"},
	FBadLevel{"{\"classes\": [{\"name\": \"BP_E2\", \"parent\": \"Actor\",\n \"interfaces\": [\"NoInterface\"]}]}",
		"Level.json:2: unknown interface 'NoInterface' (of class 'BP_E2')"},
	FBadLevel{"{\"classes\": [{\"name\": \"BP_E3\", \"parent\": \"Actor\",\n \"interfaces\": [\"Actor\"]}]}",
		"Level.json:2: 'Actor' is not an interface (of class 'BP_E3')"},
	FBadLevel{"{\"classes\": [{\"name\": \"BP_E4\", \"parent\": \"Actor\",\n \"handlers\": [\"LaunchTestPinged\"]}]}",
		"Level.json:2: class 'BP_E4' has no event 'LaunchTestPinged' to handle"},
	FBadLevel{"{\"classes\": [{\"name\": \"BP_E5\", \"parent\": \"LaunchTestActor\",\n \"beginPlay\": [{\"call\": \"Pong\"}]}],\n \"actors\": [{\"name\": \"A\", \"class\": \"BP_E5\"}]}",
		"Level.json:2: class 'BP_E5' has no function 'Pong'"},
	FBadLevel{"{\"classes\": [{\"name\": \"BP_E6\", \"parent\": \"LaunchTestActor\",\n \"beginPlay\": [{\"call\": \"Ping\",\n \"args\": {\"Count\": 1}}]}],\n \"actors\": [{\"name\": \"A\", \"class\": \"BP_E6\"}]}",
		"Level.json:3: function 'Ping' has no parameter 'Count' (its parameters: Times, Offset)"},
	FBadLevel{"{\"classes\": [{\"name\": \"BP_E7\", \"parent\": \"LaunchTestActor\",\n \"beginPlay\": [{\"call\": \"Ping\",\n \"args\": {\"Times\": \"three\"}}]}],\n \"actors\": [{\"name\": \"A\", \"class\": \"BP_E7\"}]}",
		"Level.json:3: parameter 'Times' of function 'Ping' (int32) must be a whole number, not \"three\""},
	FBadLevel{"{\"classes\": [{\"name\": \"BP_E14\", \"parent\": \"Actor\",\n \"beginPlay\": [{\"call\": \"ReceiveTick\",\n \"args\": {\"DeltaSeconds\": -1e39}}]}],\n \"actors\": [{\"name\": \"A\", \"class\": \"BP_E14\"}]}",
		"Level.json:3: parameter 'DeltaSeconds' of function 'ReceiveTick' (float) must be a number within single precision, not -1e+39"},
	FBadLevel{"{\"classes\": [{\"name\": \"BP_E8\", \"parent\": \"LaunchTestActor\",\n \"beginPlay\": [{\"call\": \"Ping\",\n \"args\": {\"Offset\": [1, 2]}}]}],\n \"actors\": [{\"name\": \"A\", \"class\": \"BP_E8\"}]}",
		"Level.json:3: parameter 'Offset' of function 'Ping' (FVector) must be three numbers [X, Y, Z], not [1,2]"},
	FBadLevel{"{\"classes\": [{\"name\": \"BP_E9\", \"parent\": \"LaunchTestActor\",\n \"tick\": [{\"target\": \"Arm\", \"call\": \"Ping\"}]}],\n \"actors\": [{\"name\": \"A\", \"class\": \"BP_E9\"}]}",
		"Level.json:2: class 'BP_E9' has no component 'Arm' (target of call 'Ping')"},
	FBadLevel{"{\"actors\": [\n{\"name\": \"A\", \"class\": \"ActorComponent\"}]}",
		"Level.json:2: class 'ActorComponent' of actor 'A' is not an actor class one can place"},
	FBadLevel{"{\n\"playerController\": \"Actor\"}", "Level.json:2: class 'Actor' is not a player controller class"},
	FBadLevel{"{\"classes\": [\n{\"name\": \"Landscape\", \"parent\": \"Actor\"}]}", "Level.json:2: class 'Landscape' is already the name of an engine class"},
	FBadLevel{"{\"classes\": [{\"name\": \"BP_E10\", \"parent\": \"Actor\",\n \"components\": [{\"name\": \"C\", \"class\": \"Gizmo\"}]}]}",
		"Level.json:2: unknown class 'Gizmo' (component 'C' of class 'BP_E10')"},
	FBadLevel{"{\"playerController\": \"BP_E13\",\n \"classes\": [{\"name\": \"BP_E13\", \"parent\": \"PlayerController\",\n \"components\": [{\"name\": \"C\", \"class\": \"ActorComponent\"}],\n \"beginPlay\": [{\"call\": \"Pong\"}]}]}",
		"Level.json:4: class 'BP_E13' has no function 'Pong'"},
	FBadLevel{"{\"classes\": [{\"name\": \"BP_E11\", \"parent\": \"BP_E12\"},\n {\"name\": \"BP_E12\", \"parent\": \"BP_E11\"}]}",
		"Level.json:1: class 'BP_E11' derives from itself"}));
} // namespace
