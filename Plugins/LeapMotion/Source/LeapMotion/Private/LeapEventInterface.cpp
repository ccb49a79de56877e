#include "LeapEventInterface.h"

#include "Finger.h"
#include "Gesture.h"
#include "Hand.h"
#include "LeapMotionRegistration.h"

ULeapEventInterface::ULeapEventInterface(const FObjectInitializer& ObjectInitializer)
	: UInterface(ObjectInitializer)
{
}

ULeapEventInterface::~ULeapEventInterface()
{
}

FString ILeapEventInterface::ToString()
{
	return TEXT("ILeapEventInterface::ToString()");
}

#define LEAP_IMPLEMENT_EVENT(Name, ...) \
	IMPLEMENT_INTERFACE_EVENT(ILeapEventInterface, ULeapEventInterface, LEAP_EVENT_NAME_VARIABLE(Name), Name, __VA_ARGS__)
LEAP_EVENT_TABLE(LEAP_IMPLEMENT_EVENT)
#undef LEAP_IMPLEMENT_EVENT

//////////////////////////////////////////////////////////////////////////
// Reflection: the 17 events. Scripts implement them; none is native.

IMPLEMENT_STATIC_CLASS_BODY(ULeapEventInterface)

BEGIN_CLASS_TABLE(ULeapEventInterface, Z_Construct_UClass_UInterface, Z_Construct_UPackage_LeapMotion)
	.ClassFlags(CLASS_Native | CLASS_Interface | CLASS_Abstract | CLASS_MinimalAPI)
	LEAP_EVENT_TABLE(INTERFACE_EVENT_ENTRY)
	.ConfigName(TEXT("Engine"))
END_CLASS_TABLE()
