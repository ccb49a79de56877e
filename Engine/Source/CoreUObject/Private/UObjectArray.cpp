/*
 * Keeps the table of engine objects and takes objects through creation, look-up and removal.
 * StaticConstructObject checks the request, StaticAllocateObject reserves zeroed memory, registers
 * it and leaves a pending entry, and the class constructor then runs on that memory, where the
 * UObjectBase constructor consumes the entry. Pending entries and initializers work as stacks,
 * because a constructor may create further objects. The slot array, the live set and the two name
 * maps must change together, which Register and RemoveEntries see to. Look-ups go by name and
 * outer, or by name alone, and packages form the top of every path.
 */
#include "CoreUObjectPrivate.h"

DEFINE_LOG_CATEGORY(LogUObjectGlobals);

FUObjectAllocator GUObjectAllocator;

FUObjectArray& FUObjectArray::Get()
{
	// Never destroyed: objects outlive the static destructors.
	static FUObjectArray* Singleton = new FUObjectArray();
	return *Singleton;
}

// The object may still be raw memory, so its name and outer come as arguments and nothing is read
// from it. Duplicate names are not refused here; callers test for them first.
int32 FUObjectArray::Register(UObjectBase* Object, UClass* Class, UObject* Outer, FName Name)
{
	(void)Class;
	int32 Index;
	if (!FreeIndices.empty())
	{
		// Freed slots are reused, the last freed first: after 5 and then 9 are freed, the next
		// object gets 9. An index therefore identifies an object only while it is registered.
		Index = FreeIndices.back();
		FreeIndices.pop_back();
		Objects[Index] = Object;
	}
	else
	{
		Index = (int32)Objects.size();
		Objects.push_back(Object);
	}
	Live.insert(Object);
	ByOuter.emplace(FOuterKey{ NameKey(Name), Outer }, Object);
	ByName.emplace(NameKey(Name), Object);
	return Index;
}

// The name and outer are the keys of the map entries, so both must still be what they were at
// registration. An object that is not in its slot, as on a second call, is left alone.
void FUObjectArray::Unregister(UObjectBase* Object)
{
	const int32 Index = Object->GetUniqueID();
	if (Index < 0 || Index >= (int32)Objects.size() || Objects[Index] != Object)
	{
		return;
	}
	RemoveEntries(Object, Index, Object->GetFName(), Object->GetOuter());
	// With the index cleared, the destructor does not try to unregister the object again.
	FObjectRegistrar::SetIndex(Object, INDEX_NONE);
}

// The constructor never filled in the object's own fields, so the index, name and outer are taken
// from the pending entry.
void FUObjectArray::UnregisterUnconstructed(const FPendingConstruction& Pending)
{
	if (Pending.Index >= 0 && Pending.Index < (int32)Objects.size() && Objects[Pending.Index] == Pending.Object)
	{
		RemoveEntries(Pending.Object, Pending.Index, Pending.Name, Pending.Outer);
	}
}

void FUObjectArray::RemoveEntries(UObjectBase* Object, int32 Index, FName Name, const UObject* Outer)
{
	// The slot is emptied rather than removed, so that other objects keep their indices. Code that
	// walks the array has to skip null slots.
	Objects[Index] = nullptr;
	FreeIndices.push_back(Index);
	Live.erase(Object);
	Spellings.erase(Object);
	// Several objects can share a key, so the entry is picked by its pointer. The loop must end
	// after the erase, which invalidates the iterator.
	for (auto Range = ByOuter.equal_range(FOuterKey{ NameKey(Name), Outer }); Range.first != Range.second; ++Range.first)
	{
		if (Range.first->second == Object)
		{
			ByOuter.erase(Range.first);
			break;
		}
	}
	for (auto Range = ByName.equal_range(NameKey(Name)); Range.first != Range.second; ++Range.first)
	{
		if (Range.first->second == Object)
		{
			ByName.erase(Range.first);
			break;
		}
	}
}

// A null Class accepts any object. Memory that is registered but not yet constructed reads as
// having no flags and no class: it matches a search without a class, which keeps its name taken,
// but not one for a given class.
bool FUObjectArray::Matches(const UObjectBase* Object, UClass* Class, bool bExactClass, EObjectFlags ExclusiveFlags)
{
	if (Object->HasAnyFlags(ExclusiveFlags))
	{
		return false;
	}
	if (!Class)
	{
		return true;
	}
	UClass* ObjectClass = Object->GetClass();
	return bExactClass ? ObjectClass == Class : (ObjectClass && ObjectClass->IsChildOf(Class));
}

UObjectBase* FUObjectArray::FindInOuter(FName Name, const UObject* Outer, UClass* Class, bool bExactClass, EObjectFlags ExclusiveFlags) const
{
	for (auto Range = ByOuter.equal_range(FOuterKey{ NameKey(Name), Outer }); Range.first != Range.second; ++Range.first)
	{
		if (Matches(Range.first->second, Class, bExactClass, ExclusiveFlags))
		{
			return Range.first->second;
		}
	}
	return nullptr;
}

UObjectBase* FUObjectArray::FindAnywhere(FName Name, UClass* Class, bool bExactClass, EObjectFlags ExclusiveFlags) const
{
	// The first registered wins, so that a look-up does not depend on hash order.
	UObjectBase* Best = nullptr;
	for (auto Range = ByName.equal_range(NameKey(Name)); Range.first != Range.second; ++Range.first)
	{
		UObjectBase* Candidate = Range.first->second;
		if (Matches(Candidate, Class, bExactClass, ExclusiveFlags) && (!Best || Candidate->GetUniqueID() < Best->GetUniqueID()))
		{
			Best = Candidate;
		}
	}
	return Best;
}

// ---------------------------------------------------------------------------------------------

UObjectBase* FUObjectAllocator::AllocateUObject(int32 Size, int32 Alignment, bool /*bAllowPermanent*/)
{
	// Aligned to at least 16 bytes, or more when the class asks for it. A failed allocation is
	// returned as null for the caller to report.
	void* Memory = FMemory::Malloc((SIZE_T)Size, (uint32)FMath::Max(Alignment, 16));
	if (Memory)
	{
		FMemory::Memzero(Memory, (SIZE_T)Size);
	}
	return (UObjectBase*)Memory;
}

void FUObjectAllocator::FreeUObject(UObjectBase* Object) const
{
	FMemory::Free(Object);
}

void FreeUObjectMemory(void* Ptr)
{
	GUObjectAllocator.FreeUObject((UObjectBase*)Ptr);
}

// ---------------------------------------------------------------------------------------------
// Construction

FObjectInitializer::FObjectInitializer()
	: Obj(nullptr)
	, ObjectArchetype(nullptr)
{
	// Inside "new (Outer, Name, Flags) UFoo(FObjectInitializer(), ...)": the object just allocated.
	FUObjectArray& Array = FUObjectArray::Get();
	// The entry is still pending while the constructor's arguments are evaluated. It goes before
	// the running initializer, because an object made inside another's constructor is the inner
	// one.
	if (!Array.Pending.empty())
	{
		Obj = reinterpret_cast<UObject*>(Array.Pending.back().Object);
	}
	else if (!Array.Initializers.empty())
	{
		Obj = Array.Initializers.back()->GetObj();
	}
}

FObjectInitializer::FObjectInitializer(UObject* InObj, UObject* InObjectArchetype, bool, bool)
	: Obj(InObj)
	, ObjectArchetype(InObjectArchetype)
{
}

UClass* FObjectInitializer::GetClass() const
{
	return Obj ? Obj->GetClass() : nullptr;
}

// Gives the innermost StaticConstructObject in progress, or null outside of one. Objects made with
// placement new push no initializer.
const FObjectInitializer* FObjectInitializer::GetCurrent()
{
	FUObjectArray& Array = FUObjectArray::Get();
	return Array.Initializers.empty() ? nullptr : Array.Initializers.back();
}

void PreserveNameSpelling(UObjectBase* Object, const TCHAR* Spelling)
{
	// Names ignore case, so a name can come back in the spelling first used for it: "health" may
	// print as "Health". The wanted spelling is stored only when it differs.
	if (Object && Spelling && Object->GetFName().ToString() != FString(Spelling))
	{
		FUObjectArray::Get().SetSpelling(Object, FString(Spelling));
	}
}

FName MakeUniqueObjectName(UObject* Parent, UClass* Class, FName BaseName)
{
	check(Class);
	// The counter goes into the name's number: a million objects made this way add no name entry.
	const FName Base = BaseName.IsNone() ? Class->GetFName() : BaseName;
	// The counter belongs to the class and moves on at each attempt, so a name that is taken costs
	// one more turn.
	for (;;)
	{
		const int32 Counter = Class->ClassUnique++;
		// Past int32, the counter starts again: names still in use are skipped below.
		if (Class->ClassUnique >= MAX_int32 - 1)
		{
			Class->ClassUnique = 0;
		}
		// With counter 3, the base Door becomes Door_3 through the name's number. A base such as
		// Door_2 already uses its number, so the text Door_2_3 is built instead.
		const FName TestName = Base.GetNumber() == NAME_NO_NUMBER_INTERNAL ? FName(Base, NAME_EXTERNAL_TO_INTERNAL(Counter))
			: FName(*FString::Printf(TEXT("%s_%d"), *Base.ToString(), Counter));
		if (!StaticFindObjectFast(nullptr, Parent, TestName))
		{
			return TestName;
		}
	}
}

// Gives memory, not a finished object: a constructor has to run on it next to consume the pending
// entry. A name clash stops the program here, while StaticConstructObject reports it and returns
// null.
UObject* StaticAllocateObject(UClass* InClass, UObject* InOuter, FName InName, EObjectFlags InFlags, SIZE_T InSize)
{
	checkf(InClass, TEXT("StaticAllocateObject needs a class"));
	EnsureObjectSystemStarted();
	if (!InOuter && !InClass->IsChildOf(UPackage::StaticClass()))
	{
		InOuter = GetTransientPackage();
	}
	if (InName.IsNone())
	{
		InName = MakeUniqueObjectName(InOuter, InClass);
	}
	checkf(!StaticFindObjectFast(nullptr, InOuter, InName), TEXT("An object named %s already exists in %s"), *InName.ToString(),
		InOuter ? *InOuter->GetPathName() : TEXT("None"));

	// InSize can enlarge an object but not shrink it: for a class of 160 bytes, 0 gives 160 and
	// 200 gives 200.
	const int32 Size = FMath::Max((int32)InSize, InClass->GetPropertiesSize());
	UObjectBase* Memory = GUObjectAllocator.AllocateUObject(Size, InClass->GetMinAlignment(), false);
	if (!Memory)
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("Cannot create an object of class %s: out of memory"), *InClass->GetName());
		return nullptr;
	}
	FUObjectArray& Array = FUObjectArray::Get();
	// Not an object yet: the constructor's UObjectBase takes its fields from the pending entry.
	const int32 Index = Array.Register(Memory, InClass, InOuter, InName);
	Array.Pending.push_back(FPendingConstruction{ Memory, InClass, InOuter, InName, InFlags, Index });
	return reinterpret_cast<UObject*>(Memory);
}

UObject* StaticConstructObject(UClass* InClass, UObject* InOuter, FName InName, EObjectFlags InFlags, UObject* InTemplate, bool)
{
	if (!InClass)
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("Cannot create an object without a class"));
		return nullptr;
	}
	EnsureObjectSystemStarted();
	// The default object of an abstract class may still be made; only ordinary instances are
	// refused.
	const bool bDefaultObject = (InFlags & RF_ClassDefaultObject) != 0;
	if (!bDefaultObject && InClass->HasAnyClassFlags(CLASS_Abstract))
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("Cannot create an object of class %s: the class is abstract"), *InClass->GetName());
		return nullptr;
	}
	if (!InClass->ClassConstructor)
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("Cannot create an object of class %s: the class has no constructor"), *InClass->GetName());
		return nullptr;
	}
	if (!InOuter && !InClass->IsChildOf(UPackage::StaticClass()))
	{
		InOuter = GetTransientPackage();
	}
	if (!InName.IsNone() && StaticFindObjectFast(nullptr, InOuter, InName))
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("Cannot create %s: an object of that name already exists in %s"), *InName.ToString(),
			InOuter ? *InOuter->GetPathName() : TEXT("None"));
		return nullptr;
	}

	UObject* Object = StaticAllocateObject(InClass, InOuter, InName, InFlags);
	if (!Object)
	{
		return nullptr;
	}
	FUObjectArray& Array = FUObjectArray::Get();
	FObjectInitializer Initializer(Object, InTemplate);
	// The array holds a pointer to a local, so it must be popped before this function returns.
	// Nested constructions push and pop above it.
	Array.Initializers.push_back(&Initializer);
	InClass->ClassConstructor(Initializer);
	Array.Initializers.pop_back();
	// The UObjectBase constructor removes the object's entry. If the entry is still on top, that
	// constructor did not run.
	if (!Array.Pending.empty() && Array.Pending.back().Object == reinterpret_cast<UObjectBase*>(Object))
	{
		// Nothing was constructed (a class that is abstract in C++): give the memory back.
		UE_LOG(LogUObjectGlobals, Error, TEXT("Cannot create an object of class %s: its C++ class cannot be constructed"), *InClass->GetName());
		// Copied, because pop_back destroys the element that a reference would point to.
		const FPendingConstruction Pending = Array.Pending.back();
		Array.Pending.pop_back();
		Array.UnregisterUnconstructed(Pending);
		FMemory::Free(Pending.Object);
		return nullptr;
	}
	// Called after the whole constructor chain, so that the virtual call reaches the most derived
	// class.
	Object->PostInitProperties();
	return Object;
}

UObjectBase::UObjectBase()
{
	FUObjectArray& Array = FUObjectArray::Get();
	// Searched from the newest entry and matched by address, since other objects may be pending at
	// the same time. An object with no entry was not made through the allocator.
	for (SIZE_T Index = Array.Pending.size(); Index-- > 0;)
	{
		if (Array.Pending[Index].Object == this)
		{
			FObjectRegistrar::TakePending(this, Array.Pending[Index]);
			Array.Pending.erase(Array.Pending.begin() + (SSIZE_T)Index);
			return;
		}
	}
	checkf(false, TEXT("Engine objects are made with NewObject, never directly"));
}

// Makes an object that is not in the array yet: without an index, the destructor leaves the array
// alone.
UObjectBase::UObjectBase(EObjectFlags InFlags)
	: ObjectFlags(InFlags)
	, InternalIndex(INDEX_NONE)
	, ClassPrivate(nullptr)
	, NamePrivate(NAME_None)
	, OuterPrivate(nullptr)
{
}

UObjectBase::~UObjectBase()
{
	// Objects leave the array before their destructor runs; this catches any other way out.
	if (InternalIndex != INDEX_NONE)
	{
		FUObjectArray::Get().Unregister(this);
	}
}

bool UObjectBase::IsValidLowLevel() const
{
	// The address is looked up in the live set before a member is read, so a pointer to freed
	// memory can be tested without touching it.
	return FUObjectArray::Get().IsLive(this) && ClassPrivate != nullptr;
}

// ---------------------------------------------------------------------------------------------
// Look-up

UObject* StaticFindObjectFast(UClass* Class, UObject* InOuter, FName InName, bool ExactClass, bool AnyPackage, EObjectFlags ExclusiveFlags)
{
	if (InName.IsNone())
	{
		return nullptr;
	}
	const FUObjectArray& Array = FUObjectArray::Get();
	// ANY_PACKAGE is a marker, not an object: it is compared as an address and never dereferenced.
	if (AnyPackage || (const void*)InOuter == (const void*)ANY_PACKAGE)
	{
		return (UObject*)Array.FindAnywhere(InName, Class, ExactClass, ExclusiveFlags);
	}
	return (UObject*)Array.FindInOuter(InName, InOuter, Class, ExactClass, ExclusiveFlags);
}

// Resolves a path one part at a time, each inside the object found before. "/Game/Map.Door:Lock"
// finds the package /Game/Map, then Door in it, then Lock in Door. Only the last part has to be of
// the given class.
UObject* StaticFindObject(UClass* Class, UObject* InOuter, const TCHAR* Name, bool ExactClass)
{
	if (!Name || !*Name)
	{
		return nullptr;
	}
	EnsureObjectSystemStarted();
	FString Path(Name);
	// A path: "/Package.Outer.Name" (':' also separates a sub-object).
	int32 Start = 0;
	UObject* Outer = InOuter;
	if ((const void*)InOuter == (const void*)ANY_PACKAGE && Path.Find(TEXT(".")) == INDEX_NONE && Path.Find(TEXT(":")) == INDEX_NONE)
	{
		return StaticFindObjectFast(Class, nullptr, FName(*Path), ExactClass, true);
	}
	if ((const void*)InOuter == (const void*)ANY_PACKAGE)
	{
		// A path with separators names its own package, so the search starts at the top level.
		Outer = nullptr;
	}
	// Runs one step past the last character, so that the final part goes through the same branch;
	// bEnd is tested first, which keeps Path from being read there.
	for (int32 Index = 0; Index <= Path.Len(); ++Index)
	{
		const bool bEnd = Index == Path.Len();
		if (bEnd || Path[Index] == TEXT('.') || Path[Index] == TEXT(':'))
		{
			const FString Part = Path.Mid(Start, Index - Start);
			// An empty part, as in "A..B" or after a trailing dot, makes the whole path invalid.
			if (Part.IsEmpty())
			{
				return nullptr;
			}
			if (bEnd)
			{
				return StaticFindObjectFast(Class, Outer, FName(*Part), ExactClass);
			}
			Outer = StaticFindObjectFast(nullptr, Outer, FName(*Part));
			if (!Outer)
			{
				return nullptr;
			}
			Start = Index + 1;
		}
	}
	return nullptr;
}

int32 GetNumLiveObjects()
{
	return FUObjectArray::Get().GetNumLive();
}

FObjectIterator::FObjectIterator(UClass* InClass, bool)
	: Index(0)
{
	// Collects the matches up front, so objects created during the iteration are not visited. Null
	// slots and objects without a class yet are passed over.
	for (UObjectBase* Object : FUObjectArray::Get().GetObjects())
	{
		if (Object && Object->GetClass() && Object->GetClass()->IsChildOf(InClass))
		{
			Objects.Add((UObject*)Object);
		}
	}
}

// ---------------------------------------------------------------------------------------------
// Packages

UPackage* FindPackage(UObject* InOuter, const TCHAR* PackageName)
{
	return (UPackage*)StaticFindObjectFast(UPackage::StaticClass(), InOuter, FName(PackageName));
}

// Asking again for the same name gives the same package. If an object of another class holds the
// name, construction fails and the result is null.
UPackage* CreatePackage(UObject* InOuter, const TCHAR* PackageName)
{
	if (UPackage* Existing = FindPackage(InOuter, PackageName))
	{
		return Existing;
	}
	return (UPackage*)StaticConstructObject(UPackage::StaticClass(), InOuter, FName(PackageName), RF_Public);
}

UPackage* GetTransientPackage()
{
	static UPackage* TransientPackage = nullptr;
	if (!TransientPackage)
	{
		// A package may have no outer, so making this one does not ask for the transient package
		// again. It is rooted so that the garbage collector keeps it.
		TransientPackage = CreatePackage(nullptr, TEXT("/Engine/Transient"));
		TransientPackage->AddToRoot();
	}
	return TransientPackage;
}

UPackage::UPackage(const FObjectInitializer& ObjectInitializer)
	: UObject(ObjectInitializer)
	, PackageFlags(0)
{
}

UPackage* ConstructCompiledInPackage(const TCHAR* PackageName, uint32 GuidA, uint32 GuidB)
{
	// The package must exist by now: this only marks it and sets its guid, and CastChecked stops
	// the program when it is not found.
	UPackage* Package = CastChecked<UPackage>(StaticFindObjectFast(UPackage::StaticClass(), nullptr, FName(PackageName), false, false));
	Package->SetPackageFlags(PKG_CompiledIn);
	Package->SetGuid(FGuid(GuidA, GuidB, 0, 0));
	return Package;
}

// Declared noreturn, so there must be no way back to CastChecked, which would go on to return
// null.
void CastPrivate::CastFailed(const UObject* Src, const UClass* To)
{
	checkf(false, TEXT("Cast of %s to %s failed"), Src ? *Src->GetFullName() : TEXT("nullptr"), To ? *To->GetName() : TEXT("None"));
	for (;;)
	{
	}
}
