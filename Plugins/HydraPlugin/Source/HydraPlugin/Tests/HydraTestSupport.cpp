/*
 * Drives the device library and the plug-in through one test at a time and records what reaches
 * content. SetUp opens the library, sets its clock to zero, gives it an empty recording and only
 * then loads the module, so start-up sees no controllers. A test then writes its frames with
 * PlayFrames and steps through them with TickAt, which moves the device clock before ticking the
 * engine. Handled events and observed input go as text into one global log, in the order they
 * happen, and TearDown undoes all this so that the next test starts clean.
 */
#include "HydraTestSupport.h"

#include "DeviceClock.h"
#include "HydraInterface.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>

namespace
{
	// Global rather than a fixture member because the recording classes outlive the test that
	// first builds them, and their handlers need a log that is still there.
	FHydraTestLog GHydraTestLog;

	// The test controls exported beside the library's entry points.
	typedef int32 (*FLoadPlaybackFunction)(const char*);

	void* OpenDevice()
	{
		return dlopen(TCHAR_TO_UTF8(*HydraLibraryPath(FPaths::GameDir())), RTLD_NOW | RTLD_LOCAL);
	}

	UClass* MakeRecordingClass(const TCHAR* Name, UClass* Parent, bool bImplements)
	{
		FContentClassBuilder Builder(Name, Parent);
		if (bImplements)
		{
			Builder.Implements(UHydraInterface::StaticClass());
		}
		FString Error;
		// The handler captures nothing and fetches the log at each call, so it stays valid from
		// one test to the next.
		UClass* Class = Builder
			.HandleAllEvents([](UObject* Self, UFunction* Event, void* Parms) { HydraTestLog().AddEvent(Self, Event, Parms); })
			.Build(&Error);
		checkf(Class, TEXT("%s"), *Error);
		return Class;
	}
}

FHydraTestLog& HydraTestLog()
{
	return GHydraTestLog;
}

std::vector<std::string> HydraClassLines(const FLogCapture& Capture)
{
	std::vector<std::string> Lines;
	for (const FCapturedLogLine& Line : Capture.GetLines())
	{
		if (Line.Category == FName(TEXT("LogClass")))
		{
			Lines.push_back(Line.Format().ToUtf8());
		}
	}
	return Lines;
}

std::string HydraFormat(float Value)
{
	// %g keeps six significant digits, which hides float noise: 0.1f is written as 0.1.
	// Expectations can therefore use short decimals.
	char Buffer[32];
	// Minus zero reads as zero: a case's expectation does not depend on how a zero was reached.
	std::snprintf(Buffer, sizeof(Buffer), "%g", Value == 0.f ? 0.0 : (double)Value);
	return Buffer;
}

FString HydraLibraryPath(const FString& GameDir)
{
	return FPaths::Combine(*GameDir, TEXT("Binaries/Win64/sixense_x64.dll"));
}

nlohmann::json FHydraTestController::ToJson() const
{
	// A braced list whose elements are all pairs starting with a string becomes a JSON object. The
	// inner lists of numbers become arrays.
	return {
		{ "enabled", bEnabled },
		{ "docked", bDocked },
		{ "whichHand", WhichHand },
		{ "position", { Position[0], Position[1], Position[2] } },
		{ "rotationQuaternion", { Quat[0], Quat[1], Quat[2], Quat[3] } },
		{ "joystickX", JoystickX },
		{ "joystickY", JoystickY },
		{ "trigger", Trigger },
		{ "buttons", Buttons },
	};
}

void FHydraTestLog::OnKeyInput(const FKey& Key, EInputEvent Event)
{
	// Whatever is neither a press nor a release is logged as a repeat.
	Entries.push_back((Event == IE_Pressed ? "pressed " : Event == IE_Released ? "released " : "repeat ") + Key.ToString().ToUtf8());
}

void FHydraTestLog::OnAnalogInput(const FKey& Key, float Value)
{
	Entries.push_back(Key.ToString().ToUtf8() + "=" + HydraFormat(Value));
}

void FHydraTestLog::OnActionTriggered(FName ActionName, EInputEvent Event)
{
	Entries.push_back("action " + ActionName.ToString().ToUtf8() + (Event == IE_Pressed ? " pressed" : " released"));
}

void FHydraTestLog::OnAxisTriggered(FName AxisName, float Value)
{
	Entries.push_back("axis " + AxisName.ToString().ToUtf8() + "=" + HydraFormat(Value));
}

// Builds the entry by walking the event's reflected parameters over the raw parameter block, so no
// event needs code of its own. A joystick event from controller 0 reads
// HydraJoystickMoved(0,[0.25,-0.5]).
void FHydraTestLog::AddEvent(UObject* /*Receiver*/, UFunction* Event, void* Parms)
{
	std::string Entry = Event->GetName().ToUtf8() + "(";
	bool bFirst = true;
	for (TFieldIterator<UProperty> It(Event, EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		UProperty* Property = *It;
		if (!Property->HasAnyPropertyFlags(CPF_Parm))
		{
			continue;
		}
		if (!bFirst)
		{
			Entry += ",";
		}
		// Cleared only after a property has passed the filter, so a skipped one never leaves a
		// leading comma.
		bFirst = false;
		const void* Value = Property->ContainerPtrToValuePtr<void>(Parms);
		if (Property->IsA(UObjectPropertyBase::StaticClass()))
		{
			const UHydraSingleController* Controller = *(UHydraSingleController* const*)Value;
			Entry += Controller ? std::to_string(Controller->controllerId) : std::string("null");
		}
		else if (Property->IsA(UFloatProperty::StaticClass()))
		{
			Entry += HydraFormat(*(const float*)Value);
		}
		else if (Property->IsA(UStructProperty::StaticClass()))
		{
			// Vectors, rotators and 2-D vectors are runs of floats.
			const UStructProperty* StructProperty = (const UStructProperty*)Property;
			// The count comes from the struct's size: 12 bytes give three floats for a vector or
			// rotator, 8 bytes give two for a 2-D vector. A struct with other members would be
			// misread here.
			const int32 Count = StructProperty->Struct->GetStructureSize() / (int32)sizeof(float);
			Entry += "[";
			for (int32 Index = 0; Index < Count; ++Index)
			{
				Entry += (Index ? "," : "") + HydraFormat(((const float*)Value)[Index]);
			}
			Entry += "]";
		}
	}
	Entries.push_back(Entry + ")");
}

std::vector<std::string> FHydraTestLog::Matching(const std::string& Prefix) const
{
	std::vector<std::string> Result;
	for (const std::string& Entry : Entries)
	{
		// Searching backwards from position 0 can match only at the very start, so this is a
		// prefix test. An empty prefix matches every entry.
		if (Entry.rfind(Prefix, 0) == 0)
		{
			Result.push_back(Entry);
		}
	}
	return Result;
}

//////////////////////////////////////////////////////////////////////////

void FHydraTest::SetUp()
{
	FEngineTest::SetUp();
	Log = new FLogCapture();
	HydraTestLog().Clear();
	const ::testing::TestInfo* Info = ::testing::UnitTest::GetInstance()->current_test_info();
	// One recording per test, so that tests may run side by side.
	std::string TestName = std::string(Info->test_suite_name()) + "." + Info->name();
	// Parameterised tests have slashes in their names, which would otherwise turn into directories
	// in the path.
	std::replace(TestName.begin(), TestName.end(), '/', '_');
	RecordingPath = FPaths::Combine(*FPaths::GameDir(), TEXT("Saved/HydraTests"), UTF8_TO_TCHAR((TestName + ".jsonl").c_str()));
	// Held open for the whole test, so that the device keeps its recording while the module
	// loads and frees the library.
	Device = OpenDevice();
	// If this fails, the test body is skipped but TearDown still runs, which is why it checks
	// Device before using it.
	ASSERT_NE(Device, nullptr) << dlerror();
	PalvineDeviceClock_Set(0.0);
	PlayFrames({});
	LoadHydraModule();
	Player = SpawnPlayer();
	World->BeginPlay();
	// Added last, so input seen while the module and world are being set up stays out of the log.
	FEngineObservers::Add(&HydraTestLog());
}

void FHydraTest::TearDown()
{
	FEngineObservers::Remove(&HydraTestLog());
	FEngineTest::TearDown();
	UnloadHydraModule();
	EKeys::RemoveModuleKeysForTesting();
	FPaths::SetGameDirForTesting(FString());
	delete Log;
	Log = nullptr;
	HydraTestLog().Clear();
	if (Device)
	{
		// The next test starts from the built-in session, as a fresh library would.
		((FLoadPlaybackFunction)dlsym(Device, "sixenseSimLoadPlayback"))(nullptr);
		dlclose(Device);
		Device = nullptr;
	}
}

void FHydraTest::LoadHydraModule()
{
	ASSERT_FALSE(FModuleManager::Get().IsModuleLoaded(TEXT("HydraPlugin")));
	FModuleManager::Get().LoadModule(TEXT("HydraPlugin"));
}

void FHydraTest::UnloadHydraModule()
{
	FModuleManager::Get().UnloadModule(TEXT("HydraPlugin"));
}

void FHydraTest::PlayFrames(const std::vector<FHydraTestFrame>& Frames)
{
	const std::string Path = TCHAR_TO_UTF8(*RecordingPath);
	std::filesystem::create_directories(std::filesystem::path(Path).parent_path());
	{
		// The inner block closes the file, and so flushes it, before the library is told to read
		// it.
		std::ofstream File(Path, std::ios::trunc);
		// An empty recording: nothing tracked from the start.
		File << nlohmann::json({ { "t", 0.0 } }).dump() << "\n";
		for (size_t Index = 0; Index < Frames.size(); ++Index)
		{
			// Times start at 1 because time 0 is taken by the empty line above. The first element
			// of Frames is thus current from device time 1.
			nlohmann::json Line = { { "t", (double)(Index + 1) }, { "result", Frames[Index].Result } };
			nlohmann::json Controllers = nlohmann::json::array();
			for (const FHydraTestController& Controller : Frames[Index].Controllers)
			{
				Controllers.push_back(Controller.ToJson());
			}
			Line["controllers"] = Controllers;
			File << Line.dump() << "\n";
		}
	}
	ASSERT_NE(Device, nullptr);
	FLoadPlaybackFunction LoadPlayback = (FLoadPlaybackFunction)dlsym(Device, "sixenseSimLoadPlayback");
	ASSERT_NE(LoadPlayback, nullptr);
	ASSERT_EQ(LoadPlayback(Path.c_str()), 1);
}

void FHydraTest::TickAt(int Frame, float DeltaSeconds)
{
	// Device time and engine time are independent: TickAt(3) makes the line with t = 3 current,
	// while the engine advances by DeltaSeconds only.
	PalvineDeviceClock_Set((double)Frame);
	TickFrames(1, DeltaSeconds);
}

UClass* FHydraTest::RecordingActorClass()
{
	// Built on first use and kept for the whole run, so later tests share the class and its name
	// is created only once. The parent already implements the interface natively, hence false.
	static UClass* Class = MakeRecordingClass(TEXT("BP_HydraRecordingActor"), AHydraPluginActor::StaticClass(), false);
	return Class;
}

UClass* FHydraTest::RecordingControllerClass()
{
	static UClass* Class = MakeRecordingClass(TEXT("BP_HydraRecordingController"), AHydraPlayerController::StaticClass(), false);
	return Class;
}

UClass* FHydraTest::ImplementingActorClass()
{
	// A plain actor has no native implementation, so here the interface must be added to the
	// content class itself.
	static UClass* Class = MakeRecordingClass(TEXT("BP_HydraImplementingActor"), AActor::StaticClass(), true);
	return Class;
}

UClass* FHydraTest::PlainActorClass()
{
	static UClass* Class = FContentClassBuilder(TEXT("BP_HydraPlainActor"), AActor::StaticClass()).Build();
	return Class;
}

UClass* FHydraTest::SilentActorClass()
{
	static UClass* Class = FContentClassBuilder(TEXT("BP_HydraSilentActor"), AHydraPluginActor::StaticClass()).Build();
	return Class;
}

AHydraPluginActor* FHydraTest::SpawnRecordingActor(FName Name)
{
	return World->SpawnActor<AHydraPluginActor>(RecordingActorClass(), Name);
}

UHydraComponent* FHydraTest::SpawnComponentOn(UClass* ActorClass, FName Name)
{
	AActor* Actor = World->SpawnActor<AActor>(ActorClass, Name);
	// A failed spawn gives null instead of a crash, so callers should check the result.
	return Actor ? Cast<UHydraComponent>(Actor->AddComponent(UHydraComponent::StaticClass(), TEXT("Hydra"))) : nullptr;
}
