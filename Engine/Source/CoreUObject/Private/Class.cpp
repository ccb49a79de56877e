#include "CoreUObjectPrivate.h"

// ---------------------------------------------------------------------------------------------
// UField

UField::UField(const FObjectInitializer& ObjectInitializer)
	: UObject(ObjectInitializer)
	, Next(nullptr)
{
}

UField::UField(EStaticConstructor, EObjectFlags InFlags)
	: UObject(EC_StaticConstructor, InFlags)
	, Next(nullptr)
{
}

void UField::Bind()
{
}

UClass* UField::GetOwnerClass() const
{
	for (const UObject* It = this; It; It = It->GetOuter())
	{
		if (It->IsA(UClass::StaticClass()))
		{
			return (UClass*)It;
		}
	}
	return nullptr;
}

UStruct* UField::GetOwnerStruct() const
{
	for (const UObject* It = this; It; It = It->GetOuter())
	{
		if (It->IsA(UStruct::StaticClass()))
		{
			return (UStruct*)It;
		}
	}
	return nullptr;
}

// ---------------------------------------------------------------------------------------------
// UStruct

UStruct::UStruct(const FObjectInitializer& ObjectInitializer, UStruct* InSuperStruct, SIZE_T ParamsSize, SIZE_T Alignment)
	: UField(ObjectInitializer)
	, Children(nullptr)
	, PropertiesSize((int32)ParamsSize)
	, MinAlignment((int32)FMath::Max<SIZE_T>(Alignment, 1))
	, PropertyLink(nullptr)
	, RefLink(nullptr)
	, SuperStruct(InSuperStruct)
	, bLinked(false)
{
}

UStruct::UStruct(EStaticConstructor, int32 InSize, EObjectFlags InFlags)
	: UField(EC_StaticConstructor, InFlags)
	, Children(nullptr)
	, PropertiesSize(InSize)
	, MinAlignment(1)
	, PropertyLink(nullptr)
	, RefLink(nullptr)
	, SuperStruct(nullptr)
	, bLinked(false)
{
}

void UStruct::SetSuperStruct(UStruct* NewSuperStruct)
{
	SuperStruct = NewSuperStruct;
	UClass::NoteClassesChanged();
}

bool UStruct::IsChildOf(const UStruct* SomeBase) const
{
	for (const UStruct* It = this; It; It = It->GetSuperStruct())
	{
		if (It == SomeBase)
		{
			return true;
		}
	}
	return false;
}

void UStruct::AddCppProperty(UProperty* Property)
{
	LinkChild(Property);
}

void UStruct::Link(bool)
{
	const bool bFunction = IsA(UFunction::StaticClass());
	UStruct* Super = bFunction ? nullptr : GetSuperStruct();
	PropertyLink = Super ? Super->PropertyLink : nullptr;
	RefLink = Super ? Super->RefLink : nullptr;
	if (Super)
	{
		MinAlignment = FMath::Max(MinAlignment, Super->GetMinAlignment());
	}
	// Build the chains back to front so that own properties come first, in declared order.
	TArray<UProperty*> Own;
	for (UField* Field = Children; Field; Field = Field->Next)
	{
		if (Field->IsA(UProperty::StaticClass()))
		{
			Own.Add((UProperty*)Field);
		}
	}
	for (int32 Index = Own.Num() - 1; Index >= 0; --Index)
	{
		UProperty* Property = Own[Index];
		Property->PropertyLinkNext = PropertyLink;
		PropertyLink = Property;
		if (Property->ContainsObjectReference())
		{
			Property->NextRef = RefLink;
			RefLink = Property;
		}
		MinAlignment = FMath::Max(MinAlignment, Property->GetMinAlignment());
	}
	bLinked = true;
}

UProperty* UStruct::FindPropertyByName(FName InName) const
{
	for (TFieldIterator<UProperty> It(this); It; ++It)
	{
		if (It->GetFName() == InName)
		{
			return *It;
		}
	}
	return nullptr;
}

void UStruct::InitializeStruct(void* Dest) const
{
	for (UProperty* Property = PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
		{
			Property->InitializeValue(Property->ContainerPtrToValuePtr<void>(Dest, Index));
		}
	}
}

void UStruct::DestroyStruct(void* Dest) const
{
	for (UProperty* Property = PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
		{
			Property->DestroyValue(Property->ContainerPtrToValuePtr<void>(Dest, Index));
		}
	}
}

void UStruct::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	UStruct* This = (UStruct*)InThis;
	Collector.AddReferencedObject(This->SuperStruct, This);
	for (UField* Field = This->Children; Field; Field = Field->Next)
	{
		UObject* Child = Field;
		Collector.AddReferencedObject(Child, This);
	}
	UField::AddReferencedObjects(InThis, Collector);
}

// ---------------------------------------------------------------------------------------------
// UScriptStruct

UScriptStruct::UScriptStruct(const FObjectInitializer& ObjectInitializer, UScriptStruct* InSuperStruct, ICppStructOps* InCppStructOps,
	uint32 InStructFlags, SIZE_T ExplicitSize, SIZE_T ExplicitAlignment)
	: UStruct(ObjectInitializer, InSuperStruct, ExplicitSize, ExplicitAlignment)
	, StructFlags(InStructFlags)
	, CppStructOps(InCppStructOps)
{
}

void UScriptStruct::Link(bool bRelinkExistingProperties)
{
	UStruct::Link(bRelinkExistingProperties);
	if (CppStructOps)
	{
		PropertiesSize = CppStructOps->GetSize();
		MinAlignment = FMath::Max(MinAlignment, CppStructOps->GetAlignment());
	}
}

void UScriptStruct::CopyScriptStruct(void* Dest, const void* Src) const
{
	if (CppStructOps)
	{
		CppStructOps->Copy(Dest, Src);
		return;
	}
	for (UProperty* Property = PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		Property->CopyCompleteValue(Property->ContainerPtrToValuePtr<void>(Dest), Property->ContainerPtrToValuePtr<void>(Src));
	}
}

bool UScriptStruct::CompareScriptStruct(const void* A, const void* B) const
{
	for (UProperty* Property = PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
		{
			if (!Property->Identical(Property->ContainerPtrToValuePtr<void>(A, Index), Property->ContainerPtrToValuePtr<void>(B, Index)))
			{
				return false;
			}
		}
	}
	return true;
}

namespace
{
	template<typename T>
	UScriptStruct* MakeBaseStructure(const TCHAR* Name, std::initializer_list<std::pair<const TCHAR*, int32>> Members, int32 ArrayDim = 1)
	{
		UPackage* Package = CreatePackage(nullptr, TEXT("/Script/CoreUObject"));
		UScriptStruct* Struct = new (Package, FName(Name), RF_ReflectionObject)
			UScriptStruct(FObjectInitializer(), nullptr, new TCppStructOps<T>(), 0, sizeof(T), alignof(T));
		// Properties go to the head of the list: make them last to first.
		for (auto It = std::rbegin(Members); It != std::rend(Members); ++It)
		{
			UFloatProperty* Property = new (Struct, FName(It->first), RF_ReflectionObject)
				UFloatProperty(FObjectInitializer(), EC_CppProperty, It->second, CPF_Edit | CPF_BlueprintVisible);
			Property->ArrayDim = ArrayDim;
		}
		Struct->StaticLink();
		return Struct;
	}
}

#define UE_MEMBER(Struct, Member) std::pair<const TCHAR*, int32>(TEXT(#Member), (int32)offsetof(Struct, Member))

UScriptStruct* TBaseStructure<FVector>::Get()
{
	static UScriptStruct* Struct = MakeBaseStructure<FVector>(TEXT("Vector"), { UE_MEMBER(FVector, X), UE_MEMBER(FVector, Y), UE_MEMBER(FVector, Z) });
	return Struct;
}

UScriptStruct* TBaseStructure<FVector2D>::Get()
{
	static UScriptStruct* Struct = MakeBaseStructure<FVector2D>(TEXT("Vector2D"), { UE_MEMBER(FVector2D, X), UE_MEMBER(FVector2D, Y) });
	return Struct;
}

UScriptStruct* TBaseStructure<FRotator>::Get()
{
	static UScriptStruct* Struct = MakeBaseStructure<FRotator>(TEXT("Rotator"),
		{ UE_MEMBER(FRotator, Pitch), UE_MEMBER(FRotator, Yaw), UE_MEMBER(FRotator, Roll) });
	return Struct;
}

UScriptStruct* TBaseStructure<FQuat>::Get()
{
	static UScriptStruct* Struct = MakeBaseStructure<FQuat>(TEXT("Quat"),
		{ UE_MEMBER(FQuat, X), UE_MEMBER(FQuat, Y), UE_MEMBER(FQuat, Z), UE_MEMBER(FQuat, W) });
	return Struct;
}

UScriptStruct* TBaseStructure<FMatrix>::Get()
{
	// One property of 16 floats, row by row.
	static UScriptStruct* Struct = MakeBaseStructure<FMatrix>(TEXT("Matrix"), { UE_MEMBER(FMatrix, M) }, 16);
	return Struct;
}

#undef UE_MEMBER

// ---------------------------------------------------------------------------------------------
// UFunction

UFunction::UFunction(const FObjectInitializer& ObjectInitializer, UFunction* InSuperFunction, uint32 InFunctionFlags, uint16 InRepOffset,
	SIZE_T ParamsSize)
	: UStruct(ObjectInitializer, InSuperFunction, ParamsSize)
	, FunctionFlags(InFunctionFlags)
	, RepOffset(InRepOffset)
	, NumParms(0)
	, ParmsSize((uint16)ParamsSize)
	, ReturnValueOffset(MAX_uint16)
	, VerifiedArgumentLayout(nullptr)
	, Func(nullptr)
{
}

void UFunction::Link(bool bRelinkExistingProperties)
{
	VerifiedArgumentLayout = nullptr;
	// Parameters in declared order, each at its natural alignment.
	int32 Offset = 0;
	int32 MaxAlignment = 1;
	NumParms = 0;
	ReturnValueOffset = MAX_uint16;
	for (UField* Field = Children; Field; Field = Field->Next)
	{
		if (!Field->IsA(UProperty::StaticClass()))
		{
			continue;
		}
		UProperty* Property = (UProperty*)Field;
		const int32 Alignment = Property->GetMinAlignment();
		Offset = Align(Offset, Alignment);
		checkf(Property->GetOffset_ForUFunction() == INDEX_NONE || Property->GetOffset_ForUFunction() == Offset,
			TEXT("Parameter %s of %s is declared at offset %d, but natural alignment puts it at %d"), *Property->GetName(), *GetName(),
			Property->GetOffset_ForUFunction(), Offset);
		Property->SetOffset_Internal(Offset);
		if (Property->HasAnyPropertyFlags(CPF_Parm))
		{
			++NumParms;
		}
		if (Property->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			ReturnValueOffset = (uint16)Offset;
		}
		Offset += Property->GetSize();
		MaxAlignment = FMath::Max(MaxAlignment, Alignment);
	}
	MinAlignment = MaxAlignment;
	PropertiesSize = Align(Offset, MaxAlignment);
	ParmsSize = (uint16)PropertiesSize;
	UStruct::Link(bRelinkExistingProperties);
}

void UFunction::Bind()
{
	if (!HasAnyFunctionFlags(FUNC_Native))
	{
		return;
	}
	UClass* OwnerClass = GetOwnerClass();
	Func = OwnerClass ? OwnerClass->FindNativeFunction(GetFName()) : nullptr;
	if (!Func)
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("Failed to bind native function %s.%s: no native body is registered under that name"),
			OwnerClass ? *OwnerClass->GetName() : TEXT("None"), *GetName());
		Func = &UObject::execUndefined;
	}
}

void UFunction::Invoke(UObject* Obj, FFrame& Stack, RESULT_DECL)
{
	checkf(Func, TEXT("%s has no native body"), *GetName());
	(Obj->*Func)(Stack, RESULT_PARAM);
}

UProperty* UFunction::GetReturnProperty() const
{
	for (TFieldIterator<UProperty> It(this); It; ++It)
	{
		if (It->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			return *It;
		}
	}
	return nullptr;
}

// ---------------------------------------------------------------------------------------------
// UEnum

UEnum::UEnum(const FObjectInitializer& ObjectInitializer)
	: UField(ObjectInitializer)
	, CppForm(ECppForm::Regular)
{
}

bool UEnum::SetEnums(TArray<FName>& InNames, ECppForm InCppForm)
{
	Names = InNames;
	CppForm = InCppForm;
	return true;
}

// ---------------------------------------------------------------------------------------------
// UClass

UClass::UClass(const FObjectInitializer& ObjectInitializer)
	: UStruct(ObjectInitializer)
	, ClassConstructor(nullptr)
	, ClassAddReferencedObjects(&UObject::AddReferencedObjects)
	, ClassUnique(0)
	, ClassFlags(0)
	, ClassCastFlags(0)
	, ClassWithin(nullptr)
	, ClassDefaultObject(nullptr)
	, bCppConstructed(false)
{
}

UClass::UClass(EStaticConstructor, FName, uint32 InSize, uint32 InClassFlags, EClassCastFlags InClassCastFlags, const TCHAR* InClassConfigName,
	EObjectFlags InFlags, ClassConstructorType InClassConstructor, ClassAddReferencedObjectsType InClassAddReferencedObjects)
	: UStruct(EC_StaticConstructor, (int32)InSize, InFlags)
	, ClassConstructor(InClassConstructor)
	, ClassAddReferencedObjects(InClassAddReferencedObjects)
	, ClassUnique(0)
	, ClassFlags(InClassFlags)
	, ClassCastFlags(InClassCastFlags)
	, ClassWithin(nullptr)
	, ClassConfigName(InClassConfigName)
	, ClassDefaultObject(nullptr)
	, bCppConstructed(false)
{
}

UClass::~UClass()
{
	NoteClassesChanged();
}

bool UClass::SearchImplementedInterfaces(const UClass* SomeInterface) const
{
	if (!SomeInterface)
	{
		return false;
	}
	bool bImplemented = false;
	for (const UClass* Class = this; Class && !bImplemented; Class = Class->GetSuperClass())
	{
		for (const FImplementedInterface& Interface : Class->Interfaces)
		{
			if (Interface.Class && Interface.Class->IsChildOf(SomeInterface))
			{
				bImplemented = true;
				break;
			}
		}
	}
	LastInterfaceTested = SomeInterface;
	bLastInterfaceImplemented = bImplemented;
	InterfaceTestGeneration = ClassesGeneration;
	return bImplemented;
}

UObject* UClass::GetDefaultObject(bool bCreateIfNeeded)
{
	if (!ClassDefaultObject && bCreateIfNeeded)
	{
		checkf(GetClass(), TEXT("The default object of %s was asked for before the class was registered"), *GetName());
		const FName DefaultName(FString::Printf(TEXT("Default__%s"), *GetName()));
		ClassDefaultObject = StaticConstructObject(this, GetOuter(), DefaultName, RF_Public | RF_ClassDefaultObject | RF_ArchetypeObject);
	}
	return ClassDefaultObject;
}

void UClass::AddFunctionToFunctionMap(UFunction* NewFunction)
{
	check(NewFunction);
	FuncMap.Add(NewFunction->GetFName(), NewFunction);
	NoteClassesChanged();
}

UFunction* UClass::FindFunctionByName(FName InName, bool bIncludeSuper) const
{
	if (!bIncludeSuper)
	{
		UFunction* const* Found = FuncMap.Find(InName);
		return Found ? *Found : nullptr;
	}
	// One lookup by name however deep the function sits, or however far up it is missing.
	if (FunctionLookupGeneration != ClassesGeneration)
	{
		FunctionLookupCache.Reset();
		FunctionLookupGeneration = ClassesGeneration;
	}
	if (UFunction* const* Cached = FunctionLookupCache.Find(InName))
	{
		return *Cached;
	}
	UFunction* Result = nullptr;
	for (const UClass* Class = this; Class && !Result; Class = Class->GetSuperClass())
	{
		if (UFunction* const* Found = Class->FuncMap.Find(InName))
		{
			Result = *Found;
		}
	}
	FunctionLookupCache.Add(InName, Result);
	return Result;
}

void UClass::AddNativeFunction(const ANSICHAR* InName, Native InPointer)
{
	const FName Name(InName);
	for (FNativeFunctionLookup& Entry : NativeFunctionLookupTable)
	{
		if (Entry.Name == Name)
		{
			Entry.Pointer = InPointer;
			return;
		}
	}
	NativeFunctionLookupTable.Add(FNativeFunctionLookup{ Name, InPointer });
}

void UClass::AddNativeFunction(const TCHAR* InName, Native InPointer)
{
	AddNativeFunction(TCHAR_TO_UTF8(InName), InPointer);
}

Native UClass::FindNativeFunction(FName InName) const
{
	for (const FNativeFunctionLookup& Entry : NativeFunctionLookupTable)
	{
		if (Entry.Name == InName)
		{
			return Entry.Pointer;
		}
	}
	return nullptr;
}

void UClass::Link(bool bRelinkExistingProperties)
{
	NoteClassesChanged();
	if (UClass* Super = GetSuperClass())
	{
		// Content classes take their object size from their parent.
		PropertiesSize = FMath::Max(PropertiesSize, Super->GetPropertiesSize());
	}
	UStruct::Link(bRelinkExistingProperties);
}

void UClass::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	UClass* This = (UClass*)InThis;
	Collector.AddReferencedObject(This->ClassDefaultObject, This);
	Collector.AddReferencedObject(This->ClassWithin, This);
	for (FImplementedInterface& Interface : This->Interfaces)
	{
		Collector.AddReferencedObject(Interface.Class, This);
	}
	for (auto& Pair : This->FuncMap)
	{
		Collector.AddReferencedObject(Pair.Value, This);
	}
	UStruct::AddReferencedObjects(InThis, Collector);
}
