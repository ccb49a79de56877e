#pragma once

// Object creation, look-up, the registration lists, and the garbage collector.

#include "UObject/Class.h"

class UPackage;

DECLARE_LOG_CATEGORY_EXTERN(LogUObjectGlobals, Log, All);

// ---------------------------------------------------------------------------------------------
// Construction

// What a constructor is given: the object being constructed (already allocated, zero-filled and
// named by the engine).
class FObjectInitializer
{
public:
	// The initializer of the object under construction on this thread (none when no engine
	// construction is in progress).
	FObjectInitializer();
	FObjectInitializer(UObject* InObj, UObject* InObjectArchetype = nullptr, bool bInCopyTransientsFromClassDefaults = false,
		bool bInShouldInitializeProps = true);

	UObject* GetObj() const { return Obj; }
	UClass* GetClass() const;
	UObject* GetArchetype() const { return ObjectArchetype; }

	// A sub-object made while its owner is constructed (components of an actor's constructor).
	template<class TReturnType>
	TReturnType* CreateDefaultSubobject(UObject* Outer, FName SubobjectName, bool bTransient = false) const;

	// The initializer of the innermost construction in progress.
	static const FObjectInitializer* GetCurrent();

private:
	UObject* Obj;
	UObject* ObjectArchetype;
};

// The internal constructor a class object stores: runs the class's constructor on the object
// that the initializer names; does nothing when it names none, or when the class cannot be
// constructed in C++ (abstract), which the engine then reports.
template<class T>
void InternalConstructor(const FObjectInitializer& X)
{
	UObject* Obj = X.GetObj();
	if (!Obj)
	{
		return;
	}
	if constexpr (std::is_abstract<T>::value)
	{
		return;
	}
	else if constexpr (std::is_constructible<T, const FObjectInitializer&>::value)
	{
		::new ((void*)Obj) T(X);
	}
	else
	{
		::new ((void*)Obj) T();
	}
}

// Makes an object: memory from the engine allocator, zero-filled, registered under the outer
// (the transient package when null) with the given name, or "<ClassName>_<N>" when none, then
// the class's constructor. Returns null, with an error in the log, when the class is missing,
// abstract or not a T, or the name is taken by another object.
UObject* StaticConstructObject(UClass* Class, UObject* InOuter = nullptr, FName Name = NAME_None, EObjectFlags SetFlags = RF_NoFlags,
	UObject* Template = nullptr, bool bCopyTransientsFromClassDefaults = false);

template<class T>
T* ConstructObject(UClass* Class, UObject* Outer = nullptr, FName Name = NAME_None, EObjectFlags SetFlags = RF_NoFlags,
	UObject* Template = nullptr)
{
	if (Class && !Class->IsChildOf(T::StaticClass()))
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("ConstructObject: class %s is not a %s"), *Class->GetName(), *T::StaticClass()->GetName());
		return nullptr;
	}
	return (T*)StaticConstructObject(Class, Outer, Name, SetFlags, Template);
}

template<class T>
T* NewObject(UObject* Outer = nullptr, UClass* Class = T::StaticClass(), FName Name = NAME_None, EObjectFlags Flags = RF_NoFlags)
{
	return ConstructObject<T>(Class, Outer, Name, Flags);
}

template<class TReturnType>
TReturnType* FObjectInitializer::CreateDefaultSubobject(UObject* Outer, FName SubobjectName, bool bTransient) const
{
	return NewObject<TReturnType>(Outer, TReturnType::StaticClass(), SubobjectName, bTransient ? RF_Transient : RF_NoFlags);
}

// Names compare without regard to case and the name table keeps the first spelling it saw, so a
// parameter "count" would read back as an earlier property's "Count". Reflection objects keep the
// spelling they were declared with for GetName(); this records it (nothing when it is the same).
void PreserveNameSpelling(UObjectBase* Object, const TCHAR* Spelling);

// A name "<BaseName>_<N>" not yet used under Parent.
FName MakeUniqueObjectName(UObject* Parent, UClass* Class, FName BaseName = NAME_None);

// The engine's package for objects that belong to no asset: "/Engine/Transient".
UPackage* GetTransientPackage();

// A top-level package by name, made when missing.
UPackage* CreatePackage(UObject* InOuter, const TCHAR* PackageName);
UPackage* FindPackage(UObject* InOuter, const TCHAR* PackageName);

// ---------------------------------------------------------------------------------------------
// Look-up

// Searches every package rather than one outer.
#define ANY_PACKAGE ((UPackage*)-1)

// The object of that name directly inside InOuter (or, with AnyPackage / ANY_PACKAGE, inside
// any outer), of Class or a subclass (exactly Class with ExactClass); null when none.
UObject* StaticFindObjectFast(UClass* Class, UObject* InOuter, FName InName, bool ExactClass = false, bool AnyPackage = false,
	EObjectFlags ExclusiveFlags = RF_NoFlags);

// By name or path: "Name" inside InOuter (or anywhere with ANY_PACKAGE), or a full path
// "/Script/Package.Name" (with a null outer).
UObject* StaticFindObject(UClass* Class, UObject* InOuter, const TCHAR* Name, bool ExactClass = false);

template<class T>
T* FindObject(UObject* Outer, const TCHAR* Name, bool ExactClass = false)
{
	return (T*)StaticFindObject(T::StaticClass(), Outer, Name, ExactClass);
}

template<class T>
T* FindObjectChecked(UObject* Outer, const TCHAR* Name, bool ExactClass = false)
{
	T* Result = FindObject<T>(Outer, Name, ExactClass);
	checkf(Result, TEXT("Failed to find object '%s %s.%s'"), *T::StaticClass()->GetName(),
		(const void*)Outer == (const void*)ANY_PACKAGE ? TEXT("Any") : (Outer ? *Outer->GetPathName() : TEXT("None")), Name);
	return Result;
}

// Number of live engine objects.
int32 GetNumLiveObjects();

// ---------------------------------------------------------------------------------------------
// Registration

// A class-info record: its one operation returns the class (running its static class body).
// Records are statics of their modules, never deleted through this type: their destructor is
// trivial, so no record is destroyed at exit.
struct FFieldCompiledInInfo
{
	FFieldCompiledInInfo(SIZE_T InClassSize, uint32 InCrc) : Size(InClassSize), Crc(InCrc) {}
	virtual UClass* Register() const = 0;

	SIZE_T Size;
	uint32 Crc;

protected:
	~FFieldCompiledInInfo() = default;
};

// Adds a class-info record to the compiled-in class list.
void UClassCompiledInDefer(FFieldCompiledInInfo* ClassInfo, const TCHAR* Name, SIZE_T ClassSize, uint32 Crc);

template<class TClass>
struct TClassCompiledInDefer : public FFieldCompiledInInfo
{
	TClassCompiledInDefer(const TCHAR* InName, SIZE_T InClassSize, uint32 InCrc)
		: FFieldCompiledInInfo(InClassSize, InCrc)
	{
		UClassCompiledInDefer(this, InName, InClassSize, InCrc);
	}
	virtual UClass* Register() const override { return TClass::StaticClass(); }
};

// Adds a class construction function to the deferred class list.
void UObjectCompiledInDefer(UClass* (*InRegister)(), const TCHAR* Name);

struct FCompiledInDefer
{
	FCompiledInDefer(UClass* (*InRegister)(), const TCHAR* Name) { UObjectCompiledInDefer(InRegister, Name); }
};

// Adds an enum construction function to the deferred enum registrations.
void UObjectCompiledInDeferEnum(UEnum* (*InRegister)(), const TCHAR* PackageName);

struct FCompiledInDeferEnum
{
	FCompiledInDeferEnum(UEnum* (*InRegister)(), const TCHAR* PackageName) { UObjectCompiledInDeferEnum(InRegister, PackageName); }
};

// Engine pre-initialisation of the reflection data: asks each class-info record for its class,
// then runs the deferred enum registrations, then each deferred class construction, then makes
// the constructed classes' default objects; every list in the order it was filled. Entries
// added since an earlier call are processed by the next.
void ProcessNewlyLoadedUObjects();

// Whether pre-initialisation has started; from then on classes register at once.
bool UObjectInitialized();

// The object allocator of class objects and objects: zero-filled engine memory.
class FUObjectAllocator
{
public:
	UObjectBase* AllocateUObject(int32 Size, int32 Alignment, bool bAllowPermanent);
	void FreeUObject(UObjectBase* Object) const;
};
extern FUObjectAllocator GUObjectAllocator;

// Static class body, step 3: super class, within class, package and name; registration with
// the object system follows (at once after pre-initialisation has started, else then).
void InitializePrivateStaticClass(UClass* TClass_Super_StaticClass, UClass* TClass_PrivateStaticClass,
	UClass* TClass_WithinClass_StaticClass, const TCHAR* PackageName, const TCHAR* Name);

// Completes a pending registration now: the object gets its class (UClass) and its package.
void UObjectForceRegistration(UObjectBase* Object);

// The static class body: allocates and constructs the class object, asserts "ReturnClass" when
// none came back, initialises it, then runs the class's native function registration.
template<class TClass>
void GetPrivateStaticClassBody(const TCHAR* PackageName, const TCHAR* Name, UClass*& ReturnClass, void (*RegisterNativeFunc)())
{
	void* Memory = GUObjectAllocator.AllocateUObject((int32)sizeof(UClass), (int32)alignof(UClass), true);
	ReturnClass = nullptr;
	if (Memory)
	{
		ReturnClass = ::new (Memory) UClass(EC_StaticConstructor, FName(Name), (uint32)sizeof(TClass), TClass::StaticClassFlags,
			TClass::StaticClassCastFlags, TClass::StaticConfigName(), RF_Public | RF_Standalone | RF_Transient | RF_Native,
			&InternalConstructor<TClass>, &TClass::AddReferencedObjects);
		ReturnClass->MinAlignment = FMath::Max((int32)alignof(TClass), ReturnClass->MinAlignment);
	}
	check(ReturnClass);
	InitializePrivateStaticClass(TClass::Super::StaticClass(), ReturnClass, TClass::WithinClass::StaticClass(), PackageName, Name);
	RegisterNativeFunc();
}

// Native function registration.
struct FNativeFunctionRegistrar
{
	FNativeFunctionRegistrar(UClass* Class, const ANSICHAR* InName, Native InPointer) { RegisterFunction(Class, InName, InPointer); }
	static void RegisterFunction(UClass* Class, const ANSICHAR* InName, Native InPointer) { Class->AddNativeFunction(InName, InPointer); }
	static void RegisterFunction(UClass* Class, const TCHAR* InName, Native InPointer) { Class->AddNativeFunction(InName, InPointer); }
};

// The class construction functions of the engine's own object classes.
UClass* Z_Construct_UClass_UObject();
UClass* Z_Construct_UClass_UObject_NoRegister();
UClass* Z_Construct_UClass_UInterface();
UClass* Z_Construct_UClass_UInterface_NoRegister();
UPackage* Z_Construct_UPackage_CoreUObject();

// ---------------------------------------------------------------------------------------------
// Garbage collection

// Receives the references an object holds outside its reflected properties.
class FReferenceCollector
{
public:
	virtual ~FReferenceCollector() {}

	// Reports a reference. The collector sets it to null when the object is pending kill.
	template<class UObjectType>
	void AddReferencedObject(UObjectType*& Object, const UObject* ReferencingObject = nullptr, const UProperty* ReferencingProperty = nullptr)
	{
		HandleObjectReference(*(UObject**)&Object, ReferencingObject, ReferencingProperty);
	}
	template<class UObjectType>
	void AddReferencedObject(UObjectType* const& Object, const UObject* ReferencingObject = nullptr, const UProperty* ReferencingProperty = nullptr)
	{
		HandleObjectReference(*(UObject**)const_cast<UObjectType**>(&Object), ReferencingObject, ReferencingProperty);
	}
	template<class UObjectType>
	void AddReferencedObjects(TArray<UObjectType*>& ObjectArray, const UObject* ReferencingObject = nullptr, const UProperty* ReferencingProperty = nullptr)
	{
		for (int32 Index = 0; Index < ObjectArray.Num(); ++Index)
		{
			HandleObjectReference(*(UObject**)&ObjectArray[Index], ReferencingObject, ReferencingProperty);
		}
	}

	virtual void HandleObjectReference(UObject*& InObject, const UObject* InReferencingObject, const UProperty* InReferencingProperty) = 0;
};

// A holder of object references that is not an object itself (a module, a world's list): while it
// exists, the collector asks it for its references at every run. One destroyed during a
// collection (by another holder's report, a BeginDestroy or a destructor) is not asked again.
class FGCObject
{
public:
	FGCObject();
	virtual ~FGCObject();
	FGCObject(const FGCObject&);
	FGCObject& operator=(const FGCObject&) { return *this; }
	virtual void AddReferencedObjects(FReferenceCollector& Collector) = 0;
};

// Flags whose objects a collection keeps in any case (besides roots and the reflection data).
#define GARBAGE_COLLECTION_KEEPFLAGS RF_Native

// Runs a full collection: keeps roots (AddToRoot), objects with any of KeepFlags, the reflection
// data (class objects, packages, functions, properties, enums) and what FGCObjects report, and
// everything they reach through object references: the class and outer of each object, its
// reflected object properties and its class's AddReferencedObjects. References to objects
// marked pending kill (or inside one) are set to null. Every other object is destroyed:
// BeginDestroy for all of them, then FinishDestroy, then destructor and free, each inner object
// before the object it lives in.
void CollectGarbage(EObjectFlags KeepFlags = RF_NoFlags, bool bPerformFullPurge = true);
