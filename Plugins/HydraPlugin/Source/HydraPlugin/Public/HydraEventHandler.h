// The base through which the module reports controller events and through which a host reaches
// the module. Every event does nothing here; the record queries read the module's buffers.
#pragma once

#include "HydraEvents.h"
#include "HydraRecords.h"

class HydraEventHandler
{
public:
	// Events, in the order the event pass and every host share; each does nothing here.
#define HYDRA_DECLARE_DEVICE_OPERATION(Use, Operation, Flags) virtual void Operation() {}
#define HYDRA_DECLARE_CONTROLLER_OPERATION(Use, Operation, Flags, ...) \
	virtual void Operation(int32 __VA_OPT__(, UE_PP_FOR_EACH(UE_EVENT_PARAM_TYPE, UE_PP_COMMA, __VA_ARGS__))) {}
	HYDRA_EVENT_TABLE(HYDRA_DECLARE_DEVICE_OPERATION, HYDRA_DECLARE_CONTROLLER_OPERATION, _)
#undef HYDRA_DECLARE_DEVICE_OPERATION
#undef HYDRA_DECLARE_CONTROLLER_OPERATION

	// Queries on the module's records; null, false or 0 while unbound.
	/** Exactly two controllers enabled in the newest frame. */
	virtual bool ControllersReady();
	/** The which-hand value of a controller in the newest frame (1 left, 2 right, 0 none). */
	virtual int32 ControllerHand(int32 Controller);
	/** History entry 0 of a controller (0 or 1). */
	virtual FHydraControllerRecord* LatestRecord(int32 Controller);
	/** History entry History (0..9) of a controller (0 or 1). */
	virtual FHydraControllerRecord* HistoryRecord(int32 Controller, int32 History);

	/** Binds this handler to the module, when the module is loaded. */
	virtual void StartEventHandling();
	/** One poll of the module; every handler's poll drives it, bound or not. */
	virtual void PollHydra(float DeltaTime);

	/**
	 * Releases this handler's binding (if it is the bound one) and forgets the module's records.
	 * Hosts call it when they leave play or are destroyed.
	 */
	void StopEventHandling();

	/** Whether the module gave this handler its records. */
	bool IsBound() const { return HistoryFrames != nullptr; }

	/** The module's newest frame; set when the module binds this handler. */
	FHydraFrameRecord* LatestFrame;
	/** The module's ten frames, entry 0 newest; set when the module binds this handler. */
	FHydraFrameRecord* HistoryFrames;

protected:
	HydraEventHandler() : LatestFrame(nullptr), HistoryFrames(nullptr) {}
	// Never deleted through the base: a handler lives and dies inside its host.
	~HydraEventHandler() = default;
	HydraEventHandler(const HydraEventHandler&) = default;
	HydraEventHandler& operator=(const HydraEventHandler&) = default;
};
