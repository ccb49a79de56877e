/*
 * Simulates a headset by holding a pose that the constructors or SetPose supply and that each
 * query copies out unchanged.
 */
#include "IHeadMountedDisplay.h"

FSimulatedHeadMountedDisplay::FSimulatedHeadMountedDisplay(const FQuat& InOrientation, const FVector& InPosition)
	: Orientation(InOrientation)
	, Position(InPosition)
{
}

FSimulatedHeadMountedDisplay::FSimulatedHeadMountedDisplay(const FRotator& InOrientation, const FVector& InPosition)
	: Orientation(InOrientation.Quaternion())
	, Position(InPosition)
{
}

void FSimulatedHeadMountedDisplay::GetCurrentOrientationAndPosition(FQuat& CurrentOrientation, FVector& CurrentPosition)
{
	// Counts queries, whether or not the pose changed since the last one; SetPose does not reset
	// it.
	++PoseQueryCount;
	CurrentOrientation = Orientation;
	CurrentPosition = Position;
}

void FSimulatedHeadMountedDisplay::SetPose(const FQuat& InOrientation, const FVector& InPosition)
{
	Orientation = InOrientation;
	Position = InPosition;
}
