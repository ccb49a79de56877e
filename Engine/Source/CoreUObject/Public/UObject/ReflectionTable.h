#pragma once

// Reflection declared as one table per class, beside the class, in place of generated code.
//
//   BEGIN_CLASS_TABLE(UHydraSingleController, Z_Construct_UClass_UObject, Z_Construct_UPackage_HydraPlugin)
//       .ClassFlags(CLASS_Native)
//       .Property<&UHydraSingleController::controllerId>(TEXT("controllerId"), CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly)
//       .Property<&UHydraSingleController::handPossession>(TEXT("handPossession"), ReadOnly, Z_Construct_UEnum_HydraPlugin_HydraControllerHand)
//       .Function(TEXT("isLeftHand"), FUNC_Native | FUNC_Final | FUNC_Public | FUNC_BlueprintCallable)
//           .Return<bool>()
//   END_CLASS_TABLE()
//
// This defines the class construction function Z_Construct_UClass_<Class>(), which builds the
// class once (later calls return it) in the engine's order: the base's construction, the package
// construction, force registration, the added class flags, the enumerations and functions as
// children, the properties, the function map, the configuration name and interfaces, the static
// link. Property and parameter types follow from the C++ types (int32, float, bool, uint8 and
// one-byte enumerations, FString, FName, the math structs, object pointers).

#include "UObject/PropertyTraits.h"
#include "UObject/Package.h"

#include <vector>

template<class TClass>
class TClassTable
{
public:
	typedef UClass* (*FClassConstructFn)();
	typedef UPackage* (*FPackageConstructFn)();
	typedef UEnum* (*FEnumConstructFn)();
	typedef UProperty* (*FMakePropertyFn)(UObject* Outer, FName Name, int32 Offset, uint64 Flags, UEnum* Enum);
	typedef void (*FSetBitFn)(void* Obj);

	TClassTable(FClassConstructFn InBaseConstruct, FPackageConstructFn InPackageConstruct)
		: BaseConstruct(InBaseConstruct), PackageConstruct(InPackageConstruct), AddedClassFlags(0), ConfigNameOverride(nullptr)
	{
	}

	// Flags the class construction adds to the static class flags.
	TClassTable& ClassFlags(uint32 InFlags) { AddedClassFlags |= InFlags; return *this; }
	// Sets the configuration name during construction (otherwise the static class body's stays).
	TClassTable& ConfigName(const TCHAR* InName) { ConfigNameOverride = InName; return *this; }
	// An enumeration linked as a child of the class (declared with it).
	TClassTable& Enum(FEnumConstructFn InEnum) { Enums.push_back(InEnum); return *this; }
	// An interface the class implements in native code (it derives from TInterfaceNative).
	template<class TInterfaceNative>
	TClassTable& NativeInterface()
	{
		Interfaces.push_back({ &TInterfaceNative::UClassType::StaticClass, VTABLE_OFFSET(TClass, TInterfaceNative) });
		return *this;
	}

	// A reflected member of the class.
	template<auto Member>
	TClassTable& Property(const TCHAR* Name, uint64 Flags, FEnumConstructFn InEnum = nullptr)
	{
		typedef typename TMemberTraits<decltype(Member)>::FValueType FValueType;
		static_assert(TPropertyTraits<FValueType>::bSupported, "No property type for this member's C++ type");
		FPropertyEntry Entry;
		Entry.Name = Name;
		Entry.Flags = Flags;
		Entry.Enum = InEnum;
		Entry.Make = &TPropertyTraits<FValueType>::Make;
		Entry.Locate = &LocateMember<Member>;
		if constexpr (std::is_same<FValueType, bool>::value)
		{
			Entry.SetBit = &SetBoolMember<Member>;
			Entry.bIsBool = true;
		}
		Properties.push_back(Entry);
		return *this;
	}
	// A bool bit field member, found through its bool property helper
	// (CPP_BOOL_PROPERTY_BITMASK_STRUCT(Member, Class, uint32) ... &Class_SetMember::SetBit).
	TClassTable& BitfieldProperty(const TCHAR* Name, FSetBitFn SetBit, uint64 Flags)
	{
		FPropertyEntry Entry;
		Entry.Name = Name;
		Entry.Flags = Flags;
		Entry.SetBit = SetBit;
		Entry.bIsBool = true;
		Entry.bIsBitfield = true;
		Properties.push_back(Entry);
		return *this;
	}

	// A reflected function (an event when it has FUNC_Event); its parameters follow.
	TClassTable& Function(const TCHAR* Name, uint32 FunctionFlags)
	{
		Functions.push_back(FFunctionEntry{ Name, FunctionFlags, {} });
		return *this;
	}
	// A parameter of the last function, in declared order. A const reference (const FVector&)
	// is passed as the header tool passes one: CPF_ConstParm | CPF_ReferenceParm | CPF_OutParm.
	template<typename T>
	TClassTable& Param(const TCHAR* Name, uint64 Flags = CPF_Parm, FEnumConstructFn InEnum = nullptr)
	{
		typedef typename std::remove_cv<typename std::remove_reference<T>::type>::type FValueType;
		static_assert(TPropertyTraits<FValueType>::bSupported, "No property type for this parameter's C++ type");
		check(!Functions.empty());
		uint64 ParamFlags = Flags | CPF_Parm;
		if (std::is_reference<T>::value && std::is_const<typename std::remove_reference<T>::type>::value)
		{
			ParamFlags |= CPF_ConstParm | CPF_ReferenceParm | CPF_OutParm;
		}
		Functions.back().Params.push_back(FParamEntry{ Name, ParamFlags, InEnum, &TPropertyTraits<FValueType>::Make });
		return *this;
	}
	// The return value "ReturnValue" of the last function.
	template<typename T>
	TClassTable& Return(uint64 Flags = CPF_None, FEnumConstructFn InEnum = nullptr)
	{
		return Param<T>(TEXT("ReturnValue"), Flags | CPF_Parm | CPF_OutParm | CPF_ReturnParm, InEnum);
	}

	UClass* Construct();

private:
	template<typename T> struct TMemberTraits;
	template<typename TValue, typename TOwner>
	struct TMemberTraits<TValue TOwner::*>
	{
		typedef TValue FValueType;
		typedef TOwner FOwnerType;
	};

	// Applies the member to a zeroed scratch block of the class's size (no object is built):
	// marks the member's first byte, which gives its offset.
	template<auto Member>
	UE_NO_SANITIZE_VPTR static void LocateMember(void* Scratch)
	{
		TClass* Object = (TClass*)Scratch;
		*(uint8*)&(Object->*Member) = 0xff;
	}

	// The bool property helper of a bool member: sets it in a zeroed scratch block.
	template<auto Member>
	UE_NO_SANITIZE_VPTR static void SetBoolMember(void* Scratch)
	{
		TClass* Object = (TClass*)Scratch;
		Object->*Member = true;
	}

	struct FPropertyEntry
	{
		const TCHAR* Name = nullptr;
		uint64 Flags = 0;
		FEnumConstructFn Enum = nullptr;
		FMakePropertyFn Make = nullptr;
		FSetBitFn Locate = nullptr;
		FSetBitFn SetBit = nullptr;
		bool bIsBool = false;
		bool bIsBitfield = false;
	};
	struct FParamEntry
	{
		const TCHAR* Name;
		uint64 Flags;
		FEnumConstructFn Enum;
		FMakePropertyFn Make;
	};
	struct FFunctionEntry
	{
		const TCHAR* Name;
		uint32 Flags;
		std::vector<FParamEntry> Params;
	};
	struct FInterfaceEntry
	{
		FClassConstructFn Class;
		int32 PointerOffset;
	};

	FClassConstructFn BaseConstruct;
	FPackageConstructFn PackageConstruct;
	uint32 AddedClassFlags;
	const TCHAR* ConfigNameOverride;
	std::vector<FEnumConstructFn> Enums;
	std::vector<FInterfaceEntry> Interfaces;
	std::vector<FPropertyEntry> Properties;
	std::vector<FFunctionEntry> Functions;
};

// The shared, non-template steps of a class construction.
struct FClassTableBuilder
{
	// Offset of the one byte a locate function marks in a zeroed block of SizeOf bytes.
	static int32 FindMarkedOffset(void (*Locate)(void*), SIZE_T SizeOf);
	// A function object with the class as outer, its parameters in declared order, bound and
	// linked.
	struct FParam
	{
		const TCHAR* Name;
		uint64 Flags;
		UEnum* Enum;
		UProperty* (*Make)(UObject* Outer, FName Name, int32 Offset, uint64 Flags, UEnum* Enum);
	};
	static UFunction* MakeFunction(UClass* Class, const TCHAR* Name, uint32 FunctionFlags, const FParam* Params, int32 NumParams);
	static UProperty* MakeBoolMember(UClass* Class, const TCHAR* Name, uint64 Flags, void (*SetBit)(void*), SIZE_T SizeOf, bool bNative);
	static void Finish(UClass* Class);
};

template<class TClass>
UClass* TClassTable<TClass>::Construct()
{
	BaseConstruct();
	PackageConstruct();
	UClass* Class = TClass::StaticClass();
	UObjectForceRegistration(Class);
	Class->ClassFlags |= AddedClassFlags;

	// Children are added at the head of the list: add them last to first, so that walking the
	// class gives properties, then functions, then enumerations, each in declared order.
	for (auto It = Enums.rbegin(); It != Enums.rend(); ++It)
	{
		Class->LinkChild((*It)());
	}
	std::vector<UFunction*> MadeFunctions(Functions.size(), nullptr);
	for (SIZE_T Index = Functions.size(); Index-- > 0;)
	{
		const FFunctionEntry& Entry = Functions[Index];
		std::vector<FClassTableBuilder::FParam> Params;
		for (const FParamEntry& Param : Entry.Params)
		{
			Params.push_back({ Param.Name, Param.Flags, Param.Enum ? Param.Enum() : nullptr, Param.Make });
		}
		MadeFunctions[Index] = FClassTableBuilder::MakeFunction(Class, Entry.Name, Entry.Flags, Params.data(), (int32)Params.size());
		Class->LinkChild(MadeFunctions[Index]);
	}
	for (auto It = Properties.rbegin(); It != Properties.rend(); ++It)
	{
		// A property joins the class's fields as it is made.
		if (It->bIsBool)
		{
			FClassTableBuilder::MakeBoolMember(Class, It->Name, It->Flags, It->SetBit, sizeof(TClass), !It->bIsBitfield);
		}
		else
		{
			const int32 Offset = FClassTableBuilder::FindMarkedOffset(It->Locate, sizeof(TClass));
			PreserveNameSpelling(It->Make(Class, FName(It->Name), Offset, It->Flags, It->Enum ? It->Enum() : nullptr), It->Name);
		}
	}
	for (UFunction* Function : MadeFunctions)
	{
		Class->AddFunctionToFunctionMap(Function);
	}
	if (ConfigNameOverride)
	{
		Class->ClassConfigName = FName(ConfigNameOverride);
	}
	for (const FInterfaceEntry& Interface : Interfaces)
	{
		Class->Interfaces.Add(FImplementedInterface(Interface.Class(), Interface.PointerOffset, false));
	}
	FClassTableBuilder::Finish(Class);
	return Class;
}

// The class construction function around a class table. It runs the table once and asserts
// "OuterClass->GetClass()" on every call.
#define BEGIN_CLASS_TABLE(TClass, BaseConstructFn, PackageConstructFn) \
	UClass* Z_Construct_UClass_##TClass##_NoRegister() { return TClass::StaticClass(); } \
	UClass* Z_Construct_UClass_##TClass() \
	{ \
		static UClass* OuterClass = nullptr; \
		if (!OuterClass) \
		{ \
			OuterClass = TClassTable<TClass>(&BaseConstructFn, &PackageConstructFn)

#define END_CLASS_TABLE() \
				.Construct(); \
		} \
		check(OuterClass->GetClass()); \
		return OuterClass; \
	}

// The native function registration of a class: binds each name to the class's thunk exec<Name>
// (up to 20 names).
//   IMPLEMENT_NATIVES(UHydraSingleController, isLeftHand, isRightHand)
#define UE_NATIVE_ENTRY(TClass, Name) FNativeFunctionRegistrar::RegisterFunction(TClass::StaticClass(), #Name, (Native)&TClass::exec##Name);
#define UE_FOR_EACH_NATIVE_1(TClass, A) UE_NATIVE_ENTRY(TClass, A)
#define UE_FOR_EACH_NATIVE_2(TClass, A, ...) UE_NATIVE_ENTRY(TClass, A) UE_FOR_EACH_NATIVE_1(TClass, __VA_ARGS__)
#define UE_FOR_EACH_NATIVE_3(TClass, A, ...) UE_NATIVE_ENTRY(TClass, A) UE_FOR_EACH_NATIVE_2(TClass, __VA_ARGS__)
#define UE_FOR_EACH_NATIVE_4(TClass, A, ...) UE_NATIVE_ENTRY(TClass, A) UE_FOR_EACH_NATIVE_3(TClass, __VA_ARGS__)
#define UE_FOR_EACH_NATIVE_5(TClass, A, ...) UE_NATIVE_ENTRY(TClass, A) UE_FOR_EACH_NATIVE_4(TClass, __VA_ARGS__)
#define UE_FOR_EACH_NATIVE_6(TClass, A, ...) UE_NATIVE_ENTRY(TClass, A) UE_FOR_EACH_NATIVE_5(TClass, __VA_ARGS__)
#define UE_FOR_EACH_NATIVE_7(TClass, A, ...) UE_NATIVE_ENTRY(TClass, A) UE_FOR_EACH_NATIVE_6(TClass, __VA_ARGS__)
#define UE_FOR_EACH_NATIVE_8(TClass, A, ...) UE_NATIVE_ENTRY(TClass, A) UE_FOR_EACH_NATIVE_7(TClass, __VA_ARGS__)
#define UE_FOR_EACH_NATIVE_9(TClass, A, ...) UE_NATIVE_ENTRY(TClass, A) UE_FOR_EACH_NATIVE_8(TClass, __VA_ARGS__)
#define UE_FOR_EACH_NATIVE_10(TClass, A, ...) UE_NATIVE_ENTRY(TClass, A) UE_FOR_EACH_NATIVE_9(TClass, __VA_ARGS__)
#define UE_FOR_EACH_NATIVE_11(TClass, A, ...) UE_NATIVE_ENTRY(TClass, A) UE_FOR_EACH_NATIVE_10(TClass, __VA_ARGS__)
#define UE_FOR_EACH_NATIVE_12(TClass, A, ...) UE_NATIVE_ENTRY(TClass, A) UE_FOR_EACH_NATIVE_11(TClass, __VA_ARGS__)
#define UE_FOR_EACH_NATIVE_13(TClass, A, ...) UE_NATIVE_ENTRY(TClass, A) UE_FOR_EACH_NATIVE_12(TClass, __VA_ARGS__)
#define UE_FOR_EACH_NATIVE_14(TClass, A, ...) UE_NATIVE_ENTRY(TClass, A) UE_FOR_EACH_NATIVE_13(TClass, __VA_ARGS__)
#define UE_FOR_EACH_NATIVE_15(TClass, A, ...) UE_NATIVE_ENTRY(TClass, A) UE_FOR_EACH_NATIVE_14(TClass, __VA_ARGS__)
#define UE_FOR_EACH_NATIVE_16(TClass, A, ...) UE_NATIVE_ENTRY(TClass, A) UE_FOR_EACH_NATIVE_15(TClass, __VA_ARGS__)
#define UE_FOR_EACH_NATIVE_17(TClass, A, ...) UE_NATIVE_ENTRY(TClass, A) UE_FOR_EACH_NATIVE_16(TClass, __VA_ARGS__)
#define UE_FOR_EACH_NATIVE_18(TClass, A, ...) UE_NATIVE_ENTRY(TClass, A) UE_FOR_EACH_NATIVE_17(TClass, __VA_ARGS__)
#define UE_FOR_EACH_NATIVE_19(TClass, A, ...) UE_NATIVE_ENTRY(TClass, A) UE_FOR_EACH_NATIVE_18(TClass, __VA_ARGS__)
#define UE_FOR_EACH_NATIVE_20(TClass, A, ...) UE_NATIVE_ENTRY(TClass, A) UE_FOR_EACH_NATIVE_19(TClass, __VA_ARGS__)
#define UE_COUNT_NATIVES(...) UE_COUNT_NATIVES_(__VA_ARGS__, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1)
#define UE_COUNT_NATIVES_(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, _18, _19, _20, N, ...) N
#define UE_PASTE_NATIVES(A, B) UE_PASTE_NATIVES_(A, B)
#define UE_PASTE_NATIVES_(A, B) A##B
#define IMPLEMENT_NATIVES(TClass, ...) \
	void TClass::StaticRegisterNatives##TClass() \
	{ \
		UE_PASTE_NATIVES(UE_FOR_EACH_NATIVE_, UE_COUNT_NATIVES(__VA_ARGS__))(TClass, __VA_ARGS__) \
	}

// An enumeration object with its entries (values are positions), under Outer (a package or the
// class it is declared with).
UEnum* ConstructEnum(UObject* Outer, const TCHAR* Name, std::initializer_list<const TCHAR*> Entries,
	UEnum::ECppForm CppForm = UEnum::ECppForm::Regular);
