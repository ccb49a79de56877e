// The interface through which content receives the Hydra events: UHydraInterface is its class,
// IHydraInterface its native side with one Execute_ dispatcher per event.
#pragma once

#include "CoreUObject.h"

class UHydraSingleController;

class UHydraInterface : public UInterface
{
	DECLARE_CLASS(UHydraInterface, UInterface, CLASS_Intrinsic | CLASS_Interface | CLASS_Abstract | CLASS_MinimalAPI, CASTCLASS_None,
		HydraPlugin, NO_API)
	DECLARE_WITHIN(UObject)
public:
	UHydraInterface(const FObjectInitializer& ObjectInitializer);
	virtual ~UHydraInterface();
};

// The 21 events whose only parameter is the controller, in the event table's order.
#define HYDRA_CONTROLLER_EVENTS(Event) \
	Event(HydraAnyButtonPressed) \
	Event(HydraB1Pressed) \
	Event(HydraB1Released) \
	Event(HydraB2Pressed) \
	Event(HydraB2Released) \
	Event(HydraB3Pressed) \
	Event(HydraB3Released) \
	Event(HydraB4Pressed) \
	Event(HydraB4Released) \
	Event(HydraBumperPressed) \
	Event(HydraBumperReleased) \
	Event(HydraControllerDisabled) \
	Event(HydraControllerEnabled) \
	Event(HydraDocked) \
	Event(HydraJoystickPressed) \
	Event(HydraJoystickReleased) \
	Event(HydraStartPressed) \
	Event(HydraStartReleased) \
	Event(HydraTriggerPressed) \
	Event(HydraTriggerReleased) \
	Event(HydraUndocked)

class IHydraInterface : public IInterface
{
public:
	typedef UHydraInterface UClassType;

	virtual ~IHydraInterface() {}
	/** The implementing object: each implementing class returns itself. */
	virtual UObject* _getUObject() const = 0;
	virtual UObject* GetHydraInterfaceObject() = 0;
	virtual FString ToString();

	// The events. Content implements them; native code raises them with the Execute_ dispatchers,
	// and calling one of these members directly stops the program.
#define HYDRA_DECLARE_CONTROLLER_EVENT(EventName) \
	void EventName(UHydraSingleController* controller); \
	static void Execute_##EventName(UObject* O, UHydraSingleController* controller);
	HYDRA_CONTROLLER_EVENTS(HYDRA_DECLARE_CONTROLLER_EVENT)
#undef HYDRA_DECLARE_CONTROLLER_EVENT

	void HydraControllerMoved(UHydraSingleController* controller, const FVector& position, const FVector& velocity,
		const FVector& acceleration, const FRotator& orientation, const FRotator& angularVelocity);
	static void Execute_HydraControllerMoved(UObject* O, UHydraSingleController* controller, const FVector& position,
		const FVector& velocity, const FVector& acceleration, const FRotator& orientation, const FRotator& angularVelocity);

	void HydraJoystickMoved(UHydraSingleController* controller, FVector2D movement);
	static void Execute_HydraJoystickMoved(UObject* O, UHydraSingleController* controller, FVector2D movement);

	void HydraPluggedIn();
	static void Execute_HydraPluggedIn(UObject* O);

	void HydraTriggerChanged(UHydraSingleController* controller, float value);
	static void Execute_HydraTriggerChanged(UObject* O, UHydraSingleController* controller, float value);

	void HydraUnplugged();
	static void Execute_HydraUnplugged(UObject* O);
};
