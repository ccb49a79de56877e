// Device vectors (millimetres, the device's axes) to engine vectors (centimetres, the engine's
// axes) and back, with the head-mounted mode that every component and wrapper shares.
#pragma once

#include "Core.h"
#include "Leap.h"

/** Device to engine: X = -0.1 z, Y = 0.1 x, Z = 0.1 y; then, in HMD mode, the mount rotation and the headset's pose. */
FVector ConvertLeapToEngine(const Leap::Vector& DeviceVector);
/** Engine to device: x = 10 Y, y = 10 Z, z = -10 X, whatever the switches. */
Leap::Vector ConvertEngineToLeap(const FVector& EngineVector);

/** The HMD mode switch (the device mounted on the headset, looking down). */
void LeapSetHMDMode(bool bTopdown);
/** The auto-rotate and auto-shift switches, set together. */
void LeapSetAutoRotateAndShift(bool bAutoRotate, bool bAutoShift);
/** All three switches off, as at program start: tests call it so that no test leaks its mode into the next. */
void LeapResetConversionSwitches();
