/*
 * Gives scripts the device's interaction box and maps points into and out of it. Points arrive in
 * engine terms, are converted for the stored device box and are converted back on return, so
 * FillFromSdk has to run before the mapping is meaningful.
 */
#include "InteractionBox.h"

#include "LeapConversion.h"
#include "LeapMotionRegistration.h"

UInteractionBox::UInteractionBox(const FObjectInitializer& ObjectInitializer)
	: UObject(ObjectInitializer)
{
}

UInteractionBox::~UInteractionBox()
{
}

FVector UInteractionBox::DenormalizePoint(FVector position) const
{
	// Expects a point in the form NormalizePoint returns, since both undo and apply the same
	// conversions.
	return ConvertLeapToEngine(SdkBox.denormalizePoint(ConvertEngineToLeap(position)));
}

FVector UInteractionBox::NormalizePoint(FVector position, bool clamp) const
{
	// With clamp the device limits each coordinate to 0 to 1; without it, a point outside the box
	// gives values beyond that range. The range applies to the device's result, before
	// ConvertLeapToEngine is applied to it.
	return ConvertLeapToEngine(SdkBox.normalizePoint(ConvertEngineToLeap(position), clamp));
}

void UInteractionBox::FillFromSdk(const Leap::InteractionBox& Box)
{
	// Both mapping methods use this stored box, not the properties below.
	SdkBox = Box;
	Center = ConvertLeapToEngine(SdkBox.center());
	// Extents stay in the device's millimetres and axis names.
	Depth = SdkBox.depth();
	Height = SdkBox.height();
	IsValid = SdkBox.isValid();
	Width = SdkBox.width();
}

IMPLEMENT_STATIC_CLASS_BODY(UInteractionBox)

BEGIN_CLASS_TABLE(UInteractionBox, Z_Construct_UClass_UObject, Z_Construct_UPackage_LeapMotion)
	.ClassFlags(CLASS_Native)
	.UE_PROPERTY(Center, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(Depth, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(Height, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(IsValid, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(Width, LEAP_PROPERTY_READ_ONLY)
	.UE_FUNCTION(DenormalizePoint, LEAP_FUNCTION_FLAGS | FUNC_BlueprintPure | FUNC_Const, position)
	.UE_FUNCTION(NormalizePoint, LEAP_FUNCTION_FLAGS | FUNC_BlueprintPure | FUNC_Const, position, clamp)
END_CLASS_TABLE()
