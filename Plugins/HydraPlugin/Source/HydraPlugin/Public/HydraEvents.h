// The 26 Hydra events, once: the event handler's operations (in their slot order), the
// interface's events ("Hydra" + the operation), their dispatchers, reflection and names all
// follow from this table.
#pragma once

#include "CoreUObject.h"

/** Every event: a script implements it; none has a native body. */
#define HYDRA_EVENT_FLAGS (FUNC_Event | FUNC_Public | FUNC_BlueprintEvent)

// DeviceEvent(Use, Operation, Flags): an event about the device as a whole, without parameters.
// ControllerEvent(Use, Operation, Flags, further parameters...): an event about one controller;
// the handler takes the controller's index, the interface event the controller's object.
#define HYDRA_EVENT_TABLE(DeviceEvent, ControllerEvent, Use) \
	DeviceEvent(Use, PluggedIn, HYDRA_EVENT_FLAGS) \
	DeviceEvent(Use, Unplugged, HYDRA_EVENT_FLAGS) \
	ControllerEvent(Use, ControllerEnabled, HYDRA_EVENT_FLAGS) \
	ControllerEvent(Use, ControllerDisabled, HYDRA_EVENT_FLAGS) \
	ControllerEvent(Use, Docked, HYDRA_EVENT_FLAGS) \
	ControllerEvent(Use, Undocked, HYDRA_EVENT_FLAGS) \
	ControllerEvent(Use, AnyButtonPressed, HYDRA_EVENT_FLAGS) \
	ControllerEvent(Use, B1Pressed, HYDRA_EVENT_FLAGS) \
	ControllerEvent(Use, B1Released, HYDRA_EVENT_FLAGS) \
	ControllerEvent(Use, B2Pressed, HYDRA_EVENT_FLAGS) \
	ControllerEvent(Use, B2Released, HYDRA_EVENT_FLAGS) \
	ControllerEvent(Use, B3Pressed, HYDRA_EVENT_FLAGS) \
	ControllerEvent(Use, B3Released, HYDRA_EVENT_FLAGS) \
	ControllerEvent(Use, B4Pressed, HYDRA_EVENT_FLAGS) \
	ControllerEvent(Use, B4Released, HYDRA_EVENT_FLAGS) \
	ControllerEvent(Use, TriggerPressed, HYDRA_EVENT_FLAGS) \
	ControllerEvent(Use, TriggerReleased, HYDRA_EVENT_FLAGS) \
	ControllerEvent(Use, TriggerChanged, HYDRA_EVENT_FLAGS, (float, value)) \
	ControllerEvent(Use, BumperPressed, HYDRA_EVENT_FLAGS) \
	ControllerEvent(Use, BumperReleased, HYDRA_EVENT_FLAGS) \
	ControllerEvent(Use, JoystickPressed, HYDRA_EVENT_FLAGS) \
	ControllerEvent(Use, JoystickReleased, HYDRA_EVENT_FLAGS) \
	ControllerEvent(Use, StartPressed, HYDRA_EVENT_FLAGS) \
	ControllerEvent(Use, StartReleased, HYDRA_EVENT_FLAGS) \
	ControllerEvent(Use, JoystickMoved, HYDRA_EVENT_FLAGS | FUNC_HasDefaults, (FVector2D, movement)) \
	ControllerEvent(Use, ControllerMoved, HYDRA_EVENT_FLAGS | FUNC_HasDefaults, (const FVector&, position), (const FVector&, velocity), \
		(const FVector&, acceleration), (const FRotator&, orientation), (const FRotator&, angularVelocity))

// The table as interface events: Event(Name, Flags, parameters...).
#define HYDRA_INTERFACE_EVENTS(Event) HYDRA_EVENT_TABLE(HYDRA_DEVICE_INTERFACE_EVENT, HYDRA_CONTROLLER_INTERFACE_EVENT, Event)
#define HYDRA_DEVICE_INTERFACE_EVENT(Event, Operation, Flags) Event(Hydra##Operation, Flags)
#define HYDRA_CONTROLLER_INTERFACE_EVENT(Event, Operation, Flags, ...) \
	Event(Hydra##Operation, Flags, (UHydraSingleController*, controller) __VA_OPT__(,) __VA_ARGS__)

// The names the dispatchers look the events up by, made at static initialisation.
#define HYDRA_EVENT_NAME_VARIABLE(Name) HYDRAPLUGIN_##Name
