#include "LeapConversion.h"

#include "Engine.h"

namespace
{
	// Process-wide, as the device is: every component's optimizeForHMD overwrites all three.
	bool bHMDMode = false;
	bool bAutoRotate = false;
	bool bAutoShift = false;

	// The device sits on the headset facing away from the eyes.
	const FRotator HMDMountRotation(90.f, 0.f, 180.f);
}

FVector ConvertLeapToEngine(const Leap::Vector& DeviceVector)
{
	FVector Result(DeviceVector.z * -0.1f, DeviceVector.x * 0.1f, DeviceVector.y * 0.1f);
	if (!bHMDMode)
	{
		return Result;
	}
	Result = HMDMountRotation.Quaternion().RotateVector(Result);
	if (!bAutoRotate || !GEngine || !GEngine->HMDDevice.IsValid())
	{
		return Result;
	}
	// The pose is read anew for every vector: the head moves between any two reads.
	FQuat Orientation;
	FVector Position;
	GEngine->HMDDevice->GetCurrentOrientationAndPosition(Orientation, Position);
	Result = Orientation.RotateVector(Result);
	if (bAutoShift)
	{
		Result += Position;
	}
	return Result;
}

Leap::Vector ConvertEngineToLeap(const FVector& EngineVector)
{
	return Leap::Vector(EngineVector.Y * 10.f, EngineVector.Z * 10.f, EngineVector.X * -10.f);
}

void LeapSetHMDMode(bool bTopdown)
{
	bHMDMode = bTopdown;
}

void LeapSetAutoRotateAndShift(bool bInAutoRotate, bool bInAutoShift)
{
	bAutoRotate = bInAutoRotate;
	bAutoShift = bInAutoShift;
}

void LeapResetConversionSwitches()
{
	bHMDMode = false;
	bAutoRotate = false;
	bAutoShift = false;
}
