// A call's target "$": the object the call before it in the same list returned, so a list can walk
// from object to object; a null on the way skips the rest of that list with a warning.
#include "EngineTest.h"
#include "EventTrace.h"
#include "LevelBuilder.h"
#include "LevelFile.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <sstream>

// Builds levels from JSON text, plays them and compares the call and warning records in the trace
// file with the exact lines expected, or checks the error that refuses the level. Two small native
// classes give the lists something to walk: the actor's First returns a link, and a link's Next
// returns the following one or null. The fixture must build before it plays, since playing uses
// the world and the trace file that building sets up. The faulty lists are refused while building,
// so their cases play nothing.
UPackage* Z_Construct_UPackage_LaunchTests();
UClass* Z_Construct_UClass_ULaunchTestLink();
UClass* Z_Construct_UClass_ALaunchTestChainActor();

// One link of a chain: its depth, and the next link or null at the end. Grow's parameter is
// spelled unlike the property, as reflection keeps each declared spelling.
class ULaunchTestLink : public UObject
{
	DECLARE_CLASS(ULaunchTestLink, UObject, CLASS_Intrinsic, CASTCLASS_None, LaunchTests, NO_API)
public:
	ULaunchTestLink(const FObjectInitializer& ObjectInitializer)
		: UObject(ObjectInitializer)
	{
	}

	// The constructor leaves this unset; First gives the two links 1 and 2. Grow changes it in
	// place, so a later record of the same link would show the new value.
	int32 Depth;
	// First fills this for the first link only. The second link's stays null, which relies on new
	// objects starting out zeroed.
	ULaunchTestLink* NextLink;

	ULaunchTestLink* Next() { return NextLink; }
	// Changes the property and returns the sum: 5 on the second link gives 2 + 5 = 7. As the
	// result is an int32, a "$" right after Grow is refused.
	int32 Grow(int32 depth) { return Depth += depth; }
};

// An actor that hands out the first of its two links, made on the first call.
class ALaunchTestChainActor : public AActor
{
	DECLARE_CLASS(ALaunchTestChainActor, AActor, CLASS_Intrinsic, CASTCLASS_None, LaunchTests, NO_API)
public:
	ALaunchTestChainActor(const FObjectInitializer& ObjectInitializer)
		: AActor(ObjectInitializer)
	{
	}

	ULaunchTestLink* Chain;

	ULaunchTestLink* First()
	{
		// Later calls return the same links, with whatever Grow has done to them, so tick's First
		// walks the objects that begin play made.
		if (Chain == nullptr)
		{
			// The expected records contain these fixed names. Both links have the actor as their
			// outer.
			Chain = NewObject<ULaunchTestLink>(this, ULaunchTestLink::StaticClass(), FName(TEXT("Link1")));
			Chain->Depth = 1;
			Chain->NextLink = NewObject<ULaunchTestLink>(this, ULaunchTestLink::StaticClass(), FName(TEXT("Link2")));
			Chain->NextLink->Depth = 2;
		}
		return Chain;
	}
};

// Level text and trace use the names in this table: calls find Next and Grow by them, args must
// say depth, and a returned link is written with Depth and then NextLink. A change here changes
// the expected records below.
IMPLEMENT_CLASS(ULaunchTestLink, 0x11C0FFEEu)
BEGIN_CLASS_TABLE(ULaunchTestLink, Z_Construct_UClass_UObject, Z_Construct_UPackage_LaunchTests)
	.ClassFlags(CLASS_Native)
	.Property<&ULaunchTestLink::Depth>(TEXT("Depth"), CPF_Edit | CPF_BlueprintVisible)
	.Property<&ULaunchTestLink::NextLink>(TEXT("NextLink"), CPF_Edit | CPF_BlueprintVisible)
	.UE_FUNCTION(Next, FUNC_Native | FUNC_Final | FUNC_Public | FUNC_BlueprintCallable)
	.UE_FUNCTION(Grow, FUNC_Native | FUNC_Final | FUNC_Public | FUNC_BlueprintCallable, depth)
END_CLASS_TABLE()
static FCompiledInDefer Z_CompiledInDefer_UClass_ULaunchTestLink(Z_Construct_UClass_ULaunchTestLink, TEXT("ULaunchTestLink"));

// First is registered with a link as its return type, so the function named after a following "$"
// can be looked up in the link class while the level is built.
IMPLEMENT_CLASS(ALaunchTestChainActor, 0x11C0FFEFu)
BEGIN_CLASS_TABLE(ALaunchTestChainActor, Z_Construct_UClass_AActor, Z_Construct_UPackage_LaunchTests)
	.ClassFlags(CLASS_Native)
	.Property<&ALaunchTestChainActor::Chain>(TEXT("Chain"), CPF_Edit | CPF_BlueprintVisible)
	.UE_FUNCTION(First, FUNC_Native | FUNC_Final | FUNC_Public | FUNC_BlueprintCallable)
END_CLASS_TABLE()
static FCompiledInDefer Z_CompiledInDefer_UClass_ALaunchTestChainActor(Z_Construct_UClass_ALaunchTestChainActor, TEXT("ALaunchTestChainActor"));

namespace
{
// A world built from a level text, with its trace: the call and log records after begin play and one tick.
class LevelCallChain : public FEngineTest
{
protected:
	bool Build(const std::string& Text, FLaunchError& Error)
	{
		// Kept in a member, so the builder lasts through the play until TearDown.
		Builder = std::make_unique<FLevelBuilder>(Trace);
		FLevelFile Level;
		// The steps stop at the first failure, which leaves its message in Error. The trace is
		// opened before the builder that writes to it does any work.
		return Trace.Open(Folder.Path + "trace.jsonl", Error) && ParseLevelFile(Text, "Level.json", Level, Error) &&
			Builder->Build(Level, World, Error);
	}

	std::vector<std::string> PlayOneTick()
	{
		World->BeginPlay();
		TickFrames(1);
		// The trace is still open, so records held in its buffer must reach the file before it is
		// read back.
		Trace.Flush();
		std::vector<std::string> Result;
		std::istringstream Stream(FTestFolder::Read(Folder.Path + "trace.jsonl"));
		for (std::string Line; std::getline(Stream, Line);)
		{
			const nlohmann::json Record = nlohmann::json::parse(Line);
			// The category is looked up only for log records, as at() throws when a member is
			// missing. Other kinds of records are left out, so they cannot upset the comparison.
			if (Record.at("kind") == "call" || (Record.at("kind") == "log" && Record.at("category") == "LogInit"))
			{
				// The line is kept as it was written, not printed again from the parsed record, so
				// member order and number format are compared too.
				Result.push_back(Line);
			}
		}
		return Result;
	}

	void TearDown() override
	{
		// The base class tears down while the builder and trace still exist. The builder refers to
		// the trace, so it goes before the trace is closed.
		FEngineTest::TearDown();
		Builder.reset();
		Trace.Close();
	}

	// Declared first and so destroyed last: the folder is removed after the trace that writes into
	// it is gone.
	FTestFolder Folder;
	FEventTrace Trace;
	std::unique_ptr<FLevelBuilder> Builder;
};

// How a record shows the first link while its Depth is still 1. The next link appears by name
// only, not as a nested object.
const std::string Link1 = R"({"class":"LaunchTestLink","name":"Link1","Depth":1,"NextLink":"Link2"})";

TEST_F(LevelCallChain, EachDollarTargetIsWhatTheCallBeforeItReturnedAndEveryListStartsAfresh)
{
	FLaunchError Error;
	ASSERT_TRUE(Build(R"({
  "classes": [ { "name": "BP_Walker", "parent": "LaunchTestChainActor",
    "beginPlay": [ { "call": "First" }, { "target": "$", "call": "Next" }, { "target": "$", "call": "Grow", "args": { "depth": 5 } } ],
    "tick": [ { "call": "First" }, { "target": "$", "call": "Grow", "args": { "depth": 1 } } ] } ],
  "actors": [ { "name": "Walker", "class": "BP_Walker" } ]
})", Error)) << Error.ToString();

	// Begin play and the first tick both carry frame 0. Begin play's Grow changes Link2 from 2 to
	// 7 and leaves Link1 at 1, so tick's First still matches Link1 before Grow makes it 1 + 1 = 2.
	const std::vector<std::string> Expected{
		R"({"frame":0,"kind":"call","object":"Walker","function":"First","args":{},"result":)" + Link1 + "}",
		R"({"frame":0,"kind":"call","object":"Link1","function":"Next","args":{},"result":{"class":"LaunchTestLink","name":"Link2","Depth":2,"NextLink":null}})",
		R"({"frame":0,"kind":"call","object":"Link2","function":"Grow","args":{"depth":5},"result":7})",
		R"({"frame":0,"kind":"call","object":"Walker","function":"First","args":{},"result":)" + Link1 + "}",
		R"({"frame":0,"kind":"call","object":"Link1","function":"Grow","args":{"depth":1},"result":2})",
	};
	EXPECT_EQ(PlayOneTick(), Expected);
}

TEST_F(LevelCallChain, ANullOnTheWaySkipsTheRestOfThatListWithAWarningNamingItsLine)
{
	FLaunchError Error;
	ASSERT_TRUE(Build(R"({
  "classes": [
    { "name": "BP_SkipBase", "parent": "LaunchTestChainActor",
      "beginPlay": [ { "call": "First" }, { "target": "$", "call": "Next" }, { "target": "$", "call": "Next" },
        { "target": "$", "call": "Grow" },
        { "call": "First" } ] },
    { "name": "BP_SkipDerived", "parent": "BP_SkipBase", "beginPlay": [ { "call": "First" } ] } ],
  "actors": [ { "name": "Walker", "class": "BP_SkipDerived" } ]
})", Error)) << Error.ToString();

	const std::vector<std::string> Expected{
		R"({"frame":0,"kind":"call","object":"Walker","function":"First","args":{},"result":)" + Link1 + "}",
		R"({"frame":0,"kind":"call","object":"Link1","function":"Next","args":{},"result":{"class":"LaunchTestLink","name":"Link2","Depth":2,"NextLink":null}})",
		R"({"frame":0,"kind":"call","object":"Link2","function":"Next","args":{},"result":null})",
		R"({"frame":0,"kind":"log","category":"LogInit","verbosity":"Warning","message":"Level.json:5: call 'Grow' has no object to call: the call before it returned null; the rest of the list is skipped"})",
		// The next class's list runs.
		R"({"frame":0,"kind":"call","object":"Walker","function":"First","args":{},"result":)" + Link1 + "}",
	};
	EXPECT_EQ(PlayOneTick(), Expected);
}

struct FBadChain
{
	// Content classes stay for the whole test binary: every case names its own.
	const char* Name;
	const char* Calls;
	const char* Error;
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second testing::Test
// beside the one from the fixture.
class LevelCallChainErrors : public LevelCallChain, public testing::WithParamInterface<FBadChain>
{
};

// A base class's beginPlay list comes before the class's own; the class's list starts on line 3.
TEST_P(LevelCallChainErrors, NameTheLineBeforeAnythingPlays)
{
	// A std::string, so that + joins the text pieces; two plain literals cannot be added.
	const std::string Name = GetParam().Name;
	FLaunchError Error;
	// The base class's list ends with a First that returns a link. Chain1 opens its own list with
	// "$" and is still refused, so the result does not carry over from the base list.
	EXPECT_FALSE(Build("{\"classes\": [{\"name\": \"BP_Base" + Name + "\", \"parent\": \"LaunchTestChainActor\", \"beginPlay\": [{\"call\": \"First\"}]},\n"
			"{\"name\": \"BP_" + Name + "\", \"parent\": \"BP_Base" + Name + "\", \"beginPlay\": [\n" +
			GetParam().Calls + "]}],\n\"actors\": [{\"name\": \"A\", \"class\": \"BP_" + Name + "\"}]}",
		Error));
	EXPECT_EQ(Error.ToString(), GetParam().Error);
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelCallChainErrors, testing::Values(
	FBadChain{"Chain1", "{\"target\": \"$\", \"call\": \"Next\"}",
		"Level.json:3: target \"$\" of call 'Next' in class 'BP_Chain1' needs a call before it in the same list"},
	FBadChain{"Chain2", "{\"call\": \"First\"},\n{\"target\": \"$\", \"call\": \"Grow\"},\n{\"target\": \"$\", \"call\": \"Next\"}",
		"Level.json:5: target \"$\" of call 'Next' in class 'BP_Chain2' needs a call before it that returns an object ('Grow' returns int32)"},
	FBadChain{"Chain3", "{\"call\": \"ReceiveTick\"},\n{\"target\": \"$\", \"call\": \"Next\"}",
		"Level.json:4: target \"$\" of call 'Next' in class 'BP_Chain3' needs a call before it that returns an object ('ReceiveTick' returns nothing)"},
	FBadChain{"Chain4", "{\"call\": \"First\"},\n{\"target\": \"$\", \"call\": \"First\"}",
		"Level.json:4: class 'LaunchTestLink' has no function 'First'"},
	FBadChain{"Chain5", "{\"call\": \"First\"},\n{\"target\": \"$\", \"call\": \"Grow\",\n\"args\": {\"depth\": \"x\"}}",
		"Level.json:5: parameter 'depth' of function 'Grow' (int32) must be a whole number, not \"x\""}));
} // namespace
