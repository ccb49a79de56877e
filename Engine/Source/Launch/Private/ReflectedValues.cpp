/*
 * Turns reflected engine memory into trace records, and JSON back into reflected memory, choosing
 * each conversion by the property's type. On the way out, ReflectedValueToTrace splits fixed-size
 * arrays, ElementToTrace converts a single element, and StructToTrace calls back into
 * ReflectedValueToTrace for the members of structs that have no compact form. Reading mirrors
 * this, with ReflectedValueFromJson and StructFromJson calling each other. No state is kept
 * between calls; a value pointer must point at the property's own storage, not at the container
 * holding it.
 */
#include "ReflectedValues.h"

#include "Engine.h"
#include "EventTrace.h"
#include "JsonWithLines.h"

#include <cmath>
#include <limits>
#include <vector>

namespace
{
using FJson = nlohmann::ordered_json;

FTraceRecord FloatList(std::initializer_list<float> Values)
{
	FTraceRecord List = FTraceRecord::array();
	for (const float Value : Values)
	{
		List.push_back(Value);
	}
	return List;
}

// The chain of a struct from its root base down to itself, so that bases' members come first.
std::vector<const UStruct*> StructChainRootFirst(const UStruct* Struct)
{
	std::vector<const UStruct*> Chain;
	for (const UStruct* Link = Struct; Link != nullptr; Link = Link->GetSuperStruct())
	{
		// Inserting at the front reverses the walk from derived to base: for C deriving from B
		// deriving from A, the chain ends as A, B, C.
		Chain.insert(Chain.begin(), Link);
	}
	return Chain;
}

template <typename FunctionType>
void ForEachPropertyRootFirst(const UStruct* Struct, FunctionType&& Visit)
{
	for (const UStruct* Link : StructChainRootFirst(Struct))
	{
		// ExcludeSuper limits each step to what Link itself declares; without it, inherited
		// properties would be visited again for every derived link.
		for (TFieldIterator<UProperty> It(Link, EFieldIteratorFlags::ExcludeSuper); It; ++It)
		{
			Visit(*It);
		}
	}
}

FTraceRecord ElementToTrace(const UProperty* Property, const void* ValuePtr, bool bExpandObject);

// Compact forms are chosen by exact identity with the engine's base structure, so a struct that
// merely derives from one of these is written member by member.
FTraceRecord StructToTrace(const UScriptStruct* Struct, const void* ValuePtr)
{
	if (Struct == TBaseStructure<FVector>::Get())
	{
		const FVector& V = *static_cast<const FVector*>(ValuePtr);
		return FloatList({V.X, V.Y, V.Z});
	}
	if (Struct == TBaseStructure<FRotator>::Get())
	{
		const FRotator& R = *static_cast<const FRotator*>(ValuePtr);
		return FloatList({R.Pitch, R.Yaw, R.Roll});
	}
	if (Struct == TBaseStructure<FVector2D>::Get())
	{
		const FVector2D& V = *static_cast<const FVector2D*>(ValuePtr);
		return FloatList({V.X, V.Y});
	}
	if (Struct == TBaseStructure<FQuat>::Get())
	{
		const FQuat& Q = *static_cast<const FQuat*>(ValuePtr);
		return FloatList({Q.X, Q.Y, Q.Z, Q.W});
	}
	if (Struct == TBaseStructure<FMatrix>::Get())
	{
		const FMatrix& M = *static_cast<const FMatrix*>(ValuePtr);
		FTraceRecord Rows = FTraceRecord::array();
		// Rows and columns follow M[Row][Column], the same order in which StructFromJson reads
		// them back.
		for (int32 Row = 0; Row < 4; ++Row)
		{
			Rows.push_back(FloatList({M.M[Row][0], M.M[Row][1], M.M[Row][2], M.M[Row][3]}));
		}
		return Rows;
	}
	FTraceRecord Members = FTraceRecord::object();
	ForEachPropertyRootFirst(Struct, [&](const UProperty* Member) {
		// Passing false writes an object member as its name or null, so objects that refer to each
		// other cannot recurse without end.
		Members[TraceText(Member)] = ReflectedValueToTrace(Member, Member->ContainerPtrToValuePtr<void>(ValuePtr), false);
	});
	return Members;
}

FTraceRecord ElementToTrace(const UProperty* Property, const void* ValuePtr, bool bExpandObject)
{
	if (const UBoolProperty* Bool = Cast<const UBoolProperty>(Property))
	{
		return Bool->GetPropertyValue(ValuePtr);
	}
	// Byte properties are numeric too, so an enumeration held in one comes out as its number here.
	if (const UNumericProperty* Numeric = Cast<const UNumericProperty>(Property))
	{
		if (Numeric->IsFloatingPoint())
		{
			// Double properties are narrowed as well, because trace numbers carry single
			// precision.
			return static_cast<float>(Numeric->GetFloatingPointPropertyValue(ValuePtr));
		}
		return Numeric->GetSignedIntPropertyValue(ValuePtr);
	}
	if (const UStrProperty* String = Cast<const UStrProperty>(Property))
	{
		return TraceText(String->GetPropertyValue(ValuePtr));
	}
	if (const UNameProperty* Name = Cast<const UNameProperty>(Property))
	{
		return TraceText(Name->GetPropertyValue(ValuePtr));
	}
	if (const UObjectPropertyBase* ObjectProperty = Cast<const UObjectPropertyBase>(Property))
	{
		const UObject* Object = ObjectProperty->GetObjectPropertyValue(ValuePtr);
		if (bExpandObject)
		{
			return ReflectedObjectToTrace(Object);
		}
		// Both branches are wrapped because the conditional operator needs one common type for a
		// string and a null.
		return Object != nullptr ? FTraceRecord(TraceText(Object)) : FTraceRecord(nullptr);
	}
	if (const UStructProperty* StructProperty = Cast<const UStructProperty>(Property))
	{
		return StructToTrace(StructProperty->Struct, ValuePtr);
	}
	FString Text;
	// Types without a branch above fall back to the engine's text export, so they still show in
	// the trace although ReflectedValueFromJson refuses them.
	Property->ExportTextItem(Text, ValuePtr);
	return TraceText(Text);
}

// Accepts an integer, or a float without a fraction, from Minimum to Maximum. With 0 and 255, both
// 7 and 7.0 give 7, while 7.5, 256 and -1 are refused. Out may be written even when the result is
// false, so it means something only after true.
bool IsWhole(const FJson& Value, double Minimum, double Maximum, long long& Out)
{
	if (Value.is_number_integer())
	{
		if (Value.is_number_unsigned())
		{
			// The upper bound is tested before the cast to signed: 18446744073709551615 would
			// otherwise become -1 and pass any range that includes -1.
			const unsigned long long Unsigned = Value.get<unsigned long long>();
			if (Unsigned > static_cast<unsigned long long>(Maximum))
			{
				return false;
			}
			Out = static_cast<long long>(Unsigned);
		}
		else
		{
			Out = Value.get<long long>();
		}
		return Out >= Minimum && Out <= Maximum;
	}
	if (Value.is_number_float())
	{
		const double Number = Value.get<double>();
		if (std::floor(Number) != Number || Number < Minimum || Number > Maximum)
		{
			return false;
		}
		Out = static_cast<long long>(Number);
		return true;
	}
	return false;
}

// Demands an array of exactly Count numbers. Entries ahead of a bad one are already in Out when
// this returns false, so StructFromJson reads into a local buffer and assigns the struct only
// after success.
bool ReadFloats(const FJson& Value, size_t Count, float* Out)
{
	if (!Value.is_array() || Value.size() != Count)
	{
		return false;
	}
	for (size_t Index = 0; Index < Count; ++Index)
	{
		if (!IsSingleNumber(Value[Index]))
		{
			return false;
		}
		Out[Index] = Value[Index].get<float>();
	}
	return true;
}

bool StructFromJson(const UScriptStruct* Struct, void* ValuePtr, const FJson& Value, UWorld* World, std::string& Error)
{
	// Sixteen floats fit the largest compact form, a four by four matrix; the smaller ones use
	// only the front.
	float Numbers[16];
	if (Struct == TBaseStructure<FVector>::Get())
	{
		if (!ReadFloats(Value, 3, Numbers))
		{
			Error = "three numbers [X, Y, Z]";
			return false;
		}
		*static_cast<FVector*>(ValuePtr) = FVector(Numbers[0], Numbers[1], Numbers[2]);
		return true;
	}
	if (Struct == TBaseStructure<FRotator>::Get())
	{
		if (!ReadFloats(Value, 3, Numbers))
		{
			Error = "three numbers [Pitch, Yaw, Roll]";
			return false;
		}
		*static_cast<FRotator*>(ValuePtr) = FRotator(Numbers[0], Numbers[1], Numbers[2]);
		return true;
	}
	if (Struct == TBaseStructure<FVector2D>::Get())
	{
		if (!ReadFloats(Value, 2, Numbers))
		{
			Error = "two numbers [X, Y]";
			return false;
		}
		*static_cast<FVector2D*>(ValuePtr) = FVector2D(Numbers[0], Numbers[1]);
		return true;
	}
	if (Struct == TBaseStructure<FQuat>::Get())
	{
		if (!ReadFloats(Value, 4, Numbers))
		{
			Error = "four numbers [X, Y, Z, W]";
			return false;
		}
		*static_cast<FQuat*>(ValuePtr) = FQuat(Numbers[0], Numbers[1], Numbers[2], Numbers[3]);
		return true;
	}
	if (Struct == TBaseStructure<FMatrix>::Get())
	{
		bool bRows = Value.is_array() && Value.size() == 4;
		// Testing bRows first means Value[Row] is reached only when Value is an array of four, and
		// a bad row ends the loop. Row 2 lands in Numbers[8] to Numbers[11].
		for (size_t Row = 0; bRows && Row < 4; ++Row)
		{
			bRows = ReadFloats(Value[Row], 4, Numbers + Row * 4);
		}
		if (!bRows)
		{
			Error = "four rows of four numbers";
			return false;
		}
		FMatrix& M = *static_cast<FMatrix*>(ValuePtr);
		for (int32 Row = 0; Row < 4; ++Row)
		{
			for (int32 Column = 0; Column < 4; ++Column)
			{
				M.M[Row][Column] = Numbers[Row * 4 + Column];
			}
		}
		return true;
	}
	if (!Value.is_object())
	{
		Error = "an object of the members of " + TraceText(Struct);
		return false;
	}
	// Only members named in the JSON are written and the others keep what they held, so an empty
	// object succeeds and changes nothing.
	for (auto It = Value.begin(); It != Value.end(); ++It)
	{
		const UProperty* Member = Struct->FindPropertyByName(FName(UTF8_TO_TCHAR(It.key().c_str())));
		if (Member == nullptr)
		{
			Error = "members of " + TraceText(Struct) + " (it has no member '" + It.key() + "')";
			return false;
		}
		std::string MemberError;
		if (!ReflectedValueFromJson(Member, Member->ContainerPtrToValuePtr<void>(ValuePtr), It.value(), World, MemberError))
		{
			// Each level puts its member in front of the text from below, giving for example:
			// member 'Outer' as member 'Inner' as three numbers [X, Y, Z].
			Error = "member '" + It.key() + "' as " + MemberError;
			return false;
		}
	}
	return true;
}
} // namespace

FTraceRecord ReflectedValueToTrace(const UProperty* Property, const void* ValuePtr, bool bExpandObject)
{
	if (Property->ArrayDim <= 1)
	{
		return ElementToTrace(Property, ValuePtr, bExpandObject);
	}
	FTraceRecord Elements = FTraceRecord::array();
	for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
	{
		// ElementSize is the size of one element, not of the whole array: three int32 elements sit
		// at byte offsets 0, 4 and 8.
		Elements.push_back(ElementToTrace(Property, static_cast<const uint8*>(ValuePtr) + Index * Property->ElementSize, bExpandObject));
	}
	return Elements;
}

FTraceRecord ReflectedObjectToTrace(const UObject* Object)
{
	if (Object == nullptr)
	{
		return nullptr;
	}
	FTraceRecord Record = FTraceRecord::object();
	Record["class"] = TraceText(Object->GetClass());
	Record["name"] = TraceText(Object);
	ForEachPropertyRootFirst(Object->GetClass(), [&](const UProperty* Property) {
		// Expansion stops after one level: objects this one refers to appear by name only.
		Record[TraceText(Property)] = ReflectedValueToTrace(Property, Property->ContainerPtrToValuePtr<void>(Object), false);
	});
	return Record;
}

FTraceRecord ReflectedParmsToTrace(const UFunction* Function, const void* Parms)
{
	FTraceRecord Args = FTraceRecord::object();
	for (TFieldIterator<UProperty> It(Function, EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		const UProperty* Parameter = *It;
		// A return value carries CPF_Parm as well, so it needs its own test to be left out.
		if (Parameter->HasAnyPropertyFlags(CPF_Parm) && !Parameter->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			// An object passed directly as an argument is written in full; one inside a struct
			// argument appears by name, since StructToTrace passes false.
			Args[TraceText(Parameter)] = ReflectedValueToTrace(Parameter, Parameter->ContainerPtrToValuePtr<void>(Parms), true);
		}
	}
	return Args;
}

// Checks and writes one element at a time, so after a false return earlier elements or struct
// members may already hold new values. Error is a phrase for what was expected, worded so that a
// caller can put its own context in front.
bool ReflectedValueFromJson(const UProperty* Property, void* ValuePtr, const FJson& Value, UWorld* World, std::string& Error)
{
	if (Property->ArrayDim > 1)
	{
		if (!Value.is_array() || Value.size() != static_cast<size_t>(Property->ArrayDim))
		{
			Error = "a list of " + std::to_string(Property->ArrayDim) + " values";
			return false;
		}
	}
	for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
	{
		// A plain property runs the loop once with Value itself, so it takes a list only if its
		// type reads one, as a vector does.
		const FJson& Element = Property->ArrayDim > 1 ? Value[static_cast<size_t>(Index)] : Value;
		void* ElementPtr = static_cast<uint8*>(ValuePtr) + Index * Property->ElementSize;
		long long Whole = 0;
		if (const UBoolProperty* Bool = Cast<const UBoolProperty>(Property))
		{
			if (!Element.is_boolean())
			{
				Error = "true or false";
				return false;
			}
			Bool->SetPropertyValue(ElementPtr, Element.get<bool>());
		}
		else if (const UByteProperty* Byte = Cast<const UByteProperty>(Property))
		{
			// Bytes are handled ahead of the general numeric branch, which would match them too
			// but allow only -128 to 127 and no entry names.
			if (Byte->Enum != nullptr && Element.is_string())
			{
				const int32 EnumIndex = Byte->Enum->FindEnumIndex(FName(UTF8_TO_TCHAR(Element.get<std::string>().c_str())));
				if (EnumIndex == INDEX_NONE || EnumIndex > 255)
				{
					Error = "an entry of " + TraceText(Byte->Enum) + " or its number";
					return false;
				}
				Byte->SetPropertyValue(ElementPtr, static_cast<uint8>(EnumIndex));
			}
			else if (IsWhole(Element, 0, 255, Whole))
			{
				Byte->SetPropertyValue(ElementPtr, static_cast<uint8>(Whole));
			}
			else
			{
				Error = Byte->Enum != nullptr ? "an entry of " + TraceText(Byte->Enum) + " or its number"
											  : std::string("a whole number from 0 to 255");
				return false;
			}
		}
		else if (const UNumericProperty* Numeric = Cast<const UNumericProperty>(Property))
		{
			if (Numeric->IsFloatingPoint())
			{
				// The single-precision limit holds for double properties too; 1e39 is refused with
				// a different message from a value that is no number.
				if (!IsSingleNumber(Element))
				{
					Error = Element.is_number() ? "a number within single precision" : "a number";
					return false;
				}
				Numeric->SetFloatingPointPropertyValue(ElementPtr, Element.get<double>());
			}
			else
			{
				// The signed range follows from the size: 4 bytes give a Limit of 2147483648,
				// hence -2147483648 to 2147483647.
				const double Limit = std::ldexp(1.0, Property->ElementSize * 8 - 1);
				if (!IsWhole(Element, -Limit, Limit - 1.0, Whole))
				{
					Error = "a whole number";
					return false;
				}
				Numeric->SetIntPropertyValue(ElementPtr, Whole);
			}
		}
		else if (const UStrProperty* String = Cast<const UStrProperty>(Property))
		{
			if (!Element.is_string())
			{
				Error = "a string";
				return false;
			}
			String->SetPropertyValue(ElementPtr, FString(Element.get<std::string>().c_str()));
		}
		else if (const UNameProperty* Name = Cast<const UNameProperty>(Property))
		{
			if (!Element.is_string())
			{
				Error = "a string";
				return false;
			}
			Name->SetPropertyValue(ElementPtr, FName(UTF8_TO_TCHAR(Element.get<std::string>().c_str())));
		}
		else if (const UObjectPropertyBase* ObjectProperty = Cast<const UObjectPropertyBase>(Property))
		{
			UObject* Found = nullptr;
			if (Element.is_string() && World != nullptr)
			{
				const FName Wanted(UTF8_TO_TCHAR(Element.get<std::string>().c_str()));
				// The search does not stop at a match, so the last actor with the wanted name is
				// kept.
				for (AActor* Actor : World->GetActors())
				{
					if (Actor != nullptr && Actor->GetFName() == Wanted)
					{
						Found = Actor;
					}
				}
			}
			// JSON null passes with Found still null, which clears the reference. A name must
			// match an actor of the property's class, if it has one; without a World no name can
			// match, so only null is accepted.
			const bool bFits = Element.is_null() || (Found != nullptr && (ObjectProperty->PropertyClass == nullptr || Found->IsA(ObjectProperty->PropertyClass)));
			if (!bFits)
			{
				Error = "null or the name of an actor of class " +
					(ObjectProperty->PropertyClass != nullptr ? TraceText(ObjectProperty->PropertyClass) : std::string("Object"));
				return false;
			}
			ObjectProperty->SetObjectPropertyValue(ElementPtr, Found);
		}
		else if (const UStructProperty* StructProperty = Cast<const UStructProperty>(Property))
		{
			// StructFromJson has already filled Error, so it is passed on unchanged.
			if (!StructFromJson(StructProperty->Struct, ElementPtr, Element, World, Error))
			{
				return false;
			}
		}
		else
		{
			Error = "a value of a type levels cannot give (" + ReflectedTypeName(Property) + ")";
			return false;
		}
	}
	return true;
}

std::string ReflectedTypeName(const UProperty* Property)
{
	return TraceText(Property->GetCPPType());
}
