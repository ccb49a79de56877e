/*
 * Checks the life of actors and components in a world: spawning, registration, begin play,
 * ticking, destruction and collection. The test classes append a line to the shared list behind
 * TestEvents() for each step they go through, and a test compares the lines taken since its last
 * look with the exact order it expects. Actors whose behaviour has to be special, such as one that
 * destroys others, get a class from FContentClassBuilder with lambdas as event handlers. Since the
 * list is shared, a test drops the lines of its preparation before the step it is about.
 */
#include "EngineTest.h"
#include "EngineTestClasses.h"

namespace
{
	class FWorldTest : public FEngineTest
	{
	protected:
		virtual void SetUp() override
		{
			FEngineTest::SetUp();
			// The list is global and may still hold lines of an earlier test.
			TestEvents().Reset();
		}

		ATestTickActor* Spawn(const TCHAR* Name)
		{
			return World->SpawnActor<ATestTickActor>(ATestTickActor::StaticClass(), FName(Name));
		}

		// Returns the lines since the last call and empties the list, so each expectation covers
		// one step only.
		static TArray<FString> TakeEvents()
		{
			TArray<FString> Events = TestEvents();
			TestEvents().Reset();
			return Events;
		}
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

TEST_F(FWorldTest, ComponentsAreRegisteredAndInitialisedBeforeTheirActorBeginsPlay)
{
	ATestTickActor* Early = Spawn(TEXT("Early"));
	ASSERT_NE(Early, nullptr);
	EXPECT_EQ(TakeEvents(), Lines({ TEXT("Early.Comp.OnRegister"), TEXT("Early.Comp.InitializeComponent") }));
	EXPECT_TRUE(Early->Component->IsRegistered());
	EXPECT_TRUE(Early->Component->IsActive());
	EXPECT_FALSE(Early->HasActorBegunPlay());

	World->BeginPlay();
	EXPECT_EQ(TakeEvents(), Lines({ TEXT("Early.BeginPlay") }));

	// Spawned into a world in play: its components first, then its begin play, at once.
	Spawn(TEXT("Late"));
	EXPECT_EQ(TakeEvents(), Lines({ TEXT("Late.Comp.OnRegister"), TEXT("Late.Comp.InitializeComponent"), TEXT("Late.BeginPlay") }));
}

TEST_F(FWorldTest, EachActorTicksThenItsComponentsInSpawnOrder)
{
	Spawn(TEXT("A"));
	Spawn(TEXT("B"));
	TickFrames(1);
	// The four lines are OnRegister and InitializeComponent for each of the two components; the
	// frame itself adds none.
	EXPECT_EQ(TakeEvents().Num(), 4) << "nothing ticks before play begins";

	World->BeginPlay();
	TakeEvents();
	TickFrames(2);
	EXPECT_EQ(TakeEvents(), Lines({ TEXT("A.Tick"), TEXT("A.Comp.Tick"), TEXT("B.Tick"), TEXT("B.Comp.Tick"),
		TEXT("A.Tick"), TEXT("A.Comp.Tick"), TEXT("B.Tick"), TEXT("B.Comp.Tick") }));
	// One frame before play began and two after it: frames are counted even while no actor ticks.
	EXPECT_EQ(World->GetFrameCount(), 3u);
}

TEST_F(FWorldTest, AComponentAddedToAPlayingActorRegistersAtOnceAndTicksAfterTheOthers)
{
	ATestTickActor* Actor = Spawn(TEXT("A"));
	World->BeginPlay();
	TakeEvents();

	UActorComponent* Added = Actor->AddComponent(UTestTickComponent::StaticClass(), FName(TEXT("Added")));
	ASSERT_NE(Added, nullptr);
	EXPECT_EQ(TakeEvents(), Lines({ TEXT("A.Added.OnRegister"), TEXT("A.Added.InitializeComponent") }));

	// Made with NewObject inside the actor, registered by hand.
	UTestTickComponent* Manual = NewObject<UTestTickComponent>(Actor, UTestTickComponent::StaticClass(), FName(TEXT("Manual")));
	ASSERT_NE(Manual, nullptr);
	// NewObject() only creates the component inside the actor; without RegisterComponent() it
	// stays unregistered.
	EXPECT_FALSE(Manual->IsRegistered());
	Manual->RegisterComponent();
	EXPECT_EQ(TakeEvents(), Lines({ TEXT("A.Manual.OnRegister"), TEXT("A.Manual.InitializeComponent") }));

	TArray<UTestTickComponent*> Components;
	Actor->GetComponents(Components);
	// The actor's own Comp, then Added and Manual. The tick order below is the order in which they
	// were registered.
	EXPECT_EQ(Components.Num(), 3);
	TickFrames(1);
	EXPECT_EQ(TakeEvents(), Lines({ TEXT("A.Tick"), TEXT("A.Comp.Tick"), TEXT("A.Added.Tick"), TEXT("A.Manual.Tick") }));
}

TEST_F(FWorldTest, GetOwnerIsTheFirstOuterThatIsAnActor)
{
	ATestTickActor* Actor = Spawn(TEXT("A"));
	// Inner is an object but no actor, so the search for an owner has to go on past it to Actor.
	UTestHolder* Inner = NewObject<UTestHolder>(Actor, UTestHolder::StaticClass(), FName(TEXT("Inner")));
	struct FCase
	{
		UObject* Outer;
		AActor* ExpectedOwner;
	};
	const FCase Cases[] = {
		{ Actor, Actor },
		{ Inner, Actor },
		{ GetTransientPackage(), nullptr },
		{ World, nullptr },
	};
	for (const FCase& Case : Cases)
	{
		UTestTickComponent* Component = NewObject<UTestTickComponent>(Case.Outer);
		ASSERT_NE(Component, nullptr);
		EXPECT_EQ(Component->GetOwner(), Case.ExpectedOwner) << *Case.Outer->GetName();
	}
	EXPECT_EQ(Actor->Component->GetOwner(), Actor);
	EXPECT_EQ(Actor->GetWorld(), World);
	EXPECT_EQ(Actor->Component->GetWorld(), World);

	FLogCapture Capture;
	// With no actor among its outers the component cannot register: the call logs one line and
	// leaves it as it was.
	UTestTickComponent* Ownerless = NewObject<UTestTickComponent>(GetTransientPackage());
	Ownerless->RegisterComponent();
	EXPECT_FALSE(Ownerless->IsRegistered());
	EXPECT_EQ(Capture.Num(), 1);
}

TEST_F(FWorldTest, ADestroyedActorEndsPlayAndIsCollectedWithItsComponents)
{
	UTestHolder* Holder = NewObject<UTestHolder>(GetTransientPackage());
	// The root keeps the holder through the collections below, so that Held can still be read
	// after them.
	Holder->AddToRoot();
	World->BeginPlay();

	ATestTickActor* Actor = Spawn(TEXT("Doomed"));
	Holder->Held = Actor;
	UTestHolder* ComponentHolder = NewObject<UTestHolder>(GetTransientPackage());
	ComponentHolder->AddToRoot();
	// Watches the component separately, since it is an object of its own and has to go along with
	// its actor.
	ComponentHolder->Held = Actor->Component;
	CollectGarbage(RF_NoFlags);
	ASSERT_EQ(Holder->Held, Actor) << "a spawned actor stays while the world has it";
	TakeEvents();

	EXPECT_TRUE(Actor->Destroy());
	// The actor ends play while its component is still registered; the component is unregistered
	// after that.
	EXPECT_EQ(TakeEvents(), Lines({ TEXT("Doomed.EndPlay"), TEXT("Doomed.Comp.OnUnregister") }));
	EXPECT_TRUE(Actor->IsPendingKill());
	EXPECT_TRUE(Actor->Component->IsPendingKill());
	EXPECT_FALSE(World->GetActors().Contains(Actor));

	// Taken after Destroy(), so the difference measured below comes from the collection. Destroy()
	// only marks the actor and its component.
	const FMemoryStats BeforeCollect = FMemory::GetStats();
	CollectGarbage(RF_NoFlags);
	// The rooted holder still referred to the actor. A reference to an object pending kill does
	// not save it but is set to null.
	EXPECT_EQ(Holder->Held, nullptr);
	EXPECT_EQ(ComponentHolder->Held, nullptr);
	EXPECT_EQ(TakeEvents(), Lines({ TEXT("Comp.BeginDestroy") }));
	const FMemoryStats After = FMemory::GetStats();
	EXPECT_GT(After.Frees, BeforeCollect.Frees);
	// A lower bound, as the collection may free more than the two objects themselves.
	EXPECT_GE(BeforeCollect.LiveBytes - After.LiveBytes, sizeof(ATestTickActor) + sizeof(UTestTickComponent))
		<< "the actor's and its component's memory went back to the allocator";
	// Rooted objects are not collected, so without this the holders would outlast the test.
	Holder->RemoveFromRoot();
	ComponentHolder->RemoveFromRoot();
}

TEST_F(FWorldTest, AContentActorHandlesBeginPlayAndTickByName)
{
	// The handlers keep a reference to this array, so it has to live as long as they can be
	// called.
	TArray<FString> Seen;
	FString Error;
	UClass* Ticker = FContentClassBuilder(TEXT("BP_WorldTestTicker"), AActor::StaticClass())
		.Handle(FName(TEXT("ReceiveBeginPlay")), [&Seen](UObject* Self, UFunction*, void*) { Seen.Add(Self->GetName() + TEXT(" began")); })
		.Handle(FName(TEXT("ReceiveTick")), [&Seen](UObject* Self, UFunction* Event, void* Parms) {
			// Parms is an untyped block. The event's property knows where in it DeltaSeconds lies,
			// so the value is found by name and not by a fixed offset.
			const float DeltaSeconds = *Event->FindPropertyByName(FName(TEXT("DeltaSeconds")))->ContainerPtrToValuePtr<float>(Parms);
			Seen.Add(FString::Printf(TEXT("%s ticked %g"), *Self->GetName(), DeltaSeconds));
		})
		.Build(&Error);
	ASSERT_NE(Ticker, nullptr) << *Error;

	AActor* Content = World->SpawnActor<AActor>(Ticker, FName(TEXT("Watcher")));
	AActor* Plain = World->SpawnActor<AActor>(AActor::StaticClass(), FName(TEXT("Plain")));
	ASSERT_NE(Content, nullptr);
	ASSERT_NE(Plain, nullptr);
	EXPECT_TRUE(Content->PrimaryActorTick.bCanEverTick) << "a tick handler asks for ticks";
	EXPECT_FALSE(Plain->PrimaryActorTick.bCanEverTick);

	World->BeginPlay();
	// 0.25 has an exact float value, so %g prints it as "0.25" and the text can be compared.
	TickFrames(1, 0.25f);
	EXPECT_EQ(Seen, Lines({ TEXT("Watcher began"), TEXT("Watcher ticked 0.25") }));
}

TEST_F(FWorldTest, SpawnRefusesWhatCannotBeAnActorHere)
{
	Spawn(TEXT("Taken"));
	struct FCase
	{
		UClass* Class;
		const TCHAR* Name;
		const TCHAR* Line;
	};
	// An empty name stands for no name at all. A null Line marks the case whose message contains
	// the world's name, which is known only at run time and is formatted in the loop.
	const FCase Cases[] = {
		{ nullptr, TEXT(""), TEXT("LogSpawn: Warning: SpawnActor failed because no class was specified") },
		{ UTestHolder::StaticClass(), TEXT(""), TEXT("LogSpawn: Warning: SpawnActor failed because TestHolder is not an actor class") },
		{ ATestTickActor::StaticClass(), TEXT("Taken"), nullptr },
	};
	for (const FCase& Case : Cases)
	{
		FLogCapture Capture;
		EXPECT_EQ(World->SpawnActor<AActor>(Case.Class, Case.Name[0] ? FName(Case.Name) : FName()), nullptr);
		const FString Expected = Case.Line != nullptr ? FString(Case.Line)
			: FString::Printf(TEXT("LogSpawn: Warning: SpawnActor failed because an object named Taken already exists in %s"), *World->GetName());
		EXPECT_EQ(Capture.GetFormattedLines(), TArray<FString>({ Expected }));
	}
	// Only Taken is there: a refused spawn leaves nothing behind in the world.
	EXPECT_EQ(World->GetActors().Num(), 1);
}

TEST_F(FWorldTest, ADeferredSpawnWaitsForFinishSpawningWithTheComponentsAddedMeanwhile)
{
	World->BeginPlay();
	FActorSpawnParameters Parameters;
	Parameters.Name = FName(TEXT("Deferred"));
	Parameters.bDeferConstruction = true;
	ATestTickActor* Actor = World->SpawnActor<ATestTickActor>(ATestTickActor::StaticClass(), Parameters);
	ASSERT_NE(Actor, nullptr);
	ASSERT_NE(Actor->AddComponent(UTestTickComponent::StaticClass(), FName(TEXT("Extra"))), nullptr);
	// The world is in play, yet neither component has registered, not even the one added by hand.
	EXPECT_EQ(TakeEvents().Num(), 0);
	EXPECT_FALSE(Actor->HasActorBegunPlay());

	Actor->FinishSpawning();
	// All components register before the first one is initialised, so an InitializeComponent() can
	// count on its siblings being registered.
	EXPECT_EQ(TakeEvents(), Lines({ TEXT("Deferred.Comp.OnRegister"), TEXT("Deferred.Extra.OnRegister"),
		TEXT("Deferred.Comp.InitializeComponent"), TEXT("Deferred.Extra.InitializeComponent"), TEXT("Deferred.BeginPlay") }));
}

TEST_F(FWorldTest, ActorsDestroyedDuringAFrameStopTickingAtOnce)
{
	// A content actor that destroys another actor in its first tick and itself in its second.
	ATestTickActor* Victim = nullptr;
	AActor* Killer = nullptr;
	FString Error;
	UClass* KillerClass = FContentClassBuilder(TEXT("BP_WorldTestKiller"), AActor::StaticClass())
		.Handle(FName(TEXT("ReceiveTick")), [&Victim, &Killer](UObject*, UFunction*, void*) {
			if (Victim != nullptr)
			{
				Victim->Destroy();
				// Clearing the pointer sends the next tick to the other branch and keeps the
				// handler off the destroyed actor.
				Victim = nullptr;
			}
			else if (Killer != nullptr)
			{
				Killer->Destroy();
			}
		})
		.Build(&Error);
	ASSERT_NE(KillerClass, nullptr) << *Error;

	// The spawn order matters: Killer ticks before Victim, so Victim is destroyed before its turn
	// and no Victim.Tick appears. Bystander, after the gap, must not be skipped.
	Killer = World->SpawnActor<AActor>(KillerClass, FName(TEXT("Killer")));
	Victim = Spawn(TEXT("Victim"));
	ATestTickActor* Bystander = Spawn(TEXT("Bystander"));
	World->BeginPlay();
	TakeEvents();

	TickFrames(1);
	EXPECT_EQ(TakeEvents(), Lines({ TEXT("Victim.EndPlay"), TEXT("Victim.Comp.OnUnregister"), TEXT("Bystander.Tick"), TEXT("Bystander.Comp.Tick") }));
	EXPECT_EQ(World->GetActors().Num(), 2);

	TickFrames(1);
	EXPECT_TRUE(Killer->IsPendingKill()) << "it destroyed itself in its own tick";
	EXPECT_EQ(TakeEvents(), Lines({ TEXT("Bystander.Tick"), TEXT("Bystander.Comp.Tick") }));
	EXPECT_EQ(World->GetActors(), TArray<AActor*>({ Bystander }));
	CollectGarbage(RF_NoFlags);
	TickFrames(1);
	// The BeginDestroy line is from Victim's component, collected before this frame. Killer has no
	// component that would write one.
	EXPECT_EQ(TakeEvents(), Lines({ TEXT("Comp.BeginDestroy"), TEXT("Bystander.Tick"), TEXT("Bystander.Comp.Tick") }));
}

TEST_F(FWorldTest, DestroyingTheWorldDestroysEveryActorAndItsComponents)
{
	for (const TCHAR* Name : { TEXT("A"), TEXT("B"), TEXT("C"), TEXT("D") })
	{
		Spawn(Name);
	}
	SpawnPlayer();
	World->BeginPlay();
	TakeEvents();

	UWorld* Doomed = World;
	// The fixture's pointer is cleared first, so that nothing reaches the destroyed world through
	// it.
	World = nullptr;
	Doomed->DestroyWorld();
	// All actors end play before the first component is unregistered, unlike two separate
	// Destroy() calls, which would finish one actor before the next.
	EXPECT_EQ(TakeEvents(), Lines({ TEXT("A.EndPlay"), TEXT("B.EndPlay"), TEXT("C.EndPlay"), TEXT("D.EndPlay"),
		TEXT("A.Comp.OnUnregister"), TEXT("B.Comp.OnUnregister"), TEXT("C.Comp.OnUnregister"), TEXT("D.Comp.OnUnregister") }));
	EXPECT_EQ(Doomed->GetActors().Num(), 0);
}

TEST_F(FWorldTest, ActorsDestroyedDuringBeginPlayNeverBeginAndTheRestDo)
{
	// A content actor that destroys itself and the actor after it in its begin play.
	ATestTickActor* Victim = nullptr;
	FString Error;
	UClass* KillerClass = FContentClassBuilder(TEXT("BP_WorldTestEarlyKiller"), AActor::StaticClass())
		.Handle(FName(TEXT("ReceiveBeginPlay")), [&Victim](UObject* Self, UFunction*, void*) {
			// The handler goes on after destroying its own actor, so the object has to stay in
			// memory until a collection. Victim is captured by reference because it is spawned
			// only after this class is built.
			Cast<AActor>(Self)->Destroy();
			Victim->Destroy();
		})
		.Build(&Error);
	ASSERT_NE(KillerClass, nullptr) << *Error;

	Spawn(TEXT("First"));
	ASSERT_NE(World->SpawnActor<AActor>(KillerClass, FName(TEXT("Killer"))), nullptr);
	Victim = Spawn(TEXT("Victim"));
	Spawn(TEXT("Last"));
	TakeEvents();

	World->BeginPlay();
	// Victim has no EndPlay line, as it never began play; its component was registered at the
	// spawn and is still unregistered.
	EXPECT_EQ(TakeEvents(), Lines({ TEXT("First.BeginPlay"), TEXT("Victim.Comp.OnUnregister"), TEXT("Last.BeginPlay") }));
	EXPECT_EQ(World->GetActors().Num(), 2);
}

TEST_F(FWorldTest, TheEngineCollectsWhatNothingReferencesOnceAMinuteOfWorldTime)
{
	NewObject<UTestTickComponent>(GetTransientPackage(), UTestTickComponent::StaticClass(), FName(TEXT("Dropped")));
	// 59 frames of one second stay just below the minute, and the next frame reaches 60. Play has
	// not begun, so the time counts without it.
	TickFrames(59, 1.f);
	EXPECT_EQ(TakeEvents().Num(), 0);
	TickFrames(1, 1.f);
	EXPECT_EQ(TakeEvents(), Lines({ TEXT("Dropped.BeginDestroy") }));
}
