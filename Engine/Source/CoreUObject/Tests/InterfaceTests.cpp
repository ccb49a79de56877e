/*
 * Raises interface events on native and content classes and checks which handlers run and what
 * they receive. Most tests build a class with FContentClassBuilder, give it handlers from
 * Recorder, raise events through the Execute_ functions and compare the log; others change a
 * linked class, build bad ones, recurse to the depth limit or expect an abort. Content classes
 * stay registered after their test, so each needs a name of its own, and its handlers must not run
 * once the locals they captured are gone.
 */
#include "TestClasses.h"

#include <gtest/gtest.h>

namespace
{
	// One handled event. A field whose parameter the event lacks keeps its default, so an entry
	// for Plugged has Count 0 and a null Widget.
	struct FReceived
	{
		FString Event;
		UObject* Self = nullptr;
		int32 Count = 0;
		UObject* Widget = nullptr;
		FVector Position = FVector(0.f, 0.f, 0.f);
	};

	// A handler that records the event through the handler function's own parameters (names
	// compare as FNames: the name table keeps the first spelling of a name).
	FContentEventHandler Recorder(TArray<FReceived>& Log)
	{
		// The log is captured by reference, so it must outlive every event raised on the class.
		return [&Log](UObject* Self, UFunction* Function, void* Parms)
		{
			FReceived Entry;
			Entry.Event = Function->GetName();
			Entry.Self = Self;
			// Walking the function's own properties lets one handler serve events with different
			// parameters; for an event without parameters the loop does nothing.
			for (TFieldIterator<UProperty> It(Function); It; ++It)
			{
				if (It->GetFName() == FName(TEXT("count")))
				{
					Entry.Count = CastChecked<UIntProperty>(*It)->GetPropertyValue_InContainer(Parms);
				}
				else if (It->GetFName() == FName(TEXT("widget")))
				{
					Entry.Widget = CastChecked<UObjectProperty>(*It)->GetObjectPropertyValue_InContainer(Parms);
				}
				else if (It->GetFName() == FName(TEXT("position")))
				{
					// The property's offset is added to the block's address. In Moved the 8-byte
					// widget pointer comes first, so the vector is read from byte 8.
					Entry.Position = *It->ContainerPtrToValuePtr<FVector>(Parms);
				}
			}
			Log.Add(Entry);
		};
	}

	// Pass false for bImplement when the parent already implements the interface. A failed build
	// is reported here but still returns null, so callers assert on the result before using it.
	UClass* MakeClass(const TCHAR* Name, UClass* Parent, TArray<FReceived>& Log, std::initializer_list<const TCHAR*> Events, bool bImplement)
	{
		FContentClassBuilder Builder(Name, Parent);
		if (bImplement)
		{
			Builder.Implements(UTestEventInterface::StaticClass());
		}
		for (const TCHAR* Event : Events)
		{
			Builder.Handle(Event, Recorder(Log));
		}
		FString Error;
		UClass* Class = Builder.Build(&Error);
		// An ASSERT_ macro returns without a value and cannot be used in a function that returns a
		// class, hence EXPECT_.
		EXPECT_NE(Class, nullptr) << *Error;
		return Class;
	}
}

TEST(Interfaces, NativeImplementerIsFoundThroughItsBases)
{
	UClass* Implementer = UTestImplementer::StaticClass();
	EXPECT_TRUE(Implementer->ImplementsInterface(UTestEventInterface::StaticClass()));
	// UInterface counts as implemented because it is a base of UTestEventInterface.
	EXPECT_TRUE(Implementer->ImplementsInterface(UInterface::StaticClass()));
	EXPECT_FALSE(UTestWidget::StaticClass()->ImplementsInterface(UTestEventInterface::StaticClass()));
	UTestImplementer* Object = NewObject<UTestImplementer>();
	// The interface is a second base of the object, so its address can differ from the object's.
	// Comparing with static_cast catches a cast that returns the object's address unadjusted.
	EXPECT_EQ(Cast<ITestEventInterface>(Object), static_cast<ITestEventInterface*>(Object));
	EXPECT_EQ(Cast<ITestEventInterface>(NewObject<UTestWidget>()), nullptr);
}

TEST(Interfaces, ContentClassHandlesItsEventsAndSkipsTheRest)
{
	TArray<FReceived> Log;
	UClass* Class = MakeClass(TEXT("BP_PingWatcher"), UTestWidget::StaticClass(), Log, { TEXT("Pinged"), TEXT("Moved") }, true);
	ASSERT_NE(Class, nullptr);
	EXPECT_TRUE(Class->ImplementsInterface(UTestEventInterface::StaticClass()));
	EXPECT_TRUE(IsContentClass(Class));
	EXPECT_EQ(FindObject<UClass>(ANY_PACKAGE, TEXT("BP_PingWatcher")), Class);

	UTestWidget* Receiver = NewObject<UTestWidget>(nullptr, Class);
	ASSERT_NE(Receiver, nullptr);
	EXPECT_TRUE(Receiver->IsA<UTestWidget>());
	EXPECT_TRUE(Receiver->GetName().StartsWith(TEXT("BP_PingWatcher_")));
	UTestWidget* Payload = NewObject<UTestWidget>();

	ITestEventInterface::Execute_Pinged(Receiver, 7);
	// The class has no handler for Plugged, so this call must pass quietly and leave no entry
	// between the other two.
	ITestEventInterface::Execute_Plugged(Receiver);
	ITestEventInterface::Execute_Moved(Receiver, Payload, FVector(1.f, 2.f, 3.f));

	// Asserted, not expected, because the lines below index both entries.
	ASSERT_EQ(Log.Num(), 2);
	EXPECT_EQ(Log[0].Event, FString(TEXT("Pinged")));
	EXPECT_EQ(Log[0].Self, Receiver);
	EXPECT_EQ(Log[0].Count, 7);
	EXPECT_EQ(Log[1].Event, FString(TEXT("Moved")));
	EXPECT_EQ(Log[1].Widget, Payload);
	EXPECT_EQ(Log[1].Position, FVector(1.f, 2.f, 3.f));
	// Native functions of the parent still run on a content object.
	FScriptCall Call(Receiver, TEXT("IsEnabled"));
	EXPECT_TRUE(Call.Call());
}

TEST(Interfaces, SubclassOfANativeImplementerHandlesEventsWithoutListingTheInterface)
{
	TArray<FReceived> Log;
	UClass* Class = MakeClass(TEXT("BP_ImplementerChild"), UTestImplementer::StaticClass(), Log, { TEXT("Plugged") }, false);
	ASSERT_NE(Class, nullptr);
	UObject* Receiver = NewObject<UObject>(nullptr, Class);
	ITestEventInterface::Execute_Plugged(Receiver);
	// The content class handles only Plugged, so this event adds nothing to the log.
	ITestEventInterface::Execute_Pinged(Receiver, 1);
	ASSERT_EQ(Log.Num(), 1);
	EXPECT_EQ(Log[0].Event, FString(TEXT("Plugged")));
	// A content subclass of a content class inherits its handlers.
	UClass* GrandChild = FContentClassBuilder(TEXT("BP_ImplementerGrandChild"), Class).Build();
	ASSERT_NE(GrandChild, nullptr);
	ITestEventInterface::Execute_Plugged(NewObject<UObject>(nullptr, GrandChild));
	EXPECT_EQ(Log.Num(), 2);
}

TEST(Interfaces, HandleAllEventsCoversEveryEventOfTheInterfaces)
{
	TArray<FReceived> Log;
	// A single recorder covers all three events, which works because it finds parameters by name
	// in whichever function it is given.
	UClass* Class = FContentClassBuilder(TEXT("BP_Everything"), UTestWidget::StaticClass())
		.Implements(UTestEventInterface::StaticClass())
		.HandleAllEvents(Recorder(Log))
		.Build();
	ASSERT_NE(Class, nullptr);
	UObject* Receiver = NewObject<UObject>(nullptr, Class);
	ITestEventInterface::Execute_Plugged(Receiver);
	ITestEventInterface::Execute_Pinged(Receiver, 3);
	ITestEventInterface::Execute_Moved(Receiver, nullptr, FVector(0.f, 0.f, 1.f));
	EXPECT_EQ(Log.Num(), 3);
}

TEST(Interfaces, DispatchFollowsTheReceiversClassAndClassesThatChange)
{
	TArray<FReceived> Log;
	UClass* Handling = MakeClass(TEXT("BP_PingedHandler"), UTestWidget::StaticClass(), Log, { TEXT("Pinged") }, true);
	UClass* Silent = MakeClass(TEXT("BP_SilentWidget"), UTestWidget::StaticClass(), Log, {}, true);
	ASSERT_NE(Handling, nullptr);
	ASSERT_NE(Silent, nullptr);
	UClass* SilentChild = FContentClassBuilder(TEXT("BP_SilentWidgetChild"), Silent).Build();
	ASSERT_NE(SilentChild, nullptr);
	UObject* HandlingReceiver = NewObject<UObject>(nullptr, Handling);
	UObject* SilentReceiver = NewObject<UObject>(nullptr, Silent);
	UObject* ChildReceiver = NewObject<UObject>(nullptr, SilentChild);

	// One dispatcher, receivers of two classes in turn.
	ITestEventInterface::Execute_Pinged(HandlingReceiver, 1);
	// The silent receiver sits between two handling ones so that a handler remembered from the
	// previous receiver would show up as an entry with Count 2. Only 1 and 3 may be logged.
	ITestEventInterface::Execute_Pinged(SilentReceiver, 2);
	ITestEventInterface::Execute_Pinged(HandlingReceiver, 3);
	ASSERT_EQ(Log.Num(), 2);
	EXPECT_EQ(Log[0].Count, 1);
	EXPECT_EQ(Log[1].Count, 3);

	// A class that gains a handler after an event found none runs it from then on, and so do its subclasses.
	ITestEventInterface::Execute_Plugged(SilentReceiver);
	// Both classes have now looked for Plugged and found nothing, so a remembered miss in either
	// one would make the raises after the handler is added fail.
	ITestEventInterface::Execute_Plugged(ChildReceiver);
	EXPECT_EQ(Log.Num(), 2);
	UFunction* Handler = new (Silent, NAME_Plugged, RF_Public) UFunction(FObjectInitializer(), nullptr, FUNC_Event | FUNC_Public | FUNC_BlueprintEvent);
	// The function gets its handler and is linked before the class learns of it. LinkChild then
	// puts it in the class's list of fields, and AddFunctionToFunctionMap makes it findable by
	// name.
	Handler->SetContentHandler(Recorder(Log));
	Handler->StaticLink();
	Silent->LinkChild(Handler);
	Silent->AddFunctionToFunctionMap(Handler);
	ITestEventInterface::Execute_Plugged(SilentReceiver);
	// SilentChild itself was not touched; it must find the new handler through its parent.
	ITestEventInterface::Execute_Plugged(ChildReceiver);
	ASSERT_EQ(Log.Num(), 4);
	EXPECT_EQ(Log[2].Self, SilentReceiver);
	EXPECT_EQ(Log[3].Self, ChildReceiver);
}

TEST(Interfaces, AClassLinkedAgainWithAnInterfaceImplementsIt)
{
	UClass* Class = FContentClassBuilder(TEXT("BP_LateImplementer"), UTestWidget::StaticClass()).Build();
	ASSERT_NE(Class, nullptr);
	EXPECT_FALSE(Class->ImplementsInterface(UTestEventInterface::StaticClass()));
	// Offset 0 with true marks an interface implemented by content, which has no native interface
	// part inside the object.
	Class->Interfaces.Add(FImplementedInterface(UTestEventInterface::StaticClass(), 0, true));
	Class->StaticLink();
	EXPECT_TRUE(Class->ImplementsInterface(UTestEventInterface::StaticClass()));
}

struct FBadContentClass
{
	const char* What;
	// A plain function pointer, so the lambdas in the table cannot capture anything; What
	// identifies the case in a failure message.
	UClass* (*Build)(FString& Error);
};

TEST(Interfaces, BadContentClassesAreRefusedWithAReason)
{
	// The last case names a real event, but its class neither lists nor inherits the interface, so
	// the event is unknown to it.
	const FBadContentClass Cases[] = {
		{ "name taken", [](FString& Error) { return FContentClassBuilder(TEXT("TestWidget"), UTestWidget::StaticClass()).Build(&Error); } },
		{ "no parent", [](FString& Error) { return FContentClassBuilder(TEXT("BP_Orphan"), nullptr).Build(&Error); } },
		{ "interface parent", [](FString& Error) { return FContentClassBuilder(TEXT("BP_Bad1"), UTestEventInterface::StaticClass()).Build(&Error); } },
		{ "not an interface", [](FString& Error)
			{ return FContentClassBuilder(TEXT("BP_Bad2"), UTestWidget::StaticClass()).Implements(UTestWidget::StaticClass()).Build(&Error); } },
		{ "unknown event", [](FString& Error)
			{ return FContentClassBuilder(TEXT("BP_Bad3"), UTestWidget::StaticClass()).Handle(TEXT("Pinged"), nullptr).Build(&Error); } },
	};
	for (const FBadContentClass& Case : Cases)
	{
		// A fresh string for each case keeps an earlier reason from passing for this one.
		FString Error;
		EXPECT_EQ(Case.Build(Error), nullptr) << Case.What;
		EXPECT_FALSE(Error.IsEmpty()) << Case.What;
	}
}

TEST(InterfacesDeathTest, DispatchChecksItsReceiver)
{
	// In this style the child process starts the test binary again and runs the test from its
	// beginning, so the set-up lines are repeated there.
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	EXPECT_DEATH(ITestEventInterface::Execute_Plugged(nullptr), "Assertion failed: O != NULL");
	UObject* NotImplementing = NewObject<UTestWidget>();
	// The expected text is a regular expression, so the parentheses of the asserted condition are
	// escaped.
	EXPECT_DEATH(ITestEventInterface::Execute_Plugged(NotImplementing),
		"Assertion failed: O->GetClass\\(\\)->ImplementsInterface\\(UTestEventInterface::StaticClass\\(\\)\\)");
}

TEST(InterfacesDeathTest, AnObjectRunsOnlyFunctionsOfItsClassesAndInterfaces)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	UFunction* Plugged = UTestEventInterface::StaticClass()->FindFunctionByName(NAME_Plugged);
	// The accepted case comes first: the function belongs to the interface, not to the object's
	// class, and runs because that class implements the interface. Plugged has no parameters, so
	// the block may be null.
	NewObject<UTestImplementer>()->ProcessEvent(Plugged, nullptr);
	EXPECT_DEATH(NewObject<UTestWidget>()->ProcessEvent(Plugged, nullptr), "cannot run Plugged: the function belongs to TestEventInterface");
}

TEST(InterfacesDeathTest, ArgumentsMustMatchTheEventParameters)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	UObject* Receiver = NewObject<UTestImplementer>();
	UClass* Interface = UTestEventInterface::StaticClass();
	// Used below in swapped order. As C++ structs on a 64-bit platform, a vector then a pointer
	// take bytes 0 to 12 and 16 to 24, while a pointer then a vector take 0 to 8 and 8 to 20,
	// padded to 24.
	UTestWidget* Widget = NewObject<UTestWidget>();
	// The same block size and count as the event's, with the values where the handler does not read them.
	EXPECT_DEATH(ProcessInterfaceEvent(Receiver, Interface->FindFunctionByName(NAME_Moved), FVector(1.f, 2.f, 3.f), Widget),
		"Event Moved was raised with argument 0 of 12 bytes at offset 0, but its parameter widget is UTestWidget\\* of 8 bytes");
	// A float and an int32 both take 4 bytes at offset 0, so only a comparison of types can refuse
	// this call.
	EXPECT_DEATH(ProcessInterfaceEvent(Receiver, Interface->FindFunctionByName(NAME_Pinged), 7.f),
		"Event Pinged was raised with argument 0 of 4 bytes at offset 0, but its parameter count is int32");
}

TEST(Interfaces, ScriptThatRaisesItsOwnEventStopsAtTheDepthLimitAndRunsOnAfterwards)
{
	int32 Runs = 0;
	FContentClassBuilder Builder(TEXT("BP_SelfPinger"), UTestWidget::StaticClass());
	Builder.Implements(UTestEventInterface::StaticClass());
	Builder.Handle(TEXT("Pinged"), [&Runs](UObject* Self, UFunction* Function, void* Parms)
	{
		++Runs;
		// Raises the same event on the same object with the same block, so nothing but the depth
		// limit ends the recursion.
		Self->ProcessEvent(Function, Parms);
	});
	UClass* Class = Builder.Build();
	ASSERT_NE(Class, nullptr);
	UTestWidget* Receiver = NewObject<UTestWidget>(nullptr, Class);

	FLogCapture Capture;
	ITestEventInterface::Execute_Pinged(Receiver, 1);
	// The handler runs once at each permitted depth, and the raise beyond the limit is refused
	// before its body can count.
	EXPECT_EQ(Runs, MaxScriptCallDepth);
	// The stopped state lasts only until the outermost call returns.
	EXPECT_FALSE(IsScriptCallChainStopped());
	const FString Expected = FString::Printf(TEXT("LogScriptCore: Error: Infinite script recursion (%d calls) detected in BP_SelfPinger.Pinged: the call chain stops"), MaxScriptCallDepth);
	// The whole capture is compared, so the error must appear once for the chain, not once for
	// each level that unwinds.
	EXPECT_EQ(Capture.GetFormattedLines(), TArray<FString>({ Expected }));

	// The next chain starts afresh.
	ITestEventInterface::Execute_Pinged(Receiver, 2);
	// Had any depth or stopped state been left over, the second chain would add fewer runs than
	// the first.
	EXPECT_EQ(Runs, 2 * MaxScriptCallDepth);
}

TEST(InterfacesDeathTest, ArgumentsAreCheckedAgainOnceTheEventIsLinkedAnew)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	// The whole block runs in the child process, so the change to the shared Pinged function never
	// reaches the other tests. The first raise must succeed, so that a check already passed is
	// what the relink has to invalidate. With the extra int32 the event takes 4 + 4 = 8 bytes,
	// against the 4 supplied.
	EXPECT_DEATH(
		{
			UObject* Receiver = NewObject<UTestImplementer>();
			UFunction* Pinged = UTestEventInterface::StaticClass()->FindFunctionByName(NAME_Pinged);
			ProcessInterfaceEvent(Receiver, Pinged, (int32)7);
			// The event gains a last parameter: the same arguments no longer fit.
			UField* Extra = new (GetTransientPackage(), FName(TEXT("extra")), RF_NoFlags) UIntProperty(FObjectInitializer(), EC_CppProperty, INDEX_NONE, CPF_Parm);
			UField** Tail = &Pinged->Children;
			while (*Tail)
			{
				// Tail points at the link itself, not at a field, so the append also works on an
				// empty list. Adding at the end leaves count at offset 0.
				Tail = &(*Tail)->Next;
			}
			*Tail = Extra;
			Pinged->StaticLink();
			ProcessInterfaceEvent(Receiver, Pinged, (int32)7);
		},
		"Event Pinged takes 2 parameters in 8 bytes, but was raised with 1 in 4 bytes");
}
