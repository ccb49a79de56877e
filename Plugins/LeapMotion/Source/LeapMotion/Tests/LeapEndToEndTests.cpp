// The executable with the hand tracker's demo levels: the main-road recording reaches the level's
// watcher as events in order, with their arguments under their declared names, and its tick walks
// the frame's wrappers; the default demo shows every event of both plug-ins on the built-in motion.
#include "LeapMotionTestSupport.h"

#ifdef PALVINE_EXECUTABLE

#include "LeapEventInterface.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

namespace
{
	const std::string GameDir = FPaths::GameDir().ToUtf8();

	/** Runs the executable with Arguments, the hand tracker playing Recording (its built-in motion when empty); the trace's records. */
	std::vector<nlohmann::ordered_json> RunTrace(const std::string& Name, const std::string& Arguments, const std::string& Recording)
	{
		std::filesystem::create_directories(GameDir + "Saved");
		const std::string Trace = GameDir + "Saved/" + Name + ".trace.jsonl";
		const std::string Command = (Recording.empty() ? std::string("env -u LEAP_PLAYBACK -u SIXENSE_PLAYBACK ") : "LEAP_PLAYBACK=" + Recording + " ") +
			PALVINE_EXECUTABLE + " " + Arguments + " -Trace=" + Trace + " >" + GameDir + "Saved/" + Name + ".stdout.txt 2>&1";
		const int Status = std::system(Command.c_str());
		EXPECT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 0) << Command;
		std::vector<nlohmann::ordered_json> Records;
		std::ifstream File(Trace);
		for (std::string Line; std::getline(File, Line);)
		{
			Records.push_back(nlohmann::ordered_json::parse(Line));
		}
		return Records;
	}

	/** An argument as "name=value", objects as their class and Id. */
	std::string Argument(const std::string& Name, const nlohmann::ordered_json& Value)
	{
		if (Value.is_object())
		{
			return Name + "=" + Value.at("class").get<std::string>() + "#" + std::to_string(Value.at("Id").get<int>());
		}
		return Name + "=" + Value.dump();
	}

	/** The watcher's events but the movement that repeats every tick, and the plug-in's log lines. */
	std::vector<std::string> Story(const std::vector<nlohmann::ordered_json>& Records)
	{
		const std::set<std::string> Movement = { "LeapHandMoved", "LeapRightHandMoved", "LeapLeftHandMoved", "LeapFingerMoved",
			"LeapLeftMostFingerMoved", "LeapRightMostFingerMoved", "LeapFrontMostFingerMoved" };
		std::vector<std::string> Result;
		for (const nlohmann::ordered_json& Record : Records)
		{
			if (Record.at("kind") == "event" && !Movement.count(Record.at("event")))
			{
				std::string Entry = Record.at("event").get<std::string>() + "(";
				for (auto It = Record.at("args").begin(); It != Record.at("args").end(); ++It)
				{
					Entry += (Entry.back() == '(' ? "" : ",") + Argument(It.key(), It.value());
				}
				Result.push_back(Entry + ")");
			}
			else if (Record.at("kind") == "log" && Record.at("category") == "LogClass" && Record.at("message").get<std::string>().find("Hydra") == std::string::npos)
			{
				Result.push_back(Record.at("message"));
			}
		}
		return Result;
	}
}

TEST(LeapEndToEnd, MainRoadRecordingReachesTheWatcherInOrder)
{
	const std::vector<nlohmann::ordered_json> Records =
		RunTrace("LeapEndToEnd", "LeapDemo -Frames=17 -FixedDeltaTime=0.5", GameDir + "Content/Recordings/LeapMainRoad.jsonl");
	const std::vector<std::string> Expected = {
		"InterfaceObject: LeapWatcher",
		// The right hand appears with five fingers, grabs, releases, pinches and lets go.
		"HandCountChanged(count=1)", "FingerCountChanged(count=5)",
		"LeapHandGrabbing(strength=1.0,hand=Hand#1)", "LeapHandGrabbed(strength=1.0,hand=Hand#1)", "LeapHandGrabbing(strength=1.0,hand=Hand#1)",
		"LeapHandReleased(strength=0.3,hand=Hand#1)",
		"LeapHandPinching(strength=0.9,hand=Hand#1)", "LeapHandPinched(strength=0.9,hand=Hand#1)", "LeapHandUnpinched(strength=0.2,hand=Hand#1)",
		// A pinch, then a grab over it: the pinch holds until the grab ends.
		"LeapHandPinching(strength=0.95,hand=Hand#1)", "LeapHandPinched(strength=0.95,hand=Hand#1)",
		"LeapHandGrabbing(strength=1.0,hand=Hand#1)", "LeapHandGrabbed(strength=1.0,hand=Hand#1)",
		"LeapHandReleased(strength=0.0,hand=Hand#1)", "LeapHandUnpinched(strength=0.1,hand=Hand#1)",
		// Fingers go and come back touching.
		"FingerCountChanged(count=2)", "FingerCountChanged(count=0)", "FingerCountChanged(count=5)", "LeapFrontFingerTouch(finger=Finger#11)",
		// The left hand joins with a gesture of each kind and an invalid one, which raises nothing.
		"HandCountChanged(count=2)", "FingerCountChanged(count=5)",
		"GestureDetected(gesture=Gesture#1)", "GestureDetected(gesture=Gesture#2)", "GestureDetected(gesture=Gesture#3)", "GestureDetected(gesture=Gesture#4)",
		// The hands vanish.
		"HandCountChanged(count=0)",
	};
	EXPECT_EQ(Story(Records), Expected);

	// Frame 2 (device time 1 s) shows the tick's walk, every wrapper filled.
	std::vector<std::string> Walk;
	for (const nlohmann::ordered_json& Record : Records)
	{
		if (Record.at("frame") == 2 && Record.at("kind") == "call")
		{
			const nlohmann::ordered_json& Result = Record.at("result");
			std::string Entry = Record.at("function").get<std::string>() + "->" + Result.at("class").get<std::string>();
			for (const char* Member : { "Id", "Count", "IsValid" })
			{
				if (Result.contains(Member))
				{
					Entry += " " + std::string(Member) + "=" + Result.at(Member).dump();
				}
			}
			Walk.push_back(Entry);
		}
	}
	const std::vector<std::string> ExpectedWalk = {
		"getFrame->LeapFrame IsValid=true", "Hands->HandList Count=1", "Frontmost->Hand Id=1 IsValid=true", "Fingers->FingerList Count=5",
		"frontmost->Finger Id=11 IsValid=true", "getFrame->LeapFrame IsValid=true", "Gestures->GestureList Count=0", "getIndex->Gesture Id=-1 IsValid=false",
	};
	EXPECT_EQ(Walk, ExpectedWalk);
}

TEST(LeapEndToEnd, DefaultDemoRaisesEveryEventOfBothPlugInsOnTheBuiltInMotion)
{
	const std::vector<nlohmann::ordered_json> Records = RunTrace("LeapEndToEndDemo", "-Frames=410 -FixedDeltaTime=0.1", "");
	std::set<std::string> LeapEvents;
	std::set<std::string> HydraEvents;
	for (const nlohmann::ordered_json& Record : Records)
	{
		if (Record.at("kind") == "event")
		{
			if (Record.at("receiver") == "LeapWatcher")
			{
				LeapEvents.insert(Record.at("event"));
			}
			else if (Record.at("receiver") == "HydraWatcher")
			{
				HydraEvents.insert(Record.at("event"));
			}
		}
	}
	std::set<std::string> Declared;
	for (TFieldIterator<UFunction> It(ULeapEventInterface::StaticClass(), EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		Declared.insert(TCHAR_TO_UTF8(*It->GetName()));
	}
	EXPECT_EQ(Declared.size(), 17u);
	EXPECT_EQ(LeapEvents, Declared);
	EXPECT_EQ(HydraEvents.size(), 26u);
}

#endif
