/*
 * Presents one tracked hand to scripts: a snapshot of its pose and, on request, its motion since
 * another frame. FillFromSdk stores the device hand, copies its values and refills the arm.
 * Fingers and Frame fetch their objects from the stored hand only when called. The motion methods
 * compute nothing themselves: they unwrap the other frame through SdkFrameOf, ask the stored hand
 * and convert vector or matrix answers. ConvertLeapBasis also serves the arm and bone wrappers.
 */
#include "Hand.h"

#include "Arm.h"
#include "FingerList.h"
#include "LeapConversion.h"
#include "LeapFrame.h"
#include "LeapMotionRegistration.h"

namespace
{
// A missing frame answers as the library's invalid frame does.
Leap::Frame SdkFrameOf(const ULeapFrame* OtherFrame)
{
	// A default-constructed frame is the library's invalid one, so the motion methods need no null
	// check of their own.
	Leap::Frame Frame;
	if (OtherFrame)
	{
		Frame = OtherFrame->GetSdkFrame();
	}
	return Frame;
}
}

FMatrix ConvertLeapBasis(const Leap::Matrix& Basis)
{
	// The three axes become the first three rows and the origin the fourth, with no change of axis
	// order or scale: an origin of (10, 20, 30) ends up as 10, 20, 30 in the last row. Vectors
	// that go through ConvertLeapToEngine are therefore not automatically in the same space as
	// this matrix.
	return FMatrix(FVector(Basis.xBasis.x, Basis.xBasis.y, Basis.xBasis.z), FVector(Basis.yBasis.x, Basis.yBasis.y, Basis.yBasis.z),
		FVector(Basis.zBasis.x, Basis.zBasis.y, Basis.zBasis.z), FVector(Basis.origin.x, Basis.origin.y, Basis.origin.z));
}

UHand::UHand(const FObjectInitializer& ObjectInitializer)
	: UObject(ObjectInitializer)
{
	// The engine hands over zero-filled memory: the children start null, the properties at zero.
}

UHand::~UHand()
{
}

void UHand::FillFromSdk(const Leap::Hand& SdkHand)
{
	// Has to come first: the lines below and the later calls to Fingers, Frame and the motion
	// methods read this member.
	Hand = SdkHand;
	// The arm is refilled with the hand because scripts read it as a property, with no call that
	// could fetch it later.
	RefillLeapChild(this, Arm, Hand.arm());
	IsLeft = Hand.isLeft();
	IsRight = Hand.isRight();
	IsValid = Hand.isValid();
	// Converted vectors are fixed at this moment. Changing the conversion switches through
	// optimizeForHMD affects them only at the next fill.
	PalmNormal = ConvertLeapToEngine(Hand.palmNormal());
	PalmPosition = ConvertLeapToEngine(Hand.palmPosition());
	PalmVelocity = ConvertLeapToEngine(Hand.palmVelocity());
	Basis = ConvertLeapBasis(Hand.basis());
	Confidence = Hand.confidence();
	Direction = ConvertLeapToEngine(Hand.direction());
	GrabStrength = Hand.grabStrength();
	// Sizes such as PalmWidth and SphereRadius are stored as the device reports them, while the
	// positions beside them are converted.
	PalmWidth = Hand.palmWidth();
	PinchStrength = Hand.pinchStrength();
	SphereCenter = ConvertLeapToEngine(Hand.sphereCenter());
	SphereRadius = Hand.sphereRadius();
	StabilizedPalmPosition = ConvertLeapToEngine(Hand.stabilizedPalmPosition());
	TimeVisible = Hand.timeVisible();
	Id = Hand.id();
}

UFingerList* UHand::Fingers()
{
	// The list is taken from the hand as last filled. A list returned before that fill shows the
	// earlier fingers until this is called again.
	return RefillLeapChild(this, CachedFingers, Hand.fingers());
}

ULeapFrame* UHand::Frame()
{
	return RefillLeapChild(this, CachedFrame, Hand.frame());
}

float UHand::RotationAngle(ULeapFrame* otherFrame)
{
	// The motion runs from otherFrame to the frame this hand belongs to, so otherFrame should be
	// the older one. The angle is in radians.
	return Hand.rotationAngle(SdkFrameOf(otherFrame));
}

float UHand::RotationAngleWithAxis(ULeapFrame* otherFrame, const FVector& axis)
{
	// The axis is taken in device terms, component by component.
	return Hand.rotationAngle(SdkFrameOf(otherFrame), Leap::Vector(axis.X, axis.Y, axis.Z));
}

FVector UHand::RotationAxis(const ULeapFrame* otherFrame)
{
	// The axis comes back converted, whereas RotationAngleWithAxis reads its axis in device terms.
	return ConvertLeapToEngine(Hand.rotationAxis(SdkFrameOf(otherFrame)));
}

FMatrix UHand::RotationMatrix(const ULeapFrame* otherFrame)
{
	// Goes through ConvertLeapBasis, so the matrix keeps device axes, as the Basis property does.
	return ConvertLeapBasis(Hand.rotationMatrix(SdkFrameOf(otherFrame)));
}

float UHand::RotationProbability(const ULeapFrame* otherFrame)
{
	return Hand.rotationProbability(SdkFrameOf(otherFrame));
}

float UHand::ScaleFactor(const ULeapFrame* otherFrame)
{
	// A ratio, not a difference: 1 means that the size did not change since otherFrame.
	return Hand.scaleFactor(SdkFrameOf(otherFrame));
}

float UHand::ScaleProbability(const ULeapFrame* otherFrame)
{
	return Hand.scaleProbability(SdkFrameOf(otherFrame));
}

FVector UHand::Translation(const ULeapFrame* otherFrame)
{
	return ConvertLeapToEngine(Hand.translation(SdkFrameOf(otherFrame)));
}

float UHand::TranslationProbability(const ULeapFrame* otherFrame)
{
	return Hand.translationProbability(SdkFrameOf(otherFrame));
}

void UHand::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	UHand* This = static_cast<UHand*>(InThis);
	// Arm is not listed because it is a registered property, which the collector finds by itself.
	// The two cached objects are not registered and depend on these lines.
	Collector.AddReferencedObject(This->CachedFrame, This);
	Collector.AddReferencedObject(This->CachedFingers, This);
	Super::AddReferencedObjects(InThis, Collector);
}

// Scripts reach only what the table below lists. RotationAngleWithAxis carries FUNC_HasOutParms
// because its axis is passed by reference.
IMPLEMENT_STATIC_CLASS_BODY(UHand)

BEGIN_CLASS_TABLE(UHand, Z_Construct_UClass_UObject, Z_Construct_UPackage_LeapMotion)
	.ClassFlags(CLASS_Native)
	.UE_PROPERTY(Arm, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(IsLeft, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(IsRight, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(IsValid, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(PalmNormal, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(PalmPosition, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(PalmVelocity, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(Basis, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(Confidence, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(Direction, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(GrabStrength, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(PalmWidth, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(PinchStrength, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(SphereCenter, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(SphereRadius, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(StabilizedPalmPosition, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(TimeVisible, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(Id, LEAP_PROPERTY_READ_ONLY)
	.UE_FUNCTION(Fingers, LEAP_FUNCTION_FLAGS)
	.UE_FUNCTION(Frame, LEAP_FUNCTION_FLAGS)
	.UE_FUNCTION(RotationAngle, LEAP_FUNCTION_FLAGS, otherFrame)
	.UE_FUNCTION(RotationAngleWithAxis, LEAP_FUNCTION_FLAGS | FUNC_HasOutParms | FUNC_HasDefaults, otherFrame, axis)
	.UE_FUNCTION(RotationAxis, LEAP_FUNCTION_FLAGS | FUNC_HasDefaults, otherFrame)
	.UE_FUNCTION(RotationMatrix, LEAP_FUNCTION_FLAGS | FUNC_HasDefaults, otherFrame)
	.UE_FUNCTION(RotationProbability, LEAP_FUNCTION_FLAGS, otherFrame)
	.UE_FUNCTION(ScaleFactor, LEAP_FUNCTION_FLAGS, otherFrame)
	.UE_FUNCTION(ScaleProbability, LEAP_FUNCTION_FLAGS, otherFrame)
	.UE_FUNCTION(Translation, LEAP_FUNCTION_FLAGS | FUNC_HasDefaults, otherFrame)
	.UE_FUNCTION(TranslationProbability, LEAP_FUNCTION_FLAGS, otherFrame)
END_CLASS_TABLE()
