// One hand-tracking component ticking in a world with two hands of five fingers and two gestures
// in view, the device taking a new frame every tick, and a content receiver whose handlers do
// nothing; beside it the unavoidable work alone: reading the library's newest frame and copying
// its hands, fingers (each, and the three extremes) and gestures into reused wrappers. Reports the
// engine allocations per tick (0 in steady state) and the ratio of the component's tick to that
// baseline. The same hand ids stay in view throughout, so the component's hand table, which
// grows only for a new id, is measured once full.
#include "Engine.h"
#include "DeviceClock.h"
#include "Finger.h"
#include "Gesture.h"
#include "Hand.h"
#include "LeapController.h"
#include "LeapEventInterface.h"
#include "LeapSimulation.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace
{
	constexpr float DeltaSeconds = 1.f / 90.f;

	LeapSimulation::FHand MakeBenchmarkHand(int32_t Id, bool bIsLeft)
	{
		LeapSimulation::FHand Hand;
		Hand.Id = Id;
		Hand.bIsLeft = bIsLeft;
		Hand.PalmPosition = Leap::Vector(bIsLeft ? -80.f : 80.f, 200.f, 0.f);
		Hand.PalmWidth = 85.f;
		Hand.Confidence = 1.f;
		// Grabbing and pinching, so the per-tick grab event is raised too.
		Hand.GrabStrength = bIsLeft ? 1.f : 0.f;
		Hand.PinchStrength = 0.9f;
		for (int32_t Finger = 0; Finger < 5; ++Finger)
		{
			LeapSimulation::FPointable Pointable;
			Pointable.TipPosition = Leap::Vector(Hand.PalmPosition.x + 20.f * (float)(Finger - 2), 210.f, -60.f - 5.f * (float)Finger);
			Pointable.Length = 50.f;
			Pointable.TouchDistance = Finger == 4 ? -0.1f : 0.5f;
			Hand.Fingers.push_back(Pointable);
		}
		return Hand;
	}

	LeapSimulation::FFrame MakeBenchmarkFrame()
	{
		LeapSimulation::FFrame Frame;
		Frame.Hands = { MakeBenchmarkHand(1, false), MakeBenchmarkHand(2, true) };
		for (int32_t Type : { 1, 4 })
		{
			LeapSimulation::FGesture Gesture;
			Gesture.Type = Type;
			Gesture.State = 2;
			Gesture.HandIds = { 1 };
			Frame.Gestures.push_back(Gesture);
		}
		return Frame;
	}

	struct FLeapBenchmarkWorld
	{
		UWorld* World = nullptr;
		ULeapController* Component = nullptr;
		double DeviceSeconds = 0.0;

		FLeapBenchmarkWorld()
		{
			FEngineSetup::PreInit();
			FModuleManager::Get().LoadModule(TEXT("LeapMotion"));
			check(LeapSimulation::SetFrames({ MakeBenchmarkFrame() }));
			World = UWorld::CreateWorld();
			World->SpawnPlayerController();
			World->BeginPlay();
			UClass* Receiver = FContentClassBuilder(TEXT("BP_LeapBenchmarkReceiver"), AActor::StaticClass())
				.Implements(ULeapEventInterface::StaticClass())
				.HandleAllEvents([](UObject*, UFunction*, void*) {})
				.Build();
			check(Receiver);
			AActor* Actor = World->SpawnActor(Receiver);
			check(Actor);
			Component = NewObject<ULeapController>(Actor);
			check(Component);
			Component->RegisterComponent();
			check(Component->EventReceiver == Actor);
			for (LeapGestureType Type : { GESTURE_TYPE_SWIPE, GESTURE_TYPE_CIRCLE })
			{
				Component->enableGesture(Type, true);
			}
		}

		/** Device time moves on, so the library takes a new frame at the next read. */
		void AdvanceDevice()
		{
			DeviceSeconds += DeltaSeconds;
			PalvineDeviceClock_Set(DeviceSeconds);
		}

		void Tick()
		{
			AdvanceDevice();
			World->Tick(LEVELTICK_All, DeltaSeconds);
		}
	};

	FLeapBenchmarkWorld& BenchmarkWorld()
	{
		static FLeapBenchmarkWorld* Instance = new FLeapBenchmarkWorld();
		return *Instance;
	}

	/** The unavoidable work of one tick: the newest frame read, its values copied into reused wrappers. */
	struct FBaseline
	{
		Leap::Controller Connection;
		UHand* Hand = nullptr;
		UFinger* Finger = nullptr;
		UGesture* Gesture = nullptr;

		FBaseline()
		{
			for (Leap::Gesture::Type Type : { Leap::Gesture::TYPE_SWIPE, Leap::Gesture::TYPE_CIRCLE })
			{
				Connection.enableGesture(Type, true);
			}
			Hand = NewObject<UHand>();
			Finger = NewObject<UFinger>();
			Gesture = NewObject<UGesture>();
			check(Hand && Finger && Gesture);
			for (UObject* Object : { (UObject*)Hand, (UObject*)Finger, (UObject*)Gesture })
			{
				Object->AddToRoot();
			}
		}

		void Tick(FLeapBenchmarkWorld& World)
		{
			World.AdvanceDevice();
			const Leap::Frame Frame = Connection.frame(0);
			const Leap::HandList Hands = Frame.hands();
			for (int32 HandIndex = 0; HandIndex < Hands.count(); ++HandIndex)
			{
				const Leap::Hand SdkHand = Hands[HandIndex];
				Hand->FillFromSdk(SdkHand);
				const Leap::FingerList Fingers = SdkHand.fingers();
				for (int32 FingerIndex = 0; FingerIndex < Fingers.count(); ++FingerIndex)
				{
					Finger->FillFromSdk(Fingers[FingerIndex]);
				}
				Finger->FillFromSdk(Fingers.leftmost());
				Finger->FillFromSdk(Fingers.rightmost());
				Finger->FillFromSdk(Fingers.frontmost());
			}
			const Leap::GestureList Gestures = Frame.gestures();
			for (int32 GestureIndex = 0; GestureIndex < Gestures.count(); ++GestureIndex)
			{
				Gesture->FillFromSdk(Gestures[GestureIndex]);
			}
			benchmark::DoNotOptimize(Finger);
		}
	};

	FBaseline& Baseline()
	{
		static FBaseline* Instance = new FBaseline();
		return *Instance;
	}

	double SecondsPerBaselineTick(FLeapBenchmarkWorld& World, int Ticks)
	{
		const auto Start = std::chrono::steady_clock::now();
		for (int Tick = 0; Tick < Ticks; ++Tick)
		{
			Baseline().Tick(World);
		}
		return std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count() / Ticks;
	}
}

static void BM_LeapControllerTick(benchmark::State& State)
{
	FLeapBenchmarkWorld& World = BenchmarkWorld();
	// Warm up: every payload made, both hand records in the table, the device's frame storage in use.
	for (int Tick = 0; Tick < 200; ++Tick)
	{
		World.Tick();
		Baseline().Tick(World);
	}
	const double BaselineSeconds = SecondsPerBaselineTick(World, 20000);

	const int32 Records = World.Component->HandStates.Num();
	const FMemoryStats Before = FMemory::GetStats();
	const auto Start = std::chrono::steady_clock::now();
	for (auto _ : State)
	{
		World.Tick();
	}
	const double TickSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count() / (double)State.iterations();
	const FMemoryStats After = FMemory::GetStats();
	check(World.Component->HandStates.Num() == Records);

	State.counters["allocs_per_tick"] = (double)(After.Allocations - Before.Allocations) / (double)State.iterations();
	State.counters["ratio_to_baseline"] = BaselineSeconds > 0.0 ? TickSeconds / BaselineSeconds : 0.0;
	State.counters["us_per_tick"] = TickSeconds * 1.0e6;
}
BENCHMARK(BM_LeapControllerTick);

static void BM_LeapBaseline(benchmark::State& State)
{
	FLeapBenchmarkWorld& World = BenchmarkWorld();
	const FMemoryStats Before = FMemory::GetStats();
	const auto Start = std::chrono::steady_clock::now();
	for (auto _ : State)
	{
		Baseline().Tick(World);
	}
	const double TickSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count() / (double)State.iterations();
	const FMemoryStats After = FMemory::GetStats();
	State.counters["allocs_per_tick"] = (double)(After.Allocations - Before.Allocations) / (double)State.iterations();
	State.counters["ratio_to_baseline"] = 1.0;
	State.counters["us_per_tick"] = TickSeconds * 1.0e6;
}
BENCHMARK(BM_LeapBaseline);

BENCHMARK_MAIN();
