/*
 * Wraps a library tool list for scripts. FillFromSdk stores the list and the other methods read
 * that copy; the single-tool getters each refill one cached UTool through RefillLeapChild, while
 * append answers with a separate new list.
 */
#include "ToolList.h"

#include "LeapFrame.h"
#include "LeapMotionRegistration.h"
#include "Tool.h"

UToolList::UToolList(const FObjectInitializer& ObjectInitializer)
	: UObject(ObjectInitializer)
	, LeftmostTool(nullptr)
	, RightmostTool(nullptr)
	, FrontmostTool(nullptr)
	, IndexedTool(nullptr)
{
}

UToolList::~UToolList()
{
}

UToolList* UToolList::append(const UToolList* list)
{
	// The library's append changes the stored list.
	return NewLeapList<UToolList>(this, [this, list] { return list ? SdkList.append(list->SdkList) : SdkList; });
}

int32 UToolList::Count() const
{
	return SdkList.count();
}

UTool* UToolList::frontmost()
{
	return RefillLeapChild(this, FrontmostTool, SdkList.frontmost());
}

UPointable* UToolList::getPointableById(int32 id)
{
	// One object serves every id: a caller that keeps the result for 0 and then asks for 1 sees
	// tool 1 through both pointers.
	return RefillLeapChild(this, IndexedTool, SdkList[id]);
}

bool UToolList::isEmpty() const
{
	return SdkList.isEmpty();
}

UTool* UToolList::leftmost()
{
	return RefillLeapChild(this, LeftmostTool, SdkList.leftmost());
}

UTool* UToolList::rightmost()
{
	return RefillLeapChild(this, RightmostTool, SdkList.rightmost());
}

void UToolList::FillFromSdk(const Leap::ToolList& List)
{
	SdkList = List;
}

// The class table does not register the cached tools as properties, so the garbage collector
// learns of them here. Without this a tool could be destroyed while its pointer stays set, and the
// next refill would write to it.
void UToolList::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	UToolList* This = static_cast<UToolList*>(InThis);
	Collector.AddReferencedObject(This->LeftmostTool, This);
	Collector.AddReferencedObject(This->RightmostTool, This);
	Collector.AddReferencedObject(This->FrontmostTool, This);
	Collector.AddReferencedObject(This->IndexedTool, This);
	Super::AddReferencedObjects(InThis, Collector);
}

IMPLEMENT_STATIC_CLASS_BODY(UToolList)

BEGIN_CLASS_TABLE(UToolList, Z_Construct_UClass_UObject, Z_Construct_UPackage_LeapMotion)
	.ClassFlags(CLASS_Native)
	.UE_FUNCTION(append, LEAP_FUNCTION_FLAGS, list)
	.UE_FUNCTION(Count, LEAP_FUNCTION_FLAGS | FUNC_BlueprintPure | FUNC_Const)
	.UE_FUNCTION(frontmost, LEAP_FUNCTION_FLAGS)
	.UE_FUNCTION(getPointableById, LEAP_FUNCTION_FLAGS, id)
	.UE_FUNCTION(isEmpty, LEAP_FUNCTION_FLAGS | FUNC_BlueprintPure | FUNC_Const)
	.UE_FUNCTION(leftmost, LEAP_FUNCTION_FLAGS)
	.UE_FUNCTION(rightmost, LEAP_FUNCTION_FLAGS)
END_CLASS_TABLE()
