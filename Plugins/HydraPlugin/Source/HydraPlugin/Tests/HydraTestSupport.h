// What the Hydra tests share: the device library driven through recordings and its clock, the
// module loaded fresh for every test, and one ordered log of what reaches content: handled
// events (through content classes with handlers) and key input reaching player 0.
#pragma once

#include "EngineTest.h"
#include "HydraComponent.h"
#include "HydraPlayerController.h"
#include "HydraPluginActor.h"
#include "HydraSingleController.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

/** One controller of a recording line: enabled, undocked, at the origin, unless told otherwise. */
struct FHydraTestController
{
	bool bEnabled = true;
	bool bDocked = false;
	int WhichHand = 0;
	float Position[3] = { 0.f, 0.f, 0.f };
	float Quat[4] = { 0.f, 0.f, 0.f, 1.f };
	float JoystickX = 0.f;
	float JoystickY = 0.f;
	float Trigger = 0.f;
	unsigned Buttons = 0;

	nlohmann::json ToJson() const;
};

/** One recording line: controllers 0 and 1 (absent ones are not tracked), and the read's result. */
struct FHydraTestFrame
{
	std::vector<FHydraTestController> Controllers;
	int Result = 0;
};

/** Everything the tests watch, in the order it happens. */
class FHydraTestLog : public IEngineObserver
{
public:
	std::vector<std::string> Entries;

	virtual void OnKeyInput(const FKey& Key, EInputEvent Event) override;
	virtual void OnAnalogInput(const FKey& Key, float Value) override;
	virtual void OnActionTriggered(FName ActionName, EInputEvent Event) override;
	virtual void OnAxisTriggered(FName AxisName, float Value) override;

	/** A handled event: "HydraB1Pressed(0)", the controller shown by its controllerId. */
	void AddEvent(UObject* Receiver, UFunction* Event, void* Parms);

	/** The entries that start with Prefix. */
	std::vector<std::string> Matching(const std::string& Prefix) const;
	void Clear() { Entries.clear(); }
};

/** The log of the running test; content handlers write here. */
FHydraTestLog& HydraTestLog();

/** The LogClass lines a capture holds, in the console's style. */
std::vector<std::string> HydraClassLines(const FLogCapture& Capture);

/** Floats as the log writes them. */
std::string HydraFormat(float Value);

class FHydraTest : public FEngineTest
{
protected:
	virtual void SetUp() override;
	virtual void TearDown() override;

	/** Loads "HydraPlugin" (start-up runs at once); the previous copy must be unloaded. */
	void LoadHydraModule();
	void UnloadHydraModule();

	/** The device plays Frames: frame k (1-based) is current from device time k on. */
	void PlayFrames(const std::vector<FHydraTestFrame>& Frames);
	/** One engine frame with device time at Frame (so frame Frame of the recording is current). */
	void TickAt(int Frame, float DeltaSeconds = 0.02f);

	/** Content classes whose handlers write every HydraInterface event into the log. */
	static UClass* RecordingActorClass();
	static UClass* RecordingControllerClass();
	/** An actor class that implements HydraInterface in content (handlers log), and one that does not. */
	static UClass* ImplementingActorClass();
	static UClass* PlainActorClass();
	/** A content subclass of a Hydra host that handles nothing. */
	static UClass* SilentActorClass();

	AHydraPluginActor* SpawnRecordingActor(FName Name = NAME_None);
	/** An actor of ActorClass with a UHydraComponent added (registered at once). */
	UHydraComponent* SpawnComponentOn(UClass* ActorClass, FName Name = NAME_None);

	/** Player 0, so that key input has somewhere to go. */
	APlayerController* Player = nullptr;
	FLogCapture* Log = nullptr;
	FString RecordingPath;
	/** The device library, opened by path as the module opens it. */
	void* Device = nullptr;
};

/** The game directory's library file, as the module finds it. */
FString HydraLibraryPath(const FString& GameDir);
