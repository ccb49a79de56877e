#pragma once
// The motion-controller library: three entry points and the records that the newest-data read
// fills. Callers load the library at run time and look the entry points up by name; this header
// serves the library itself and its tests. All values are little-endian, floats are 32-bit IEEE 754.

#include <stddef.h>
#include <stdint.h>

#if defined(_WIN32)
#define SIXENSE_LIBRARY_API __declspec(dllexport)
#else
#define SIXENSE_LIBRARY_API __attribute__((visibility("default")))
#endif

// Button bits of FSixenseControllerRecord::Buttons.
#define SIXENSE_BUTTON_START 0x01u
#define SIXENSE_BUTTON_3 0x08u
#define SIXENSE_BUTTON_4 0x10u
#define SIXENSE_BUTTON_1 0x20u
#define SIXENSE_BUTTON_2 0x40u
#define SIXENSE_BUTTON_BUMPER 0x80u
#define SIXENSE_BUTTON_JOYSTICK 0x100u

#define SIXENSE_CONTROLLER_COUNT 4

// One controller's newest sample: 104 bytes.
typedef struct FSixenseControllerRecord
{
	float Position[3];            // millimetres, device axes
	uint8_t Reserved0[36];
	float JoystickX;
	float JoystickY;
	float Trigger;
	uint32_t Buttons;             // SIXENSE_BUTTON_* bits
	uint8_t SequenceNumber;       // advances with every new sample, wrapping at 256
	uint8_t Reserved1[3];
	float RotationQuaternion[4];  // x, y, z, w in device axes
	uint16_t FirmwareRevision;
	uint16_t HardwareRevision;
	uint16_t PacketType;
	uint16_t MagneticFrequency;
	int32_t Enabled;              // non-zero = enabled
	int32_t ControllerIndex;
	uint8_t Docked;               // non-zero = docked
	uint8_t WhichHand;            // 1 left, 2 right, 0 not yet known
	uint8_t HemisphereTracking;   // non-zero = on
	uint8_t Reserved2;
} FSixenseControllerRecord;

// All controllers' newest samples: 416 bytes, controller i at byte 104 * i.
typedef struct FSixenseFrameRecord
{
	FSixenseControllerRecord Controllers[SIXENSE_CONTROLLER_COUNT];
} FSixenseFrameRecord;

#ifdef __cplusplus
#define SIXENSE_LAYOUT_ASSERT(Condition) static_assert(Condition, #Condition)
#else
#define SIXENSE_LAYOUT_ASSERT(Condition) _Static_assert(Condition, #Condition)
#endif
SIXENSE_LAYOUT_ASSERT(offsetof(FSixenseControllerRecord, Position) == 0);
SIXENSE_LAYOUT_ASSERT(offsetof(FSixenseControllerRecord, Reserved0) == 12);
SIXENSE_LAYOUT_ASSERT(offsetof(FSixenseControllerRecord, JoystickX) == 48);
SIXENSE_LAYOUT_ASSERT(offsetof(FSixenseControllerRecord, JoystickY) == 52);
SIXENSE_LAYOUT_ASSERT(offsetof(FSixenseControllerRecord, Trigger) == 56);
SIXENSE_LAYOUT_ASSERT(offsetof(FSixenseControllerRecord, Buttons) == 60);
SIXENSE_LAYOUT_ASSERT(offsetof(FSixenseControllerRecord, SequenceNumber) == 64);
SIXENSE_LAYOUT_ASSERT(offsetof(FSixenseControllerRecord, Reserved1) == 65);
SIXENSE_LAYOUT_ASSERT(offsetof(FSixenseControllerRecord, RotationQuaternion) == 68);
SIXENSE_LAYOUT_ASSERT(offsetof(FSixenseControllerRecord, FirmwareRevision) == 84);
SIXENSE_LAYOUT_ASSERT(offsetof(FSixenseControllerRecord, HardwareRevision) == 86);
SIXENSE_LAYOUT_ASSERT(offsetof(FSixenseControllerRecord, PacketType) == 88);
SIXENSE_LAYOUT_ASSERT(offsetof(FSixenseControllerRecord, MagneticFrequency) == 90);
SIXENSE_LAYOUT_ASSERT(offsetof(FSixenseControllerRecord, Enabled) == 92);
SIXENSE_LAYOUT_ASSERT(offsetof(FSixenseControllerRecord, ControllerIndex) == 96);
SIXENSE_LAYOUT_ASSERT(offsetof(FSixenseControllerRecord, Docked) == 100);
SIXENSE_LAYOUT_ASSERT(offsetof(FSixenseControllerRecord, WhichHand) == 101);
SIXENSE_LAYOUT_ASSERT(offsetof(FSixenseControllerRecord, HemisphereTracking) == 102);
SIXENSE_LAYOUT_ASSERT(offsetof(FSixenseControllerRecord, Reserved2) == 103);
SIXENSE_LAYOUT_ASSERT(sizeof(FSixenseControllerRecord) == 104);
SIXENSE_LAYOUT_ASSERT(offsetof(FSixenseFrameRecord, Controllers) == 0);
SIXENSE_LAYOUT_ASSERT(sizeof(FSixenseFrameRecord) == 416);
#undef SIXENSE_LAYOUT_ASSERT

#ifdef __cplusplus
extern "C" {
#endif

// Starts the device. 0 = ready; anything else is a failure (SIXENSE_INIT_RESULT=N forces N).
SIXENSE_LIBRARY_API int32_t sixenseInit(void);
// Fills Frame with every controller's newest sample. -1 = failure (Frame then unchanged).
SIXENSE_LIBRARY_API int32_t sixenseGetAllNewestData(FSixenseFrameRecord* Frame);
// Stops the device. 0 = clean exit.
SIXENSE_LIBRARY_API int32_t sixenseExit(void);

#ifdef __cplusplus
}
#endif
