#pragma once

// A reflected call by name with a parameter block built from the function's properties: the way
// tests and level files call script functions.
//
//   FScriptCall Call(Hand, TEXT("RotationAngle"));
//   Call.Set(TEXT("otherFrame"), Frame);
//   if (Call.Call()) { float Angle = Call.GetReturnValue<float>(); }

#include "UObject/PropertyTraits.h"

#include <memory>

// How deep script may call script (content handlers raising events) before the chain is stopped.
inline constexpr int32 MaxScriptCallDepth = 250;
// Whether the current chain of script calls was stopped at that depth: callers running a list of
// calls end it too. Clears when the outermost script call returns.
bool IsScriptCallChainStopped();

class FScriptCall
{
public:
	FScriptCall(UObject* InObject, FName FunctionName);

	// Whether the object has the function; otherwise GetError says why.
	bool IsValid() const { return Function != nullptr; }
	const FString& GetError() const { return Error; }
	UFunction* GetFunction() const { return Function; }
	uint8* GetParms() const { return Parms ? Parms->GetStructMemory() : nullptr; }

	// A parameter (or the return value, "ReturnValue") by name; null when there is none.
	UProperty* FindParameter(FName ParamName) const;

	// Sets a parameter. False, with the reason in GetError, when the function has no such
	// parameter, its type differs, or an object is not of the parameter's class.
	template<typename T>
	bool Set(FName ParamName, const T& Value);

	// Runs the function on the object with the block. False when the call cannot be made.
	bool Call();

	// A parameter's value after the call (out parameters, the return value).
	template<typename T>
	T Get(FName ParamName) const;
	template<typename T>
	T GetReturnValue() const { return Get<T>(FName(TEXT("ReturnValue"))); }

private:
	UProperty* FindTypedParameter(FName ParamName, bool (*Matches)(const UProperty*), const TCHAR* TypeName);
	bool CheckObjectValue(const UProperty* Property, const UObject* Value);

	UObject* Object;
	UFunction* Function;
	std::unique_ptr<FStructOnScope> Parms;
	FString Error;
};

template<typename T>
bool FScriptCall::Set(FName ParamName, const T& Value)
{
	typedef typename std::decay<T>::type FValueType;
	static_assert(TPropertyTraits<FValueType>::bSupported, "No property type for this C++ type");
	UProperty* Property = FindTypedParameter(ParamName, &TPropertyTraits<FValueType>::Matches, TEXT("the given value"));
	if (!Property)
	{
		return false;
	}
	void* Dest = Property->ContainerPtrToValuePtr<void>(GetParms());
	if constexpr (std::is_pointer<FValueType>::value)
	{
		if (!CheckObjectValue(Property, Value))
		{
			return false;
		}
		*(UObject**)Dest = (UObject*)Value;
	}
	else if constexpr (std::is_same<FValueType, bool>::value)
	{
		((UBoolProperty*)Property)->SetPropertyValue(Dest, Value);
	}
	else
	{
		Property->CopySingleValue(Dest, &Value);
	}
	return true;
}

template<typename T>
T FScriptCall::Get(FName ParamName) const
{
	typedef typename std::decay<T>::type FValueType;
	UProperty* Property = FindParameter(ParamName);
	checkf(Property && TPropertyTraits<FValueType>::Matches(Property), TEXT("%s has no parameter %s of that type"),
		Function ? *Function->GetName() : TEXT("None"), *ParamName.ToString());
	const void* Src = Property->ContainerPtrToValuePtr<void>(GetParms());
	if constexpr (std::is_pointer<FValueType>::value)
	{
		return (T)(*(UObject* const*)Src);
	}
	else if constexpr (std::is_same<FValueType, bool>::value)
	{
		return ((UBoolProperty*)Property)->GetPropertyValue(Src);
	}
	else
	{
		FValueType Value{};
		Property->CopySingleValue(&Value, Src);
		return Value;
	}
}
