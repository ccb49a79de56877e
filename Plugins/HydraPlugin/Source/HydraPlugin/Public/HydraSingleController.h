// One Hydra controller at one moment, as content scripts see it, and the hand that holds it.
#pragma once

#include "CoreUObject.h"

struct FHydraControllerRecord;

/** Which hand holds a controller; 0 (no entry of its own) while the device has not said. */
enum HydraControllerHand
{
	HYDRA_LEFT_HAND = 1,
	HYDRA_RIGHT_HAND = 2,
};

DECLARE_REFLECTED_ENUM(HydraPlugin, HydraControllerHand)

class UHydraSingleController : public UObject
{
	DECLARE_CLASS(UHydraSingleController, UObject, CLASS_Intrinsic, CASTCLASS_None, HydraPlugin, NO_API)
	DECLARE_WITHIN(UObject)
public:
	UHydraSingleController(const FObjectInitializer& ObjectInitializer);
	virtual ~UHydraSingleController();

	/** Controller number, 0 or 1; set by whoever made or refills the object, never by the fill. */
	int32 controllerId;
	FVector position;
	FVector velocity;
	FVector acceleration;
	FRotator orientation;
	FRotator angularVelocity;
	FVector2D joystick;
	float trigger;
	bool b1Pressed;
	bool b2Pressed;
	bool b3Pressed;
	bool b4Pressed;
	bool startPressed;
	bool bumperPressed;
	bool triggerPressed;
	bool joystickClicked;
	bool docked;
	TEnumAsByte<HydraControllerHand> handPossession;

	bool isLeftHand();
	bool isRightHand();

	/** Overwrites everything but controllerId with a snapshot of the record. */
	void setFromSixenseDataUE(const FHydraControllerRecord* Data);
};
