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

// The events: each goes to the receiver's handler with the controller's reused object.
#define HYDRA_FORWARD_CONTROLLER_EVENT(Operation, EventName) \
	void HydraBlueprintDelegate::Operation(int32 Controller) \
	{ \
		if (UObject* Receiver = ValidReceiver()) \
		{ \
			IHydraInterface::Execute_##EventName(Receiver, ControllerObject(Controller)); \
		} \
	}

HYDRA_FORWARD_CONTROLLER_EVENT(ControllerEnabled, HydraControllerEnabled)
HYDRA_FORWARD_CONTROLLER_EVENT(ControllerDisabled, HydraControllerDisabled)
HYDRA_FORWARD_CONTROLLER_EVENT(Docked, HydraDocked)
HYDRA_FORWARD_CONTROLLER_EVENT(Undocked, HydraUndocked)
HYDRA_FORWARD_CONTROLLER_EVENT(AnyButtonPressed, HydraAnyButtonPressed)
HYDRA_FORWARD_CONTROLLER_EVENT(B1Pressed, HydraB1Pressed)
HYDRA_FORWARD_CONTROLLER_EVENT(B1Released, HydraB1Released)
HYDRA_FORWARD_CONTROLLER_EVENT(B2Pressed, HydraB2Pressed)
HYDRA_FORWARD_CONTROLLER_EVENT(B2Released, HydraB2Released)
HYDRA_FORWARD_CONTROLLER_EVENT(B3Pressed, HydraB3Pressed)
HYDRA_FORWARD_CONTROLLER_EVENT(B3Released, HydraB3Released)
HYDRA_FORWARD_CONTROLLER_EVENT(B4Pressed, HydraB4Pressed)
HYDRA_FORWARD_CONTROLLER_EVENT(B4Released, HydraB4Released)
HYDRA_FORWARD_CONTROLLER_EVENT(TriggerPressed, HydraTriggerPressed)
HYDRA_FORWARD_CONTROLLER_EVENT(TriggerReleased, HydraTriggerReleased)
HYDRA_FORWARD_CONTROLLER_EVENT(BumperPressed, HydraBumperPressed)
HYDRA_FORWARD_CONTROLLER_EVENT(BumperReleased, HydraBumperReleased)
HYDRA_FORWARD_CONTROLLER_EVENT(JoystickPressed, HydraJoystickPressed)
HYDRA_FORWARD_CONTROLLER_EVENT(JoystickReleased, HydraJoystickReleased)
HYDRA_FORWARD_CONTROLLER_EVENT(StartPressed, HydraStartPressed)
HYDRA_FORWARD_CONTROLLER_EVENT(StartReleased, HydraStartReleased)

#undef HYDRA_FORWARD_CONTROLLER_EVENT

void HydraBlueprintDelegate::PluggedIn()
{
	if (UObject* Receiver = ValidReceiver())
	{
		IHydraInterface::Execute_HydraPluggedIn(Receiver);
	}
}

void HydraBlueprintDelegate::Unplugged()
{
	if (UObject* Receiver = ValidReceiver())
	{
		IHydraInterface::Execute_HydraUnplugged(Receiver);
	}
}

void HydraBlueprintDelegate::TriggerChanged(int32 Controller, float Value)
{
	if (UObject* Receiver = ValidReceiver())
	{
		IHydraInterface::Execute_HydraTriggerChanged(Receiver, ControllerObject(Controller), Value);
	}
}

void HydraBlueprintDelegate::JoystickMoved(int32 Controller, FVector2D Movement)
{
	if (UObject* Receiver = ValidReceiver())
	{
		IHydraInterface::Execute_HydraJoystickMoved(Receiver, ControllerObject(Controller), Movement);
	}
}

void HydraBlueprintDelegate::ControllerMoved(int32 Controller, const FVector& Position, const FVector& Velocity,
	const FVector& Acceleration, const FRotator& Orientation, const FRotator& AngularVelocity)
{
	if (UObject* Receiver = ValidReceiver())
	{
		IHydraInterface::Execute_HydraControllerMoved(Receiver, ControllerObject(Controller), Position, Velocity, Acceleration,
			Orientation, AngularVelocity);
	}
}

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

void HydraBlueprintDelegate::AddDelegateReferencedObjects(FReferenceCollector& Collector, const UObject* Referencer)
{
	Collector.AddReferencedObjects(ControllerObjects, Referencer);
	Collector.AddReferencedObject(EventReceiver, Referencer);
}
