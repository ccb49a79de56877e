#include "Pointable.h"

#include "Hand.h"
#include "LeapConversion.h"
#include "LeapFrame.h"
#include "LeapMotionRegistration.h"

namespace
{
// Zone numbers the device does not define give ZONE_ERROR.
LeapZone ConvertLeapZone(int32 SdkZone)
{
	switch (SdkZone)
	{
	case Leap::Pointable::ZONE_NONE:
		return ZONE_NONE;
	case Leap::Pointable::ZONE_HOVERING:
		return ZONE_HOVERING;
	case Leap::Pointable::ZONE_TOUCHING:
		return ZONE_TOUCHING;
	default:
		return ZONE_ERROR;
	}
}
}

UPointable::UPointable(const FObjectInitializer& ObjectInitializer)
	: UObject(ObjectInitializer)
{
	// The engine hands over zero-filled memory: the children start null, the properties at zero.
}

UPointable::~UPointable()
{
}

void UPointable::FillFromSdk(const Leap::Pointable& SdkPointable)
{
	Pointable = SdkPointable;
	Direction = ConvertLeapToEngine(Pointable.direction());
	Id = Pointable.id();
	IsExtended = Pointable.isExtended();
	IsFinger = Pointable.isFinger();
	IsTool = Pointable.isTool();
	IsValid = Pointable.isValid();
	Length = Pointable.length();
	StabilizedTipPosition = ConvertLeapToEngine(Pointable.stabilizedTipPosition());
	TimeVisible = Pointable.timeVisible();
	TipPosition = ConvertLeapToEngine(Pointable.tipPosition());
	TipVelocity = ConvertLeapToEngine(Pointable.tipVelocity());
	TouchDistance = Pointable.touchDistance();
	TouchZone = ConvertLeapZone(Pointable.touchZone());
	Width = Pointable.width();
}

ULeapFrame* UPointable::Frame()
{
	return RefillLeapChild(this, CachedFrame, Pointable.frame());
}

UHand* UPointable::Hand()
{
	return RefillLeapChild(this, CachedHand, Pointable.hand());
}

bool UPointable::equal(const UPointable* other)
{
	return other && Pointable == other->Pointable;
}

bool UPointable::different(const UPointable* other)
{
	return !other || Pointable != other->Pointable;
}

void UPointable::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	UPointable* This = static_cast<UPointable*>(InThis);
	Collector.AddReferencedObject(This->CachedFrame, This);
	Collector.AddReferencedObject(This->CachedHand, This);
	Super::AddReferencedObjects(InThis, Collector);
}

IMPLEMENT_REFLECTED_ENUM(LeapMotion, LeapZone, UPointable::StaticClass(), UEnum::ECppForm::Regular,
	TEXT("ZONE_ERROR"), TEXT("ZONE_NONE"), TEXT("ZONE_HOVERING"), TEXT("ZONE_TOUCHING"), TEXT("ZONE_MAX"))

IMPLEMENT_STATIC_CLASS_BODY(UPointable)

BEGIN_CLASS_TABLE(UPointable, Z_Construct_UClass_UObject, Z_Construct_UPackage_LeapMotion)
	.ClassFlags(CLASS_Native)
	.Enum(&Z_Construct_UEnum_LeapMotion_LeapZone)
	.UE_PROPERTY(Direction, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(Id, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(IsExtended, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(IsFinger, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(IsTool, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(IsValid, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(Length, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(StabilizedTipPosition, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(TimeVisible, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(TipPosition, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(TipVelocity, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(TouchDistance, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(TouchZone, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(Width, LEAP_PROPERTY_READ_ONLY)
	// Not final: reached through the virtual functions, so fingers and tools run them too.
	.UE_FUNCTION(Frame, FUNC_BlueprintCallable | FUNC_Native | FUNC_Public)
	.UE_FUNCTION(Hand, FUNC_BlueprintCallable | FUNC_Native | FUNC_Public)
	.UE_FUNCTION(equal, FUNC_BlueprintCallable | FUNC_Native | FUNC_Public, other)
	.UE_FUNCTION(different, FUNC_BlueprintCallable | FUNC_Native | FUNC_Public, other)
END_CLASS_TABLE()
