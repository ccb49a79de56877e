#pragma once

// Which property class stands for a C++ type, how to make one, and whether a property holds a
// value of that type. The class tables and script calls use these.

#include "UObject/UnrealType.h"
#include "UObject/EnumAsByte.h"

namespace PropertyTraitsPrivate
{
	template<typename T, typename = void> struct THasBaseStructure : std::false_type {};
	template<typename T> struct THasBaseStructure<T, std::void_t<decltype(TBaseStructure<T>::Get())>> : std::true_type {};
}

// Property flags of a reflected object made by the engine's registration code.
#define RF_ReflectionObject (RF_Public | RF_Transient | RF_Native)

template<typename InType, typename = void>
struct TPropertyTraits
{
	static constexpr bool bSupported = false;
};

#define UE_DEFINE_SIMPLE_PROPERTY_TRAITS(CppType, PropertyClass) \
	template<> \
	struct TPropertyTraits<CppType> \
	{ \
		static constexpr bool bSupported = true; \
		typedef PropertyClass FPropertyType; \
		static UProperty* Make(UObject* Outer, FName Name, int32 Offset, uint64 Flags, UEnum* /*Enum*/) \
		{ \
			return new (Outer, Name, RF_ReflectionObject) PropertyClass(FObjectInitializer(), EC_CppProperty, Offset, Flags); \
		} \
		static bool Matches(const UProperty* Property) { return Property && Property->IsA(PropertyClass::StaticClass()); } \
	};

UE_DEFINE_SIMPLE_PROPERTY_TRAITS(int32, UIntProperty)
UE_DEFINE_SIMPLE_PROPERTY_TRAITS(float, UFloatProperty)
UE_DEFINE_SIMPLE_PROPERTY_TRAITS(FString, UStrProperty)
UE_DEFINE_SIMPLE_PROPERTY_TRAITS(FName, UNameProperty)
#undef UE_DEFINE_SIMPLE_PROPERTY_TRAITS

template<>
struct TPropertyTraits<bool>
{
	static constexpr bool bSupported = true;
	typedef UBoolProperty FPropertyType;
	// A native bool at Offset (its one byte); members of classes find theirs with the helper.
	static UProperty* Make(UObject* Outer, FName Name, int32 Offset, uint64 Flags, UEnum*)
	{
		return new (Outer, Name, RF_ReflectionObject) UBoolProperty(FObjectInitializer(), EC_CppProperty, Offset, Flags, 0x01, sizeof(bool), true);
	}
	static bool Matches(const UProperty* Property) { return Property && Property->IsA(UBoolProperty::StaticClass()); }
};

template<>
struct TPropertyTraits<uint8>
{
	static constexpr bool bSupported = true;
	typedef UByteProperty FPropertyType;
	static UProperty* Make(UObject* Outer, FName Name, int32 Offset, uint64 Flags, UEnum* Enum)
	{
		return new (Outer, Name, RF_ReflectionObject) UByteProperty(FObjectInitializer(), EC_CppProperty, Offset, Flags, Enum);
	}
	static bool Matches(const UProperty* Property) { return Property && Property->IsA(UByteProperty::StaticClass()); }
};

// Enumerations and TEnumAsByte are byte properties (a parameter of a wider enumeration type is
// carried in its byte and converted by the thunk).
template<typename T>
struct TPropertyTraits<T, typename std::enable_if<std::is_enum<T>::value || TIsEnumAsByte<T>::value>::type>
	: TPropertyTraits<uint8>
{
};

// The reflected enumeration of a C++ enumeration type, declared once with DECLARE_REFLECTED_ENUM;
// byte properties and parameters of that type find their enumeration through it.
template<typename TEnum>
struct TReflectedEnum
{
	static constexpr bool bDeclared = false;
};

template<typename T>
struct TEnumOfType
{
	static constexpr UEnum* (*Construct)() = nullptr;
};
template<typename TEnum>
	requires TReflectedEnum<TEnum>::bDeclared
struct TEnumOfType<TEnum>
{
	static constexpr UEnum* (*Construct)() = &TReflectedEnum<TEnum>::Construct;
};
template<typename TEnum>
struct TEnumOfType<TEnumAsByte<TEnum>> : TEnumOfType<TEnum>
{
};

// In a header, after the C++ enumeration: its construction function and the link from the type.
//   DECLARE_REFLECTED_ENUM(HydraPlugin, HydraControllerHand)
#define DECLARE_REFLECTED_ENUM(TPackage, TEnum) \
	UEnum* Z_Construct_UEnum_##TPackage##_##TEnum(); \
	template<> \
	struct TReflectedEnum<TEnum> \
	{ \
		static constexpr bool bDeclared = true; \
		static UEnum* Construct() { return Z_Construct_UEnum_##TPackage##_##TEnum(); } \
		static const TCHAR* PackageName() { return TEXT("/Script/" #TPackage); } \
	};

template<typename T>
struct TPropertyTraits<T, typename std::enable_if<PropertyTraitsPrivate::THasBaseStructure<T>::value>::type>
{
	static constexpr bool bSupported = true;
	typedef UStructProperty FPropertyType;
	static UProperty* Make(UObject* Outer, FName Name, int32 Offset, uint64 Flags, UEnum*)
	{
		return new (Outer, Name, RF_ReflectionObject) UStructProperty(FObjectInitializer(), EC_CppProperty, Offset, Flags, TBaseStructure<T>::Get());
	}
	static bool Matches(const UProperty* Property)
	{
		const UStructProperty* StructProperty = Property && Property->IsA(UStructProperty::StaticClass()) ? (const UStructProperty*)Property : nullptr;
		return StructProperty && StructProperty->Struct == TBaseStructure<T>::Get();
	}
};

template<typename T>
struct TPropertyTraits<T*, typename std::enable_if<std::is_base_of<UObject, typename std::remove_const<T>::type>::value>::type>
{
	typedef typename std::remove_const<T>::type FObjectType;
	static constexpr bool bSupported = true;
	typedef UObjectProperty FPropertyType;
	static UProperty* Make(UObject* Outer, FName Name, int32 Offset, uint64 Flags, UEnum*)
	{
		return new (Outer, Name, RF_ReflectionObject) UObjectProperty(FObjectInitializer(), EC_CppProperty, Offset, Flags, FObjectType::StaticClass());
	}
	// The property may hold any object of its class; a T* matches when T is that class or a base.
	static bool Matches(const UProperty* Property)
	{
		const UObjectPropertyBase* ObjectProperty = Property && Property->IsA(UObjectPropertyBase::StaticClass()) ? (const UObjectPropertyBase*)Property : nullptr;
		return ObjectProperty && ObjectProperty->PropertyClass && ObjectProperty->PropertyClass->IsChildOf(FObjectType::StaticClass());
	}
};
