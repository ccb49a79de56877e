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

	// Each event goes to the receiver's handler with the controller's reused object.
#define HYDRA_OVERRIDE_DEVICE_OPERATION(Use, Operation, Flags) virtual void Operation() override;
#define HYDRA_OVERRIDE_CONTROLLER_OPERATION(Use, Operation, Flags, ...) \
	virtual void Operation(int32 Controller __VA_OPT__(, UE_PP_FOR_EACH(UE_EVENT_PARAM_DECL, UE_PP_COMMA, __VA_ARGS__))) override;
	HYDRA_EVENT_TABLE(HYDRA_OVERRIDE_DEVICE_OPERATION, HYDRA_OVERRIDE_CONTROLLER_OPERATION, _)
#undef HYDRA_OVERRIDE_DEVICE_OPERATION
#undef HYDRA_OVERRIDE_CONTROLLER_OPERATION

	/** Binds to the module, makes two controller objects and, if there is none yet, picks a receiver. */
	virtual void StartEventHandling() override;
	/** Polls the module, then refreshes controller objects 0 and 1 from the newest frame. */
	virtual void PollHydra(float DeltaTime) override;

	/** Picks the receiver: Candidate when it implements HydraInterface, else the owner when it does. */
	void SetInterfaceDelegate(UObject* Candidate);

	/** A new object holding a controller's state in history entry History, or null for indices out of range. */
	UHydraSingleController* NewHistoryFrameObject(int32 Controller, int32 History);
	UHydraSingleController* NewLatestFrameObject(int32 Controller);

	// The three script functions every host offers, answered from this delegate.
	/** A new object holding a controller's state historyIndex frames ago (0..9), or null. */
	UHydraSingleController* GetHistoricalFrames(int32 controllerId, int32 historyIndex);
	/** A new object holding a controller's newest state, or null. */
	UHydraSingleController* GetLatestFrame(int32 controllerId);
	/** Both controllers enabled. */
	bool IsAvailable();
	/** Adds the three functions to a host's class table. */
	template<class THost>
	static void AddHostFunctions(TClassTable<THost>& Table);

	/** A host's referenced-object collector: the delegate's objects and receiver, then the host base's. */
	template<class THost>
	static void AddHostReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
	{
		static_cast<THost*>(InThis)->AddDelegateReferencedObjects(Collector, InThis);
		THost::Super::AddReferencedObjects(InThis, Collector);
	}

protected:
	/** Reports the controller objects and the receiver, held for the host Referencer. */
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

#define HYDRA_HOST_FUNCTION_FLAGS (FUNC_BlueprintCallable | FUNC_Native | FUNC_Public | FUNC_Final)

template<class THost>
void HydraBlueprintDelegate::AddHostFunctions(TClassTable<THost>& Table)
{
	using ThisTableClass = THost;
	Table.UE_FUNCTION(GetHistoricalFrames, HYDRA_HOST_FUNCTION_FLAGS, controllerId, historyIndex)
		.UE_FUNCTION(GetLatestFrame, HYDRA_HOST_FUNCTION_FLAGS, controllerId)
		.UE_FUNCTION(IsAvailable, HYDRA_HOST_FUNCTION_FLAGS);
}
