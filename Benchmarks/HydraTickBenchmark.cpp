// One Hydra host ticking in a world while both controllers move and their buttons and trigger
// change every few ticks, with a content receiver whose handlers do nothing; beside it the
// unavoidable work alone: the library's newest-data read and the conversion of two controllers
// into the history. Reports the time per tick, the engine allocations per tick (0 in steady
// state) and the ratio of the host's tick to that baseline. A third benchmark raises one event
// through the host's delegate on receivers whose classes have 10 and 1000 functions: the
// dispatch by name must cost the same for both.
#include "Engine.h"
#include "DeviceClock.h"
#include "HydraFrameBuffers.h"
#include "HydraInterface.h"
#include "HydraPluginActor.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>

namespace
{
	constexpr int RecordingFrames = 240;
	constexpr float DeltaSeconds = 1.f / 60.f;

	typedef int32 (*FLoadPlaybackFunction)(const char*);

	/** A recording where both controllers move every frame, buttons change every 4th and the trigger every 3rd. */
	std::string WriteRecording()
	{
		const std::string Dir = FPaths::Combine(*FPaths::GameDir(), TEXT("Saved")).ToUtf8();
		std::filesystem::create_directories(Dir);
		const std::string Path = Dir + "/HydraTickBenchmark.jsonl";
		std::ofstream File(Path, std::ios::trunc);
		const unsigned ButtonCycle[] = { 0x00, 0x20, 0xA0, 0x80, 0x00, 0x41, 0x108, 0x10 };
		for (int Frame = 0; Frame < RecordingFrames; ++Frame)
		{
			nlohmann::json Controllers = nlohmann::json::array();
			for (int Controller = 0; Controller < 2; ++Controller)
			{
				const float Phase = 0.05f * (float)Frame + (float)Controller;
				Controllers.push_back({
					{ "enabled", true },
					{ "whichHand", Controller + 1 },
					{ "position", { 200.f * std::sin(Phase), 100.f * std::cos(Phase), -300.f + 50.f * std::sin(2.f * Phase) } },
					{ "rotationQuaternion", { 0.f, std::sin(0.5f * Phase) * 0.3f, 0.f, std::sqrt(1.f - 0.09f * std::sin(0.5f * Phase) * std::sin(0.5f * Phase)) } },
					{ "joystickX", std::sin(Phase) },
					{ "joystickY", std::cos(Phase) },
					{ "trigger", (float)((Frame / 3 + Controller) % 4) * 0.25f },
					{ "buttons", ButtonCycle[(Frame / 4 + Controller) % 8] },
				});
			}
			File << nlohmann::json({ { "t", (double)Frame }, { "controllers", Controllers } }).dump() << "\n";
		}
		return Path;
	}

	struct FHydraBenchmarkWorld
	{
		UWorld* World = nullptr;
		AHydraPluginActor* Host = nullptr;
		void* Device = nullptr;
		int32 (*ReadNewest)(sixenseAllControllerData*) = nullptr;
		int Frame = 0;

		FHydraBenchmarkWorld()
		{
			FEngineSetup::PreInit();
			const FString LibraryPath = FPaths::Combine(*FPaths::GameDir(), TEXT("Binaries/Win64/sixense_x64.dll"));
			Device = dlopen(TCHAR_TO_UTF8(*LibraryPath), RTLD_NOW | RTLD_LOCAL);
			checkf(Device, TEXT("no device library at %s"), *LibraryPath);
			((FLoadPlaybackFunction)dlsym(Device, "sixenseSimLoadPlayback"))(WriteRecording().c_str());
			ReadNewest = (int32 (*)(sixenseAllControllerData*))dlsym(Device, "sixenseGetAllNewestData");
			check(ReadNewest);

			FModuleManager::Get().LoadModule(TEXT("HydraPlugin"));
			World = UWorld::CreateWorld();
			World->SpawnPlayerController();
			World->BeginPlay();
			UClass* Receiver = FContentClassBuilder(TEXT("BP_HydraBenchmarkReceiver"), AHydraPluginActor::StaticClass())
				.HandleAllEvents([](UObject*, UFunction*, void*) {})
				.Build();
			check(Receiver);
			Host = World->SpawnActor<AHydraPluginActor>(Receiver);
			check(Host);
		}

		/** The next frame of the recording, looping. */
		void AdvanceDevice()
		{
			PalvineDeviceClock_Set((double)(Frame++ % RecordingFrames));
		}

		void Tick()
		{
			AdvanceDevice();
			World->Tick(LEVELTICK_All, DeltaSeconds);
		}
	};

	FHydraBenchmarkWorld& BenchmarkWorld()
	{
		static FHydraBenchmarkWorld* Instance = new FHydraBenchmarkWorld();
		return *Instance;
	}

	/** The unavoidable work of one tick: read the device, convert two controllers, move them into the history. */
	struct FBaseline
	{
		HydraFrameBuffers Buffers;

		void Tick(FHydraBenchmarkWorld& World)
		{
			World.AdvanceDevice();
			World.ReadNewest(Buffers.AllData);
			Buffers.Convert();
			for (int32 Entry = HYDRA_HISTORY_LENGTH - 2; Entry >= 0; --Entry)
			{
				Buffers.HistoryFrames[Entry + 1] = Buffers.HistoryFrames[Entry];
			}
			Buffers.HistoryFrames[0] = *Buffers.LatestFrame;
			benchmark::DoNotOptimize(Buffers.HistoryFrames[0]);
		}
	};

	double SecondsPerBaselineTick(FHydraBenchmarkWorld& World, int Ticks)
	{
		FBaseline Baseline;
		const auto Start = std::chrono::steady_clock::now();
		for (int Tick = 0; Tick < Ticks; ++Tick)
		{
			Baseline.Tick(World);
		}
		return std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count() / Ticks;
	}
}

static void BM_HydraHostTick(benchmark::State& State)
{
	FHydraBenchmarkWorld& World = BenchmarkWorld();
	// Warm up over a whole loop of the recording: every key has been seen and every object made.
	for (int Tick = 0; Tick < 2 * RecordingFrames; ++Tick)
	{
		World.Tick();
	}
	const double BaselineSeconds = SecondsPerBaselineTick(World, 20000);

	const FMemoryStats Before = FMemory::GetStats();
	const auto Start = std::chrono::steady_clock::now();
	for (auto _ : State)
	{
		World.Tick();
	}
	const double HostSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count() / (double)State.iterations();
	const FMemoryStats After = FMemory::GetStats();

	State.counters["allocs_per_tick"] = (double)(After.Allocations - Before.Allocations) / (double)State.iterations();
	State.counters["ratio_to_baseline"] = BaselineSeconds > 0.0 ? HostSeconds / BaselineSeconds : 0.0;
}
BENCHMARK(BM_HydraHostTick);

static void BM_HydraBaseline(benchmark::State& State)
{
	FHydraBenchmarkWorld& World = BenchmarkWorld();
	FBaseline Baseline;
	const FMemoryStats Before = FMemory::GetStats();
	for (auto _ : State)
	{
		Baseline.Tick(World);
	}
	const FMemoryStats After = FMemory::GetStats();
	State.counters["allocs_per_tick"] = (double)(After.Allocations - Before.Allocations) / (double)State.iterations();
	State.counters["ratio_to_baseline"] = 1.0;
}
BENCHMARK(BM_HydraBaseline);

namespace
{
	/** An actor whose content class handles HydraB1Pressed and has NumFunctions functions in all. */
	UObject* SpawnReceiverWithFunctions(UWorld* World, int32 NumFunctions)
	{
		FString Error;
		UClass* Class = FContentClassBuilder(*FString::Printf(TEXT("BP_HydraDispatchReceiver%d"), NumFunctions), AActor::StaticClass())
			.Implements(UHydraInterface::StaticClass())
			.Handle(TEXT("HydraB1Pressed"), [](UObject*, UFunction*, void*) {})
			.Build(&Error);
		checkf(Class, TEXT("%s"), *Error);
		for (int32 Index = Class->GetFunctionMapNum(); Index < NumFunctions; ++Index)
		{
			UFunction* Function = new (Class, FName(*FString::Printf(TEXT("Unrelated%d"), Index)), RF_Public)
				UFunction(FObjectInitializer(), nullptr, FUNC_Public | FUNC_BlueprintCallable);
			Function->StaticLink();
			Class->LinkChild(Function);
			Class->AddFunctionToFunctionMap(Function);
		}
		Class->StaticLink();
		check(Class->GetFunctionMapNum() == NumFunctions);
		return World->SpawnActor<AActor>(Class);
	}
}

static void BM_HydraDispatch(benchmark::State& State)
{
	FHydraBenchmarkWorld& World = BenchmarkWorld();
	// Made once per size: the benchmark library calls this more than once.
	static TMap<int32, UObject*> Receivers;
	UObject*& Receiver = Receivers.FindOrAdd((int32)State.range(0));
	if (!Receiver)
	{
		Receiver = SpawnReceiverWithFunctions(World.World, (int32)State.range(0));
		Receiver->AddToRoot();
	}
	HydraEventHandler& Handler = *World.Host;
	UObject* const HostReceiver = World.Host->EventReceiver;
	World.Host->EventReceiver = Receiver;
	for (auto _ : State)
	{
		Handler.B1Pressed(0);
	}
	World.Host->EventReceiver = HostReceiver;
}
BENCHMARK(BM_HydraDispatch)->Arg(10)->Arg(1000);

BENCHMARK_MAIN();
