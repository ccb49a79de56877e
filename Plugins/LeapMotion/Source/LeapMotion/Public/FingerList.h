// A list of tracked fingers.
#pragma once

#include "CoreUObject.h"
#include "Leap.h"

class UFinger;

class UFingerList : public UObject
{
	DECLARE_CLASS(UFingerList, UObject, CLASS_Intrinsic, CASTCLASS_None, LeapMotion, NO_API)
	DECLARE_WITHIN(UObject)
public:
	UFingerList(const FObjectInitializer& ObjectInitializer);
	virtual ~UFingerList();

	/** The number of fingers in the list of the last fill. */
	int32 Count;
	/** Whether the list of the last fill is empty. */
	bool IsEmpty;

	/** A new list object on every call: the library's append of list to this one (a null list appends nothing). */
	UFingerList* append(const UFingerList* list);
	/** A new list object on every call: the extended fingers of this list. */
	UFingerList* extended();
	// Each returns its own finger object, refilled from the stored list on every call.
	UFinger* frontmost();
	/** The finger at position id in the list (not an SDK id, not range-checked). */
	UFinger* getPointableById(int32 id);
	UFinger* leftmost();
	UFinger* rightmost();

	/** Stores List and refreshes Count and IsEmpty from it. */
	void FillFromSdk(const Leap::FingerList& List);

	/** The cached fingers live as long as the list. */
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

private:
	Leap::FingerList SdkList;
	UFinger* FrontmostFinger;
	UFinger* LeftmostFinger;
	UFinger* RightmostFinger;
	UFinger* IndexedFinger;
};
