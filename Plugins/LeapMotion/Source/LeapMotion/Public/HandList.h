// A list of tracked hands.
#pragma once

#include "CoreUObject.h"
#include "Leap.h"

class UHand;

class UHandList : public UObject
{
	DECLARE_CLASS(UHandList, UObject, CLASS_Intrinsic, CASTCLASS_None, LeapMotion, NO_API)
	DECLARE_WITHIN(UObject)
public:
	UHandList(const FObjectInitializer& ObjectInitializer);
	virtual ~UHandList();

	/** Whether the list of the last fill is empty. */
	bool IsEmpty;
	/** The number of hands in the list of the last fill. */
	int32 Count;

	// Each returns its own hand object, refilled from the stored list on every call.
	UHand* Frontmost();
	/** The hand at position index (not range-checked: outside the list it is the invalid hand). */
	UHand* getIndex(int32 index);
	UHand* Leftmost();
	UHand* Rightmost();

	/** Stores List and refreshes Count and IsEmpty from it. */
	void FillFromSdk(const Leap::HandList& List);

	/** The cached hands live as long as the list. */
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

private:
	Leap::HandList SdkList;
	UHand* FrontmostHand;
	UHand* LeftmostHand;
	UHand* RightmostHand;
	UHand* IndexedHand;
};
