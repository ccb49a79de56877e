#pragma once

// The object system's internal state: the object array with its name hash, the constructions in
// progress, and the registration lists.

#include "CoreUObject.h"

#include <unordered_map>
#include <unordered_set>
#include <vector>

// An allocated object whose constructor has not reached UObjectBase yet.
struct FPendingConstruction
{
	UObjectBase* Object;
	UClass* Class;
	UObject* Outer;
	FName Name;
	EObjectFlags Flags;
	int32 Index;
};

class FUObjectArray
{
public:
	static FUObjectArray& Get();

	// Gives the object an index and makes it findable by (outer, name).
	int32 Register(UObjectBase* Object, UClass* Class, UObject* Outer, FName Name);
	void Unregister(UObjectBase* Object);
	// The same for memory whose constructor never ran (its fields are only in the pending entry).
	void UnregisterUnconstructed(const FPendingConstruction& Pending);
	bool IsLive(const UObjectBase* Object) const { return Live.count(Object) != 0; }

	// Objects of that name: directly inside Outer, or anywhere.
	UObjectBase* FindInOuter(FName Name, const UObject* Outer, UClass* Class, bool bExactClass, EObjectFlags ExclusiveFlags) const;
	UObjectBase* FindAnywhere(FName Name, UClass* Class, bool bExactClass, EObjectFlags ExclusiveFlags) const;

	const std::vector<UObjectBase*>& GetObjects() const { return Objects; }
	const FString* FindSpelling(const UObjectBase* Object) const
	{
		if (Spellings.empty())
		{
			return nullptr;
		}
		auto Found = Spellings.find(Object);
		return Found != Spellings.end() ? &Found->second : nullptr;
	}
	void SetSpelling(const UObjectBase* Object, const FString& Spelling) { Spellings[Object] = Spelling; }
	int32 GetNumLive() const { return (int32)Live.size(); }

	std::vector<FPendingConstruction> Pending;
	std::vector<const FObjectInitializer*> Initializers;

private:
	// A name as a hash key: its base's index and its number, so that "Hand_0" and "Hand_1" are apart.
	static uint64 NameKey(FName Name) { return ((uint64)(uint32)Name.GetNumber() << 32) | (uint32)Name.GetComparisonIndex(); }
	struct FOuterKey
	{
		uint64 Name;
		const UObject* Outer;
		bool operator==(const FOuterKey& Other) const { return Name == Other.Name && Outer == Other.Outer; }
	};
	struct FOuterKeyHash
	{
		SIZE_T operator()(const FOuterKey& Key) const { return std::hash<const void*>()(Key.Outer) * 31u + std::hash<uint64>()(Key.Name); }
	};

	void RemoveEntries(UObjectBase* Object, int32 Index, FName Name, const UObject* Outer);
	static bool Matches(const UObjectBase* Object, UClass* Class, bool bExactClass, EObjectFlags ExclusiveFlags);

	std::vector<UObjectBase*> Objects;
	std::vector<int32> FreeIndices;
	std::unordered_set<const UObjectBase*> Live;
	std::unordered_multimap<FOuterKey, UObjectBase*, FOuterKeyHash> ByOuter;
	std::unordered_multimap<uint64, UObjectBase*> ByName;
	std::unordered_map<const UObjectBase*, FString> Spellings;
};

// Access to UObjectBase's private fields for the registration code.
struct FObjectRegistrar
{
	static void SetName(UObjectBase* Object, FName Name) { Object->NamePrivate = Name; }
	static void SetClassAndOuter(UObjectBase* Object, UClass* Class, UObject* Outer)
	{
		Object->ClassPrivate = Class;
		Object->OuterPrivate = Outer;
	}
	static void SetIndex(UObjectBase* Object, int32 Index) { Object->InternalIndex = Index; }
	static void TakePending(UObjectBase* Object, const FPendingConstruction& Pending)
	{
		Object->ObjectFlags = Pending.Flags;
		Object->InternalIndex = Pending.Index;
		Object->ClassPrivate = Pending.Class;
		Object->NamePrivate = Pending.Name;
		Object->OuterPrivate = Pending.Outer;
	}
};

// Registration of class objects made by static class bodies.
void ProcessPendingRegistrants();
// Makes sure the engine's own classes exist and are registered (first use of the object system).
void EnsureObjectSystemStarted();
// Destroys an object that the collector found unreachable (already through BeginDestroy).
void DestroyObject(UObject* Object);
