// A tracked hand: a snapshot of the device's hand for scripts, and its motion against other frames.
#pragma once

#include "CoreUObject.h"
#include "Leap.h"

class UArm;
class UFingerList;
class ULeapFrame;

/** A device basis (x, y, z basis and origin) as the rows of a matrix, in device axes and units; column 3 is (0, 0, 0, 1). */
FMatrix ConvertLeapBasis(const Leap::Matrix& Basis);

class UHand : public UObject
{
	DECLARE_CLASS(UHand, UObject, CLASS_Intrinsic, CASTCLASS_None, LeapMotion, NO_API)
	DECLARE_WITHIN(UObject)
public:
	UHand(const FObjectInitializer& ObjectInitializer);
	virtual ~UHand();

	/** The forearm, made by the first fill and refilled by every later one. */
	UArm* Arm;
	bool IsLeft;
	bool IsRight;
	bool IsValid;
	FVector PalmNormal;
	FVector PalmPosition;
	FVector PalmVelocity;
	FMatrix Basis;
	float Confidence;
	FVector Direction;
	float GrabStrength;
	/** Millimetres. */
	float PalmWidth;
	float PinchStrength;
	FVector SphereCenter;
	/** Millimetres. */
	float SphereRadius;
	FVector StabilizedPalmPosition;
	float TimeVisible;
	int32 Id;

	/** Copies the device's hand and refreshes every property (and the arm) from it. */
	void FillFromSdk(const Leap::Hand& SdkHand);

	UFingerList* Fingers();
	ULeapFrame* Frame();
	float RotationAngle(ULeapFrame* otherFrame);
	float RotationAngleWithAxis(ULeapFrame* otherFrame, const FVector& axis);
	FVector RotationAxis(const ULeapFrame* otherFrame);
	FMatrix RotationMatrix(const ULeapFrame* otherFrame);
	float RotationProbability(const ULeapFrame* otherFrame);
	float ScaleFactor(const ULeapFrame* otherFrame);
	float ScaleProbability(const ULeapFrame* otherFrame);
	FVector Translation(const ULeapFrame* otherFrame);
	float TranslationProbability(const ULeapFrame* otherFrame);

	/** Keeps the cached frame and finger list alive with the hand; scripts do not see them. */
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

private:
	Leap::Hand Hand;
	ULeapFrame* CachedFrame;
	UFingerList* CachedFingers;
};
