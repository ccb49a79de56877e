#pragma once

// FFrame: the call frame a native thunk reads its parameters from, and the P_GET_* helpers that
// thunks are written with:
//
//   DECLARE_FUNCTION(execGetLatestFrame)
//   {
//       P_GET_PROPERTY(UIntProperty, controllerId);
//       P_FINISH;
//       *(UHydraSingleController**)Result = this->GetLatestFrame(controllerId);
//   }

#include "UObject/UnrealType.h"

struct FFrame
{
	// A frame over a parameter block laid out by the function; the thunk reads the parameters
	// in declared order.
	FFrame(UObject* InObject, UFunction* InNode, void* InLocals, FFrame* InPreviousFrame = nullptr, UField* InPropertyChainForCompiledIn = nullptr);

	UFunction* Node;
	UObject* Object;
	// No byte code runs here: compiled-in calls read their parameters from Locals.
	uint8* Code;
	uint8* Locals;
	UProperty* MostRecentProperty;
	uint8* MostRecentPropertyAddress;
	FFrame* PreviousFrame;
	UField* PropertyChainForCompiledIn;

	// Copies the next parameter's value into Result, a local of the thunk. The parameter must be
	// a TProperty of the local's size: a thunk that reads a parameter as another type stops here,
	// naming both, before any byte is copied. (A bool is read into a 32-bit local, as the engine's
	// P_GET_UBOOL does.)
	template<class TProperty, typename TNative>
	void StepCompiledIn(TNative* Result)
	{
		UProperty* Property = NextCompiledInParameter();
		const bool bBoolInWord = std::is_same_v<TProperty, UBoolProperty> && sizeof(TNative) == sizeof(uint32);
		if (!Property->IsA(TProperty::StaticClass()) || (!bBoolInWord && (SIZE_T)Property->GetSize() != sizeof(TNative)))
		{
			ThunkTypeMismatch(Property, TProperty::StaticClass(), sizeof(TNative));
		}
		if (bBoolInWord)
		{
			*(uint32*)Result = ((UBoolProperty*)Property)->GetPropertyValue(Property->ContainerPtrToValuePtr<void>(Locals)) ? 1u : 0u;
			return;
		}
		Property->CopyCompleteValue(Result, Property->ContainerPtrToValuePtr<void>(Locals));
	}

	// A reference to the next parameter's value inside the parameter block (out and reference
	// parameters are written through it), checked as StepCompiledIn checks.
	template<class TProperty, typename TNativeType>
	TNativeType& StepCompiledInRef(void* /*TemporaryBuffer*/)
	{
		UProperty* Property = NextCompiledInParameter();
		if (!Property->IsA(TProperty::StaticClass()) || (SIZE_T)Property->GetSize() != sizeof(TNativeType))
		{
			ThunkTypeMismatch(Property, TProperty::StaticClass(), sizeof(TNativeType));
		}
		return *Property->ContainerPtrToValuePtr<TNativeType>(Locals);
	}

	// The next parameter's place in the parameter block; the generic thunks read it with the
	// function's own parameter type, which the parameter was made from.
	uint8* StepCompiledInAddress() { return NextCompiledInParameter()->ContainerPtrToValuePtr<uint8>(Locals); }

	// P_FINISH: checks that the thunk read every parameter before the return value.
	void Finish();

private:
	UProperty* NextCompiledInParameter();
	[[noreturn]] void ThunkTypeMismatch(const UProperty* Property, UClass* ReadAs, SIZE_T ReadSize) const;
};

#define P_GET_PROPERTY(PropertyType, ParamName) \
	PropertyType::TCppType ParamName = PropertyType::TCppType(); \
	Stack.StepCompiledIn<PropertyType>(&ParamName);
#define P_GET_PROPERTY_REF(PropertyType, ParamName) \
	PropertyType::TCppType ParamName##Temp = PropertyType::TCppType(); \
	PropertyType::TCppType& ParamName = Stack.StepCompiledInRef<PropertyType, PropertyType::TCppType>(&ParamName##Temp);
#define P_GET_UBOOL(ParamName) \
	uint32 ParamName##32 = 0; \
	Stack.StepCompiledIn<UBoolProperty>(&ParamName##32); \
	bool ParamName = !!ParamName##32;
#define P_GET_UBOOL_REF(ParamName) \
	bool& ParamName = Stack.StepCompiledInRef<UBoolProperty, bool>(nullptr);
#define P_GET_OBJECT(ObjectType, ParamName) \
	ObjectType* ParamName = nullptr; \
	Stack.StepCompiledIn<UObjectPropertyBase>(&ParamName);
#define P_GET_OBJECT_REF(ObjectType, ParamName) \
	ObjectType*& ParamName = Stack.StepCompiledInRef<UObjectPropertyBase, ObjectType*>(nullptr);
#define P_GET_STRUCT(StructType, ParamName) \
	StructType ParamName; \
	Stack.StepCompiledIn<UStructProperty>(&ParamName);
#define P_GET_STRUCT_REF(StructType, ParamName) \
	StructType& ParamName = Stack.StepCompiledInRef<UStructProperty, StructType>(nullptr);
#define P_GET_ENUM(EnumType, ParamName) \
	uint8 ParamName##Byte = 0; \
	Stack.StepCompiledIn<UByteProperty>(&ParamName##Byte); \
	EnumType ParamName = (EnumType)ParamName##Byte;
#define P_FINISH Stack.Finish();
#define P_THIS_OBJECT (Stack.Object)
#define P_THIS_CAST(ClassType) ((ClassType*)P_THIS_OBJECT)
#define P_NATIVE_BEGIN
#define P_NATIVE_END
