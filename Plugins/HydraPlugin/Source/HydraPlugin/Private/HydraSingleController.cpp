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

void UHydraSingleController::execisLeftHand(FFrame& Stack, RESULT_DECL)
{
	P_FINISH;
	*(bool*)Result = this->isLeftHand();
}

void UHydraSingleController::execisRightHand(FFrame& Stack, RESULT_DECL)
{
	P_FINISH;
	*(bool*)Result = this->isRightHand();
}

//////////////////////////////////////////////////////////////////////////
// Reflection

UEnum* Z_Construct_UEnum_HydraPlugin_HydraControllerHand()
{
	static UEnum* ReturnEnum = nullptr;
	if (!ReturnEnum)
	{
		// The first hand has value 1, so value 0 is a spacer that carries the enumeration's name.
		ReturnEnum = ConstructEnum(Z_Construct_UPackage_HydraPlugin(), TEXT("HydraControllerHand"),
			{ TEXT("HydraControllerHand::UnusedSpacer_0"), TEXT("HYDRA_LEFT_HAND"), TEXT("HYDRA_RIGHT_HAND"), TEXT("HydraControllerHand_MAX") },
			UEnum::ECppForm::Regular);
	}
	return ReturnEnum;
}

IMPLEMENT_STATIC_CLASS_BODY(UHydraSingleController)
IMPLEMENT_NATIVES(UHydraSingleController, isLeftHand, isRightHand)

BEGIN_CLASS_TABLE(UHydraSingleController, Z_Construct_UClass_UObject, Z_Construct_UPackage_HydraPlugin)
	.ClassFlags(CLASS_Native)
	.Property<&UHydraSingleController::controllerId>(TEXT("controllerId"), HYDRA_PROPERTY_READ_ONLY)
	.Property<&UHydraSingleController::position>(TEXT("position"), HYDRA_PROPERTY_READ_ONLY)
	.Property<&UHydraSingleController::velocity>(TEXT("velocity"), HYDRA_PROPERTY_READ_ONLY)
	.Property<&UHydraSingleController::acceleration>(TEXT("acceleration"), HYDRA_PROPERTY_READ_ONLY)
	.Property<&UHydraSingleController::orientation>(TEXT("orientation"), HYDRA_PROPERTY_READ_ONLY)
	.Property<&UHydraSingleController::angularVelocity>(TEXT("angularVelocity"), HYDRA_PROPERTY_READ_ONLY)
	.Property<&UHydraSingleController::joystick>(TEXT("joystick"), HYDRA_PROPERTY_READ_ONLY)
	.Property<&UHydraSingleController::trigger>(TEXT("trigger"), HYDRA_PROPERTY_READ_ONLY)
	.Property<&UHydraSingleController::b1Pressed>(TEXT("b1Pressed"), HYDRA_PROPERTY_READ_ONLY)
	.Property<&UHydraSingleController::b2Pressed>(TEXT("b2Pressed"), HYDRA_PROPERTY_READ_ONLY)
	.Property<&UHydraSingleController::b3Pressed>(TEXT("b3Pressed"), HYDRA_PROPERTY_READ_ONLY)
	.Property<&UHydraSingleController::b4Pressed>(TEXT("b4Pressed"), HYDRA_PROPERTY_READ_ONLY)
	.Property<&UHydraSingleController::startPressed>(TEXT("startPressed"), HYDRA_PROPERTY_READ_ONLY)
	.Property<&UHydraSingleController::bumperPressed>(TEXT("bumperPressed"), HYDRA_PROPERTY_READ_ONLY)
	.Property<&UHydraSingleController::triggerPressed>(TEXT("triggerPressed"), HYDRA_PROPERTY_READ_ONLY)
	.Property<&UHydraSingleController::joystickClicked>(TEXT("joystickClicked"), HYDRA_PROPERTY_READ_ONLY)
	.Property<&UHydraSingleController::docked>(TEXT("docked"), HYDRA_PROPERTY_READ_ONLY)
	.Property<&UHydraSingleController::handPossession>(TEXT("handPossession"), HYDRA_PROPERTY_READ_ONLY,
		Z_Construct_UEnum_HydraPlugin_HydraControllerHand)
	.Function(TEXT("isLeftHand"), FUNC_Native | FUNC_Final | FUNC_Public | FUNC_BlueprintCallable)
		.Return<bool>()
	.Function(TEXT("isRightHand"), FUNC_Native | FUNC_Final | FUNC_Public | FUNC_BlueprintCallable)
		.Return<bool>()
END_CLASS_TABLE()
