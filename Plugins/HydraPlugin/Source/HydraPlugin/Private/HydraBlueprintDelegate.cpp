#include "HydraBlueprintDelegate.h"

#include "Engine.h"
#include "HydraInterface.h"
#include "HydraModuleInterface.h"
#include "HydraSingleController.h"

HydraBlueprintDelegate::HydraBlueprintDelegate()
	: ControllerObjects()
{
}

HydraBlueprintDelegate::~HydraBlueprintDelegate()
{
	StopEventHandling();
}

UHydraSingleController* HydraBlueprintDelegate::ControllerObject(int32 Controller) const
{
	return ControllerObjects.IsValidIndex(Controller) ? ControllerObjects[Controller] : nullptr;
}

UObject* HydraBlueprintDelegate::ValidReceiver() const
{
	if (!EventReceiver || !EventReceiver->GetClass()->ImplementsInterface(UHydraInterface::StaticClass()))
	{
		return nullptr;
	}
	return EventReceiver;
}

// The events: each goes to the receiver's handler, with the controller's reused object.
#define HYDRA_FORWARD_DEVICE_OPERATION(Use, Operation, Flags) \
	void HydraBlueprintDelegate::Operation() \
	{ \
		if (UObject* Receiver = ValidReceiver()) \
		{ \
			IHydraInterface::Execute_Hydra##Operation(Receiver); \
		} \
	}
#define HYDRA_FORWARD_CONTROLLER_OPERATION(Use, Operation, Flags, ...) \
	void HydraBlueprintDelegate::Operation(int32 Controller __VA_OPT__(, UE_PP_FOR_EACH(UE_EVENT_PARAM_DECL, UE_PP_COMMA, __VA_ARGS__))) \
	{ \
		if (UObject* Receiver = ValidReceiver()) \
		{ \
			IHydraInterface::Execute_Hydra##Operation(Receiver, ControllerObject(Controller) \
				__VA_OPT__(, UE_PP_FOR_EACH(UE_EVENT_PARAM_NAME, UE_PP_COMMA, __VA_ARGS__))); \
		} \
	}
HYDRA_EVENT_TABLE(HYDRA_FORWARD_DEVICE_OPERATION, HYDRA_FORWARD_CONTROLLER_OPERATION, _)
#undef HYDRA_FORWARD_DEVICE_OPERATION
#undef HYDRA_FORWARD_CONTROLLER_OPERATION

void HydraBlueprintDelegate::StartEventHandling()
{
	HydraEventHandler::StartEventHandling();

	for (int32 Index = 0; Index < HYDRA_USED_CONTROLLERS; ++Index)
	{
		ControllerObjects.Add(NewObject<UHydraSingleController>(OwnerObject));
	}

	if (!EventReceiver)
	{
		SetInterfaceDelegate(OwnerObject);
	}
}

void HydraBlueprintDelegate::PollHydra(float DeltaTime)
{
	HydraEventHandler::PollHydra(DeltaTime);

	// Unbound, or the module gone: the objects keep what they hold.
	if (!HistoryFrames || !HydraModuleInterface::IsAvailable() || ControllerObjects.Num() < HYDRA_USED_CONTROLLERS)
	{
		return;
	}
	for (int32 Index = 0; Index < HYDRA_USED_CONTROLLERS; ++Index)
	{
		UHydraSingleController* Object = ControllerObjects[Index];
		const FHydraControllerRecord* Record = LatestRecord(Index);
		if (Object && Record)
		{
			Object->setFromSixenseDataUE(Record);
			Object->controllerId = Index;
		}
	}
}

void HydraBlueprintDelegate::SetInterfaceDelegate(UObject* Candidate)
{
	UE_LOG(LogClass, Log, TEXT("InterfaceDelegate passed: %s"), Candidate ? *Candidate->GetName() : TEXT("None"));

	UClass* InterfaceClass = UHydraInterface::StaticClass();
	if (Candidate && Candidate->GetClass()->ImplementsInterface(InterfaceClass))
	{
		EventReceiver = Candidate;
		return;
	}

	if (OwnerObject && OwnerObject->GetClass()->ImplementsInterface(InterfaceClass))
	{
		EventReceiver = OwnerObject;
	}
	else
	{
		EventReceiver = nullptr;
		UE_LOG(LogClass, Log, TEXT("HydraBlueprintDelegate Warning: HydraInterface delegate is NULL, did your class implement HydraInterface? Events are disabled."));
	}

	UE_LOG(LogClass, Log, TEXT("HydraBlueprintDelegate Warning: HydraInterface Delegate is NOT set, did your class implement HydraInterface? Events are disabled."));
	if (GEngine)
	{
		GEngine->AddOnScreenDebugMessage(-1, 5.f, FColor::Yellow,
			TEXT("HydraBlueprintDelegate Warning: Delegate is NOT set, did your class implement HydraInterface? Events are disabled."));
	}
}

UHydraSingleController* HydraBlueprintDelegate::NewHistoryFrameObject(int32 Controller, int32 History)
{
	const FHydraControllerRecord* Record = HydraEventHandler::HistoryRecord(Controller, History);
	if (!Record)
	{
		return nullptr;
	}
	UHydraSingleController* Object = NewObject<UHydraSingleController>(GetTransientPackage());
	if (Object)
	{
		Object->setFromSixenseDataUE(Record);
		// The object says which controller it shows, as the per-tick objects do.
		Object->controllerId = Controller;
	}
	return Object;
}

UHydraSingleController* HydraBlueprintDelegate::NewLatestFrameObject(int32 Controller)
{
	return NewHistoryFrameObject(Controller, 0);
}

UHydraSingleController* HydraBlueprintDelegate::GetHistoricalFrames(int32 controllerId, int32 historyIndex)
{
	return NewHistoryFrameObject(controllerId, historyIndex);
}

UHydraSingleController* HydraBlueprintDelegate::GetLatestFrame(int32 controllerId)
{
	return NewLatestFrameObject(controllerId);
}

bool HydraBlueprintDelegate::IsAvailable()
{
	return ControllersReady();
}

void HydraBlueprintDelegate::AddDelegateReferencedObjects(FReferenceCollector& Collector, const UObject* Referencer)
{
	Collector.AddReferencedObjects(ControllerObjects, Referencer);
	Collector.AddReferencedObject(EventReceiver, Referencer);
}
