// The head-mounted display the engine talks to, and a simulated headset with a fixed pose.
#pragma once

#include "Core.h"

/** A headset the engine can ask for its pose. GEngine->HMDDevice is empty when there is none. */
class IHeadMountedDisplay
{
public:
	virtual ~IHeadMountedDisplay() = default;

	virtual bool IsHMDEnabled() const = 0;
	/** The headset's current orientation and position, in engine axes and centimetres. */
	virtual void GetCurrentOrientationAndPosition(FQuat& CurrentOrientation, FVector& CurrentPosition) = 0;
};

/** A headset that always reports the pose it was given. */
class FSimulatedHeadMountedDisplay : public IHeadMountedDisplay
{
public:
	FSimulatedHeadMountedDisplay(const FQuat& InOrientation, const FVector& InPosition);
	FSimulatedHeadMountedDisplay(const FRotator& InOrientation, const FVector& InPosition);

	virtual bool IsHMDEnabled() const override { return true; }
	virtual void GetCurrentOrientationAndPosition(FQuat& CurrentOrientation, FVector& CurrentPosition) override;

	void SetPose(const FQuat& InOrientation, const FVector& InPosition);
	/** How often the pose was asked for. */
	int32 GetPoseQueryCount() const { return PoseQueryCount; }

private:
	FQuat Orientation;
	FVector Position;
	int32 PoseQueryCount = 0;
};
