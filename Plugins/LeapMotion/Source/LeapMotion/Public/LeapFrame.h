// One tracking frame of the device, and the way from it to its hands, fingers, pointables,
// gestures, interaction box and camera images.
#pragma once

#include "CoreUObject.h"
#include "Leap.h"

class UFingerList;
class UGestureList;
class UHandList;
class UInteractionBox;
class ULeapImageList;
class UPointableList;

class ULeapFrame : public UObject
{
	DECLARE_CLASS(ULeapFrame, UObject, CLASS_Intrinsic, CASTCLASS_None, LeapMotion, NO_API)
	DECLARE_WITHIN(UObject)
public:
	ULeapFrame(const FObjectInitializer& ObjectInitializer);
	virtual ~ULeapFrame();

	/** Whether the frame of the last fill is a valid frame. */
	bool IsValid;

	// Each returns its own child object, refilled from the stored frame on every call.
	UFingerList* Fingers();
	UGestureList* Gestures();
	UHandList* Hands();
	ULeapImageList* Images();
	UInteractionBox* InteractionBox();
	UPointableList* Pointables();

	/** Stores Frame and refreshes IsValid from it. */
	void FillFromSdk(const Leap::Frame& Frame);
	/** Stores the controller's frame History frames back (0 is the newest) and refreshes IsValid. */
	void FillFromController(Leap::Controller& Controller, int32 History);
	/** The frame of the last fill; the library's invalid frame until the first. */
	const Leap::Frame& GetSdkFrame() const;

	/** The cached children live as long as the frame. */
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

private:
	Leap::Frame SdkFrame;
	UHandList* HandListObject;
	UFingerList* FingerListObject;
	UGestureList* GestureListObject;
	UInteractionBox* InteractionBoxObject;
	UPointableList* PointableListObject;
	ULeapImageList* ImageListObject;
};

/**
 * The child object of one wrapper function: created on the function's first call with Parent as
 * outer and kept in Child, then refilled from Value on every call. Null only when the engine
 * could not create it.
 */
template<class TChild, class TValue>
TChild* RefillLeapChild(UObject* Parent, TChild*& Child, const TValue& Value)
{
	if (!Child)
	{
		Child = NewObject<TChild>(Parent);
		if (!Child)
		{
			return nullptr;
		}
	}
	Child->FillFromSdk(Value);
	return Child;
}

/**
 * A new list object that Parent keeps no reference to, filled from what ReadValue answers once
 * the object exists (so a list that cannot be created leaves the stored lists as they were).
 * Null when the engine could not create it.
 */
template<class TList, class TReadValue>
TList* NewLeapList(UObject* Parent, TReadValue ReadValue)
{
	TList* List = NewObject<TList>(Parent);
	if (List)
	{
		List->FillFromSdk(ReadValue());
	}
	return List;
}
