#pragma once
// Drives the simulated tracking device behind the library: what it tracks (the built-in motion,
// a recording, or frames given here), and the state of the service, the device and the focus.
// Kept apart from Leap.h: product code uses the library, tests and tools use this.
//
// The structures mirror one line of a hand-tracking recording. Optional members are derived as the
// device would derive them when left empty.

#include "LeapMath.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace LeapSimulation
{
struct FBone
{
	// 0 metacarpal to 3 distal; picks the bone's place in its finger. Any other type (refused in
	// recordings) is reported as given by the bone in the place of its position in Bones.
	int32_t Type = 0;
	Leap::Vector PrevJoint;
	Leap::Vector NextJoint;
	std::optional<float> Width; // default: the finger's width
	std::optional<Leap::Matrix> Basis; // default: from the bone's direction and the palm
};

struct FArm
{
	std::optional<Leap::Vector> ElbowPosition;
	std::optional<Leap::Vector> WristPosition;
	std::optional<float> Width;
	std::optional<Leap::Matrix> Basis;
};

// A finger of a hand, or a tool of the frame (Type and Bones are then not used).
struct FPointable
{
	std::optional<int32_t> Id; // fingers: hand id * 10 + type; tools: 1000 + position
	std::optional<int32_t> Type; // finger type 0 thumb to 4 pinky; default: position in the hand
	std::optional<Leap::Vector> TipPosition; // default: the distal bone's tip, else palm + direction * length
	std::optional<Leap::Vector> Direction; // default: the distal bone's direction, else the hand's
	Leap::Vector TipVelocity;
	std::optional<Leap::Vector> StabilizedTipPosition; // default: the tip
	std::optional<float> Length; // default: the length of the bones beyond the knuckle
	float Width = 0.0f;
	std::optional<bool> bIsExtended; // default: whether the finger is straight
	float TouchDistance = 1.0f;
	std::optional<int32_t> TouchZone; // default: from TouchDistance
	float TimeVisible = 0.0f;
	std::vector<FBone> Bones; // missing bones are laid along the finger
};

struct FHand
{
	std::optional<int32_t> Id; // default: position in the frame + 1
	bool bIsLeft = false;
	Leap::Vector PalmPosition;
	Leap::Vector PalmNormal = Leap::Vector(0.0f, -1.0f, 0.0f);
	Leap::Vector PalmVelocity;
	Leap::Vector Direction = Leap::Vector(0.0f, 0.0f, -1.0f);
	float PalmWidth = 0.0f;
	float GrabStrength = 0.0f;
	float PinchStrength = 0.0f;
	float Confidence = 0.0f;
	float TimeVisible = 0.0f;
	std::optional<Leap::Vector> SphereCenter; // default: palm + normal * radius
	float SphereRadius = 0.0f;
	std::optional<Leap::Vector> StabilizedPalmPosition; // default: the palm position
	std::optional<Leap::Matrix> Basis; // default: from the palm normal and direction
	FArm Arm;
	std::vector<FPointable> Fingers;
};

struct FGesture
{
	std::optional<int32_t> Id; // default: position in the frame + 1
	int32_t Type = -1;
	int32_t State = -1;
	std::optional<int64_t> Duration; // microseconds; default: from DurationSeconds
	std::optional<float> DurationSeconds; // default: from Duration
	std::vector<int32_t> HandIds;
	std::vector<int32_t> PointableIds;
};

struct FInteractionBox
{
	Leap::Vector Center = Leap::Vector(0.0f, 200.0f, 0.0f);
	float Width = 235.0f;
	float Height = 235.0f;
	float Depth = 147.0f;
};

struct FImage
{
	std::optional<int32_t> Id; // default: position in the frame
	int32_t Width = 0;
	int32_t Height = 0;
	std::vector<uint8_t> Data; // Width x Height grey values, or empty for black
	int32_t DistortionWidth = 0;
	int32_t DistortionHeight = 0;
	std::vector<float> Distortion; // DistortionWidth x DistortionHeight, or empty for no distortion
	float RayOffsetX = 0.5f;
	float RayOffsetY = 0.5f;
	float RayScaleX = 0.125f;
	float RayScaleY = 0.125f;
};

struct FFrame
{
	// Device time in seconds from which the frame is reported.
	double Time = 0.0;
	std::vector<FHand> Hands;
	std::vector<FPointable> Tools;
	std::vector<FGesture> Gestures;
	FInteractionBox InteractionBox;
	std::vector<FImage> Images;
};

// Plays the frames like a recording: at device time T the last frame whose Time is not after T,
// nothing tracked before the first. Times must not decrease. On bad input returns false, keeps the
// reason for GetLastError and reports nothing tracked.
bool SetFrames(const std::vector<FFrame>& Frames);
// Loads a recording (JSON Lines) and plays it. A bad one is reported as one line through the
// device error channel, kept for GetLastError, and then nothing is tracked.
bool LoadPlayback(const std::string& Path);
// Runs the built-in motion.
void UseSyntheticMotion();
// Back to the start state: service, device and focus on, and the recording named by LEAP_PLAYBACK
// or, without one, the built-in motion.
void Reset();

void SetServiceConnected(bool bConnected);
void SetDeviceConnected(bool bConnected);
void SetFocus(bool bFocus);

// Number of open controller connections.
int GetConnectionCount();
// The last problem with a recording or with SetFrames; empty when the last load succeeded.
std::string GetLastError();

// Length of the built-in motion's loop in seconds.
constexpr double SyntheticLoopSeconds = 20.0;
} // namespace LeapSimulation
