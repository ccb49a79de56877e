#pragma once

// Cast: the object as a T when it is one (or, for a native interface I-side, the address of that
// side), else null. CastChecked stops the program instead of giving null.

#include "UObject/Class.h"

namespace CastPrivate
{
	template<class T, class = void>
	struct TIsInterface : std::false_type {};
	template<class T>
	struct TIsInterface<T, std::void_t<typename T::UClassType>> : std::bool_constant<!std::is_base_of<UObject, T>::value> {};

	[[noreturn]] void CastFailed(const UObject* Src, const UClass* To);
}

template<class To, class From>
FORCEINLINE To* Cast(From* Src)
{
	if (!Src)
	{
		return nullptr;
	}
	UObject* Object = const_cast<UObject*>(static_cast<const UObject*>(Src));
	if constexpr (CastPrivate::TIsInterface<To>::value)
	{
		return (To*)Object->GetInterfaceAddress(To::UClassType::StaticClass());
	}
	else
	{
		return Object->IsA(To::StaticClass()) ? (To*)Object : nullptr;
	}
}

template<class To, class From>
FORCEINLINE To* CastChecked(From* Src)
{
	To* Result = Cast<To>(Src);
	if (!Result)
	{
		if constexpr (CastPrivate::TIsInterface<To>::value)
		{
			CastPrivate::CastFailed(Src, To::UClassType::StaticClass());
		}
		else
		{
			CastPrivate::CastFailed(Src, To::StaticClass());
		}
	}
	return Result;
}

template<class To, class From>
FORCEINLINE To* ExactCast(From* Src)
{
	return Src && Src->GetClass() == To::StaticClass() ? (To*)Src : nullptr;
}
