#pragma once

// The reflection types: fields, structs, script structs, functions, enumerations and classes.

#include "UObject/Object.h"

#include <functional>

class UProperty;
class UEnum;
class UInterface;
struct FFrame;

class UField : public UObject
{
	DECLARE_CLASS(UField, UObject, CLASS_Abstract | CLASS_Intrinsic, CASTCLASS_UField, CoreUObject, COREUOBJECT_API)
public:
	UField(const FObjectInitializer& ObjectInitializer);
	UField(EStaticConstructor, EObjectFlags InFlags);

	// Next field of the owning struct's child list.
	UField* Next;

	// Resolves what the field needs before use (a native function finds its thunk).
	virtual void Bind();
	UClass* GetOwnerClass() const;
	class UStruct* GetOwnerStruct() const;
};

class UStruct : public UField
{
	DECLARE_CLASS(UStruct, UField, CLASS_Intrinsic, CASTCLASS_UStruct, CoreUObject, COREUOBJECT_API)
public:
	UStruct(const FObjectInitializer& ObjectInitializer, UStruct* InSuperStruct = nullptr, SIZE_T ParamsSize = 0, SIZE_T Alignment = 0);
	UStruct(EStaticConstructor, int32 InSize, EObjectFlags InFlags);

	// Own fields (properties, functions, enumerations), in the order they were linked.
	UField* Children;
	// Size and alignment of an instance.
	int32 PropertiesSize;
	int32 MinAlignment;
	// Every property, this struct's own first, then its super's; built by Link.
	UProperty* PropertyLink;
	// Properties that hold object references, directly or inside structs; built by Link.
	UProperty* RefLink;

	UStruct* GetSuperStruct() const { return SuperStruct; }
	virtual void SetSuperStruct(UStruct* NewSuperStruct);
	bool IsChildOf(const UStruct* SomeBase) const;

	// A field made with this struct as outer: properties are added at the head of the list,
	// as the header tool's generated code expects (it creates them last to first).
	virtual void AddCppProperty(UProperty* Property);
	void LinkChild(UField* Child) { Child->Next = Children; Children = Child; }

	// Builds the property chains; a function also lays out its parameters (see UFunction).
	virtual void Link(bool bRelinkExistingProperties);
	void StaticLink(bool bRelinkExistingProperties = false) { Link(bRelinkExistingProperties); }
	bool IsLinked() const { return bLinked; }

	int32 GetPropertiesSize() const { return PropertiesSize; }
	int32 GetMinAlignment() const { return MinAlignment; }
	int32 GetStructureSize() const { return Align(PropertiesSize, MinAlignment); }

	// The property of that name here or in a super struct.
	UProperty* FindPropertyByName(FName InName) const;

	// Value lifetime of an instance, property by property.
	void InitializeStruct(void* Dest) const;
	void DestroyStruct(void* Dest) const;

	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

	static int32 Align(int32 Value, int32 Alignment) { return Alignment > 1 ? (Value + Alignment - 1) & ~(Alignment - 1) : Value; }

protected:
	UStruct* SuperStruct;
	bool bLinked;
};

// Native operations of a C++ struct that the engine reflects.
struct ICppStructOps
{
	ICppStructOps(int32 InSize, int32 InAlignment) : Size(InSize), Alignment(InAlignment) {}
	virtual ~ICppStructOps() {}
	virtual void Construct(void* Dest) = 0;
	virtual void Destruct(void* Dest) = 0;
	virtual void Copy(void* Dest, const void* Src) = 0;
	virtual bool Identical(const void* A, const void* B) = 0;
	int32 GetSize() const { return Size; }
	int32 GetAlignment() const { return Alignment; }
private:
	int32 Size;
	int32 Alignment;
};

template<class CPPSTRUCT>
struct TCppStructOps : public ICppStructOps
{
	TCppStructOps() : ICppStructOps((int32)sizeof(CPPSTRUCT), (int32)alignof(CPPSTRUCT)) {}
	virtual void Construct(void* Dest) override { ::new (Dest) CPPSTRUCT(); }
	virtual void Destruct(void* Dest) override { ((CPPSTRUCT*)Dest)->~CPPSTRUCT(); }
	virtual void Copy(void* Dest, const void* Src) override { *(CPPSTRUCT*)Dest = *(const CPPSTRUCT*)Src; }
	virtual bool Identical(const void* A, const void* B) override { return FMemory::Memcmp(A, B, sizeof(CPPSTRUCT)) == 0; }
};

class UScriptStruct : public UStruct
{
	DECLARE_CLASS(UScriptStruct, UStruct, CLASS_Intrinsic, CASTCLASS_UScriptStruct, CoreUObject, COREUOBJECT_API)
public:
	UScriptStruct(const FObjectInitializer& ObjectInitializer, UScriptStruct* InSuperStruct = nullptr,
		ICppStructOps* InCppStructOps = nullptr, uint32 InStructFlags = 0, SIZE_T ExplicitSize = 0, SIZE_T ExplicitAlignment = 0);

	uint32 StructFlags;
	ICppStructOps* GetCppStructOps() const { return CppStructOps; }

	virtual void Link(bool bRelinkExistingProperties) override;
	void CopyScriptStruct(void* Dest, const void* Src) const;
	bool CompareScriptStruct(const void* A, const void* B) const;

private:
	ICppStructOps* CppStructOps;
};

// Script structs of the engine's value types, in "/Script/CoreUObject": Vector, Vector2D,
// Rotator, Quat, Matrix.
template<typename T> struct TBaseStructure;
template<> struct TBaseStructure<FVector> { static UScriptStruct* Get(); };
template<> struct TBaseStructure<FVector2D> { static UScriptStruct* Get(); };
template<> struct TBaseStructure<FRotator> { static UScriptStruct* Get(); };
template<> struct TBaseStructure<FQuat> { static UScriptStruct* Get(); };
template<> struct TBaseStructure<FMatrix> { static UScriptStruct* Get(); };

// What runs when a content class handles an event: the object, the handler function (with the
// event's parameters) and the parameter block.
typedef std::function<void(UObject* Self, UFunction* Function, void* Parms)> FContentEventHandler;

class UFunction : public UStruct
{
	DECLARE_CLASS(UFunction, UStruct, CLASS_Intrinsic, CASTCLASS_UFunction, CoreUObject, COREUOBJECT_API)
public:
	UFunction(const FObjectInitializer& ObjectInitializer, UFunction* InSuperFunction = nullptr, uint32 InFunctionFlags = FUNC_None,
		uint16 InRepOffset = 0, SIZE_T ParamsSize = 0);

	uint32 FunctionFlags;
	uint16 RepOffset;
	// Parameters (CPF_Parm properties), the block's size and the return value's offset
	// (MAX_uint16 when there is none); set by Link.
	uint8 NumParms;
	uint16 ParmsSize;
	uint16 ReturnValueOffset;
	// The argument layout an event raised from native code was last checked against these
	// parameters with (see ProcessInterfaceEvent); cleared by Link, which may move them.
	const void* VerifiedArgumentLayout;

	// Link lays the parameters out in declared order, each at its natural alignment, as a C++
	// struct of the same members would be; a property made with an explicit offset must match.
	virtual void Link(bool bRelinkExistingProperties) override;
	// A native function finds its thunk in the owner class's native function table.
	virtual void Bind() override;

	void Invoke(UObject* Obj, FFrame& Stack, RESULT_DECL);
	Native GetNativeFunc() const { return Func; }
	void SetNativeFunc(Native InFunc) { Func = InFunc; }

	// Content handlers (the stand-in for script bodies).
	void SetContentHandler(FContentEventHandler InHandler) { ContentHandler = MoveTemp(InHandler); }
	bool HasContentHandler() const { return (bool)ContentHandler; }
	void RunContentHandler(UObject* Self, void* Parms) { ContentHandler(Self, this, Parms); }

	UFunction* GetSuperFunction() const { return (UFunction*)GetSuperStruct(); }
	UProperty* GetReturnProperty() const;
	bool HasAnyFunctionFlags(uint32 FlagsToCheck) const { return (FunctionFlags & FlagsToCheck) != 0; }
	bool HasAllFunctionFlags(uint32 FlagsToCheck) const { return (FunctionFlags & FlagsToCheck) == FlagsToCheck; }

private:
	Native Func;
	FContentEventHandler ContentHandler;
};

class UEnum : public UField
{
	DECLARE_CLASS(UEnum, UField, CLASS_Intrinsic, CASTCLASS_UEnum, CoreUObject, COREUOBJECT_API)
public:
	// How the enumeration is spelled in C++: plain, in a namespace, or as an enum class.
	enum class ECppForm
	{
		Regular,
		Namespaced,
		EnumClass,
	};

	UEnum(const FObjectInitializer& ObjectInitializer);

	// The entries; an entry's value is its position.
	bool SetEnums(TArray<FName>& InNames, ECppForm InCppForm);
	int32 NumEnums() const { return Names.Num(); }
	FName GetEnum(int32 InIndex) const { return Names.IsValidIndex(InIndex) ? Names[InIndex] : FName(); }
	FString GetEnumName(int32 InIndex) const { return GetEnum(InIndex).ToString(); }
	int32 FindEnumIndex(FName InName) const { return Names.Find(InName); }
	ECppForm GetCppForm() const { return CppForm; }

private:
	TArray<FName> Names;
	ECppForm CppForm;
};

// An interface a class implements: natively (the class derives from the interface's I-side,
// found PointerOffset bytes into the object) or by a content class.
struct FImplementedInterface
{
	FImplementedInterface() : Class(nullptr), PointerOffset(0), bImplementedByK2(false) {}
	FImplementedInterface(UClass* InClass, int32 InOffset, bool InImplementedByK2)
		: Class(InClass), PointerOffset(InOffset), bImplementedByK2(InImplementedByK2) {}

	UClass* Class;
	int32 PointerOffset;
	bool bImplementedByK2;
};

struct FNativeFunctionLookup
{
	FName Name;
	Native Pointer;
};

class UClass : public UStruct
{
	DECLARE_CLASS(UClass, UStruct, CLASS_Intrinsic, CASTCLASS_UClass, CoreUObject, COREUOBJECT_API)
public:
	typedef void (*ClassConstructorType)(const FObjectInitializer&);
	typedef void (*ClassAddReferencedObjectsType)(UObject*, FReferenceCollector&);

	UClass(const FObjectInitializer& ObjectInitializer);
	// The static class body's construction of an intrinsic class object.
	UClass(EStaticConstructor, FName InName, uint32 InSize, uint32 InClassFlags, EClassCastFlags InClassCastFlags,
		const TCHAR* InClassConfigName, EObjectFlags InFlags, ClassConstructorType InClassConstructor,
		ClassAddReferencedObjectsType InClassAddReferencedObjects);
	virtual ~UClass();

	ClassConstructorType ClassConstructor;
	ClassAddReferencedObjectsType ClassAddReferencedObjects;
	// Counter for engine-chosen object names ("<ClassName>_<N>").
	int32 ClassUnique;
	uint32 ClassFlags;
	EClassCastFlags ClassCastFlags;
	UClass* ClassWithin;
	FName ClassConfigName;
	TArray<FImplementedInterface> Interfaces;
	TArray<FNativeFunctionLookup> NativeFunctionLookupTable;
	UObject* ClassDefaultObject;

	UClass* GetSuperClass() const { return (UClass*)GetSuperStruct(); }
	bool HasAnyClassFlags(uint32 FlagsToCheck) const { return (ClassFlags & FlagsToCheck) != 0; }
	bool HasAllClassFlags(uint32 FlagsToCheck) const { return (ClassFlags & FlagsToCheck) == FlagsToCheck; }
	bool HasAnyCastFlag(EClassCastFlags FlagToCheck) const { return (ClassCastFlags & FlagToCheck) != 0; }
	FName GetConfigName() const { return ClassConfigName; }

	// True when this class or a base lists the interface (or a sub-interface of it). Events test
	// the same interface again and again: the last answer is kept until any class changes.
	bool ImplementsInterface(const UClass* SomeInterface) const
	{
		if (SomeInterface != nullptr && SomeInterface == LastInterfaceTested && InterfaceTestGeneration == ClassesGeneration)
		{
			return bLastInterfaceImplemented;
		}
		return SearchImplementedInterfaces(SomeInterface);
	}

	// The class default object, made on first request.
	UObject* GetDefaultObject(bool bCreateIfNeeded = true);
	template<class T> T* GetDefaultObject() { return (T*)GetDefaultObject(); }

	// Function map: the class's own functions by name.
	void AddFunctionToFunctionMap(UFunction* NewFunction);
	UFunction* FindFunctionByName(FName InName, bool bIncludeSuper = true) const;
	int32 GetFunctionMapNum() const { return FuncMap.Num(); }

	// Native function registration: binds a function name to its thunk.
	void AddNativeFunction(const ANSICHAR* InName, Native InPointer);
	void AddNativeFunction(const TCHAR* InName, Native InPointer);
	Native FindNativeFunction(FName InName) const;

	virtual void Link(bool bRelinkExistingProperties) override;

	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

	// Set by the class construction function once it has built the class.
	bool bCppConstructed;

	// Any class changing (linked, given a function or a new base, destroyed) forgets what every
	// class remembers of its interface tests and function lookups. Interfaces are listed before
	// the class is linked.
	static uint32 GetClassesGeneration() { return ClassesGeneration; }
	static void NoteClassesChanged() { ++ClassesGeneration; }

private:
	bool SearchImplementedInterfaces(const UClass* SomeInterface) const;

	TMap<FName, UFunction*> FuncMap;

	static inline uint32 ClassesGeneration = 1;
	// Game thread only, like every lookup of functions by name: the results of
	// FindFunctionByName including the bases (misses too), and the last interface test.
	mutable TMap<FName, UFunction*> FunctionLookupCache;
	mutable uint32 FunctionLookupGeneration = 0;
	mutable const UClass* LastInterfaceTested = nullptr;
	mutable bool bLastInterfaceImplemented = false;
	mutable uint32 InterfaceTestGeneration = 0;
};

// Default object of a class.
template<class T>
const T* GetDefault()
{
	return (const T*)T::StaticClass()->GetDefaultObject();
}
