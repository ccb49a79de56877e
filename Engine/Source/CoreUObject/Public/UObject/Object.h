#pragma once

// UObjectBase and UObject: every engine object has a name, an outer, a class and flags, lives in
// memory from the engine allocator and is destroyed by the garbage collector.

#include "UObject/ObjectMacros.h"

class UClass;
class UFunction;
class UPackage;
class UWorld;
class FObjectInitializer;
class FReferenceCollector;
class FOutputDevice;

class UObjectBase
{
public:
	// Normal construction: the engine allocated the memory and named the object before its
	// constructor ran; the base picks up that name, outer, class and flags.
	UObjectBase();
	// Construction of an engine class object by its static class body: no class and no outer
	// until the class is registered with the object system.
	explicit UObjectBase(EObjectFlags InFlags);
	virtual ~UObjectBase();

	FORCEINLINE UClass* GetClass() const { return ClassPrivate; }
	FORCEINLINE UObject* GetOuter() const { return OuterPrivate; }
	FORCEINLINE FName GetFName() const { return NamePrivate; }
	FORCEINLINE EObjectFlags GetFlags() const { return ObjectFlags; }
	FORCEINLINE void SetFlags(EObjectFlags NewFlags) { ObjectFlags |= NewFlags; }
	FORCEINLINE void ClearFlags(EObjectFlags NewFlags) { ObjectFlags &= ~NewFlags; }
	FORCEINLINE bool HasAnyFlags(EObjectFlags FlagsToCheck) const { return (ObjectFlags & FlagsToCheck) != 0; }
	FORCEINLINE bool HasAllFlags(EObjectFlags FlagsToCheck) const { return (ObjectFlags & FlagsToCheck) == FlagsToCheck; }
	// Index in the engine's object array; INDEX_NONE while not registered.
	FORCEINLINE int32 GetUniqueID() const { return InternalIndex; }

	// Whether this pointer is a live, registered engine object.
	bool IsValidLowLevel() const;

private:
	friend class FUObjectArray;
	friend struct FObjectRegistrar;

	EObjectFlags ObjectFlags;
	int32 InternalIndex;
	UClass* ClassPrivate;
	FName NamePrivate;
	UObject* OuterPrivate;
};

class UObject : public UObjectBase
{
	DECLARE_CLASS(UObject, UObject, CLASS_Abstract | CLASS_Intrinsic, CASTCLASS_None, CoreUObject, COREUOBJECT_API)
	DECLARE_WITHIN(UObject)
public:
	static const TCHAR* StaticConfigName() { return TEXT("Engine"); }

	UObject();
	UObject(const FObjectInitializer& ObjectInitializer);
	explicit UObject(EStaticConstructor, EObjectFlags InFlags);
	virtual ~UObject();

	// Names and paths. A path is "/Package.Outer.Name".
	FString GetName() const;
	FString GetPathName(const UObject* StopOuter = nullptr) const;
	FString GetFullName() const;
	UPackage* GetOutermost() const;
	bool IsIn(const UObject* SomeOuter) const;

	// The world this object lives in: its outer's, or none.
	virtual UWorld* GetWorld() const;

	bool IsA(const UClass* SomeBase) const;
	template<class T> bool IsA() const { return IsA(T::StaticClass()); }

	// Called after the constructor of an object made by NewObject.
	virtual void PostInitProperties();

	// Destruction: MarkPendingKill asks the collector to destroy the object at its next run and
	// to clear every reference to it. BeginDestroy runs before any object of that run is freed;
	// overrides must call the base.
	void MarkPendingKill();
	bool IsPendingKill() const { return HasAnyFlags(RF_PendingKill); }
	virtual void BeginDestroy();
	virtual bool IsReadyForFinishDestroy() { return true; }
	virtual void FinishDestroy();

	// Roots keep an object, and all it references, alive.
	void AddToRoot();
	void RemoveFromRoot();
	bool IsRooted() const { return HasAnyFlags(RF_RootSet); }

	// References the collector cannot see through reflected properties. Overrides call the
	// base class's version (Super::AddReferencedObjects).
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

	// Script calls: the function of that name on this object's class or a base (none when
	// missing), and the reflected call with a parameter block laid out by the function.
	UFunction* FindFunction(FName InName) const;
	UFunction* FindFunctionChecked(FName InName) const;
	virtual void ProcessEvent(UFunction* Function, void* Parms);

	// Address of the native side of an interface this object's class implements natively (null
	// when not implemented, or implemented only by a content class).
	void* GetInterfaceAddress(UClass* InterfaceClass);

	// Thunk bound to a native function whose native body was never registered.
	DECLARE_FUNCTION(execUndefined);
};

// The root of every native interface (the I-side of an interface class).
class IInterface
{
protected:
	virtual ~IInterface() {}
public:
	typedef class UInterface UClassType;
};
