// The box in which the device tracks, and its mapping between positions and box coordinates.
#pragma once

#include "CoreUObject.h"
#include "Leap.h"

class UInteractionBox : public UObject
{
	DECLARE_CLASS(UInteractionBox, UObject, CLASS_Intrinsic, CASTCLASS_None, LeapMotion, NO_API)
	DECLARE_WITHIN(UObject)
public:
	UInteractionBox(const FObjectInitializer& ObjectInitializer);
	virtual ~UInteractionBox();

	/** The box's centre in engine space. */
	FVector Center;
	// The extents keep the device's names and millimetres.
	float Depth;
	float Height;
	bool IsValid;
	float Width;

	/** Box coordinates (as an engine position) back to an engine position. */
	FVector DenormalizePoint(FVector position) const;
	/** An engine position to box coordinates (as an engine position); clamp keeps them inside the box. */
	FVector NormalizePoint(FVector position, bool clamp) const;

	/** Stores Box and refreshes every property from it. */
	void FillFromSdk(const Leap::InteractionBox& Box);

private:
	Leap::InteractionBox SdkBox;
};
