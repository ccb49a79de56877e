#include "CoreUObjectPrivate.h"

#include <deque>

namespace
{
	struct FClassInfoEntry
	{
		FFieldCompiledInInfo* Info;
		const TCHAR* Name;
	};
	struct FDeferredClass
	{
		UClass* (*Register)();
		const TCHAR* Name;
	};
	struct FDeferredEnum
	{
		UEnum* (*Register)();
		const TCHAR* PackageName;
	};
	struct FPendingRegistrant
	{
		UObjectBase* Object;
		const TCHAR* PackageName;
	};

	// Filled at static initialisation from every library, so made on first use and never freed.
	struct FRegistrationLists
	{
		std::vector<FClassInfoEntry> ClassInfos;
		std::vector<FDeferredClass> DeferredClasses;
		std::vector<FDeferredEnum> DeferredEnums;
		std::deque<FPendingRegistrant> Registrants;
		SIZE_T ClassInfosDone = 0;
		SIZE_T DeferredClassesDone = 0;
		SIZE_T DeferredEnumsDone = 0;
		bool bInitialized = false;
		bool bProcessingRegistrants = false;
		bool bStarted = false;
	};

	FRegistrationLists& GetLists()
	{
		static FRegistrationLists* Lists = new FRegistrationLists();
		return *Lists;
	}

	void RegisterNow(const FPendingRegistrant& Registrant)
	{
		UObjectBase* Object = Registrant.Object;
		UPackage* Package = CreatePackage(nullptr, Registrant.PackageName);
		checkf(Package, TEXT("Could not create the package %s"), Registrant.PackageName);
		Package->SetFlags(RF_Native);
		checkf(!StaticFindObjectFast(nullptr, Package, Object->GetFName()), TEXT("Two classes named %s in %s"),
			*Object->GetFName().ToString(), Registrant.PackageName);
		FObjectRegistrar::SetClassAndOuter(Object, UClass::StaticClass(), Package);
		FObjectRegistrar::SetIndex(Object, FUObjectArray::Get().Register(Object, UClass::StaticClass(), Package, Object->GetFName()));
	}
}

void ProcessPendingRegistrants()
{
	FRegistrationLists& Lists = GetLists();
	if (Lists.bProcessingRegistrants)
	{
		return;
	}
	Lists.bProcessingRegistrants = true;
	while (!Lists.Registrants.empty())
	{
		const FPendingRegistrant Registrant = Lists.Registrants.front();
		Lists.Registrants.pop_front();
		RegisterNow(Registrant);
	}
	Lists.bProcessingRegistrants = false;
}

void UClassCompiledInDefer(FFieldCompiledInInfo* ClassInfo, const TCHAR* Name, SIZE_T, uint32)
{
	GetLists().ClassInfos.push_back(FClassInfoEntry{ ClassInfo, Name });
}

void UObjectCompiledInDefer(UClass* (*InRegister)(), const TCHAR* Name)
{
	GetLists().DeferredClasses.push_back(FDeferredClass{ InRegister, Name });
}

void UObjectCompiledInDeferEnum(UEnum* (*InRegister)(), const TCHAR* PackageName)
{
	GetLists().DeferredEnums.push_back(FDeferredEnum{ InRegister, PackageName });
}

bool UObjectInitialized()
{
	return GetLists().bInitialized;
}

void InitializePrivateStaticClass(UClass* TClass_Super_StaticClass, UClass* TClass_PrivateStaticClass, UClass* TClass_WithinClass_StaticClass,
	const TCHAR* PackageName, const TCHAR* Name)
{
	UClass* Class = TClass_PrivateStaticClass;
	if (TClass_Super_StaticClass != Class)
	{
		Class->SetSuperStruct(TClass_Super_StaticClass);
	}
	Class->ClassWithin = TClass_WithinClass_StaticClass;
	FObjectRegistrar::SetName(Class, FName(Name));
	PreserveNameSpelling(Class, Name);
	FRegistrationLists& Lists = GetLists();
	Lists.Registrants.push_back(FPendingRegistrant{ Class, PackageName });
	if (Lists.bInitialized)
	{
		ProcessPendingRegistrants();
	}
}

void UObjectForceRegistration(UObjectBase* Object)
{
	FRegistrationLists& Lists = GetLists();
	for (auto It = Lists.Registrants.begin(); It != Lists.Registrants.end(); ++It)
	{
		if (It->Object == Object)
		{
			const FPendingRegistrant Registrant = *It;
			Lists.Registrants.erase(It);
			RegisterNow(Registrant);
			return;
		}
	}
}

void EnsureObjectSystemStarted()
{
	FRegistrationLists& Lists = GetLists();
	if (Lists.bStarted)
	{
		return;
	}
	Lists.bStarted = true;
	Lists.bInitialized = true;
	ProcessPendingRegistrants();
	Z_Construct_UClass_UObject();
	Z_Construct_UClass_UInterface();
}

void ProcessNewlyLoadedUObjects()
{
	EnsureObjectSystemStarted();
	FRegistrationLists& Lists = GetLists();
	std::vector<UClass*> NewClasses;
	bool bWorkDone = true;
	while (bWorkDone)
	{
		bWorkDone = false;
		// Entries may be added while running (a module loaded by a construction); the loops
		// pick them up.
		while (Lists.ClassInfosDone < Lists.ClassInfos.size())
		{
			Lists.ClassInfos[Lists.ClassInfosDone++].Info->Register();
			bWorkDone = true;
		}
		ProcessPendingRegistrants();
		while (Lists.DeferredEnumsDone < Lists.DeferredEnums.size())
		{
			Lists.DeferredEnums[Lists.DeferredEnumsDone++].Register();
			bWorkDone = true;
		}
		while (Lists.DeferredClassesDone < Lists.DeferredClasses.size())
		{
			NewClasses.push_back(Lists.DeferredClasses[Lists.DeferredClassesDone++].Register());
			bWorkDone = true;
		}
	}
	// Default objects once every class of the batch is built.
	for (UClass* Class : NewClasses)
	{
		if (Class && Class->GetClass())
		{
			Class->GetDefaultObject();
		}
	}
}

// ---------------------------------------------------------------------------------------------
// The engine's own classes: static class bodies and construction functions. They are made on
// first use, never through the registration lists.

IMPLEMENT_STATIC_CLASS_BODY(UObject)
IMPLEMENT_NO_NATIVES(UObject)
IMPLEMENT_STATIC_CLASS_BODY(UField)
IMPLEMENT_NO_NATIVES(UField)
IMPLEMENT_STATIC_CLASS_BODY(UStruct)
IMPLEMENT_NO_NATIVES(UStruct)
IMPLEMENT_STATIC_CLASS_BODY(UScriptStruct)
IMPLEMENT_NO_NATIVES(UScriptStruct)
IMPLEMENT_STATIC_CLASS_BODY(UFunction)
IMPLEMENT_NO_NATIVES(UFunction)
IMPLEMENT_STATIC_CLASS_BODY(UEnum)
IMPLEMENT_NO_NATIVES(UEnum)
IMPLEMENT_STATIC_CLASS_BODY(UClass)
IMPLEMENT_NO_NATIVES(UClass)
IMPLEMENT_STATIC_CLASS_BODY(UPackage)
IMPLEMENT_NO_NATIVES(UPackage)
IMPLEMENT_STATIC_CLASS_BODY(UInterface)
IMPLEMENT_NO_NATIVES(UInterface)
IMPLEMENT_STATIC_CLASS_BODY(UProperty)
IMPLEMENT_NO_NATIVES(UProperty)
IMPLEMENT_STATIC_CLASS_BODY(UNumericProperty)
IMPLEMENT_NO_NATIVES(UNumericProperty)
IMPLEMENT_STATIC_CLASS_BODY(UByteProperty)
IMPLEMENT_NO_NATIVES(UByteProperty)
IMPLEMENT_STATIC_CLASS_BODY(UIntProperty)
IMPLEMENT_NO_NATIVES(UIntProperty)
IMPLEMENT_STATIC_CLASS_BODY(UFloatProperty)
IMPLEMENT_NO_NATIVES(UFloatProperty)
IMPLEMENT_STATIC_CLASS_BODY(UBoolProperty)
IMPLEMENT_NO_NATIVES(UBoolProperty)
IMPLEMENT_STATIC_CLASS_BODY(UObjectPropertyBase)
IMPLEMENT_NO_NATIVES(UObjectPropertyBase)
IMPLEMENT_STATIC_CLASS_BODY(UObjectProperty)
IMPLEMENT_NO_NATIVES(UObjectProperty)
IMPLEMENT_STATIC_CLASS_BODY(UStructProperty)
IMPLEMENT_NO_NATIVES(UStructProperty)
IMPLEMENT_STATIC_CLASS_BODY(UStrProperty)
IMPLEMENT_NO_NATIVES(UStrProperty)
IMPLEMENT_STATIC_CLASS_BODY(UNameProperty)
IMPLEMENT_NO_NATIVES(UNameProperty)

namespace
{
	UClass* ConstructIntrinsicClass(UClass* Class, UClass* (*BaseConstruct)(), uint32 AddedFlags)
	{
		if (BaseConstruct)
		{
			BaseConstruct();
		}
		UObjectForceRegistration(Class);
		Z_Construct_UPackage_CoreUObject();
		Class->ClassFlags |= AddedFlags;
		Class->StaticLink();
		Class->bCppConstructed = true;
		return Class;
	}
}

UPackage* Z_Construct_UPackage_CoreUObject()
{
	static UPackage* ReturnPackage = nullptr;
	if (!ReturnPackage)
	{
		UObjectForceRegistration(UObject::StaticClass());
		ReturnPackage = ConstructCompiledInPackage(TEXT("/Script/CoreUObject"), 0x2a9e07a1u, 0x5c6b3d10u);
	}
	return ReturnPackage;
}

UClass* Z_Construct_UClass_UObject_NoRegister()
{
	return UObject::StaticClass();
}

UClass* Z_Construct_UClass_UObject()
{
	static UClass* OuterClass = nullptr;
	if (!OuterClass)
	{
		OuterClass = ConstructIntrinsicClass(UObject::StaticClass(), nullptr, CLASS_Native);
		// The reflection classes themselves.
		ConstructIntrinsicClass(UField::StaticClass(), nullptr, CLASS_Native);
		ConstructIntrinsicClass(UStruct::StaticClass(), nullptr, CLASS_Native);
		ConstructIntrinsicClass(UScriptStruct::StaticClass(), nullptr, CLASS_Native);
		ConstructIntrinsicClass(UFunction::StaticClass(), nullptr, CLASS_Native);
		ConstructIntrinsicClass(UEnum::StaticClass(), nullptr, CLASS_Native);
		ConstructIntrinsicClass(UClass::StaticClass(), nullptr, CLASS_Native);
		ConstructIntrinsicClass(UPackage::StaticClass(), nullptr, CLASS_Native);
		ConstructIntrinsicClass(UProperty::StaticClass(), nullptr, CLASS_Native);
		ConstructIntrinsicClass(UNumericProperty::StaticClass(), nullptr, CLASS_Native);
		ConstructIntrinsicClass(UByteProperty::StaticClass(), nullptr, CLASS_Native);
		ConstructIntrinsicClass(UIntProperty::StaticClass(), nullptr, CLASS_Native);
		ConstructIntrinsicClass(UFloatProperty::StaticClass(), nullptr, CLASS_Native);
		ConstructIntrinsicClass(UBoolProperty::StaticClass(), nullptr, CLASS_Native);
		ConstructIntrinsicClass(UObjectPropertyBase::StaticClass(), nullptr, CLASS_Native);
		ConstructIntrinsicClass(UObjectProperty::StaticClass(), nullptr, CLASS_Native);
		ConstructIntrinsicClass(UStructProperty::StaticClass(), nullptr, CLASS_Native);
		ConstructIntrinsicClass(UStrProperty::StaticClass(), nullptr, CLASS_Native);
		ConstructIntrinsicClass(UNameProperty::StaticClass(), nullptr, CLASS_Native);
	}
	check(OuterClass->GetClass());
	return OuterClass;
}

UClass* Z_Construct_UClass_UInterface_NoRegister()
{
	return UInterface::StaticClass();
}

UClass* Z_Construct_UClass_UInterface()
{
	static UClass* OuterClass = nullptr;
	if (!OuterClass)
	{
		OuterClass = ConstructIntrinsicClass(UInterface::StaticClass(), &Z_Construct_UClass_UObject, CLASS_Native);
	}
	check(OuterClass->GetClass());
	return OuterClass;
}
