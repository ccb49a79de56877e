// The base through which the module reports controller events and through which a host reaches
// the module. Every event does nothing here; the record queries read the module's buffers.
#pragma once

#include "HydraRecords.h"

class HydraEventHandler
{
public:
	// Events, in the order the event pass and every host share.
	virtual void PluggedIn() {}
	virtual void Unplugged() {}
	virtual void ControllerEnabled(int32 /*Controller*/) {}
	virtual void ControllerDisabled(int32 /*Controller*/) {}
	virtual void Docked(int32 /*Controller*/) {}
	virtual void Undocked(int32 /*Controller*/) {}
	virtual void AnyButtonPressed(int32 /*Controller*/) {}
	virtual void B1Pressed(int32 /*Controller*/) {}
	virtual void B1Released(int32 /*Controller*/) {}
	virtual void B2Pressed(int32 /*Controller*/) {}
	virtual void B2Released(int32 /*Controller*/) {}
	virtual void B3Pressed(int32 /*Controller*/) {}
	virtual void B3Released(int32 /*Controller*/) {}
	virtual void B4Pressed(int32 /*Controller*/) {}
	virtual void B4Released(int32 /*Controller*/) {}
	virtual void TriggerPressed(int32 /*Controller*/) {}
	virtual void TriggerReleased(int32 /*Controller*/) {}
	virtual void TriggerChanged(int32 /*Controller*/, float /*Value*/) {}
	virtual void BumperPressed(int32 /*Controller*/) {}
	virtual void BumperReleased(int32 /*Controller*/) {}
	virtual void JoystickPressed(int32 /*Controller*/) {}
	virtual void JoystickReleased(int32 /*Controller*/) {}
	virtual void StartPressed(int32 /*Controller*/) {}
	virtual void StartReleased(int32 /*Controller*/) {}
	virtual void JoystickMoved(int32 /*Controller*/, FVector2D /*Movement*/) {}
	virtual void ControllerMoved(int32 /*Controller*/, const FVector& /*Position*/, const FVector& /*Velocity*/,
		const FVector& /*Acceleration*/, const FRotator& /*Orientation*/, const FRotator& /*AngularVelocity*/) {}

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
