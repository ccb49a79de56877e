// The three hosts: how they start, which object receives the events, what their script functions
// answer, how they hold their objects, and what happens when one goes away while bound.
#include "HydraTestSupport.h"

#include "FHydraPlugin.h"

#include <sstream>

namespace
{
	// WhichHand is separate from the controller id. The id is the place in a frame's list, so in {
	// LeftHand, RightHand } the left hand has id 0 and the right hand id 1.
	constexpr FHydraTestController LeftHand = { .WhichHand = 1 };
	constexpr FHydraTestController RightHand = { .WhichHand = 2 };

	const std::string PassedPrefix = "LogClass: InterfaceDelegate passed: ";
	// This line and the next warning are written at different points: a component on a plain actor
	// logs both for each candidate, while a host that can fall back on itself logs only the
	// second.
	const std::string NullWarning =
		"LogClass: HydraBlueprintDelegate Warning: HydraInterface delegate is NULL, did your class implement HydraInterface? Events are disabled.";
	const std::string NotSetWarning =
		"LogClass: HydraBlueprintDelegate Warning: HydraInterface Delegate is NOT set, did your class implement HydraInterface? Events are disabled.";
	// The screen text is worded differently from both log lines, so it needs its own constant for
	// the exact comparison in ScreenWarnings.
	const FString ScreenWarning =
		TEXT("HydraBlueprintDelegate Warning: Delegate is NOT set, did your class implement HydraInterface? Events are disabled.");

	/** A script call of a host function by name. */
	UHydraSingleController* CallFrame(UObject* Host, const TCHAR* Function, int32 Controller, int32 History = -1)
	{
		// The call goes through the function's script name and parameter names, so renaming either
		// in a host breaks these tests at run time and not at compile time.
		FScriptCall Call(Host, Function);
		// EXPECT is used here because the ASSERT macros return without a value, which a function
		// with a result does not allow.
		EXPECT_TRUE(Call.IsValid()) << TCHAR_TO_UTF8(*Call.GetError());
		Call.Set(TEXT("controllerId"), Controller);
		// The default of -1 means that the function has no historyIndex to fill in. A negative
		// history can therefore not be tested through this helper.
		if (History >= 0)
		{
			Call.Set(TEXT("historyIndex"), History);
		}
		EXPECT_TRUE(Call.Call());
		return Call.GetReturnValue<UHydraSingleController*>();
	}

	bool CallIsAvailable(UObject* Host)
	{
		FScriptCall Call(Host, TEXT("IsAvailable"));
		EXPECT_TRUE(Call.Call());
		return Call.GetReturnValue<bool>();
	}

	// Counts the messages whose text matches exactly and checks the key, duration and colour of
	// each match. Key -1 adds a message without replacing an earlier one, which is why two equal
	// warnings can be counted as 2.
	int32 ScreenWarnings()
	{
		TArray<FScreenMessageString> Messages;
		GEngine->GetOnScreenDebugMessages(Messages);
		int32 Count = 0;
		for (const FScreenMessageString& Message : Messages)
		{
			if (Message.ScreenMessage == ScreenWarning)
			{
				EXPECT_EQ(Message.Key, -1);
				EXPECT_EQ(Message.TimeToDisplay, 5.f);
				EXPECT_EQ(Message.DisplayColor, FColor(255, 255, 0, 255));
				++Count;
			}
		}
		return Count;
	}
}

class HydraHost : public FHydraTest
{
};

TEST_F(HydraHost, ActorReceivesItsOwnEventsAndLogsOnlyItsName)
{
	PlayFrames({ { { LeftHand, RightHand } } });
	// Dropping the earlier lines lets the next check compare the whole log with what the spawn
	// alone writes.
	Log->Clear();
	SpawnRecordingActor(TEXT("Watcher"));
	EXPECT_EQ(HydraClassLines(*Log), std::vector<std::string>{ PassedPrefix + "Watcher" });
	EXPECT_EQ(ScreenWarnings(), 0);
	TickAt(1);
	EXPECT_EQ(HydraTestLog().Matching("HydraPluggedIn"), std::vector<std::string>{ "HydraPluggedIn()" });
}

TEST_F(HydraHost, PlayerControllerReceivesItsOwnEvents)
{
	PlayFrames({ { { LeftHand, RightHand } } });
	Log->Clear();
	SpawnPlayer(RecordingControllerClass());
	// This has to be an assertion that ends the test, since the next line reads element 0.
	ASSERT_EQ(HydraClassLines(*Log).size(), 1u);
	// A search that may only match at position 0 is a test for the prefix. The rest of the line,
	// the controller's name, is left open.
	EXPECT_EQ(HydraClassLines(*Log)[0].rfind(PassedPrefix, 0), 0u);
	TickAt(1);
	EXPECT_EQ(HydraTestLog().Matching("HydraControllerEnabled"),
		(std::vector<std::string>{ "HydraControllerEnabled(0)", "HydraControllerEnabled(0)" }));
}

TEST_F(HydraHost, SubclassWithoutHandlersReceivesNothingQuietly)
{
	PlayFrames({ { { LeftHand, RightHand } } });
	World->SpawnActor<AHydraPluginActor>(SilentActorClass(), TEXT("Quiet"));
	// Cleared after the spawn, because starting the host writes its own line and only the tick is
	// to be quiet.
	Log->Clear();
	TickAt(1);
	EXPECT_TRUE(HydraClassLines(*Log).empty());
	// Two controllers with three motion and three rotation axes each give 2 x 6 = 12 entries. A
	// recorded event would raise the count.
	EXPECT_EQ(HydraTestLog().Matching("Hydra").size(), 12u) << "only the twelve motion inputs";
	EXPECT_TRUE(HydraTestLog().Matching("HydraPluggedIn").empty());
}

TEST_F(HydraHost, ComponentHandsEventsToAnImplementingOwner)
{
	PlayFrames({ { { LeftHand, RightHand } } });
	Log->Clear();
	UHydraComponent* Component = SpawnComponentOn(ImplementingActorClass(), TEXT("Owner"));
	ASSERT_NE(Component, nullptr);
	EXPECT_EQ(HydraClassLines(*Log), std::vector<std::string>{ PassedPrefix + "Owner" });
	// The component is the host, but the object that gets the events is its owner.
	EXPECT_EQ(Component->EventReceiver, Component->GetOwner());
	TickAt(1);
	EXPECT_EQ(HydraTestLog().Matching("HydraPluggedIn"), std::vector<std::string>{ "HydraPluggedIn()" });
}

TEST_F(HydraHost, ComponentOnAPlainActorWarnsTwiceAndDropsEvents)
{
	PlayFrames({ { { LeftHand, RightHand } } });
	Log->Clear();
	UHydraComponent* Component = SpawnComponentOn(PlainActorClass(), TEXT("Plain"));
	ASSERT_NE(Component, nullptr);
	// The owner is tried first and the component itself second. Each refusal writes three lines,
	// so the order and the total of six show that both candidates were offered and neither was
	// taken.
	EXPECT_EQ(HydraClassLines(*Log), (std::vector<std::string>{ PassedPrefix + "Plain", NullWarning, NotSetWarning,
		PassedPrefix + Component->GetName().ToUtf8(), NullWarning, NotSetWarning }));
	EXPECT_EQ(ScreenWarnings(), 2);
	TickAt(1);
	EXPECT_TRUE(HydraTestLog().Matching("HydraPluggedIn").empty());
	// The frame functions work without a receiver.
	EXPECT_TRUE(Component->IsAvailable());
	EXPECT_NE(CallFrame(Component, TEXT("GetLatestFrame"), 0), nullptr);
}

TEST_F(HydraHost, ImplementingOwnerReplacesARefusedCandidateWithTheWarnings)
{
	AHydraPluginActor* Actor = SpawnRecordingActor(TEXT("Owner"));
	Log->Clear();
	// The player controller does not implement the interface, so it is refused and the actor falls
	// back on itself. The receiver is never left null here, which is why NullWarning is missing
	// from the expected lines.
	Actor->SetInterfaceDelegate(Player);
	EXPECT_EQ(Actor->EventReceiver, Actor);
	EXPECT_EQ(HydraClassLines(*Log), (std::vector<std::string>{ PassedPrefix + Player->GetName().ToUtf8(), NotSetWarning }));
	EXPECT_EQ(ScreenWarnings(), 1);

	// An implementing candidate is taken quietly.
	Log->Clear();
	// This actor is not a host; implementing the interface is enough to be accepted as a receiver.
	AActor* Other = World->SpawnActor<AActor>(ImplementingActorClass(), TEXT("Other"));
	Actor->SetInterfaceDelegate(Other);
	EXPECT_EQ(Actor->EventReceiver, Other);
	EXPECT_EQ(HydraClassLines(*Log), std::vector<std::string>{ PassedPrefix + "Other" });
}

TEST_F(HydraHost, BeginPlayScriptRunsBeforeTheHostStarts)
{
	// The static local builds the class on the first run and reuses it if the test is repeated in
	// the same process.
	static UClass* Class = FContentClassBuilder(TEXT("BP_HydraEarlyAsker"), AHydraPluginActor::StaticClass())
		.Handle(TEXT("ReceiveBeginPlay"), [](UObject* Self, UFunction*, void*) {
			HydraTestLog().Entries.push_back(std::string("available=") + (CallIsAvailable(Self) ? "true" : "false"));
			HydraTestLog().Entries.push_back(std::string("latest=") + (CallFrame(Self, TEXT("GetLatestFrame"), 0) ? "object" : "null"));
		})
		.Build();
	ASSERT_NE(Class, nullptr);
	PlayFrames({ { { LeftHand, RightHand } } });
	// A first host is started and ticked so that the module already holds a frame with both
	// controllers. The answers false and null below then come from the new host not having
	// started, not from a lack of data.
	SpawnRecordingActor();
	TickAt(1);
	HydraTestLog().Clear();
	// No tick follows: the script's begin-play event runs inside the spawn, so both entries are
	// there when it returns.
	World->SpawnActor<AHydraPluginActor>(Class);
	EXPECT_EQ(HydraTestLog().Entries, (std::vector<std::string>{ "available=false", "latest=null" }));
}

TEST_F(HydraHost, EventsCarryThePreviousTicksObjects)
{
	// Frame 1 has no button down and frame 2 has B1 down on both controllers, so the press falls
	// in the second tick.
	PlayFrames({ { { LeftHand, RightHand } }, { { { .WhichHand = 1, .Buttons = 0x20 }, { .WhichHand = 2, .Buttons = 0x20 } } } });
	AHydraPluginActor* Actor = SpawnRecordingActor();
	ASSERT_EQ(Actor->ControllerObjects.Num(), 2);
	// The events of a pass go out before the controller objects are refreshed. In this tick both
	// objects therefore still say id 0, and only afterwards do they hold 0 and 1.
	TickAt(1);
	// During the first tick both objects still held their initial values.
	EXPECT_EQ(HydraTestLog().Matching("HydraControllerEnabled"),
		(std::vector<std::string>{ "HydraControllerEnabled(0)", "HydraControllerEnabled(0)" }));
	EXPECT_EQ(Actor->ControllerObjects[0]->controllerId, 0);
	EXPECT_EQ(Actor->ControllerObjects[1]->controllerId, 1);
	EXPECT_FALSE(Actor->ControllerObjects[0]->b1Pressed);
	HydraTestLog().Clear();
	TickAt(2);
	// The ids are now 0 and 1 because the first tick filled them in. The event for frame 2 still
	// hands over objects filled from frame 1.
	EXPECT_EQ(HydraTestLog().Matching("HydraB1Pressed"), (std::vector<std::string>{ "HydraB1Pressed(0)", "HydraB1Pressed(1)" }));
	// The refresh at the end of the pass has now brought in the button state of frame 2.
	EXPECT_TRUE(Actor->ControllerObjects[0]->b1Pressed);
}

TEST_F(HydraHost, ReceiverHandlingOnlyB1GetsItQuietly)
{
	static UClass* Class = FContentClassBuilder(TEXT("BP_HydraB1Only"), AHydraPluginActor::StaticClass())
		.Handle(TEXT("HydraB1Pressed"), [](UObject* Self, UFunction* Event, void* Parms) { HydraTestLog().AddEvent(Self, Event, Parms); })
		.Build();
	ASSERT_NE(Class, nullptr);
	// A docked controller yields no motion inputs in this test, so the complete list of entries
	// can be compared below.
	const FHydraTestController Docked = { .bDocked = true, .WhichHand = 1 };
	FHydraTestController Pressed = Docked;
	Pressed.Buttons = 0x20;
	PlayFrames({ { { Docked } }, { { Pressed } } });
	World->SpawnActor<AHydraPluginActor>(Class);
	TickAt(1);
	// The first tick introduces the controller; what it recorded is dropped so that only the
	// button change remains.
	HydraTestLog().Clear();
	Log->Clear();
	TickAt(2);
	// HydraAnyButtonPressed, raised just before, finds no handler and says nothing.
	EXPECT_EQ(HydraTestLog().Entries, (std::vector<std::string>{ "HydraB1Pressed(0)", "pressed HydraLeftB1" }));
	EXPECT_TRUE(Log->GetLines().empty());
	EXPECT_EQ(ScreenWarnings(), 0);
}

TEST_F(HydraHost, ControllerMovedHandlerChangesOnlyItsCopies)
{
	static UClass* Class = FContentClassBuilder(TEXT("BP_HydraMoveScribbler"), AHydraPluginActor::StaticClass())
		.Handle(TEXT("HydraControllerMoved"), [](UObject* Self, UFunction* Event, void* Parms) {
			// The event is recorded before its parameters are overwritten, so the entry shows the
			// values that were handed over.
			HydraTestLog().AddEvent(Self, Event, Parms);
			for (const TCHAR* Name : { TEXT("position"), TEXT("velocity"), TEXT("acceleration") })
			{
				*Event->FindPropertyByName(Name)->ContainerPtrToValuePtr<FVector>(Parms) = FVector(999.f);
			}
			for (const TCHAR* Name : { TEXT("orientation"), TEXT("angularVelocity") })
			{
				*Event->FindPropertyByName(Name)->ContainerPtrToValuePtr<FRotator>(Parms) = FRotator(99.f);
			}
		})
		.Build();
	ASSERT_NE(Class, nullptr);
	// Engine position (100, 0, 0), then (101, 0, 0).
	PlayFrames({ { { { .WhichHand = 1, .Position = { 0.f, 0.f, -1000.f } } } }, { { { .WhichHand = 1, .Position = { 0.f, 0.f, -1010.f } } } } });
	// Device units are converted on the way in: z = -1000 becomes X = 100, with the sign turned
	// and the value divided by ten.
	AHydraPluginActor* Actor = World->SpawnActor<AHydraPluginActor>(Class);
	// Each tick lasts half a second. Going from 0 to 100 here gives a velocity of 100 / 0.5 = 200,
	// which the next tick needs for its acceleration.
	TickAt(1, 0.5f);
	HydraTestLog().Clear();
	// The velocity is (101 - 100) / 0.5 = 2 and the acceleration (2 - 200) / 0.5 = -396. Had the
	// handler's 999 leaked into the stored state of the first pass, both would come out
	// differently.
	TickAt(2, 0.5f);
	// The inputs after the event, the records and the next pass's motion all use the device's values.
	EXPECT_EQ(HydraTestLog().Entries, (std::vector<std::string>{ "HydraControllerMoved(0,[101,0,0],[2,0,0],[-396,0,0],[0,0,0],[0,0,0])",
		"HydraLeftMotionX=0.505", "HydraLeftMotionY=0", "HydraLeftMotionZ=0", "HydraLeftRotationPitch=0", "HydraLeftRotationYaw=0",
		"HydraLeftRotationRoll=0" }));
	// The record is read after the second handler call has also scribbled over its parameters, so
	// 999 or 99 in any field would mean that the event passed the record's own memory.
	const FHydraControllerRecord* Record = Actor->LatestRecord(0);
	ASSERT_NE(Record, nullptr);
	EXPECT_EQ(Record->Position, FVector(101.f, 0.f, 0.f));
	EXPECT_EQ(Record->Velocity, FVector(2.f, 0.f, 0.f));
	EXPECT_EQ(Record->Rotation, FRotator::ZeroRotator);
	EXPECT_EQ(Record->AngularVelocity, FRotator::ZeroRotator);
}

class HydraFrames : public FHydraTest
{
};

TEST_F(HydraFrames, ScriptsReadTheLatestAndTheLastTenFrames)
{
	std::vector<FHydraTestFrame> Frames;
	// Twelve frames are two more than the history keeps, so the oldest two must have dropped out
	// by the end.
	for (int Frame = 1; Frame <= 12; ++Frame)
	{
		FHydraTestController Left = LeftHand;
		// Device y of 10 times the frame number becomes engine Z equal to the frame number, so a
		// position tells which frame it came from.
		Left.Position[1] = 10.f * (float)Frame;
		// The trigger of the second controller reaches 0.1 x 12 = 1.2 in the last frame, above 1,
		// and is expected back unclamped.
		Frames.push_back({ { Left, { .WhichHand = 2, .Trigger = 0.1f * (float)Frame } } });
	}
	PlayFrames(Frames);
	AHydraPluginActor* Actor = SpawnRecordingActor();
	for (int Frame = 1; Frame <= 12; ++Frame)
	{
		TickAt(Frame);
	}

	UHydraSingleController* Latest = CallFrame(Actor, TEXT("GetLatestFrame"), 1);
	ASSERT_NE(Latest, nullptr);
	EXPECT_EQ(Latest->controllerId, 1);
	EXPECT_FLOAT_EQ(Latest->trigger, 1.2f);
	EXPECT_TRUE(Latest->isRightHand());
	// The object belongs to the transient package and not to the host that was asked.
	EXPECT_EQ(Latest->GetOuter(), GetTransientPackage());
	EXPECT_NE(CallFrame(Actor, TEXT("GetLatestFrame"), 1), Latest) << "a new object every call";

	for (int History = 0; History < 10; ++History)
	{
		// History 0 is the newest frame, with Z = 12, and history 9 the oldest one kept, with Z =
		// 3.
		UHydraSingleController* Old = CallFrame(Actor, TEXT("GetHistoricalFrames"), 0, History);
		ASSERT_NE(Old, nullptr);
		EXPECT_EQ(Old->controllerId, 0);
		EXPECT_FLOAT_EQ(Old->position.Z, (float)(12 - History)) << History;
	}
	// Indexes outside the range, ten for the history and two or a negative number for the
	// controller, answer null and not a zeroed object.
	EXPECT_EQ(CallFrame(Actor, TEXT("GetHistoricalFrames"), 0, 10), nullptr);
	EXPECT_EQ(CallFrame(Actor, TEXT("GetHistoricalFrames"), -1, 0), nullptr);
	EXPECT_EQ(CallFrame(Actor, TEXT("GetHistoricalFrames"), 2, 0), nullptr);
	EXPECT_EQ(CallFrame(Actor, TEXT("GetLatestFrame"), 2), nullptr);
	EXPECT_TRUE(CallIsAvailable(Actor));
}

TEST_F(HydraFrames, EntriesNoPassWroteReadAsZero)
{
	PlayFrames({ { { LeftHand } } });
	AHydraPluginActor* Actor = SpawnRecordingActor();
	TickAt(1);
	EXPECT_FALSE(CallIsAvailable(Actor)) << "one controller is not enough";
	// After a single pass, index 9 is within the range but has not been written. The script gets
	// an object with zero values, unlike the null for an index out of range.
	UHydraSingleController* Oldest = CallFrame(Actor, TEXT("GetHistoricalFrames"), 0, 9);
	ASSERT_NE(Oldest, nullptr);
	EXPECT_FALSE(Oldest->isLeftHand());
	EXPECT_EQ(Oldest->position, FVector::ZeroVector);
	// The C++ accessors keep the same bounds: a pointer to a disabled record inside them, null
	// outside.
	EXPECT_EQ(Actor->HistoryRecord(0, 9)->bEnabled, false);
	EXPECT_EQ(Actor->HistoryRecord(0, 10), nullptr);
	EXPECT_EQ(Actor->HistoryRecord(-1, 0), nullptr);
	EXPECT_EQ(Actor->HistoryRecord(2, 0), nullptr);
}

TEST_F(HydraFrames, UnboundHostAnswersNothing)
{
	// The module goes before the host is spawned, so the host starts with nothing to bind to.
	UnloadHydraModule();
	AHydraPluginActor* Actor = SpawnRecordingActor();
	TickAt(1);
	EXPECT_FALSE(CallIsAvailable(Actor));
	EXPECT_EQ(CallFrame(Actor, TEXT("GetLatestFrame"), 0), nullptr);
	EXPECT_EQ(Actor->ControllerHand(0), 0);
	// The two controller objects exist even without the module, so code that indexes them needs no
	// check for a bound host.
	EXPECT_EQ(Actor->ControllerObjects.Num(), 2);
	EXPECT_EQ(Actor->ControllerObjects[0]->controllerId, 0);
	// Modules are state of the whole process, so this one is loaded again as the test found it.
	LoadHydraModule();
}

class HydraHostLifetime : public FHydraTest
{
protected:
	// Looks the module up on each call, which gives the current instance after a reload. The
	// module must be loaded, since the checked lookup fails otherwise.
	FHydraPlugin& Module() { return FModuleManager::GetModuleChecked<FHydraPlugin>(TEXT("HydraPlugin")); }
};

TEST_F(HydraHostLifetime, DestroyedHostIsReleasedAndTheNextHostTakesOver)
{
	PlayFrames({ { { LeftHand } }, { { LeftHand, RightHand } }, { { LeftHand, RightHand } } });
	// The poller starts first, so the host spawned after it becomes the event handler while the
	// poller keeps polling.
	UHydraComponent* Poller = SpawnComponentOn(PlainActorClass(), TEXT("Poller"));
	AHydraPluginActor* Bound = SpawnRecordingActor(TEXT("Bound"));
	EXPECT_EQ(Module().GetEventHandler(), (HydraEventHandler*)Bound);
	TickAt(1);

	Bound->Destroy();
	// Destroying an actor leaves its memory in place until a collection, so the collection is what
	// really deletes the host.
	CollectGarbage(RF_NoFlags);
	EXPECT_EQ(Module().GetEventHandler(), nullptr);
	HydraTestLog().Clear();
	TickAt(2);
	// The right controller appears in frame 2, so an enabled event would be due if a handler were
	// bound.
	EXPECT_TRUE(HydraTestLog().Matching("HydraControllerEnabled").empty());
	EXPECT_TRUE(Poller->ControllersReady()) << "the remaining host still polls";

	// The history stood still without a handler: the next host's first pass compares with frame 1.
	SpawnRecordingActor(TEXT("Next"));
	// Frame 1 had one controller and frame 3 has two, so the change is still to be reported. Frame
	// 2 already had both, and compared with it nothing would be new.
	TickAt(3);
	EXPECT_EQ(HydraTestLog().Matching("HydraPluggedIn"), std::vector<std::string>{ "HydraPluggedIn()" });
}

TEST_F(HydraHostLifetime, ReloadedModuleLeavesNoHostReadingTheOldRecords)
{
	PlayFrames({ { { LeftHand, RightHand } } });
	// Both hosts read the module's records, but only the one started later is its event handler.
	// The test covers the two together because each has to let go of the records.
	AHydraPluginActor* Earlier = SpawnRecordingActor(TEXT("Earlier"));
	AHydraPluginActor* Later = SpawnRecordingActor(TEXT("Later"));
	TickAt(1);
	UnloadHydraModule();
	LoadHydraModule();
	// Both were started against the records that went with the old module, bound or not.
	EXPECT_FALSE(Earlier->IsBound());
	EXPECT_FALSE(Later->IsBound());
	TickAt(1);
	// The frame has both controllers and a new module is loaded, yet the old host stays
	// unavailable: it does not bind itself again.
	EXPECT_FALSE(Earlier->IsAvailable());
	EXPECT_EQ(Earlier->GetLatestFrame(0), nullptr);
	// The controller objects are copies owned on the host's side, so the values from the tick
	// before the unload remain.
	EXPECT_TRUE(Earlier->ControllerObjects[1]->isRightHand()) << "the objects keep what they held";
}

TEST_F(HydraHostLifetime, UnregisteredComponentIsReleased)
{
	UHydraComponent* Component = SpawnComponentOn(ImplementingActorClass());
	EXPECT_EQ(Module().GetEventHandler(), (HydraEventHandler*)Component);
	Component->UnregisterComponent();
	EXPECT_EQ(Module().GetEventHandler(), nullptr);
	// Registering again runs the start a second time, which makes the component the handler once
	// more.
	Component->RegisterComponent();
	EXPECT_EQ(Module().GetEventHandler(), (HydraEventHandler*)Component);
	// The start appends its objects without clearing the array, so the count goes from 2 to 4.
	EXPECT_EQ(Component->ControllerObjects.Num(), 4) << "a second start adds two objects";
}

namespace
{
	enum class EHydraHostKind
	{
		Actor,
		PlayerController,
		Component,
	};

	// GoogleTest finds this function by its name and uses it to print the parameter. The name
	// generators below call it as well, so its output must stay letters and digits only.
	void PrintTo(EHydraHostKind Kind, std::ostream* Stream)
	{
		*Stream << (Kind == EHydraHostKind::Actor ? "Actor" : Kind == EHydraHostKind::PlayerController ? "PlayerController" : "Component");
	}
}

// Each host reports its delegate's objects to the collector itself, so every kind is checked.
class HydraHostReferences : public HydraHostLifetime, public ::testing::WithParamInterface<EHydraHostKind>
{
protected:
	/** A started host of the case's kind that handles no event itself. */
	HydraBlueprintDelegate* SpawnHost()
	{
		switch (GetParam())
		{
		case EHydraHostKind::Actor:
			return World->SpawnActor<AHydraPluginActor>(SilentActorClass());
		case EHydraHostKind::PlayerController:
			return Cast<AHydraPlayerController>(SpawnPlayer(AHydraPlayerController::StaticClass()));
		case EHydraHostKind::Component:
			return SpawnComponentOn(PlainActorClass());
		}
		// Reached only for a value outside the enum. The tests assert that the host is not null
		// before they use it.
		return nullptr;
	}
};

TEST_P(HydraHostReferences, ControllerObjectsSurviveCollectionWhileTheHostLives)
{
	PlayFrames({ { { LeftHand, RightHand } } });
	HydraBlueprintDelegate* Host = SpawnHost();
	ASSERT_NE(Host, nullptr);
	ASSERT_EQ(Host->ControllerObjects.Num(), 2);
	// Plain local pointers do not count as references for the collector. If the host failed to
	// report its objects, nothing here would keep them alive.
	UHydraSingleController* First = Host->ControllerObjects[0];
	UHydraSingleController* Second = Host->ControllerObjects[1];
	CollectGarbage(RF_NoFlags);
	CollectGarbage(RF_NoFlags);
	// Checked with an assertion, so that the test ends before it uses a pointer to a collected
	// object.
	ASSERT_TRUE(First->IsValidLowLevel());
	ASSERT_TRUE(Second->IsValidLowLevel());
	EXPECT_EQ(Host->ControllerObjects[0], First);
	EXPECT_EQ(Host->ControllerObjects[1], Second);
	// A tick after the collections shows that the surviving objects are still the ones the host
	// fills.
	TickAt(1);
	EXPECT_TRUE(Second->isRightHand());
}

TEST_P(HydraHostReferences, DestroyedReceiverLeavesTheDelegateWithoutOne)
{
	// The right controller is held back until frame 2, so that an event is due after the receiver
	// has gone. Without it the empty result at the end would prove nothing.
	PlayFrames({ { { LeftHand } }, { { LeftHand, RightHand } } });
	HydraBlueprintDelegate* Host = SpawnHost();
	ASSERT_NE(Host, nullptr);
	AActor* Receiver = World->SpawnActor<AActor>(ImplementingActorClass());
	// The host cannot handle events itself, so this actor is its only receiver and there is
	// nothing to fall back on later.
	Host->SetInterfaceDelegate(Receiver);
	TickAt(1);
	EXPECT_FALSE(HydraTestLog().Matching("HydraControllerEnabled(0)").empty());

	Receiver->Destroy();
	CollectGarbage(RF_NoFlags);
	// The collector has cleared the delegate's pointer. A pointer left as it was would refer to
	// freed memory in the next tick.
	EXPECT_EQ(Host->EventReceiver, nullptr);
	HydraTestLog().Clear();
	TickAt(2);
	EXPECT_TRUE(HydraTestLog().Matching("HydraControllerEnabled").empty());
}

INSTANTIATE_TEST_SUITE_P(Hosts, HydraHostReferences,
	::testing::Values(EHydraHostKind::Actor, EHydraHostKind::PlayerController, EHydraHostKind::Component),
	[](const ::testing::TestParamInfo<EHydraHostKind>& Info)
	{
		std::ostringstream Stream;
		PrintTo(Info.param, &Stream);
		return Stream.str();
	});

// Two hosts, each able to receive its events: the first started, then the second.
class HydraTwoHosts : public HydraHostLifetime, public ::testing::WithParamInterface<std::pair<EHydraHostKind, EHydraHostKind>>
{
protected:
	// Unlike SpawnHost, each kind made here has a receiver, so a host that stays silent does so
	// because it is not the handler.
	HydraBlueprintDelegate* SpawnReceivingHost(EHydraHostKind Kind)
	{
		switch (Kind)
		{
		case EHydraHostKind::Actor:
			return SpawnRecordingActor();
		case EHydraHostKind::PlayerController:
			return Cast<AHydraPlayerController>(SpawnPlayer(RecordingControllerClass()));
		case EHydraHostKind::Component:
			return SpawnComponentOn(ImplementingActorClass());
		}
		return nullptr;
	}
};

TEST_P(HydraTwoHosts, OnlyTheHostStartedLastReceivesWhileEveryHostPolls)
{
	// The third frame's read answers -1. A failed read makes a poll write a log line, which lets
	// the last check count the polls.
	PlayFrames({ { { LeftHand } }, { { LeftHand, RightHand } }, FHydraTestFrame{ { LeftHand, RightHand }, -1 } });
	HydraBlueprintDelegate* First = SpawnReceivingHost(GetParam().first);
	HydraBlueprintDelegate* Second = SpawnReceivingHost(GetParam().second);
	ASSERT_NE(First, nullptr);
	ASSERT_NE(Second, nullptr);
	EXPECT_EQ(Module().GetEventHandler(), (HydraEventHandler*)Second);
	TickAt(1);
	HydraTestLog().Clear();
	// The right controller is new in this frame. The first tick already gave its object id 1, so
	// the event reads 1 and not the initial 0.
	TickAt(2);
	// One receiver of the events.
	EXPECT_EQ(HydraTestLog().Matching("HydraControllerEnabled"), std::vector<std::string>{ "HydraControllerEnabled(1)" });
	// Both hosts' objects follow the device, and both report the same frames.
	EXPECT_TRUE(First->ControllerObjects[1]->isRightHand());
	EXPECT_TRUE(Second->ControllerObjects[1]->isRightHand());
	EXPECT_TRUE(First->IsAvailable());
	EXPECT_TRUE(Second->IsAvailable());
	// Two polls per frame.
	Log->Clear();
	TickAt(3);
	// One line for each poll that failed: two hosts, two lines, although only one of them is the
	// handler.
	EXPECT_EQ(HydraClassLines(*Log).size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Pairs, HydraTwoHosts,
	::testing::Values(std::make_pair(EHydraHostKind::Actor, EHydraHostKind::Component),
		std::make_pair(EHydraHostKind::Actor, EHydraHostKind::PlayerController),
		std::make_pair(EHydraHostKind::PlayerController, EHydraHostKind::Actor)),
	[](const ::testing::TestParamInfo<std::pair<EHydraHostKind, EHydraHostKind>>& Info)
	{
		// Builds names such as ActorThenComponent. GoogleTest requires them to be unique within
		// the suite.
		std::ostringstream Stream;
		PrintTo(Info.param.first, &Stream);
		Stream << "Then";
		PrintTo(Info.param.second, &Stream);
		return Stream.str();
	});

TEST_F(HydraHostLifetime, HostDestroyedByItsOwnHandlerEndsThePassQuietly)
{
	static UClass* Class = FContentClassBuilder(TEXT("BP_HydraSelfDestroyer"), AHydraPluginActor::StaticClass())
		.Handle(TEXT("HydraControllerEnabled"), [](UObject* Self, UFunction*, void*) {
			HydraTestLog().Entries.push_back("destroying");
			// The host destroys itself while the module is still in the middle of raising events
			// to it. The rest of the pass must then do without a handler.
			Cast<AActor>(Self)->Destroy();
		})
		.Build();
	ASSERT_NE(Class, nullptr);
	// The left controller has input of its own, a trigger at 0.7 and B1, so the keys sent after
	// its handler has gone can be checked for the correct side.
	PlayFrames({ { { { .WhichHand = 1, .Trigger = 0.7f, .Buttons = 0x20 }, RightHand } } });
	World->SpawnActor<AHydraPluginActor>(Class);
	TickAt(1);
	// The second controller's event is not delivered, and the left controller's input stays on
	// the left keys after its handler is gone.
	EXPECT_EQ(HydraTestLog().Entries, (std::vector<std::string>{ "destroying", "HydraLeftTrigger=0.7", "pressed HydraLeftTriggerAxis",
		"pressed HydraLeftB1", "HydraLeftMotionX=0", "HydraLeftMotionY=0", "HydraLeftMotionZ=0", "HydraLeftRotationPitch=0",
		"HydraLeftRotationYaw=0", "HydraLeftRotationRoll=0", "HydraRightMotionX=0", "HydraRightMotionY=0", "HydraRightMotionZ=0",
		"HydraRightRotationPitch=0", "HydraRightRotationYaw=0", "HydraRightRotationRoll=0" }));
	CollectGarbage(RF_NoFlags);
	// With the host collected, one more tick shows that nothing still calls into it.
	TickAt(1);
	EXPECT_EQ(Module().GetEventHandler(), nullptr);
}

class HydraInputBindings : public FHydraTest
{
};

TEST_F(HydraInputBindings, HydraKeysReachActionAndAxisMappings)
{
	Player->PlayerInput->AddActionMapping(FInputActionKeyMapping(TEXT("Grab"), FKey("HydraLeftB1")));
	// The scale of 2 turns the trigger value 0.25 of frame 2 into an axis value of 0.5.
	Player->PlayerInput->AddAxisMapping(FInputAxisKeyMapping(TEXT("Throttle"), FKey("HydraRightTrigger"), 2.f));
	// B1 is up, down and up again over the three frames, which gives one press and one release.
	PlayFrames({ { { LeftHand, RightHand } },
		{ { { .WhichHand = 1, .Buttons = 0x20 }, { .WhichHand = 2, .Trigger = 0.25f } } },
		{ { LeftHand, RightHand } } });
	SpawnRecordingActor();
	TickAt(1);
	HydraTestLog().Clear();
	TickAt(2);
	EXPECT_EQ(HydraTestLog().Matching("action "), std::vector<std::string>{ "action Grab pressed" });
	EXPECT_EQ(HydraTestLog().Matching("axis "), std::vector<std::string>{ "axis Throttle=0.5" });
	EXPECT_TRUE(Player->IsInputKeyDown(FKey("HydraLeftB1")));
	TickAt(3);
	// The log was not cleared after the second tick, so the press is still listed in front of the
	// release.
	EXPECT_EQ(HydraTestLog().Matching("action "), (std::vector<std::string>{ "action Grab pressed", "action Grab released" }));
	EXPECT_FALSE(Player->IsInputKeyDown(FKey("HydraLeftB1")));
}

TEST_F(HydraHost, ActorWithoutAPlayerStillStartsAndReceives)
{
	Player->Destroy();
	CollectGarbage(RF_NoFlags);
	// The collection has freed the object, so the fixture's pointer is cleared before anything
	// else can use it.
	Player = nullptr;
	PlayFrames({ { { LeftHand, RightHand } } });
	AHydraPluginActor* Actor = SpawnRecordingActor();
	// An actor gets its input component when input is enabled for a player controller, and here
	// there is none.
	EXPECT_EQ(Actor->InputComponent, nullptr);
	TickAt(1);
	EXPECT_EQ(HydraTestLog().Matching("HydraPluggedIn"), std::vector<std::string>{ "HydraPluggedIn()" });
	// The events do not depend on a player, but the key input does, so the motion entries seen in
	// the other tests are missing.
	EXPECT_TRUE(HydraTestLog().Matching("HydraLeft").empty()) << "no player takes the key input";
}
