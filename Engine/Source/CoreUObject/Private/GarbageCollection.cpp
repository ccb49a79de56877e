#include "CoreUObjectPrivate.h"

#include <algorithm>
#include <utility>

namespace
{
	// The holders in the order they were made. While the collector runs, a holder that goes away
	// only empties its slot (the collector may be walking the list), and the collection's end
	// drops the empty slots: a holder gone is never called again, in this collection or a later.
	std::vector<FGCObject*>& GetGCObjects()
	{
		static std::vector<FGCObject*>* Objects = new std::vector<FGCObject*>();
		return *Objects;
	}

	bool GIsGarbageCollecting = false;

	// Outers above the object, for freeing inner objects before the objects they live in.
	int32 GetOuterDepth(const UObject* Object)
	{
		int32 Depth = 0;
		for (const UObject* Outer = Object->GetOuter(); Outer; Outer = Outer->GetOuter())
		{
			++Depth;
		}
		return Depth;
	}

	// Marks what it is given and queues it for a visit; clears references to objects that are
	// (or are inside) pending kill.
	class FMarkingCollector : public FReferenceCollector
	{
	public:
		FMarkingCollector(std::unordered_set<const UObjectBase*>& InReachable, const std::unordered_set<const UObjectBase*>& InDoomed)
			: Reachable(InReachable), Doomed(InDoomed)
		{
		}

		virtual void HandleObjectReference(UObject*& InObject, const UObject*, const UProperty*) override
		{
			if (!InObject)
			{
				return;
			}
			if (Doomed.count(InObject))
			{
				InObject = nullptr;
				return;
			}
			Mark(InObject);
		}

		void Mark(UObject* Object)
		{
			if (Reachable.insert(Object).second)
			{
				Queue.push_back(Object);
			}
		}

		void Drain()
		{
			while (!Queue.empty())
			{
				UObject* Object = Queue.back();
				Queue.pop_back();
				Visit(Object);
			}
		}

	private:
		void Visit(UObject* Object)
		{
			UClass* Class = Object->GetClass();
			if (Class)
			{
				UObject* ClassObject = Class;
				HandleObjectReference(ClassObject, Object, nullptr);
			}
			// The outer stays: an object keeps the objects it lives in.
			if (UObject* Outer = Object->GetOuter())
			{
				if (!Doomed.count(Outer))
				{
					Mark(Outer);
				}
			}
			if (!Class)
			{
				return;
			}
			for (UProperty* Property = Class->RefLink; Property; Property = Property->NextRef)
			{
				for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
				{
					Property->AddReferencedObjectsInValue(Property->ContainerPtrToValuePtr<void>(Object, Index), Object, *this);
				}
			}
			if (Class->ClassAddReferencedObjects)
			{
				Class->ClassAddReferencedObjects(Object, *this);
			}
		}

		std::unordered_set<const UObjectBase*>& Reachable;
		const std::unordered_set<const UObjectBase*>& Doomed;
		std::vector<UObject*> Queue;
	};
}

FGCObject::FGCObject()
{
	GetGCObjects().push_back(this);
}

FGCObject::FGCObject(const FGCObject&)
{
	GetGCObjects().push_back(this);
}

FGCObject::~FGCObject()
{
	std::vector<FGCObject*>& Objects = GetGCObjects();
	for (SIZE_T Index = 0; Index < Objects.size(); ++Index)
	{
		if (Objects[Index] == this)
		{
			if (GIsGarbageCollecting)
			{
				Objects[Index] = nullptr;
			}
			else
			{
				Objects.erase(Objects.begin() + (SSIZE_T)Index);
			}
			break;
		}
	}
}

void DestroyObject(UObject* Object)
{
	FUObjectArray::Get().Unregister(Object);
	Object->~UObject();
	GUObjectAllocator.FreeUObject(Object);
}

void CollectGarbage(EObjectFlags KeepFlags, bool)
{
	checkf(!GIsGarbageCollecting, TEXT("CollectGarbage was called while the collector runs"));
	checkf(FUObjectArray::Get().Pending.empty(), TEXT("CollectGarbage was called while an object is being constructed"));
	GIsGarbageCollecting = true;

	// Copy: destruction below changes the array.
	std::vector<UObject*> All;
	for (UObjectBase* Object : FUObjectArray::Get().GetObjects())
	{
		if (Object)
		{
			All.push_back((UObject*)Object);
		}
	}

	// Objects marked pending kill, with everything inside them, go whatever references them.
	std::unordered_set<const UObjectBase*> Doomed;
	for (UObject* Object : All)
	{
		for (UObject* It = Object; It; It = It->GetOuter())
		{
			if (It->IsPendingKill())
			{
				Doomed.insert(Object);
				break;
			}
		}
	}

	std::unordered_set<const UObjectBase*> Reachable;
	FMarkingCollector Collector(Reachable, Doomed);
	const EObjectFlags RootFlags = RF_RootSet | GARBAGE_COLLECTION_KEEPFLAGS | KeepFlags;
	for (UObject* Object : All)
	{
		if (Object->HasAnyFlags(RootFlags) && (!Doomed.count(Object) || Object->IsRooted()))
		{
			Collector.Mark(Object);
		}
	}
	// By index and read again each step: a holder may make or destroy holders while it reports.
	std::vector<FGCObject*>& Holders = GetGCObjects();
	for (SIZE_T Index = 0; Index < Holders.size(); ++Index)
	{
		if (FGCObject* Holder = Holders[Index])
		{
			Holder->AddReferencedObjects(Collector);
		}
	}
	Collector.Drain();

	std::vector<UObject*> Unreachable;
	for (UObject* Object : All)
	{
		if (!Reachable.count(Object))
		{
			Object->SetFlags(RF_Unreachable);
			Unreachable.push_back(Object);
		}
	}
	for (UObject* Object : Unreachable)
	{
		Object->ClearFlags(RF_BeginDestroyed);
		Object->BeginDestroy();
		checkf(Object->HasAnyFlags(RF_BeginDestroyed), TEXT("%s failed to route BeginDestroy to its base class"), *Object->GetFullName());
	}
	for (UObject* Object : Unreachable)
	{
		Object->FinishDestroy();
	}
	// An inner keeps its outer, so the inners of an unreachable object are unreachable too (but a
	// rooted object inside a pending-kill one, which stays while its outer goes). Freeing the
	// deepest first destroys every inner while its outer is still there; array slots are reused,
	// so the array's order does not tell inners from outers. Among equals the later slot goes first.
	std::vector<std::pair<int32, UObject*>> ByDepth;
	ByDepth.reserve(Unreachable.size());
	for (auto It = Unreachable.rbegin(); It != Unreachable.rend(); ++It)
	{
		ByDepth.emplace_back(GetOuterDepth(*It), *It);
	}
	std::stable_sort(ByDepth.begin(), ByDepth.end(), [](const auto& A, const auto& B) { return A.first > B.first; });
	for (const auto& Entry : ByDepth)
	{
		DestroyObject(Entry.second);
	}
	GIsGarbageCollecting = false;
	Holders.erase(std::remove(Holders.begin(), Holders.end(), nullptr), Holders.end());
}
