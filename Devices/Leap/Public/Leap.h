#pragma once
// The hand-tracking library: a connection to the tracking service and the frames it delivers.
//
// Every class below except Controller is a value that refers to a tracked entity kept by the
// library: copying shares the entity, destroying releases it, and a default-constructed object is
// the invalid object. Nothing here fails: an index outside a list, an extreme of an empty list or an
// accessor of an invalid object gives an invalid object or plain values (zero, -1 for ids, the
// identity matrix).

#include "LeapMath.h"

#include <cstdint>
#include <memory>

namespace Leap
{
namespace Impl
{
struct FAccess;
}

class Frame;
class Hand;
class Arm;
class Pointable;
class Finger;
class Tool;
class Bone;
class Gesture;
class InteractionBox;
class Image;
class HandList;
class FingerList;
class PointableList;
class ToolList;
class GestureList;
class ImageList;

// Base of every library object: holds the shared reference to what the object stands for.
class Interface
{
public:
	Interface(const Interface& Other) = default;
	Interface(Interface&& Other) noexcept = default;
	Interface& operator=(const Interface& Other) = default;
	Interface& operator=(Interface&& Other) noexcept = default;
	~Interface() = default;

protected:
	Interface() = default;
	explicit Interface(std::shared_ptr<const void> InReference)
		: Reference(std::move(InReference))
	{
	}

	std::shared_ptr<const void> Reference;

	friend struct Impl::FAccess;
};

class Arm : public Interface
{
public:
	Arm() = default;

	bool isValid() const;
	float width() const;
	Vector direction() const;
	Matrix basis() const;
	Vector elbowPosition() const;
	Vector wristPosition() const;
	Vector center() const;

	bool operator==(const Arm& Other) const;
	bool operator!=(const Arm& Other) const { return !(*this == Other); }

private:
	int32_t Index = -1;
	friend struct Impl::FAccess;
};

class Bone : public Interface
{
public:
	enum Type : int32_t
	{
		TYPE_METACARPAL = 0,
		TYPE_PROXIMAL = 1,
		TYPE_INTERMEDIATE = 2,
		TYPE_DISTAL = 3,
	};

	Bone() = default;

	bool isValid() const;
	Vector prevJoint() const;
	Vector nextJoint() const;
	Vector center() const;
	Vector direction() const;
	float length() const;
	float width() const;
	Type type() const;
	Matrix basis() const;

	bool operator==(const Bone& Other) const;
	bool operator!=(const Bone& Other) const { return !(*this == Other); }

private:
	int32_t Index = -1;
	friend struct Impl::FAccess;
};

class Pointable : public Interface
{
public:
	enum Zone : int32_t
	{
		ZONE_NONE = 0,
		ZONE_HOVERING = 1,
		ZONE_TOUCHING = 2,
	};

	Pointable() = default;

	bool isValid() const;
	int32_t id() const;
	bool isFinger() const;
	bool isTool() const;
	bool isExtended() const;
	Vector tipPosition() const;
	Vector stabilizedTipPosition() const;
	Vector tipVelocity() const;
	Vector direction() const;
	float length() const;
	float width() const;
	float timeVisible() const;
	// From +1 (far edge of the hovering zone) through 0 (touch surface) to -1 (deep inside).
	float touchDistance() const;
	Zone touchZone() const;
	Frame frame() const;
	Hand hand() const;

	bool operator==(const Pointable& Other) const;
	bool operator!=(const Pointable& Other) const { return !(*this == Other); }

protected:
	int32_t Index = -1;
	friend struct Impl::FAccess;
};

class Finger : public Pointable
{
public:
	enum Type : int32_t
	{
		TYPE_THUMB = 0,
		TYPE_INDEX = 1,
		TYPE_MIDDLE = 2,
		TYPE_RING = 3,
		TYPE_PINKY = 4,
	};

	Finger() = default;
	// The same entity seen as a finger; invalid unless the pointable is a finger.
	explicit Finger(const Pointable& Source);

	Type type() const;
	Bone bone(Bone::Type BoneType) const;
};

class Tool : public Pointable
{
public:
	Tool() = default;
	// The same entity seen as a tool; invalid unless the pointable is a tool.
	explicit Tool(const Pointable& Source);
};

class FingerList : public Interface
{
public:
	FingerList() = default;

	int count() const;
	bool isEmpty() const;
	Finger operator[](int Position) const;
	Finger leftmost() const;
	Finger rightmost() const;
	Finger frontmost() const;
	// Adds the other list's fingers to this list and returns it.
	FingerList& append(const FingerList& Other);
	// The fingers of this list that are extended.
	FingerList extended() const;

private:
	int32_t First = 0;
	int32_t Count = 0;
	uint8_t Mode = 0;
	friend struct Impl::FAccess;
};

class PointableList : public Interface
{
public:
	PointableList() = default;

	int count() const;
	bool isEmpty() const;
	Pointable operator[](int Position) const;
	Pointable leftmost() const;
	Pointable rightmost() const;
	Pointable frontmost() const;
	PointableList& append(const PointableList& Other);
	PointableList extended() const;

private:
	int32_t First = 0;
	int32_t Count = 0;
	uint8_t Mode = 0;
	friend struct Impl::FAccess;
};

class ToolList : public Interface
{
public:
	ToolList() = default;

	int count() const;
	bool isEmpty() const;
	Tool operator[](int Position) const;
	Tool leftmost() const;
	Tool rightmost() const;
	Tool frontmost() const;
	ToolList& append(const ToolList& Other);

private:
	int32_t First = 0;
	int32_t Count = 0;
	uint8_t Mode = 0;
	friend struct Impl::FAccess;
};

class Hand : public Interface
{
public:
	Hand() = default;

	bool isValid() const;
	int32_t id() const;
	bool isLeft() const;
	bool isRight() const;
	Vector palmPosition() const;
	Vector stabilizedPalmPosition() const;
	Vector palmVelocity() const;
	Vector palmNormal() const;
	Vector direction() const;
	float palmWidth() const;
	Matrix basis() const;
	Vector sphereCenter() const;
	float sphereRadius() const;
	float grabStrength() const;
	float pinchStrength() const;
	float confidence() const;
	float timeVisible() const;
	Arm arm() const;
	FingerList fingers() const;
	PointableList pointables() const;
	Frame frame() const;

	// Motion of this hand since the same hand in another frame. Without that hand there (or with
	// an invalid frame) the answers are neutral: no rotation, scale 1, no translation, probability 0.
	Vector translation(const Frame& SinceFrame) const;
	float translationProbability(const Frame& SinceFrame) const;
	Vector rotationAxis(const Frame& SinceFrame) const;
	float rotationAngle(const Frame& SinceFrame) const;
	// The part of the rotation about the given axis, signed.
	float rotationAngle(const Frame& SinceFrame, const Vector& Axis) const;
	Matrix rotationMatrix(const Frame& SinceFrame) const;
	float rotationProbability(const Frame& SinceFrame) const;
	float scaleFactor(const Frame& SinceFrame) const;
	float scaleProbability(const Frame& SinceFrame) const;

	bool operator==(const Hand& Other) const;
	bool operator!=(const Hand& Other) const { return !(*this == Other); }

private:
	int32_t Index = -1;
	friend struct Impl::FAccess;
};

class HandList : public Interface
{
public:
	HandList() = default;

	int count() const;
	bool isEmpty() const;
	Hand operator[](int Position) const;
	Hand leftmost() const;
	Hand rightmost() const;
	Hand frontmost() const;

private:
	int32_t First = 0;
	int32_t Count = 0;
	uint8_t Mode = 0;
	friend struct Impl::FAccess;
};

class Gesture : public Interface
{
public:
	enum Type : int32_t
	{
		TYPE_INVALID = -1,
		TYPE_SWIPE = 1,
		TYPE_CIRCLE = 4,
		TYPE_SCREEN_TAP = 5,
		TYPE_KEY_TAP = 6,
	};
	enum State : int32_t
	{
		STATE_INVALID = -1,
		STATE_START = 1,
		STATE_UPDATE = 2,
		STATE_STOP = 3,
	};

	Gesture() = default;

	bool isValid() const;
	int32_t id() const;
	Type type() const;
	State state() const;
	// Microseconds since the gesture started.
	int64_t duration() const;
	float durationSeconds() const;
	Frame frame() const;
	HandList hands() const;
	PointableList pointables() const;

	bool operator==(const Gesture& Other) const;
	bool operator!=(const Gesture& Other) const { return !(*this == Other); }

private:
	int32_t Index = -1;
	friend struct Impl::FAccess;
};

class GestureList : public Interface
{
public:
	GestureList() = default;

	int count() const;
	bool isEmpty() const;
	Gesture operator[](int Position) const;

private:
	int32_t First = 0;
	int32_t Count = 0;
	uint8_t Mode = 0;
	friend struct Impl::FAccess;
};

class InteractionBox : public Interface
{
public:
	InteractionBox() = default;

	bool isValid() const;
	Vector center() const;
	float width() const;
	float height() const;
	float depth() const;
	// Maps a position to box coordinates, 0 to 1 across the box; with Clamp, kept inside [0, 1].
	Vector normalizePoint(const Vector& Position, bool Clamp = true) const;
	// Maps box coordinates back to a position.
	Vector denormalizePoint(const Vector& NormalizedPosition) const;

private:
	friend struct Impl::FAccess;
};

class Image : public Interface
{
public:
	Image() = default;

	bool isValid() const;
	int32_t id() const;
	int width() const;
	int height() const;
	// width() x height() grey values, row-major.
	const unsigned char* data() const;
	int distortionWidth() const;
	int distortionHeight() const;
	// distortionHeight() rows of distortionWidth() floats, as (x, y) pairs of image coordinates 0 to 1.
	const float* distortion() const;
	float rayOffsetX() const;
	float rayOffsetY() const;
	float rayScaleX() const;
	float rayScaleY() const;
	// Pixel coordinates to the slopes of the ray that reaches them (x, y; z is 0).
	Vector rectify(const Vector& Pixel) const;
	// Ray slopes to the pixel coordinates where the ray lands (x, y; z is 0).
	Vector warp(const Vector& Slopes) const;

private:
	int32_t Index = -1;
	friend struct Impl::FAccess;
};

class ImageList : public Interface
{
public:
	ImageList() = default;

	int count() const;
	bool isEmpty() const;
	Image operator[](int Position) const;

private:
	int32_t Count = 0;
	friend struct Impl::FAccess;
};

class Frame : public Interface
{
public:
	Frame() = default;

	bool isValid() const;
	// Increases with every frame the library takes.
	int64_t id() const;
	// Device time of the frame in microseconds.
	int64_t timestamp() const;
	HandList hands() const;
	FingerList fingers() const;
	PointableList pointables() const;
	ToolList tools() const;
	GestureList gestures() const;
	ImageList images() const;
	InteractionBox interactionBox() const;

	bool operator==(const Frame& Other) const;
	bool operator!=(const Frame& Other) const { return !(*this == Other); }

private:
	friend struct Impl::FAccess;
};

// A connection to the tracking service, open for the lifetime of the object (copies share it).
class Controller : public Interface
{
public:
	enum PolicyFlag : int32_t
	{
		POLICY_DEFAULT = 0,
		POLICY_BACKGROUND_FRAMES = 1,
		POLICY_IMAGES = 2,
		POLICY_OPTIMIZE_HMD = 4,
	};

	Controller();

	bool isServiceConnected() const;
	bool isConnected() const;
	bool hasFocus() const;
	// Replaces the whole policy set. Images carry pixels only under POLICY_IMAGES.
	void setPolicyFlags(PolicyFlag Flags) const;
	PolicyFlag policyFlags() const;
	// Gestures of a type appear in frames taken while the type is enabled.
	void enableGesture(Gesture::Type GestureType, bool bEnable = true) const;
	bool isGestureEnabled(Gesture::Type GestureType) const;
	// The newest frame (History 0) or an earlier one; the last 60 frames are kept, anything
	// further back is the invalid frame.
	Frame frame(int History = 0) const;
};
} // namespace Leap
