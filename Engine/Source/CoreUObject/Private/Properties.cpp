#include "CoreUObjectPrivate.h"

// ---------------------------------------------------------------------------------------------
// UProperty

UProperty::UProperty(const FObjectInitializer& ObjectInitializer)
	: UField(ObjectInitializer)
	, ArrayDim(1)
	, ElementSize(0)
	, PropertyFlags(0)
	, PropertyLinkNext(nullptr)
	, NextRef(nullptr)
	, Offset_Internal(INDEX_NONE)
{
}

UProperty::UProperty(const FObjectInitializer& ObjectInitializer, ECppProperty, int32 InOffset, uint64 InFlags)
	: UField(ObjectInitializer)
	, ArrayDim(1)
	, ElementSize(0)
	, PropertyFlags(InFlags)
	, PropertyLinkNext(nullptr)
	, NextRef(nullptr)
	, Offset_Internal(InOffset)
{
	// A property made for a C++ member joins its owner's fields at once.
	if (UStruct* Owner = Cast<UStruct>(GetOuter()))
	{
		Owner->AddCppProperty(this);
	}
}

void UProperty::InitializeValue(void* Dest) const
{
	FMemory::Memzero(Dest, (SIZE_T)ElementSize);
}

void UProperty::DestroyValue(void*) const
{
}

void UProperty::CopySingleValue(void* Dest, const void* Src) const
{
	FMemory::Memcpy(Dest, Src, (SIZE_T)ElementSize);
}

void UProperty::CopyCompleteValue(void* Dest, const void* Src) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		CopySingleValue((uint8*)Dest + Index * ElementSize, (const uint8*)Src + Index * ElementSize);
	}
}

bool UProperty::Identical(const void* A, const void* B) const
{
	return FMemory::Memcmp(A, B, (SIZE_T)ElementSize) == 0;
}

void UProperty::AddReferencedObjectsInValue(void*, UObject*, FReferenceCollector&) const
{
}

template<class TProp, typename... Args>
TProp* UProperty::DuplicateAs(UStruct* NewOuter, Args... ConstructorArgs) const
{
	TProp* Copy = new (NewOuter, GetFName(), RF_ReflectionObject)
		TProp(FObjectInitializer(), EC_CppProperty, INDEX_NONE, PropertyFlags, ConstructorArgs...);
	Copy->ArrayDim = ArrayDim;
	PreserveNameSpelling(Copy, *GetName());
	return Copy;
}

// ---------------------------------------------------------------------------------------------
// Numbers, bools, names and strings

void UIntProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue) const
{
	ValueStr += FString::Printf(TEXT("%d"), GetPropertyValue(PropertyValue));
}

UProperty* UIntProperty::DuplicateTo(UStruct* NewOuter) const
{
	return DuplicateAs<UIntProperty>(NewOuter);
}

void UFloatProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue) const
{
	ValueStr += FString::SanitizeFloat(GetPropertyValue(PropertyValue));
}

UProperty* UFloatProperty::DuplicateTo(UStruct* NewOuter) const
{
	return DuplicateAs<UFloatProperty>(NewOuter);
}

void UByteProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue) const
{
	const uint8 Value = GetPropertyValue(PropertyValue);
	if (Enum && Value < Enum->NumEnums())
	{
		ValueStr += Enum->GetEnumName(Value);
		return;
	}
	ValueStr += FString::Printf(TEXT("%d"), (int32)Value);
}

FString UByteProperty::GetCPPType() const
{
	return Enum ? FString::Printf(TEXT("TEnumAsByte<%s>"), *Enum->GetName()) : FString(TEXT("uint8"));
}

UProperty* UByteProperty::DuplicateTo(UStruct* NewOuter) const
{
	return DuplicateAs<UByteProperty>(NewOuter, Enum);
}

void UByteProperty::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	Collector.AddReferencedObject(((UByteProperty*)InThis)->Enum, InThis);
	UProperty::AddReferencedObjects(InThis, Collector);
}

void UStrProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue) const
{
	ValueStr += GetPropertyValue(PropertyValue);
}

UProperty* UStrProperty::DuplicateTo(UStruct* NewOuter) const
{
	return DuplicateAs<UStrProperty>(NewOuter);
}

void UNameProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue) const
{
	ValueStr += GetPropertyValue(PropertyValue).ToString();
}

UProperty* UNameProperty::DuplicateTo(UStruct* NewOuter) const
{
	return DuplicateAs<UNameProperty>(NewOuter);
}

// ---------------------------------------------------------------------------------------------
// Bools

namespace
{
	bool IsPowerOfTwo(uint32 Value)
	{
		return Value != 0 && (Value & (Value - 1)) == 0;
	}
}

void FBoolPropertyHelper::DetermineOffsetAndMask(void (*SetBit)(void* Obj), SIZE_T SizeOf, uint32& OutOffset, uint32& OutMask)
{
	check(SetBit);
	uint8* Scratch = (uint8*)FMemory::Malloc(FMath::Max<SIZE_T>(SizeOf, 1), 16);
	check(Scratch);
	FMemory::Memzero(Scratch, SizeOf);
	SetBit(Scratch);
	OutOffset = 0;
	OutMask = 0;
	for (SIZE_T Index = 0; Index < SizeOf; ++Index)
	{
		if (Scratch[Index])
		{
			OutOffset = (uint32)Index;
			OutMask = Scratch[Index];
			break;
		}
	}
	FMemory::Free(Scratch);
	const uint32 BitMask = OutMask;
	// The mask must be a single bit (0 rounds up to itself, so that the next check reports it).
	if (BitMask != 0 && !IsPowerOfTwo(BitMask))
	{
		FDebug::AssertFailed("FMath::RoundUpToPowerOfTwo(uint32(BitMask)) == uint32(BitMask)", __FILE__, __LINE__);
	}
	check(BitMask);
}

uint32 FBoolPropertyHelper::FindOffset(void (*SetBit)(void* Obj), SIZE_T SizeOf)
{
	uint32 Offset = 0;
	uint32 Mask = 0;
	DetermineOffsetAndMask(SetBit, SizeOf, Offset, Mask);
	return Offset;
}

uint32 FBoolPropertyHelper::FindMask(void (*SetBit)(void* Obj), SIZE_T SizeOf)
{
	uint32 Offset = 0;
	uint32 Mask = 0;
	DetermineOffsetAndMask(SetBit, SizeOf, Offset, Mask);
	return Mask;
}

UBoolProperty::UBoolProperty(const FObjectInitializer& ObjectInitializer)
	: UProperty(ObjectInitializer)
	, FieldSize(1)
	, ByteMask(1)
	, FieldMask(0xff)
{
	ElementSize = 1;
}

UBoolProperty::UBoolProperty(const FObjectInitializer& ObjectInitializer, ECppProperty, int32 InOffset, uint64 InFlags, uint32 InBitMask,
	uint32 InElementSize, bool bIsNativeBool)
	: UProperty(ObjectInitializer, EC_CppProperty, InOffset, InFlags)
	, FieldSize((uint8)InElementSize)
	, ByteMask(bIsNativeBool ? (uint8)0x01 : (uint8)InBitMask)
	, FieldMask(bIsNativeBool ? (uint8)0xff : (uint8)InBitMask)
{
	checkf(InBitMask && InBitMask <= 0xff, TEXT("Bool property %s: the bit mask 0x%x is not within one byte"), *GetName(), InBitMask);
	// The value lives in one byte; a bit field's other bits are left alone.
	ElementSize = 1;
}

void UBoolProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue) const
{
	ValueStr += GetPropertyValue(PropertyValue) ? TEXT("True") : TEXT("False");
}

UProperty* UBoolProperty::DuplicateTo(UStruct* NewOuter) const
{
	UBoolProperty* Copy = new (NewOuter, GetFName(), RF_ReflectionObject)
		UBoolProperty(FObjectInitializer(), EC_CppProperty, INDEX_NONE, PropertyFlags, ByteMask, FieldSize, IsNativeBool());
	Copy->ArrayDim = ArrayDim;
	PreserveNameSpelling(Copy, *GetName());
	return Copy;
}

// ---------------------------------------------------------------------------------------------
// Objects

void UObjectPropertyBase::ExportTextItem(FString& ValueStr, const void* PropertyValue) const
{
	UObject* Value = GetObjectPropertyValue(PropertyValue);
	ValueStr += Value ? Value->GetPathName() : FString(TEXT("None"));
}

FString UObjectPropertyBase::GetCPPType() const
{
	return FString::Printf(TEXT("U%s*"), PropertyClass ? *PropertyClass->GetName() : TEXT("Object"));
}

void UObjectPropertyBase::AddReferencedObjectsInValue(void* Value, UObject* ReferencingObject, FReferenceCollector& Collector) const
{
	Collector.AddReferencedObject(*(UObject**)Value, ReferencingObject, this);
}

void UObjectPropertyBase::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	Collector.AddReferencedObject(((UObjectPropertyBase*)InThis)->PropertyClass, InThis);
	UProperty::AddReferencedObjects(InThis, Collector);
}

UProperty* UObjectProperty::DuplicateTo(UStruct* NewOuter) const
{
	return DuplicateAs<UObjectProperty>(NewOuter, PropertyClass);
}

// ---------------------------------------------------------------------------------------------
// Structs

UStructProperty::UStructProperty(const FObjectInitializer& ObjectInitializer, ECppProperty, int32 InOffset, uint64 InFlags, UScriptStruct* InStruct)
	: UProperty(ObjectInitializer, EC_CppProperty, InOffset, InFlags)
	, Struct(InStruct)
{
	checkf(Struct, TEXT("Struct property %s has no struct"), *GetName());
	ElementSize = Struct->GetStructureSize();
}

void UStructProperty::InitializeValue(void* Dest) const
{
	if (ICppStructOps* Ops = Struct->GetCppStructOps())
	{
		Ops->Construct(Dest);
		return;
	}
	FMemory::Memzero(Dest, (SIZE_T)ElementSize);
	Struct->InitializeStruct(Dest);
}

void UStructProperty::DestroyValue(void* Dest) const
{
	if (ICppStructOps* Ops = Struct->GetCppStructOps())
	{
		Ops->Destruct(Dest);
		return;
	}
	Struct->DestroyStruct(Dest);
}

void UStructProperty::CopySingleValue(void* Dest, const void* Src) const
{
	Struct->CopyScriptStruct(Dest, Src);
}

bool UStructProperty::Identical(const void* A, const void* B) const
{
	return Struct->CompareScriptStruct(A, B);
}

void UStructProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue) const
{
	ValueStr += TEXT("(");
	bool bFirst = true;
	for (UProperty* Inner = Struct->PropertyLink; Inner; Inner = Inner->PropertyLinkNext)
	{
		for (int32 Index = 0; Index < Inner->ArrayDim; ++Index)
		{
			if (!bFirst)
			{
				ValueStr += TEXT(",");
			}
			bFirst = false;
			ValueStr += Inner->ArrayDim > 1 ? FString::Printf(TEXT("%s[%d]="), *Inner->GetName(), Index) : Inner->GetName() + TEXT("=");
			Inner->ExportTextItem(ValueStr, Inner->ContainerPtrToValuePtr<void>(PropertyValue, Index));
		}
	}
	ValueStr += TEXT(")");
}

FString UStructProperty::GetCPPType() const
{
	return FString::Printf(TEXT("F%s"), *Struct->GetName());
}

int32 UStructProperty::GetMinAlignment() const
{
	return Struct->GetMinAlignment();
}

bool UStructProperty::ContainsObjectReference() const
{
	return Struct->RefLink != nullptr;
}

void UStructProperty::AddReferencedObjectsInValue(void* Value, UObject* ReferencingObject, FReferenceCollector& Collector) const
{
	for (UProperty* Inner = Struct->RefLink; Inner; Inner = Inner->NextRef)
	{
		for (int32 Index = 0; Index < Inner->ArrayDim; ++Index)
		{
			Inner->AddReferencedObjectsInValue(Inner->ContainerPtrToValuePtr<void>(Value, Index), ReferencingObject, Collector);
		}
	}
}

UProperty* UStructProperty::DuplicateTo(UStruct* NewOuter) const
{
	return DuplicateAs<UStructProperty>(NewOuter, Struct);
}

void UStructProperty::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	Collector.AddReferencedObject(((UStructProperty*)InThis)->Struct, InThis);
	UProperty::AddReferencedObjects(InThis, Collector);
}

// ---------------------------------------------------------------------------------------------

FStructOnScope::FStructOnScope(const UStruct* InStruct)
	: ScriptStruct(InStruct)
	, SampleStructMemory(nullptr)
{
	if (ScriptStruct)
	{
		const int32 Size = FMath::Max(ScriptStruct->GetStructureSize(), 1);
		SampleStructMemory = (uint8*)FMemory::Malloc((SIZE_T)Size, (uint32)FMath::Max(ScriptStruct->GetMinAlignment(), 16));
		if (SampleStructMemory)
		{
			FMemory::Memzero(SampleStructMemory, (SIZE_T)Size);
			ScriptStruct->InitializeStruct(SampleStructMemory);
		}
	}
}

FStructOnScope::~FStructOnScope()
{
	if (SampleStructMemory)
	{
		ScriptStruct->DestroyStruct(SampleStructMemory);
		FMemory::Free(SampleStructMemory);
	}
}
