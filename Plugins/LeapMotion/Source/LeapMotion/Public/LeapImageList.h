// The camera images of a frame.
#pragma once

#include "CoreUObject.h"
#include "Leap.h"

class ULeapImage;

class ULeapImageList : public UObject
{
	DECLARE_CLASS(ULeapImageList, UObject, CLASS_Intrinsic, CASTCLASS_None, LeapMotion, NO_API)
	DECLARE_WITHIN(UObject)
public:
	ULeapImageList(const FObjectInitializer& ObjectInitializer);
	virtual ~ULeapImageList();

	/** Whether the list of the last fill is empty. */
	bool IsEmpty;
	/** The number of images in the list of the last fill. */
	int32 Count;

	/**
	 * The image at position index (not range-checked: outside the list it is the invalid image).
	 * Index 0 has an object of its own; every other index shares a second one. Refilled on every call.
	 */
	ULeapImage* getIndex(int32 index);

	/** Stores List and refreshes Count and IsEmpty from it. */
	void FillFromSdk(const Leap::ImageList& List);

	/** The cached images live as long as the list. */
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

private:
	Leap::ImageList SdkList;
	ULeapImage* FirstImage;
	ULeapImage* SecondImage;
};
