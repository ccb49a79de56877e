#include "HydraSingleController.h"

#include "HydraPluginRegistration.h"
#include "HydraRecords.h"

UHydraSingleController::UHydraSingleController(const FObjectInitializer& ObjectInitializer)
	: UObject(ObjectInitializer)
{
	// The engine hands over zero-filled memory: every property starts at zero, false or the spacer hand.
}

UHydraSingleController::~UHydraSingleController()
{
}

bool UHydraSingleController::isLeftHand()
{
	return handPossession.GetIntValue() == HYDRA_LEFT_HAND;
}

bool UHydraSingleController::isRightHand()
{
	return handPossession.GetIntValue() == HYDRA_RIGHT_HAND;
}

void UHydraSingleController::setFromSixenseDataUE(const FHydraControllerRecord* Data)
{
	position = Data->Position;
	velocity = Data->Velocity;
	acceleration = Data->Acceleration;
	orientation = Data->Rotation;
	angularVelocity = Data->AngularVelocity;
	joystick = Data->Joystick;

	b1Pressed = (Data->Buttons & EHydraButton::B1) != 0;
	b2Pressed = (Data->Buttons & EHydraButton::B2) != 0;
	b3Pressed = (Data->Buttons & EHydraButton::B3) != 0;
	b4Pressed = (Data->Buttons & EHydraButton::B4) != 0;
	startPressed = (Data->Buttons & EHydraButton::Start) != 0;
	bumperPressed = (Data->Buttons & EHydraButton::Bumper) != 0;
	joystickClicked = (Data->Buttons & EHydraButton::JoystickClick) != 0;
	// As the record holds it: the event pass decides when the trigger counts as pressed.
	triggerPressed = Data->bTriggerPressed;

	trigger = Data->Trigger;
	docked = Data->bIsDocked;
	handPossession = TEnumAsByte<HydraControllerHand>(Data->WhichHand);
}

//////////////////////////////////////////////////////////////////////////
// Reflection

// The first hand has value 1, so value 0 is a spacer that carries the enumeration's name.
IMPLEMENT_REFLECTED_ENUM(HydraPlugin, HydraControllerHand, Z_Construct_UPackage_HydraPlugin(), UEnum::ECppForm::Regular,
	TEXT("HydraControllerHand::UnusedSpacer_0"), TEXT("HYDRA_LEFT_HAND"), TEXT("HYDRA_RIGHT_HAND"), TEXT("HydraControllerHand_MAX"))

IMPLEMENT_STATIC_CLASS_BODY(UHydraSingleController)

BEGIN_CLASS_TABLE(UHydraSingleController, Z_Construct_UClass_UObject, Z_Construct_UPackage_HydraPlugin)
	.ClassFlags(CLASS_Native)
	.UE_PROPERTY(controllerId, HYDRA_PROPERTY_READ_ONLY)
	.UE_PROPERTY(position, HYDRA_PROPERTY_READ_ONLY)
	.UE_PROPERTY(velocity, HYDRA_PROPERTY_READ_ONLY)
	.UE_PROPERTY(acceleration, HYDRA_PROPERTY_READ_ONLY)
	.UE_PROPERTY(orientation, HYDRA_PROPERTY_READ_ONLY)
	.UE_PROPERTY(angularVelocity, HYDRA_PROPERTY_READ_ONLY)
	.UE_PROPERTY(joystick, HYDRA_PROPERTY_READ_ONLY)
	.UE_PROPERTY(trigger, HYDRA_PROPERTY_READ_ONLY)
	.UE_PROPERTY(b1Pressed, HYDRA_PROPERTY_READ_ONLY)
	.UE_PROPERTY(b2Pressed, HYDRA_PROPERTY_READ_ONLY)
	.UE_PROPERTY(b3Pressed, HYDRA_PROPERTY_READ_ONLY)
	.UE_PROPERTY(b4Pressed, HYDRA_PROPERTY_READ_ONLY)
	.UE_PROPERTY(startPressed, HYDRA_PROPERTY_READ_ONLY)
	.UE_PROPERTY(bumperPressed, HYDRA_PROPERTY_READ_ONLY)
	.UE_PROPERTY(triggerPressed, HYDRA_PROPERTY_READ_ONLY)
	.UE_PROPERTY(joystickClicked, HYDRA_PROPERTY_READ_ONLY)
	.UE_PROPERTY(docked, HYDRA_PROPERTY_READ_ONLY)
	.UE_PROPERTY(handPossession, HYDRA_PROPERTY_READ_ONLY)
	.UE_FUNCTION(isLeftHand, FUNC_Native | FUNC_Final | FUNC_Public | FUNC_BlueprintCallable)
	.UE_FUNCTION(isRightHand, FUNC_Native | FUNC_Final | FUNC_Public | FUNC_BlueprintCallable)
END_CLASS_TABLE()
