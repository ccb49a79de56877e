// The event handler of the Hydra hosts: turns every event into the matching HydraInterface event
// on one receiver, with the reused controller object of the controller concerned.
#pragma once

#include "CoreUObject.h"
#include "HydraEventHandler.h"

class UHydraSingleController;

class HydraBlueprintDelegate : public HydraEventHandler
{
public:
	/** The object that embeds this delegate (the host); outer of the controller objects. */
	UObject* OwnerObject;
	/** Entries 0 and 1 are refreshed every tick and passed with events; each start adds two. */
	TArray<UHydraSingleController*> ControllerObjects;
	/** Where events go; null means nowhere. */
	UObject* EventReceiver;

	virtual void PluggedIn() override;
	virtual void Unplugged() override;
	virtual void ControllerEnabled(int32 Controller) override;
	virtual void ControllerDisabled(int32 Controller) override;
	virtual void Docked(int32 Controller) override;
	virtual void Undocked(int32 Controller) override;
	virtual void AnyButtonPressed(int32 Controller) override;
	virtual void B1Pressed(int32 Controller) override;
	virtual void B1Released(int32 Controller) override;
	virtual void B2Pressed(int32 Controller) override;
	virtual void B2Released(int32 Controller) override;
	virtual void B3Pressed(int32 Controller) override;
	virtual void B3Released(int32 Controller) override;
	virtual void B4Pressed(int32 Controller) override;
	virtual void B4Released(int32 Controller) override;
	virtual void TriggerPressed(int32 Controller) override;
	virtual void TriggerReleased(int32 Controller) override;
	virtual void TriggerChanged(int32 Controller, float Value) override;
	virtual void BumperPressed(int32 Controller) override;
	virtual void BumperReleased(int32 Controller) override;
	virtual void JoystickPressed(int32 Controller) override;
	virtual void JoystickReleased(int32 Controller) override;
	virtual void StartPressed(int32 Controller) override;
	virtual void StartReleased(int32 Controller) override;
	virtual void JoystickMoved(int32 Controller, FVector2D Movement) override;
	virtual void ControllerMoved(int32 Controller, const FVector& Position, const FVector& Velocity,
		const FVector& Acceleration, const FRotator& Orientation, const FRotator& AngularVelocity) override;

	/** Binds to the module, makes two controller objects and, if there is none yet, picks a receiver. */
	virtual void StartEventHandling() override;
	/** Polls the module, then refreshes controller objects 0 and 1 from the newest frame. */
	virtual void PollHydra(float DeltaTime) override;

	/** Picks the receiver: Candidate when it implements HydraInterface, else the owner when it does. */
	void SetInterfaceDelegate(UObject* Candidate);

	/** A new object holding a controller's state in history entry History, or null for indices out of range. */
	UHydraSingleController* NewHistoryFrameObject(int32 Controller, int32 History);
	UHydraSingleController* NewLatestFrameObject(int32 Controller);

	/** The host reports the delegate's objects to the collector through this. */
	void AddDelegateReferencedObjects(FReferenceCollector& Collector, const UObject* Referencer);

protected:
	HydraBlueprintDelegate();
	/** Frees the array's storage and releases the module's binding, if this is the bound handler. */
	~HydraBlueprintDelegate();

private:
	/** The receiver, when it is there and still implements the interface. */
	UObject* ValidReceiver() const;
	UHydraSingleController* ControllerObject(int32 Controller) const;
};
