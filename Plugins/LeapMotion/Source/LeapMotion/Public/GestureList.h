// The gestures of a frame.
#pragma once

#include "CoreUObject.h"
#include "Leap.h"

class UGesture;

class UGestureList : public UObject
{
	DECLARE_CLASS(UGestureList, UObject, CLASS_Intrinsic, CASTCLASS_None, LeapMotion, NO_API)
	DECLARE_WITHIN(UObject)
public:
	UGestureList(const FObjectInitializer& ObjectInitializer);
	virtual ~UGestureList();

	/** Whether the list of the last fill is empty. */
	bool IsEmpty;
	/** The number of gestures in the list of the last fill. */
	int32 Count;

	/**
	 * The gesture at position index (not range-checked: outside the list it is the invalid
	 * gesture). One object for every index, refilled on every call.
	 */
	UGesture* getIndex(int32 index);

	/** Stores List and refreshes Count and IsEmpty from it. */
	void FillFromSdk(const Leap::GestureList& List);

	/** The cached gesture lives as long as the list. */
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

private:
	Leap::GestureList SdkList;
	UGesture* GestureObject;
};
