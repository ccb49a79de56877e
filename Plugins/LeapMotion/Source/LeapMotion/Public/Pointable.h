// A tracked finger or tool, and its touch zone.
#pragma once

#include "CoreUObject.h"
#include "Leap.h"

class UHand;
class ULeapFrame;

/** Where a pointable is against the touch surface. */
enum LeapZone
{
	ZONE_ERROR = 0,
	ZONE_NONE = 1,
	ZONE_HOVERING = 2,
	ZONE_TOUCHING = 3,
	ZONE_MAX = 4,
};

DECLARE_REFLECTED_ENUM(LeapMotion, LeapZone)

class UPointable : public UObject
{
	DECLARE_CLASS(UPointable, UObject, CLASS_Intrinsic, CASTCLASS_None, LeapMotion, NO_API)
	DECLARE_WITHIN(UObject)
public:
	UPointable(const FObjectInitializer& ObjectInitializer);
	virtual ~UPointable();

	FVector Direction;
	int32 Id;
	bool IsExtended;
	bool IsFinger;
	bool IsTool;
	bool IsValid;
	/** Millimetres. */
	float Length;
	FVector StabilizedTipPosition;
	float TimeVisible;
	FVector TipPosition;
	FVector TipVelocity;
	float TouchDistance;
	TEnumAsByte<LeapZone> TouchZone;
	/** Millimetres. */
	float Width;

	/** Copies the device's pointable and refreshes every property from it. */
	void FillFromSdk(const Leap::Pointable& SdkPointable);

	// Virtual so that a script call on a finger or tool runs the pointable's implementation.
	virtual ULeapFrame* Frame();
	virtual UHand* Hand();
	/** False for a null other. */
	virtual bool equal(const UPointable* other);
	/** True for a null other. */
	virtual bool different(const UPointable* other);

	/** Keeps the cached frame and hand alive with the pointable; scripts do not see them. */
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

private:
	Leap::Pointable Pointable;
	ULeapFrame* CachedFrame;
	UHand* CachedHand;
};
