// A list of tracked tools. Its count and emptiness are read from the library at each call.
#pragma once

#include "CoreUObject.h"
#include "Leap.h"

class UPointable;
class UTool;

class UToolList : public UObject
{
	DECLARE_CLASS(UToolList, UObject, CLASS_Intrinsic, CASTCLASS_None, LeapMotion, NO_API)
	DECLARE_WITHIN(UObject)
public:
	UToolList(const FObjectInitializer& ObjectInitializer);
	virtual ~UToolList();

	/** A new list object on every call: the library's append of list to this one (a null list appends nothing). */
	UToolList* append(const UToolList* list);
	/** The number of tools in the stored list now. */
	int32 Count() const;
	// Each returns its own tool object, refilled from the stored list on every call.
	UTool* frontmost();
	/** The tool at position id in the list (not an SDK id, not range-checked); its object is a Tool. */
	UPointable* getPointableById(int32 id);
	/** Whether the stored list is empty now. */
	bool isEmpty() const;
	UTool* leftmost();
	UTool* rightmost();

	/** Stores List. */
	void FillFromSdk(const Leap::ToolList& List);

	/** The cached tools live as long as the list. */
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

private:
	Leap::ToolList SdkList;
	UTool* LeftmostTool;
	UTool* RightmostTool;
	UTool* FrontmostTool;
	UTool* IndexedTool;
};
