#pragma once

// Reflection declared as one table per class, beside the class, in place of generated code.
//
//   BEGIN_CLASS_TABLE(UHydraSingleController, Z_Construct_UClass_UObject, Z_Construct_UPackage_HydraPlugin)
//       .ClassFlags(CLASS_Native)
//       .UE_PROPERTY(controllerId, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly)
//       .UE_FUNCTION(isLeftHand, FUNC_Native | FUNC_Final | FUNC_Public | FUNC_BlueprintCallable)
//       .UE_FUNCTION(GetHistoricalFrames, Flags, controllerId, historyIndex)
//   END_CLASS_TABLE()
//
// Every name is written once: UE_PROPERTY takes the member and registers it under its own
// spelling; UE_FUNCTION takes the member function and its parameter names, deduces the parameter
// and result types from the function, and registers a generic thunk that reads the parameters
// from the script frame in declared order and writes the result back. A parameter name too many
// or too few does not compile. The natives are registered by name with the class when its static
// class body runs, as the engine does; a hand-written thunk (DECLARE_FUNCTION with P_GET_*) is
// given with .Thunk(&Class::execName) after its .Function(...).Param<T>(...) entries.
//
// The table defines the class construction function Z_Construct_UClass_<Class>(), which builds the
// class once (later calls return it) in the engine's order: the base's construction, the package
// construction, force registration, the added class flags, the enumerations and functions as
// children, the properties, the function map, the configuration name and interfaces, the static
// link. Property and parameter types follow from the C++ types (int32, float, bool, uint8 and
// enumerations, FString, FName, the math structs, object pointers).

#include "UObject/PropertyTraits.h"
#include "UObject/Package.h"
#include "UObject/Stack.h"

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

// ---------------------------------------------------------------------------------------------
// Preprocessor lists: one macro applied to each argument (up to 16), with a separator.

#define UE_PP_PASTE(A, B) UE_PP_PASTE_(A, B)
#define UE_PP_PASTE_(A, B) A##B
#define UE_PP_COUNT(...) UE_PP_COUNT_(__VA_ARGS__ __VA_OPT__(,) 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0)
#define UE_PP_COUNT_(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, N, ...) N
#define UE_PP_COMMA() ,
#define UE_PP_NOTHING()
#define UE_PP_UNPAREN(...) __VA_ARGS__

// UE_PP_FOR_EACH(M, Sep, a, b, c) gives M(a) Sep() M(b) Sep() M(c).
#define UE_PP_FOR_EACH(M, Sep, ...) __VA_OPT__(UE_PP_PASTE(UE_PP_FOR_EACH_, UE_PP_COUNT(__VA_ARGS__))(M, Sep, __VA_ARGS__))
#define UE_PP_FOR_EACH_1(M, S, A) M(A)
#define UE_PP_FOR_EACH_2(M, S, A, ...) M(A) S() UE_PP_FOR_EACH_1(M, S, __VA_ARGS__)
#define UE_PP_FOR_EACH_3(M, S, A, ...) M(A) S() UE_PP_FOR_EACH_2(M, S, __VA_ARGS__)
#define UE_PP_FOR_EACH_4(M, S, A, ...) M(A) S() UE_PP_FOR_EACH_3(M, S, __VA_ARGS__)
#define UE_PP_FOR_EACH_5(M, S, A, ...) M(A) S() UE_PP_FOR_EACH_4(M, S, __VA_ARGS__)
#define UE_PP_FOR_EACH_6(M, S, A, ...) M(A) S() UE_PP_FOR_EACH_5(M, S, __VA_ARGS__)
#define UE_PP_FOR_EACH_7(M, S, A, ...) M(A) S() UE_PP_FOR_EACH_6(M, S, __VA_ARGS__)
#define UE_PP_FOR_EACH_8(M, S, A, ...) M(A) S() UE_PP_FOR_EACH_7(M, S, __VA_ARGS__)
#define UE_PP_FOR_EACH_9(M, S, A, ...) M(A) S() UE_PP_FOR_EACH_8(M, S, __VA_ARGS__)
#define UE_PP_FOR_EACH_10(M, S, A, ...) M(A) S() UE_PP_FOR_EACH_9(M, S, __VA_ARGS__)
#define UE_PP_FOR_EACH_11(M, S, A, ...) M(A) S() UE_PP_FOR_EACH_10(M, S, __VA_ARGS__)
#define UE_PP_FOR_EACH_12(M, S, A, ...) M(A) S() UE_PP_FOR_EACH_11(M, S, __VA_ARGS__)
#define UE_PP_FOR_EACH_13(M, S, A, ...) M(A) S() UE_PP_FOR_EACH_12(M, S, __VA_ARGS__)
#define UE_PP_FOR_EACH_14(M, S, A, ...) M(A) S() UE_PP_FOR_EACH_13(M, S, __VA_ARGS__)
#define UE_PP_FOR_EACH_15(M, S, A, ...) M(A) S() UE_PP_FOR_EACH_14(M, S, __VA_ARGS__)
#define UE_PP_FOR_EACH_16(M, S, A, ...) M(A) S() UE_PP_FOR_EACH_15(M, S, __VA_ARGS__)

// ---------------------------------------------------------------------------------------------
// Generic thunks

namespace ReflectionTablePrivate
{
	template<typename T>
	using TParamValue = std::remove_cv_t<std::remove_reference_t<T>>;

	template<typename TFunction>
	struct TMemberFunction;
	template<typename TOwner, typename TResult, typename... TArgs>
	struct TMemberFunction<TResult (TOwner::*)(TArgs...)>
	{
		typedef TOwner FOwner;
		typedef TResult FResult;
		typedef std::tuple<TArgs...> FArgs;
		static constexpr SIZE_T Arity = sizeof...(TArgs);
	};
	template<typename TOwner, typename TResult, typename... TArgs>
	struct TMemberFunction<TResult (TOwner::*)(TArgs...) const> : TMemberFunction<TResult (TOwner::*)(TArgs...)>
	{
	};

	// The property flags a parameter of this C++ type is declared with, as the header tool gives
	// them: a const reference is a const out reference, a plain reference an out reference, a
	// pointer to a const object a const parameter.
	template<typename T>
	constexpr uint64 ParamFlagsOf()
	{
		uint64 Flags = CPF_Parm;
		if constexpr (std::is_reference_v<T>)
		{
			Flags |= std::is_const_v<std::remove_reference_t<T>> ? (CPF_ConstParm | CPF_ReferenceParm | CPF_OutParm) : (CPF_ReferenceParm | CPF_OutParm);
		}
		else if constexpr (std::is_pointer_v<T>)
		{
			if constexpr (std::is_const_v<std::remove_pointer_t<T>>)
			{
				Flags |= CPF_ConstParm;
			}
		}
		return Flags;
	}

	// A parameter as the function takes it, read from its place in the parameter block. An
	// enumeration travels in its byte.
	template<typename T>
	decltype(auto) ReadParam(uint8* Address)
	{
		typedef TParamValue<T> FValue;
		if constexpr (std::is_enum_v<FValue>)
		{
			return (FValue)*Address;
		}
		else
		{
			return (*(FValue*)Address);
		}
	}

	template<typename T>
	void WriteResult(void* Result, T&& Value)
	{
		typedef TParamValue<T> FValue;
		if constexpr (std::is_enum_v<FValue>)
		{
			*(uint8*)Result = (uint8)Value;
		}
		else
		{
			*(FValue*)Result = std::forward<T>(Value);
		}
	}

	// Runs Function on Object (an object of TClass) with the parameters of the frame.
	template<class TClass, auto Function, SIZE_T... Index>
	FORCEINLINE void CallWithFrame(UObject* Object, FFrame& Stack, void* Result, std::index_sequence<Index...>)
	{
		typedef TMemberFunction<decltype(Function)> FTraits;
		uint8* Addresses[sizeof...(Index) > 0 ? sizeof...(Index) : 1];
		((Addresses[Index] = Stack.StepCompiledInAddress()), ...);
		Stack.Finish();
		TClass* This = static_cast<TClass*>(Object);
		if constexpr (std::is_void_v<typename FTraits::FResult>)
		{
			(void)Result;
			(This->*Function)(ReadParam<std::tuple_element_t<Index, typename FTraits::FArgs>>(Addresses[Index])...);
		}
		else
		{
			WriteResult(Result, (This->*Function)(ReadParam<std::tuple_element_t<Index, typename FTraits::FArgs>>(Addresses[Index])...));
		}
	}

	// The thunk is a member of a class that no object has, so that it fits the engine's native
	// pointer type; it only passes its object on.
	template<class TClass, auto Function>
	struct TGenericThunk : public UObject
	{
		UE_NO_SANITIZE_VPTR void Exec(FFrame& Stack, RESULT_DECL)
		{
			typedef TMemberFunction<decltype(Function)> FTraits;
			CallWithFrame<TClass, Function>(Stack.Object, Stack, Result, std::make_index_sequence<FTraits::Arity>());
		}
	};
}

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
		: BaseConstruct(InBaseConstruct), PackageConstruct(InPackageConstruct), AddedClassFlags(0), ConfigNameOverride(nullptr), ExtraNatives(nullptr)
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
	// Entries shared by several classes, added by one function.
	TClassTable& Include(void (*Add)(TClassTable&)) { Add(*this); return *this; }
	// Native registration written by hand, run after the table's own natives.
	TClassTable& Natives(void (*Register)()) { ExtraNatives = Register; return *this; }

	// A reflected member of the class (UE_PROPERTY names it once). An enumeration member finds
	// its enumeration through its type unless one is given.
	template<auto Member>
	TClassTable& Property(const TCHAR* Name, uint64 Flags, FEnumConstructFn InEnum = nullptr)
	{
		typedef typename TMemberTraits<decltype(Member)>::FValueType FValueType;
		static_assert(TPropertyTraits<FValueType>::bSupported, "No property type for this member's C++ type");
		static_assert(!std::is_enum_v<FValueType> || sizeof(FValueType) == 1, "An enumeration member is held in one byte: use TEnumAsByte");
		FPropertyEntry Entry;
		Entry.Name = Name;
		Entry.Flags = Flags;
		Entry.Enum = InEnum ? InEnum : TEnumOfType<FValueType>::Construct;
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

	// A native function declared once (UE_FUNCTION): parameters and result follow from the member
	// function, one name per parameter in declared order, and its generic thunk is registered
	// under the function's name.
	template<auto MemberFunction, typename... TNames>
	TClassTable& Function(const TCHAR* Name, uint32 FunctionFlags, TNames... ParamNames)
	{
		typedef ReflectionTablePrivate::TMemberFunction<decltype(MemberFunction)> FTraits;
		static_assert(std::is_base_of_v<typename FTraits::FOwner, TClass>, "The function must be a member of the class or of one of its bases");
		static_assert(sizeof...(TNames) == FTraits::Arity, "Give one name per parameter of the function, in declared order");
		Functions.push_back(FFunctionEntry{ Name, FunctionFlags, false, {},
			static_cast<Native>(&ReflectionTablePrivate::TGenericThunk<TClass, MemberFunction>::Exec) });
		const TCHAR* Names[sizeof...(TNames) > 0 ? sizeof...(TNames) : 1] = { ParamNames... };
		AddDeducedParams<typename FTraits::FArgs>(Names, std::make_index_sequence<FTraits::Arity>());
		if constexpr (!std::is_void_v<typename FTraits::FResult>)
		{
			AddParam<typename FTraits::FResult>(TEXT("ReturnValue"), CPF_Parm | CPF_OutParm | CPF_ReturnParm, nullptr);
		}
		Functions.back().bSealed = true;
		return *this;
	}
	// A function whose parameters are listed with Param<T> and Return<T>: an event, or a native
	// with a hand-written thunk (given with Thunk).
	TClassTable& Function(const TCHAR* Name, uint32 FunctionFlags)
	{
		Functions.push_back(FFunctionEntry{ Name, FunctionFlags, false, {}, nullptr });
		return *this;
	}
	// An event of an interface's event table. The header tool lists events by name, so they are
	// registered in name order whatever order the table gives them in.
	TClassTable& Event(const TCHAR* Name, uint32 FunctionFlags)
	{
		Functions.push_back(FFunctionEntry{ Name, FunctionFlags, false, {}, nullptr, true });
		return *this;
	}
	// The hand-written thunk of the last function.
	template<class TOwner>
	TClassTable& Thunk(void (TOwner::*Exec)(FFrame&, RESULT_DECL))
	{
		static_assert(std::is_base_of_v<TOwner, TClass>, "The thunk must be a member of the class or of one of its bases");
		checkf(!Functions.empty() && !Functions.back().bSealed && !Functions.back().Thunk, TEXT("Thunk follows the .Function entry it runs"));
		Functions.back().Thunk = static_cast<Native>(Exec);
		return *this;
	}
	// A parameter of the last function, in declared order. A const reference (const FVector&)
	// is passed as the header tool passes one: CPF_ConstParm | CPF_ReferenceParm | CPF_OutParm.
	template<typename T>
	TClassTable& Param(const TCHAR* Name, uint64 Flags = CPF_Parm, FEnumConstructFn InEnum = nullptr)
	{
		checkf(!Functions.empty() && !Functions.back().bSealed,
			TEXT("Param %s: a function declared from its member function already has its parameters"), Name);
		return AddParam<T>(Name, Flags | ReflectionTablePrivate::ParamFlagsOf<T>(), InEnum);
	}
	// An event's parameter: copied into the event's block, so declared as a plain parameter
	// whatever the dispatcher takes it as.
	template<typename T>
	TClassTable& EventParam(const TCHAR* Name)
	{
		return Param<ReflectionTablePrivate::TParamValue<T>>(Name);
	}
	// The return value "ReturnValue" of the last function.
	template<typename T>
	TClassTable& Return(uint64 Flags = CPF_None, FEnumConstructFn InEnum = nullptr)
	{
		return Param<T>(TEXT("ReturnValue"), Flags | CPF_Parm | CPF_OutParm | CPF_ReturnParm, InEnum);
	}

	// The static class body's native registration: every thunk of the table by its function's name.
	void RegisterNatives();
	UClass* Construct();

private:
	template<typename T>
	TClassTable& AddParam(const TCHAR* Name, uint64 Flags, FEnumConstructFn InEnum)
	{
		typedef ReflectionTablePrivate::TParamValue<T> FValueType;
		static_assert(TPropertyTraits<FValueType>::bSupported, "No property type for this parameter's C++ type");
		Functions.back().Params.push_back(FParamEntry{ Name, Flags, InEnum ? InEnum : TEnumOfType<FValueType>::Construct, &TPropertyTraits<FValueType>::Make });
		return *this;
	}
	template<typename TArgs, SIZE_T... Index>
	void AddDeducedParams(const TCHAR* const* Names, std::index_sequence<Index...>)
	{
		(void)Names;
		(AddParam<std::tuple_element_t<Index, TArgs>>(Names[Index], ReflectionTablePrivate::ParamFlagsOf<std::tuple_element_t<Index, TArgs>>(), nullptr), ...);
	}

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
		// Declared from its member function: its parameters are complete.
		bool bSealed;
		std::vector<FParamEntry> Params;
		Native Thunk;
		bool bIsEvent = false;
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
	void (*ExtraNatives)();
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
	// A native function needs a thunk and a thunk a native function; a function declared from
	// its member function is native.
	static void CheckThunk(UClass* Class, const TCHAR* Name, uint32 FunctionFlags, bool bHasThunk, bool bDeclaredFromMember);

};

template<class TClass>
void TClassTable<TClass>::RegisterNatives()
{
	UClass* Class = TClass::StaticClass();
	for (const FFunctionEntry& Entry : Functions)
	{
		if (Entry.Thunk)
		{
			FNativeFunctionRegistrar::RegisterFunction(Class, Entry.Name, Entry.Thunk);
		}
	}
	if (ExtraNatives)
	{
		ExtraNatives();
	}
}

template<class TClass>
UClass* TClassTable<TClass>::Construct()
{
	BaseConstruct();
	PackageConstruct();
	UClass* Class = TClass::StaticClass();
	UObjectForceRegistration(Class);
	Class->ClassFlags |= AddedClassFlags;

	// Events take the places the table gives them, in name order (case-insensitive, as names compare).
	std::vector<SIZE_T> EventSlots;
	for (SIZE_T Index = 0; Index < Functions.size(); ++Index)
	{
		if (Functions[Index].bIsEvent)
		{
			EventSlots.push_back(Index);
		}
	}
	std::vector<FFunctionEntry> Events;
	for (SIZE_T Slot : EventSlots)
	{
		Events.push_back(Functions[Slot]);
	}
	std::stable_sort(Events.begin(), Events.end(),
		[](const FFunctionEntry& A, const FFunctionEntry& B) { return FCString::Stricmp(A.Name, B.Name) < 0; });
	for (SIZE_T Index = 0; Index < EventSlots.size(); ++Index)
	{
		Functions[EventSlots[Index]] = Events[Index];
	}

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
		FClassTableBuilder::CheckThunk(Class, Entry.Name, Entry.Flags, Entry.Thunk != nullptr, Entry.bSealed);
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

// The class's table, its native registration (run by the static class body) and its class
// construction function, which runs the table once and asserts "OuterClass->GetClass()" on every
// call. Inside the table, ThisTableClass names the class for UE_PROPERTY and UE_FUNCTION.
#define BEGIN_CLASS_TABLE(TClass, BaseConstructFn, PackageConstructFn) \
	static TClassTable<TClass> MakeClassTable_##TClass(); \
	void TClass::StaticRegisterNatives##TClass() \
	{ \
		MakeClassTable_##TClass().RegisterNatives(); \
	} \
	UClass* Z_Construct_UClass_##TClass##_NoRegister() { return TClass::StaticClass(); } \
	UClass* Z_Construct_UClass_##TClass() \
	{ \
		static UClass* OuterClass = nullptr; \
		if (!OuterClass) \
		{ \
			OuterClass = MakeClassTable_##TClass().Construct(); \
		} \
		check(OuterClass->GetClass()); \
		return OuterClass; \
	} \
	static TClassTable<TClass> MakeClassTable_##TClass() \
	{ \
		using ThisTableClass [[maybe_unused]] = TClass; \
		return TClassTable<TClass>(&BaseConstructFn, &PackageConstructFn)

#define END_CLASS_TABLE() \
		; \
	}

// A member named once: registered under the member's own spelling.
//   .UE_PROPERTY(PalmPosition, Flags)
#define UE_PROPERTY(Member, ...) Property<&ThisTableClass::Member>(TEXT(#Member), __VA_ARGS__)
// A member function named once, with the names of its parameters in declared order.
//   .UE_FUNCTION(GetHistoricalFrames, Flags, controllerId, historyIndex)
#define UE_FUNCTION(Member, Flags, ...) \
	template Function<&ThisTableClass::Member>(TEXT(#Member), Flags UE_PP_FOR_EACH(UE_PP_PARAM_NAME_ARG, UE_PP_NOTHING, __VA_ARGS__))
#define UE_PP_PARAM_NAME_ARG(Name) , TEXT(#Name)

// An enumeration object with its entries (values are positions), under Outer (a package or the
// class it is declared with).
UEnum* ConstructEnum(UObject* Outer, const TCHAR* Name, std::initializer_list<const TCHAR*> Entries,
	UEnum::ECppForm CppForm = UEnum::ECppForm::Regular);

// The construction function of an enumeration declared with DECLARE_REFLECTED_ENUM: builds it
// once under Outer (a package or a class) with its entries in value order.
//   IMPLEMENT_REFLECTED_ENUM(LeapMotion, BoneType, UBone::StaticClass(), UEnum::ECppForm::Regular,
//       TEXT("TYPE_METACARPAL"), ..., TEXT("TYPE_MAX"))
#define IMPLEMENT_REFLECTED_ENUM(TPackage, TEnum, OuterExpression, CppForm, ...) \
	UEnum* Z_Construct_UEnum_##TPackage##_##TEnum() \
	{ \
		static UEnum* ReturnEnum = nullptr; \
		if (!ReturnEnum) \
		{ \
			ReturnEnum = ConstructEnum(OuterExpression, TEXT(#TEnum), { __VA_ARGS__ }, CppForm); \
		} \
		return ReturnEnum; \
	}

// ---------------------------------------------------------------------------------------------
// A module's class list: its reflected classes and enumerations once, in the module's
// registration order, as Class(NativeClass, Checksum) and Enum(EnumType):
//
//   #define HYDRAPLUGIN_CLASS_LIST(Class, Enum)
//       Class(UHydraComponent, 0x4F2A91C3)
//       Enum(HydraControllerHand)
//       Class(UHydraSingleController, 0x1B7E06D4)
//
// HYDRAPLUGIN_CLASS_LIST(DECLARE_CLASS_CONSTRUCTION, UE_PP_SKIP) declares the construction
// functions; at static initialisation (IMPLEMENT_CLASS_INFO, IMPLEMENT_ENUM_REGISTRATION) gives the
// class-info records and deferred enumeration registrations, and (IMPLEMENT_DEFERRED_CLASS_CONSTRUCTION,
// UE_PP_SKIP) the deferred class constructions, each in list order.

#define UE_PP_SKIP(...)
#define DECLARE_CLASS_CONSTRUCTION(TClass, Checksum) \
	UClass* Z_Construct_UClass_##TClass(); \
	UClass* Z_Construct_UClass_##TClass##_NoRegister();
#define IMPLEMENT_CLASS_INFO(TClass, Checksum) \
	static TClassCompiledInDefer<TClass> AutoInitialize##TClass(TEXT(#TClass), sizeof(TClass), Checksum);
#define IMPLEMENT_ENUM_REGISTRATION(TEnum) \
	static FCompiledInDeferEnum Z_CompiledInDeferEnum_UEnum_##TEnum(&TReflectedEnum<TEnum>::Construct, TReflectedEnum<TEnum>::PackageName());
#define IMPLEMENT_DEFERRED_CLASS_CONSTRUCTION(TClass, Checksum) \
	static FCompiledInDefer Z_CompiledInDefer_UClass_##TClass(Z_Construct_UClass_##TClass, TEXT(#TClass));
// The list's names, for tests that lay it beside a table: classes by native name, enumerations
// as "enum <Name>".
#define CLASS_LIST_NAME(TClass, ...) TEXT(#TClass),
#define CLASS_LIST_ENUM_NAME(TEnum) TEXT("enum " #TEnum),
