// A list of tracked pointables (fingers and tools).
#pragma once

#include "CoreUObject.h"
#include "Leap.h"

class UPointable;

class UPointableList : public UObject
{
	DECLARE_CLASS(UPointableList, UObject, CLASS_Intrinsic, CASTCLASS_None, LeapMotion, NO_API)
	DECLARE_WITHIN(UObject)
public:
	UPointableList(const FObjectInitializer& ObjectInitializer);
	virtual ~UPointableList();

	/** The number of pointables in the list of the last fill. */
	int32 Count;
	/** Whether the list of the last fill is empty. */
	bool IsEmpty;

	/** A new list object on every call: the library's append of list to this one (a null list appends nothing). */
	UPointableList* append(UPointableList* list);
	/** A new list object on every call: the extended pointables of this list. */
	UPointableList* extended();
	// Each returns its own pointable object, refilled from the stored list on every call.
	UPointable* frontmost();
	/** The pointable at position id in the list (not an SDK id, not range-checked). */
	UPointable* getPointableById(int32 id);
	UPointable* leftmost();
	UPointable* rightmost();

	/** Stores List and refreshes Count and IsEmpty from it. */
	void FillFromSdk(const Leap::PointableList& List);

	/** The cached pointables live as long as the list. */
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

private:
	Leap::PointableList SdkList;
	UPointable* LeftmostPointable;
	UPointable* RightmostPointable;
	UPointable* FrontmostPointable;
	UPointable* IndexedPointable;
};
