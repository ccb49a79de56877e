// The controllers' state in engine units: one record per controller, one frame record per poll,
// and the bits of the buttons word.
#pragma once

#include "Core.h"

/** Button bits of FHydraControllerRecord::Buttons, as the device reports them. */
namespace EHydraButton
{
	enum Type : uint32
	{
		Start = 0x01,
		B3 = 0x08,
		B4 = 0x10,
		B1 = 0x20,
		B2 = 0x40,
		Bumper = 0x80,
		JoystickClick = 0x100,
	};
}

/** Controllers a frame record has room for; only the first two are ever filled. */
#define HYDRA_MAX_CONTROLLERS 4
/** Controllers the plug-in reads, converts and raises events for. */
#define HYDRA_USED_CONTROLLERS 2
/** Frames the history keeps, newest first. */
#define HYDRA_HISTORY_LENGTH 10

/** One controller's state in engine centimetres and axes; a plain value, copied whole. */
struct FHydraControllerRecord
{
	// Delivered by the conversion.
	FVector Position;
	FQuat Quat;
	FRotator Rotation;
	FVector2D Joystick;
	float Trigger;
	uint32 Buttons;
	uint8 SequenceNumber;
	uint16 FirmwareRevision;
	uint16 HardwareRevision;
	uint16 PacketType;
	uint16 MagneticFrequency;
	bool bEnabled;
	int32 ControllerIndex;
	bool bIsDocked;
	/** 1 left, 2 right, 0 not yet known; any other value passes through. */
	uint8 WhichHand;
	bool bHemiTrackingEnabled;

	// Derived by the event pass, for enabled controllers only.
	FVector Velocity;
	FVector Acceleration;
	FRotator AngularVelocity;
	bool bTriggerPressed;
};

/** Every controller's state at one poll. */
struct FHydraFrameRecord
{
	FHydraControllerRecord Controllers[HYDRA_MAX_CONTROLLERS];
	/** How many of controllers 0 and 1 were enabled at the last conversion. */
	int32 EnabledCount;
	/** The device library loaded and started at module start-up. */
	bool bAvailable;
};

// The records live in zero-filled engine memory and are copied as whole blocks.
static_assert(std::is_trivially_copyable<FHydraControllerRecord>::value, "records are copied as whole blocks");
static_assert(std::is_trivially_copyable<FHydraFrameRecord>::value, "records are copied as whole blocks");
