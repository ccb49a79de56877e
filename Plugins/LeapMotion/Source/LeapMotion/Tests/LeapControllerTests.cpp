// The controller component as scripts use it: its surface, the receiver it picks (and the warning
// when it cannot), the device policy, gestures and HMD switches it sets, the frame it hands out,
// the connection it answers from, and what it holds for the collector.
#include "LeapControllerTestSupport.h"

#include "Finger.h"
#include "Gesture.h"
#include "Hand.h"
#include "LeapConversion.h"
#include "LeapFrame.h"
#include "LeapHandTestSupport.h"

using namespace LeapHandTesting;

namespace
{
const TCHAR* const Warning = TEXT("LeapController Warning: Delegate is NOT set, did you implement LeapEventInterface?");

/** The on-screen messages as "key time r,g,b,a text". */
std::vector<std::string> ScreenMessages()
{
	TArray<FScreenMessageString> Messages;
	GEngine->GetOnScreenDebugMessages(Messages);
	std::vector<std::string> Result;
	for (const FScreenMessageString& Message : Messages)
	{
		Result.push_back(std::to_string(Message.Key) + " " + std::to_string(Message.TimeToDisplay) + " " + std::to_string(Message.DisplayColor.R) + "," +
			std::to_string(Message.DisplayColor.G) + "," + std::to_string(Message.DisplayColor.B) + "," + std::to_string(Message.DisplayColor.A) + " " +
			TCHAR_TO_UTF8(*Message.ScreenMessage));
	}
	return Result;
}

class LeapController : public FLeapControllerTest
{
protected:
	/** A component on an actor that receives nothing, so the receiver is only what a test sets. */
	ULeapController* AddToHolder()
	{
		// Registration already offers the owner as receiver, and a plain actor is refused, so a
		// component made here starts with a null receiver and one warning on screen.
		Holder = SpawnActor(TEXT("Holder"), AActor::StaticClass());
		return AddController(Holder);
	}

	bool SetDelegateByName(ULeapController* Component, UObject* Candidate)
	{
		// Goes through the reflected function, as a script would. The && skips the call when the
		// parameter cannot be set, so either failure comes back as false.
		FScriptCall Call(Component, FName(TEXT("SetInterfaceDelegate")));
		return Call.Set(FName(TEXT("newDelegate")), Candidate) && Call.Call();
	}

	AActor* Holder = nullptr;
};

TEST_F(LeapController, ScriptsSeeItsEightFunctionsAndItTicksFromRegistration)
{
	UClass* Class = FindLeapClass(TEXT("LeapController"));
	ASSERT_EQ(Class, ULeapController::StaticClass());
	EXPECT_EQ(Class->GetSuperClass(), UActorComponent::StaticClass());
	const std::vector<std::string> Expected = {
		"function SetInterfaceDelegate [BlueprintCallable Final Native Public] (newDelegate:UObject*:Parm)",
		"function enableGesture [BlueprintCallable Final Native Public] (type:TEnumAsByte<LeapGestureType>:Parm, enable:bool:Parm)",
		"function enableImageSupport [BlueprintCallable Final Native Public] (allowImages:bool:Parm)",
		"function getFrame [BlueprintCallable Final Native Public] (history:int32:Parm, ReturnValue:ULeapFrame*:Parm|Out|Return)",
		"function hasFocus [BlueprintCallable BlueprintPure Const Final Native Public] (ReturnValue:bool:Parm|Out|Return)",
		"function isConnected [BlueprintCallable BlueprintPure Const Final Native Public] (ReturnValue:bool:Parm|Out|Return)",
		"function isServiceConnected [BlueprintCallable BlueprintPure Const Final Native Public] (ReturnValue:bool:Parm|Out|Return)",
		"function optimizeForHMD [BlueprintCallable Final Native Public] (useTopdown:bool:Parm, autoRotate:bool:Parm, autoShift:bool:Parm)",
	};
	EXPECT_EQ(DescribeSurface(Class), Expected);

	// The class default object is checked beside a registered component: flags that were set only
	// at registration would fail on the first.
	for (const ULeapController* Component : std::initializer_list<const ULeapController*>{ GetDefault<ULeapController>(), AddToHolder() })
	{
		ASSERT_NE(Component, nullptr);
		EXPECT_TRUE(Component->bAutoActivate);
		EXPECT_TRUE(Component->bWantsInitializeComponent);
		EXPECT_TRUE(Component->PrimaryComponentTick.bCanEverTick);
	}
}

TEST_F(LeapController, AnOwnerWithTheInterfaceReceivesWithoutWarning)
{
	// The capture has to exist before AddController, because the receiver is chosen and logged
	// during registration.
	FLogCapture Log;
	AActor* Owner = SpawnActor(TEXT("Watcher"));
	ULeapController* Component = AddController(Owner);
	ASSERT_NE(Component, nullptr);
	EXPECT_EQ(Component->EventReceiver, Owner);
	EXPECT_TRUE(Log.Contains(FName(TEXT("LogClass")), ELogVerbosity::Log, TEXT("InterfaceObject: Watcher")));
	EXPECT_TRUE(ScreenMessages().empty());
}

// Only an object whose class implements the interface is taken; anything else keeps the receiver
// and shows the yellow warning for five seconds, a null object logged as the engine names it.
TEST_F(LeapController, ReceiverChoiceKeepsTheLastImplementingObjectAndWarnsOtherwise)
{
	FLogCapture Log;
	ULeapController* Component = AddToHolder();
	ASSERT_NE(Component, nullptr);
	AActor* Watcher = SpawnActor(TEXT("Watcher"));
	AActor* Plain = SpawnActor(TEXT("Plain"), AActor::StaticClass());
	const std::string Shown = "-1 5.000000 255,255,0,255 " + std::string(TCHAR_TO_UTF8(Warning));

	struct FStep
	{
		UObject* Candidate;
		const TCHAR* Line;
		UObject* Receiver;
		// Warnings on screen so far, counting the one from registration: a refused candidate adds
		// one and an accepted one adds none, so the steps read 2, 2, 3, 4.
		size_t Messages;
	};
	// The order matters: the first null finds no receiver to keep, while Plain and the last null
	// come after Watcher and so show that a refusal leaves the earlier choice in place.
	const FStep Steps[] = {
		{ nullptr, TEXT("InterfaceObject: None"), nullptr, 2 },
		{ Watcher, TEXT("InterfaceObject: Watcher"), Watcher, 2 },
		{ Plain, TEXT("InterfaceObject: Plain"), Watcher, 3 },
		{ nullptr, TEXT("InterfaceObject: None"), Watcher, 4 },
	};
	// Registration with the holder, which does not implement the interface, is the first warning.
	EXPECT_TRUE(Log.Contains(FName(TEXT("LogClass")), ELogVerbosity::Log, TEXT("InterfaceObject: Holder")));
	EXPECT_EQ(ScreenMessages(), std::vector<std::string>{ Shown });
	for (const FStep& Step : Steps)
	{
		// Clearing limits the line count below to this step. Screen messages are not cleared,
		// which is why their number grows.
		Log.Clear();
		ASSERT_TRUE(SetDelegateByName(Component, Step.Candidate));
		// One line only: the candidate's name is logged, but the warning goes to the screen and
		// not to the log.
		EXPECT_EQ(Log.GetFormattedLines().Num(), 1);
		EXPECT_TRUE(Log.Contains(FName(TEXT("LogClass")), ELogVerbosity::Log, Step.Line)) << TCHAR_TO_UTF8(Step.Line);
		EXPECT_EQ(Component->EventReceiver, Step.Receiver) << TCHAR_TO_UTF8(Step.Line);
		EXPECT_EQ(ScreenMessages(), std::vector<std::string>(Step.Messages, Shown)) << TCHAR_TO_UTF8(Step.Line);
	}

	// The receiver kept through the refusals gets the events.
	PlaySequence({ MakeSequenceFrame({ MakeStrengthHand(7, 0.0f, 0.0f) }) });
	// Even a hand without fingers raises these three with an invalid finger, so they are hidden to
	// keep the expected text to the hand's events.
	Hidden = { "LeapLeftMostFingerMoved", "LeapRightMostFingerMoved", "LeapFrontMostFingerMoved" };
	Tick();
	EXPECT_EQ(TakeEvents(true), "Watcher:HandCountChanged(1) Watcher:LeapHandMoved(H7) Watcher:LeapRightHandMoved(H7)");
}

// Both policy flags go to the device together, and the three conversion switches follow
// optimizeForHMD: seen in the device's policy and in how (10, 20, 30) converts with a headset
// turned half round (yaw 180) at (100, 200, 300).
TEST_F(LeapController, PolicyFlagsCombineAndOptimizeForHMDSetsTheThreeSwitches)
{
	ULeapController* Component = AddToHolder();
	ASSERT_NE(Component, nullptr);
	GEngine->HMDDevice = MakeShareable(new FSimulatedHeadMountedDisplay(FRotator(0.0f, 180.0f, 0.0f), FVector(100.0f, 200.0f, 300.0f)));

	struct FStep
	{
		const TCHAR* Function;
		std::vector<std::pair<const TCHAR*, FString>> Arguments;
		// The whole flag word after the step: images alone give 2, top-down alone 4, both 6. A
		// call that sent only its own flag would lose the other, and step 1 would give 4 instead
		// of 6.
		int32 Policy;
		FVector Converted;
	};
	// Each step starts from the state the one before left. With top-down off, (10, 20, 30) becomes
	// (-3, 1, 2): -z, x and y over ten. With it on, it becomes (2, -1, -3): y, -x and -z over ten.
	// The half turn negates X and Y to (-2, 1, -3), and the shift adds (100, 200, 300) for (98,
	// 201, 297). Shift without rotation leaves (2, -1, -3), and with top-down off both other
	// switches are ignored.
	const std::vector<FStep> Steps = {
		{ TEXT("enableImageSupport"), { { TEXT("allowImages"), TEXT("true") } }, 2, FVector(-3.0f, 1.0f, 2.0f) },
		{ TEXT("optimizeForHMD"), { { TEXT("useTopdown"), TEXT("true") }, { TEXT("autoRotate"), TEXT("false") }, { TEXT("autoShift"), TEXT("false") } }, 6,
			FVector(2.0f, -1.0f, -3.0f) },
		{ TEXT("enableImageSupport"), { { TEXT("allowImages"), TEXT("false") } }, 4, FVector(2.0f, -1.0f, -3.0f) },
		{ TEXT("optimizeForHMD"), { { TEXT("useTopdown"), TEXT("true") }, { TEXT("autoRotate"), TEXT("true") }, { TEXT("autoShift"), TEXT("false") } }, 4,
			FVector(-2.0f, 1.0f, -3.0f) },
		{ TEXT("optimizeForHMD"), { { TEXT("useTopdown"), TEXT("true") }, { TEXT("autoRotate"), TEXT("false") }, { TEXT("autoShift"), TEXT("true") } }, 4,
			FVector(2.0f, -1.0f, -3.0f) },
		{ TEXT("optimizeForHMD"), { { TEXT("useTopdown"), TEXT("true") }, { TEXT("autoRotate"), TEXT("true") }, { TEXT("autoShift"), TEXT("true") } }, 4,
			FVector(98.0f, 201.0f, 297.0f) },
		{ TEXT("optimizeForHMD"), { { TEXT("useTopdown"), TEXT("false") }, { TEXT("autoRotate"), TEXT("true") }, { TEXT("autoShift"), TEXT("true") } }, 0,
			FVector(-3.0f, 1.0f, 2.0f) },
		{ TEXT("enableImageSupport"), { { TEXT("allowImages"), TEXT("true") } }, 2, FVector(-3.0f, 1.0f, 2.0f) },
	};
	for (size_t Index = 0; Index < Steps.size(); ++Index)
	{
		const FStep& Step = Steps[Index];
		FScriptCall Call(Component, FName(Step.Function));
		for (const auto& Argument : Step.Arguments)
		{
			ASSERT_TRUE(SetArgument(Call, Argument.first, Argument.second)) << TCHAR_TO_UTF8(*Call.GetError());
		}
		ASSERT_TRUE(Call.Call());
		EXPECT_EQ((int32)Component->Connection.policyFlags(), Step.Policy) << "step " << Index;
		EXPECT_TRUE(VectorNear(ConvertLeapToEngine(Leap::Vector(10.0f, 20.0f, 30.0f)), Step.Converted, 1.0e-3f)) << "step " << Index;
	}
}

TEST_F(LeapController, EnableGestureMapsTheFourKindsAndPassesEveryOtherAsInvalid)
{
	ULeapController* Component = AddToHolder();
	ASSERT_NE(Component, nullptr);
	struct FStep
	{
		const TCHAR* Type;
		const TCHAR* Enable;
		// The SDK type numbers found enabled after the step, lowest first: 1 swipe, 4 circle, 5
		// screen tap, 6 key tap.
		const char* Enabled;
	};
	// The set carries over from step to step. INVALID and MAX are disabled while all four kinds
	// are on, so a wrong mapping to a real kind would show as a number missing from "1 4 5 6".
	const FStep Steps[] = {
		{ TEXT("GESTURE_TYPE_SWIPE"), TEXT("true"), "1" },
		{ TEXT("GESTURE_TYPE_CIRCLE"), TEXT("true"), "1 4" },
		{ TEXT("GESTURE_TYPE_SCREEN_TAP"), TEXT("true"), "1 4 5" },
		{ TEXT("GESTURE_TYPE_KEY_TAP"), TEXT("true"), "1 4 5 6" },
		{ TEXT("GESTURE_TYPE_INVALID"), TEXT("false"), "1 4 5 6" },
		{ TEXT("GESTURE_TYPE_MAX"), TEXT("false"), "1 4 5 6" },
		{ TEXT("GESTURE_TYPE_CIRCLE"), TEXT("false"), "1 5 6" },
		{ TEXT("GESTURE_TYPE_KEY_TAP"), TEXT("false"), "1 5" },
	};
	for (const FStep& Step : Steps)
	{
		ASSERT_TRUE(CallByName(Component, TEXT("enableGesture"), { { TEXT("type"), Step.Type }, { TEXT("enable"), Step.Enable } }));
		std::string Enabled;
		for (Leap::Gesture::Type Type : { Leap::Gesture::TYPE_SWIPE, Leap::Gesture::TYPE_CIRCLE, Leap::Gesture::TYPE_SCREEN_TAP, Leap::Gesture::TYPE_KEY_TAP })
		{
			if (Component->Connection.isGestureEnabled(Type))
			{
				Enabled += (Enabled.empty() ? "" : " ") + std::to_string((int32)Type);
			}
		}
		EXPECT_EQ(Enabled, Step.Enabled) << TCHAR_TO_UTF8(Step.Type) << " " << TCHAR_TO_UTF8(Step.Enable);
	}
}

TEST_F(LeapController, GetFrameRefillsOneObjectWithTheFrameAtTheHistoryGiven)
{
	ULeapController* Component = AddToHolder();
	ASSERT_NE(Component, nullptr);
	PlaySequence({ MakeSequenceFrame({ MakeStrengthHand(7, 0.0f, 0.0f) }), MakeSequenceFrame({}) });
	// EXPECT is used because a gtest ASSERT returns without a value and would not compile in a
	// lambda that returns a pointer.
	const auto GetFrame = [&](int32 History) {
		FScriptCall Call(Component, FName(TEXT("getFrame")));
		EXPECT_TRUE(Call.Set(FName(TEXT("history")), History) && Call.Call());
		return Call.GetReturnValue<ULeapFrame*>();
	};

	// Moving the device clock without an engine tick shows that getFrame fetches the frame itself.
	// Time 1 shows the frame with the hand, time 2 the empty one.
	SetDeviceTime(1.0);
	ULeapFrame* Frame = GetFrame(0);
	ASSERT_NE(Frame, nullptr);
	EXPECT_EQ(Frame->GetOuter(), Component);
	EXPECT_EQ(Component->FrameObject, Frame);
	// The id is copied now because the next getFrame refills this same object, after which the
	// older frame can no longer be read from it.
	const int64_t Older = Frame->GetSdkFrame().id();
	EXPECT_EQ(Frame->GetSdkFrame().hands().count(), 1);

	SetDeviceTime(2.0);
	EXPECT_EQ(GetFrame(0), Frame);
	EXPECT_GT(Frame->GetSdkFrame().id(), Older);
	EXPECT_EQ(Frame->GetSdkFrame().hands().count(), 0);
	EXPECT_EQ(GetFrame(1), Frame);
	EXPECT_EQ(Frame->GetSdkFrame().id(), Older);
	EXPECT_TRUE(ReadProperty<bool>(Frame, TEXT("IsValid")));
	// Out of the kept history on either side: the same object, holding the invalid frame.
	for (int32 History : { 60, -1 })
	{
		EXPECT_EQ(GetFrame(History), Frame);
		EXPECT_FALSE(ReadProperty<bool>(Frame, TEXT("IsValid"))) << History;
	}
}

TEST_F(LeapController, FocusAndConnectionAreTheDevicesAnswers)
{
	ULeapController* Component = AddToHolder();
	ASSERT_NE(Component, nullptr);
	const auto Ask = [&](const TCHAR* Function) {
		FScriptCall Call(Component, FName(Function));
		EXPECT_TRUE(Call.Call());
		return Call.GetReturnValue<bool>();
	};
	// Service, device, focus as simulated, and the library's answers: no device and no focus without the service.
	const bool States[][6] = {
		{ true, true, true, true, true, true },
		{ false, true, true, false, false, false },
		{ true, false, true, true, false, true },
		{ true, true, false, true, true, false },
	};
	for (const auto& State : States)
	{
		// All three inputs are set for each row, so no row leans on the one before. In the second
		// row the missing service turns the device and focus answers false although both are
		// simulated as present; in the third a missing device leaves focus true.
		LeapSimulation::SetServiceConnected(State[0]);
		LeapSimulation::SetDeviceConnected(State[1]);
		LeapSimulation::SetFocus(State[2]);
		EXPECT_EQ(Ask(TEXT("isServiceConnected")), State[3]);
		EXPECT_EQ(Ask(TEXT("isConnected")), State[4]);
		EXPECT_EQ(Ask(TEXT("hasFocus")), State[5]);
	}
}

TEST_F(LeapController, TheCollectorKeepsItsObjectsAndADestroyedComponentTakesThemAndItsConnection)
{
	const int ConnectionsBefore = LeapSimulation::GetConnectionCount();
	AActor* Owner = SpawnActor(TEXT("Watcher"));
	ULeapController* Component = AddController(Owner);
	ASSERT_NE(Component, nullptr);
	EXPECT_EQ(LeapSimulation::GetConnectionCount(), ConnectionsBefore + 1);
	ASSERT_TRUE(CallByName(Component, TEXT("enableGesture"), { { TEXT("type"), TEXT("GESTURE_TYPE_SWIPE") }, { TEXT("enable"), TEXT("true") } }));
	// One frame with a hand, a finger and a swipe, so that a single tick fills the hand, finger
	// and gesture objects. Type 1 is the swipe enabled just above.
	PlaySequence({ MakeSequenceFrame({ MakeStrengthHand(7, 0.0f, 0.0f, false, { MakeFinger(0.0f, 0.0f) }) }, { [] {
		LeapSimulation::FGesture Swipe;
		Swipe.Type = 1;
		return Swipe;
	}() }) });
	Tick();
	ASSERT_NE(Component->getFrame(0), nullptr);
	// Plain pointers in a std::vector are unseen by the collector, so this copy does not keep the
	// objects alive and the component's own references have to.
	const std::vector<UObject*> Held = { Component->FrameObject, Component->HandObject, Component->FingerObject, Component->GestureObject };
	for (UObject* Object : Held)
	{
		ASSERT_NE(Object, nullptr);
	}

	CollectGarbage(RF_NoFlags);
	EXPECT_EQ((std::vector<UObject*>{ Component->FrameObject, Component->HandObject, Component->FingerObject, Component->GestureObject }), Held);
	for (UObject* Object : Held)
	{
		EXPECT_TRUE(IsLiveObject(Object));
	}
	EXPECT_EQ(Component->EventReceiver, Owner);

	Component->UnregisterComponent();
	// Marking it pending kill lets the collector take the component although its owner is still
	// alive and may refer to it.
	Component->MarkPendingKill();
	CollectGarbage(RF_NoFlags);
	EXPECT_EQ(LeapSimulation::GetConnectionCount(), ConnectionsBefore);
	for (UObject* Object : Held)
	{
		// After the collection these pointers may dangle: they can be passed to IsLiveObject but
		// must not be dereferenced.
		EXPECT_FALSE(IsLiveObject(Object));
	}
}
} // namespace
