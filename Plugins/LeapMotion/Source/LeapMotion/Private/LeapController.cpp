#include "LeapController.h"

#include "LeapMotionRegistration.h"

ULeapController::ULeapController(const FObjectInitializer& ObjectInitializer)
	: UActorComponent(ObjectInitializer)
{
}

ULeapController::~ULeapController()
{
}

IMPLEMENT_STATIC_CLASS_BODY(ULeapController)

BEGIN_CLASS_TABLE(ULeapController, Z_Construct_UClass_UActorComponent, Z_Construct_UPackage_LeapMotion)
	.ClassFlags(CLASS_Native | CLASS_DefaultToInstanced)
END_CLASS_TABLE()
