// The motion-controller library's own records, as the newest-data read fills them. The plug-in
// never links the library, so it keeps its own copy of the layout and pins it down here.
#pragma once

#include "CoreTypes.h"

#include <cstddef>

/** One controller's newest sample: 104 bytes, little-endian, 32-bit IEEE floats. */
struct sixenseControllerData
{
	float pos[3];                 // millimetres, device axes
	float rot_mat[3][3];          // not read
	float joystick_x;
	float joystick_y;
	float trigger;
	uint32 buttons;
	uint8 sequence_number;
	uint8 reserved0[3];           // not read
	float rot_quat[4];
	uint16 firmware_revision;
	uint16 hardware_revision;
	uint16 packet_type;
	uint16 magnetic_frequency;
	int32 enabled;                // non-zero = enabled
	int32 controller_index;
	uint8 is_docked;              // non-zero = docked
	uint8 which_hand;             // 1 left, 2 right, 0 not yet known
	uint8 hemi_tracking_enabled;  // non-zero = on
	uint8 reserved1;              // not read
};

/** Every controller's newest sample: controller i starts at byte 104 * i. */
struct sixenseAllControllerData
{
	sixenseControllerData controllers[4];
};

static_assert(offsetof(sixenseControllerData, pos) == 0, "position at byte 0");
static_assert(offsetof(sixenseControllerData, joystick_x) == 48, "joystick x at byte 48");
static_assert(offsetof(sixenseControllerData, joystick_y) == 52, "joystick y at byte 52");
static_assert(offsetof(sixenseControllerData, trigger) == 56, "trigger at byte 56");
static_assert(offsetof(sixenseControllerData, buttons) == 60, "buttons at byte 60");
static_assert(offsetof(sixenseControllerData, sequence_number) == 64, "sequence number at byte 64");
static_assert(offsetof(sixenseControllerData, rot_quat) == 68, "quaternion at byte 68");
static_assert(offsetof(sixenseControllerData, firmware_revision) == 84, "firmware revision at byte 84");
static_assert(offsetof(sixenseControllerData, hardware_revision) == 86, "hardware revision at byte 86");
static_assert(offsetof(sixenseControllerData, packet_type) == 88, "packet type at byte 88");
static_assert(offsetof(sixenseControllerData, magnetic_frequency) == 90, "magnetic frequency at byte 90");
static_assert(offsetof(sixenseControllerData, enabled) == 92, "enabled at byte 92");
static_assert(offsetof(sixenseControllerData, controller_index) == 96, "controller index at byte 96");
static_assert(offsetof(sixenseControllerData, is_docked) == 100, "docked at byte 100");
static_assert(offsetof(sixenseControllerData, which_hand) == 101, "which hand at byte 101");
static_assert(offsetof(sixenseControllerData, hemi_tracking_enabled) == 102, "hemisphere tracking at byte 102");
static_assert(sizeof(sixenseControllerData) == 104, "a controller record is 104 bytes");
static_assert(sizeof(sixenseAllControllerData) == 416, "a frame record is 416 bytes");

// The library's entry points, looked up by name at start-up.
typedef int32 (*FSixenseInitFunction)();
typedef int32 (*FSixenseExitFunction)();
typedef int32 (*FSixenseGetAllNewestDataFunction)(sixenseAllControllerData* AllData);
