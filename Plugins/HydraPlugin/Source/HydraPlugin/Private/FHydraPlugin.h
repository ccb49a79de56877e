// The Hydra module: loads the device library at start-up, polls it for every host tick, keeps the
// records and the history, raises the events on the bound handler and feeds the Hydra input keys.
#pragma once

#include "HydraModuleInterface.h"

struct HydraFrameBuffers;
struct FHydraControllerRecord;

class FHydraPlugin : public HydraModuleInterface
{
public:
	virtual void StartupModule() override;
	virtual void ShutdownModule() override;

	virtual void PollHydra(float DeltaTime) override;
	virtual void BindEventHandler(HydraEventHandler* Handler) override;
	virtual void UnbindEventHandler(HydraEventHandler* Handler) override;

	/** The module's records; null before start-up and after shut-down. */
	HydraFrameBuffers* GetBuffers() const { return Buffers; }
	HydraEventHandler* GetEventHandler() const { return EventHandler; }

	/** Compares the newest frame with history entry 0, raises events, injects input, advances the history. */
	void RunEventPass(float DeltaTime);

private:
	void RunPlugTest(bool& bPlugTestPending);
	void UpdateController(int32 Controller, FHydraControllerRecord& New, const FHydraControllerRecord& Old,
		bool& bPlugTestPending, float DeltaTime);

	HydraFrameBuffers* Buffers = nullptr;
	/** Not owned; the last handler bound, until its host releases it. */
	HydraEventHandler* EventHandler = nullptr;
	void* DllHandle = nullptr;
	/**
	 * Not owned; every handler given the records and not yet released, bound or not, so that
	 * shut-down can take the records back from all of them before it frees them.
	 */
	TArray<HydraEventHandler*> RecordHolders;
};

/** Adds the 34 Hydra keys to the engine's key registry, the left set first. */
void RegisterHydraKeys();
