#include "CoreUObjectPrivate.h"

UObject::UObject()
{
}

UObject::UObject(const FObjectInitializer&)
{
}

UObject::UObject(EStaticConstructor, EObjectFlags InFlags)
	: UObjectBase(InFlags)
{
}

UObject::~UObject()
{
}

FString UObject::GetName() const
{
	if (const FString* Spelling = FUObjectArray::Get().FindSpelling(this))
	{
		return *Spelling;
	}
	return GetFName().ToString();
}

FString UObject::GetPathName(const UObject* StopOuter) const
{
	if (this == StopOuter)
	{
		return FString(TEXT("None"));
	}
	UObject* Outer = GetOuter();
	if (!Outer || Outer == StopOuter)
	{
		return GetName();
	}
	FString Result = Outer->GetPathName(StopOuter);
	// A sub-object of an object inside a package is separated by ':', everything else by '.'.
	const bool bSubobject = Outer->GetClass() != UPackage::StaticClass() && Outer->GetOuter()
		&& Outer->GetOuter()->GetClass() == UPackage::StaticClass();
	Result += bSubobject ? TEXT(":") : TEXT(".");
	Result += GetName();
	return Result;
}

FString UObject::GetFullName() const
{
	return FString::Printf(TEXT("%s %s"), GetClass() ? *GetClass()->GetName() : TEXT("None"), *GetPathName());
}

UPackage* UObject::GetOutermost() const
{
	const UObject* Top = this;
	while (Top->GetOuter())
	{
		Top = Top->GetOuter();
	}
	return (UPackage*)Top;
}

bool UObject::IsIn(const UObject* SomeOuter) const
{
	for (UObject* It = GetOuter(); It; It = It->GetOuter())
	{
		if (It == SomeOuter)
		{
			return true;
		}
	}
	return SomeOuter == nullptr;
}

UWorld* UObject::GetWorld() const
{
	// Class default objects belong to no world.
	if (HasAnyFlags(RF_ClassDefaultObject))
	{
		return nullptr;
	}
	UObject* Outer = GetOuter();
	return Outer ? Outer->GetWorld() : nullptr;
}

bool UObject::IsA(const UClass* SomeBase) const
{
	UClass* Class = GetClass();
	return SomeBase && Class && Class->IsChildOf(SomeBase);
}

void UObject::PostInitProperties()
{
}

void UObject::MarkPendingKill()
{
	checkf(!IsRooted(), TEXT("%s is in the root set and cannot be marked pending kill; remove it from the root first"), *GetFullName());
	SetFlags(RF_PendingKill);
}

void UObject::BeginDestroy()
{
	SetFlags(RF_BeginDestroyed);
}

void UObject::FinishDestroy()
{
	SetFlags(RF_FinishDestroyed);
}

void UObject::AddToRoot()
{
	SetFlags(RF_RootSet);
}

void UObject::RemoveFromRoot()
{
	ClearFlags(RF_RootSet);
}

void UObject::AddReferencedObjects(UObject*, FReferenceCollector&)
{
}

UFunction* UObject::FindFunction(FName InName) const
{
	return GetClass() ? GetClass()->FindFunctionByName(InName) : nullptr;
}

UFunction* UObject::FindFunctionChecked(FName InName) const
{
	UFunction* Result = FindFunction(InName);
	checkf(Result, TEXT("Failed to find function %s in %s"), *InName.ToString(), *GetFullName());
	return Result;
}

void* UObject::GetInterfaceAddress(UClass* InterfaceClass)
{
	if (!InterfaceClass)
	{
		return nullptr;
	}
	for (UClass* Class = GetClass(); Class; Class = Class->GetSuperClass())
	{
		for (const FImplementedInterface& Interface : Class->Interfaces)
		{
			if (Interface.Class && Interface.Class->IsChildOf(InterfaceClass))
			{
				return Interface.bImplementedByK2 ? nullptr : (uint8*)this + Interface.PointerOffset;
			}
		}
	}
	return nullptr;
}

void UObject::execUndefined(FFrame& Stack, RESULT_DECL)
{
	(void)Result;
	UE_LOG(LogUObjectGlobals, Error, TEXT("%s: the native function %s was called but no native body was registered for it"),
		*GetFullName(), Stack.Node ? *Stack.Node->GetName() : TEXT("None"));
}
