/*
 * Connects an actor to the tracking device: it chooses the event receiver, passes settings to the
 * connection and hands out frames. Registration offers the owner as receiver, and each tick then
 * starts the event pass. The two policy settings are remembered in fields, because they are sent
 * to the device together. Objects made here are kept alive through AddReferencedObjects.
 */
#include "LeapController.h"

#include "Finger.h"
#include "Hand.h"
#include "LeapConversion.h"
#include "LeapEventInterface.h"
#include "LeapFrame.h"
#include "LeapMotionRegistration.h"

ULeapController::ULeapController(const FObjectInitializer& ObjectInitializer)
	: UActorComponent(ObjectInitializer)
	, Connection()
	, FrameObject(nullptr)
	, HandObject(nullptr)
	, FingerObject(nullptr)
	, GestureObject(nullptr)
	, EventReceiver(nullptr)
	, bOptimizeForHMD(false)
	, bImageSupport(false)
	, HandStates()
	, LastHandCount(0)
{
	bAutoActivate = true;
	bWantsInitializeComponent = true;
	// Without this the engine would not call TickComponent, and no event pass would run.
	PrimaryComponentTick.bCanEverTick = true;
}

ULeapController::~ULeapController()
{
	// The connection, declared first, closes after the table has gone.
	HandStates.Empty();
}

void ULeapController::BeginDestroy()
{
	// The connection is a plain member, so it stays open past this point and closes in the
	// destructor.
	Super::BeginDestroy();
}

void ULeapController::OnRegister()
{
	Super::OnRegister();
	// Runs at each registration, so an owner that implements the interface replaces a receiver set
	// by a script in the meantime. Any other owner, or none, leaves that receiver in place.
	SetInterfaceDelegate(GetOwner());
}

void ULeapController::TickComponent(float DeltaTime, enum ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	RunEventPass();
}

void ULeapController::SetInterfaceDelegate(UObject* newDelegate)
{
	UE_LOG(LogClass, Log, TEXT("InterfaceObject: %s"), newDelegate ? *newDelegate->GetName() : TEXT("None"));

	// The null test must precede GetClass. Null is refused like an unsuitable object, so passing
	// it does not detach the current receiver.
	if (newDelegate && newDelegate->GetClass()->ImplementsInterface(ULeapEventInterface::StaticClass()))
	{
		EventReceiver = newDelegate;
		return;
	}
	// GEngine can be null when no engine is running. The message appears for any refused object,
	// even while an earlier receiver goes on getting events. The key -1 adds a new message instead
	// of replacing one.
	if (GEngine)
	{
		GEngine->AddOnScreenDebugMessage(-1, 5.0f, FColor::Yellow,
			TEXT("LeapController Warning: Delegate is NOT set, did you implement LeapEventInterface?"));
	}
}

void ULeapController::enableGesture(LeapGestureType type, bool enable)
{
	// The reverse of LeapGestureTypeFromSdk. GESTURE_TYPE_INVALID and other values without a case
	// still reach the connection, as TYPE_INVALID.
	Leap::Gesture::Type DeviceType = Leap::Gesture::TYPE_INVALID;
	switch (type)
	{
	case LeapGestureType::GESTURE_TYPE_SWIPE:
		DeviceType = Leap::Gesture::TYPE_SWIPE;
		break;
	case LeapGestureType::GESTURE_TYPE_CIRCLE:
		DeviceType = Leap::Gesture::TYPE_CIRCLE;
		break;
	case LeapGestureType::GESTURE_TYPE_SCREEN_TAP:
		DeviceType = Leap::Gesture::TYPE_SCREEN_TAP;
		break;
	case LeapGestureType::GESTURE_TYPE_KEY_TAP:
		DeviceType = Leap::Gesture::TYPE_KEY_TAP;
		break;
	default:
		break;
	}
	Connection.enableGesture(DeviceType, enable);
}

void ULeapController::SendPolicyFlags()
{
	// Rebuilt from both fields on each call. With images and HMD on, the library's bits 2 and 4
	// combine to 6; sending one alone would drop the other.
	int32 Flags = Leap::Controller::POLICY_DEFAULT;
	if (bImageSupport)
	{
		Flags |= Leap::Controller::POLICY_IMAGES;
	}
	if (bOptimizeForHMD)
	{
		Flags |= Leap::Controller::POLICY_OPTIMIZE_HMD;
	}
	// The cast is needed because a combination such as 6 is not a named PolicyFlag.
	Connection.setPolicyFlags(static_cast<Leap::Controller::PolicyFlag>(Flags));
}

void ULeapController::enableImageSupport(bool allowImages)
{
	// Stored before sending, since SendPolicyFlags reads the field and takes no argument.
	bImageSupport = allowImages;
	SendPolicyFlags();
}

ULeapFrame* ULeapController::getFrame(int32 history)
{
	// Made once and reused, so a caller holds a view, not a copy: getFrame(0) followed by
	// getFrame(1) returns the same pointer, which then shows the older frame. Values needed later
	// have to be copied out first.
	if (!FrameObject)
	{
		FrameObject = NewObject<ULeapFrame>(this);
	}
	if (FrameObject)
	{
		FrameObject->FillFromController(Connection, history);
	}
	return FrameObject;
}

bool ULeapController::hasFocus() const
{
	return Connection.hasFocus();
}

bool ULeapController::isConnected() const
{
	return Connection.isConnected();
}

bool ULeapController::isServiceConnected() const
{
	// Asks only about the tracking service, while isConnected also needs the device to be plugged
	// in.
	return Connection.isServiceConnected();
}

void ULeapController::optimizeForHMD(bool useTopdown, bool autoRotate, bool autoShift)
{
	bOptimizeForHMD = useTopdown;
	SendPolicyFlags();
	// The policy above belongs to this connection, but these conversion switches are shared by the
	// whole process, so with several components the last call decides for all. Vectors already
	// converted keep their values until their objects are refilled.
	LeapSetHMDMode(useTopdown);
	LeapSetAutoRotateAndShift(autoRotate, autoShift);
}

void ULeapController::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	ULeapController* This = static_cast<ULeapController*>(InThis);
	// None of these pointers is a registered property, so a new object member has to be added here
	// to survive garbage collection.
	Collector.AddReferencedObject(This->FrameObject, This);
	Collector.AddReferencedObject(This->HandObject, This);
	Collector.AddReferencedObject(This->FingerObject, This);
	Collector.AddReferencedObject(This->GestureObject, This);
	// A destroyed receiver is set to null here, which leaves the component without one.
	Collector.AddReferencedObject(This->EventReceiver, This);
	// The base class reports the component's inherited references, so this call must stay.
	Super::AddReferencedObjects(InThis, Collector);
}

//////////////////////////////////////////////////////////////////////////
// Reflection

IMPLEMENT_STATIC_CLASS_BODY(ULeapController)

#define LEAP_PURE_FUNCTION_FLAGS (LEAP_FUNCTION_FLAGS | FUNC_BlueprintPure | FUNC_Const)

BEGIN_CLASS_TABLE(ULeapController, Z_Construct_UClass_UActorComponent, Z_Construct_UPackage_LeapMotion)
	.ClassFlags(CLASS_Native | CLASS_DefaultToInstanced)
	.UE_FUNCTION(SetInterfaceDelegate, LEAP_FUNCTION_FLAGS, newDelegate)
	.UE_FUNCTION(enableGesture, LEAP_FUNCTION_FLAGS, type, enable)
	.UE_FUNCTION(enableImageSupport, LEAP_FUNCTION_FLAGS, allowImages)
	.UE_FUNCTION(getFrame, LEAP_FUNCTION_FLAGS, history)
	.UE_FUNCTION(hasFocus, LEAP_PURE_FUNCTION_FLAGS)
	.UE_FUNCTION(isConnected, LEAP_PURE_FUNCTION_FLAGS)
	.UE_FUNCTION(isServiceConnected, LEAP_PURE_FUNCTION_FLAGS)
	.UE_FUNCTION(optimizeForHMD, LEAP_FUNCTION_FLAGS, useTopdown, autoRotate, autoShift)
END_CLASS_TABLE()

#undef LEAP_PURE_FUNCTION_FLAGS
