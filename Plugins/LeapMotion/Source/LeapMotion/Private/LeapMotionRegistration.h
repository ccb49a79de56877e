// What the plug-in's reflection code shares between files: the script package, the class list
// in registration order, the class construction functions, the event names and the flags every
// reflected property and wrapper function carries.
#pragma once

#include "CoreUObject.h"
#include "LeapEventInterface.h"

/** Every reflected property of the plug-in: scripts read it and never write it. */
#define LEAP_PROPERTY_READ_ONLY (CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly)
/** A wrapper's script function. */
#define LEAP_FUNCTION_FLAGS (FUNC_BlueprintCallable | FUNC_Final | FUNC_Native | FUNC_Public)

/**
 * The reflected classes in registration order (alphabetical, but Finger and Tool right after
 * their base Pointable, and the interface before the controller), with each class's checksum, and
 * the enumerations, each after the class it is declared with.
 */
#define LEAPMOTION_CLASS_LIST(Class, Enum) \
	Class(UArm, 0x2D81C6E0) \
	Class(UBone, 0x5B0E93A4) \
	Enum(BoneType) \
	Class(UFingerList, 0x71C4A2F9) \
	Class(UGesture, 0x0E6B5D38) \
	Enum(LeapGestureState) \
	Enum(LeapGestureType) \
	Class(UGestureList, 0x9A23F7C1) \
	Class(UHand, 0x46D1B08E) \
	Class(UHandList, 0xC3857E12) \
	Class(UInteractionBox, 0x18F9A6D5) \
	Class(ULeapEventInterface, 0xE4072B9C) \
	Class(ULeapController, 0x6F3C1D47) \
	Class(ULeapFrame, 0xB25E8A03) \
	Class(ULeapImage, 0x37A0C4EB) \
	Class(ULeapImageList, 0x8CD6193F) \
	Class(UPointable, 0x52B7E0A6) \
	Enum(LeapZone) \
	Class(UFinger, 0xA91F4C72) \
	Class(UTool, 0x0B68D3E5) \
	Class(UPointableList, 0xF7402A9B) \
	Class(UToolList, 0x643E5B18)

UPackage* Z_Construct_UPackage_LeapMotion();
LEAPMOTION_CLASS_LIST(DECLARE_CLASS_CONSTRUCTION, UE_PP_SKIP)

#define LEAP_DECLARE_EVENT_NAME(Name, ...) DECLARE_EVENT_NAME(LEAP_EVENT_NAME_VARIABLE(Name))
LEAP_EVENT_TABLE(LEAP_DECLARE_EVENT_NAME)
#undef LEAP_DECLARE_EVENT_NAME
