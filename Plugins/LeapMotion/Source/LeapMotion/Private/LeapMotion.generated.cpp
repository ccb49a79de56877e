// The plug-in's registration at static initialisation, in the order the engine's header tool
// lays it out for this module: class-info records (with the enumerations' deferred
// registrations), the event names, then the deferred class constructions. The engine builds the
// package, the enumerations and the classes from these after it starts. Each class's own
// reflection table lives beside the class.

#include "Arm.h"
#include "Bone.h"
#include "Finger.h"
#include "FingerList.h"
#include "Gesture.h"
#include "GestureList.h"
#include "Hand.h"
#include "HandList.h"
#include "InteractionBox.h"
#include "LeapController.h"
#include "LeapEventInterface.h"
#include "LeapFrame.h"
#include "LeapImage.h"
#include "LeapImageList.h"
#include "LeapMotionRegistration.h"
#include "Pointable.h"
#include "PointableList.h"
#include "Tool.h"
#include "ToolList.h"

IMPLEMENT_SCRIPT_PACKAGE(LeapMotion, 0x7E1A5C93, 0x2B64D0F8)

LEAPMOTION_CLASS_LIST(IMPLEMENT_CLASS_INFO, IMPLEMENT_ENUM_REGISTRATION)

#define LEAP_DEFINE_EVENT_NAME(Name, ...) DEFINE_EVENT_NAME(LEAP_EVENT_NAME_VARIABLE(Name))
#define LEAP_EVENT_NAME_ENTRY(Name, ...) EVENT_NAME_ENTRY(LEAP_EVENT_NAME_VARIABLE(Name), Name)
LEAP_EVENT_TABLE(LEAP_DEFINE_EVENT_NAME)
static FEventNameRegistrar LeapEventNames({ LEAP_EVENT_TABLE(LEAP_EVENT_NAME_ENTRY) });
#undef LEAP_DEFINE_EVENT_NAME
#undef LEAP_EVENT_NAME_ENTRY

LEAPMOTION_CLASS_LIST(IMPLEMENT_DEFERRED_CLASS_CONSTRUCTION, UE_PP_SKIP)
