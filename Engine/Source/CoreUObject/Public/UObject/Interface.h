#pragma once

// UInterface, the base of interface classes, and the dispatch of interface events.

#include "UObject/PropertyTraits.h"
#include "UObject/Casts.h"

class UInterface : public UObject
{
	DECLARE_CLASS(UInterface, UObject, CLASS_Interface | CLASS_Abstract | CLASS_Intrinsic, CASTCLASS_None, CoreUObject, COREUOBJECT_API)
public:
	UInterface(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}
};

namespace InterfaceEventPrivate
{
	template<typename T>
	using TStored = typename std::decay<T>::type;

	constexpr SIZE_T AlignUp(SIZE_T Value, SIZE_T Alignment) { return (Value + Alignment - 1) & ~(Alignment - 1); }

	// The layout of a parameter block: each parameter at its natural alignment, in order.
	template<typename... ArgTypes>
	struct TLayout
	{
		static constexpr SIZE_T Count = sizeof...(ArgTypes);
		static constexpr SIZE_T MaxAlign()
		{
			SIZE_T Result = 1;
			((Result = alignof(TStored<ArgTypes>) > Result ? alignof(TStored<ArgTypes>) : Result), ...);
			return Result;
		}
		struct FOffsets
		{
			SIZE_T Values[Count > 0 ? Count : 1];
			SIZE_T Size;
		};
		static constexpr FOffsets Compute()
		{
			FOffsets Result{};
			SIZE_T Offset = 0;
			SIZE_T Index = 0;
			((Offset = AlignUp(Offset, alignof(TStored<ArgTypes>)), Result.Values[Index++] = Offset, Offset += sizeof(TStored<ArgTypes>)), ...);
			Result.Size = AlignUp(Offset, MaxAlign());
			return Result;
		}
	};

	void CheckBlockMatches(UFunction* Function, SIZE_T BlockSize, SIZE_T NumArgs);
	[[noreturn]] void ArgumentMismatch(UFunction* Function, SIZE_T ArgIndex, const UProperty* Param, SIZE_T Offset, SIZE_T Size);

	// Whether the parameter can hold an argument of this C++ type. Any object pointer fits an
	// object parameter: the handler sees whatever object the dispatcher was given.
	template<typename T>
	bool ParamTakes(const UProperty* Param)
	{
		if constexpr (std::is_pointer<T>::value)
		{
			return Param->IsA(UObjectPropertyBase::StaticClass());
		}
		else if constexpr (TPropertyTraits<T>::bSupported)
		{
			return TPropertyTraits<T>::Matches(Param);
		}
		else
		{
			return true;
		}
	}

	// Equal block sizes can still hide swapped or retyped parameters, which the handler would
	// read as the wrong values: each argument must sit where its parameter is, with its size.
	template<typename T>
	void CheckArgument(UFunction* Function, const UProperty*& Param, SIZE_T ArgIndex, SIZE_T Offset)
	{
		if (!Param || (SIZE_T)Param->GetOffset_ForUFunction() != Offset || (SIZE_T)Param->GetSize() != sizeof(T) || !ParamTakes<T>(Param))
		{
			ArgumentMismatch(Function, ArgIndex, Param, Offset, sizeof(T));
		}
		Param = Param->PropertyLinkNext;
	}
}

// Runs the event function on the receiver with a parameter block built on the stack from the
// arguments (no allocation); the handler runs before this returns.
template<typename... ArgTypes>
void ProcessInterfaceEvent(UObject* Receiver, UFunction* Function, const ArgTypes&... Args)
{
	using namespace InterfaceEventPrivate;
	typedef TLayout<ArgTypes...> FLayout;
	static constexpr typename FLayout::FOffsets Offsets = FLayout::Compute();
	alignas(FLayout::MaxAlign() > 8 ? FLayout::MaxAlign() : 8) uint8 Block[Offsets.Size > 0 ? Offsets.Size : 1] = {};
	CheckBlockMatches(Function, Offsets.Size, FLayout::Count);
	const UProperty* Param = Function->PropertyLink;
	SIZE_T Index = 0;
	(void)Param;
	(void)Index;
	((CheckArgument<TStored<ArgTypes>>(Function, Param, Index, Offsets.Values[Index]), ++Index), ...);
	Index = 0;
	((::new ((void*)(Block + Offsets.Values[Index++])) TStored<ArgTypes>(Args)), ...);
	Receiver->ProcessEvent(Function, Offsets.Size > 0 ? Block : nullptr);
	Index = 0;
	((((TStored<ArgTypes>*)(Block + Offsets.Values[Index++]))->~TStored<ArgTypes>()), ...);
}

// The body of an Execute_<Event> dispatcher: checks the receiver, looks the event up by name on
// its class and, when it has a handler, runs it with the arguments; otherwise does nothing.
// O is the receiver's parameter (the check texts name it).
#define DISPATCH_INTERFACE_EVENT(InterfaceUClass, O, EventFName, ...) \
	check(O != NULL); \
	check(O->GetClass()->ImplementsInterface(InterfaceUClass::StaticClass())); \
	if (UFunction* const EventFunction = O->FindFunction(EventFName)) \
	{ \
		ProcessInterfaceEvent(O, EventFunction __VA_OPT__(,) __VA_ARGS__); \
	}

#define UE_PREPEND_COMMA(...) __VA_OPT__(,) __VA_ARGS__
#define UE_DISPATCH_INTERFACE_EVENT_EXPANDED(...) DISPATCH_INTERFACE_EVENT(__VA_ARGS__)

// Defines IClass::Execute_<EventName>(UObject* O, params...) with the body above, e.g.
//   IMPLEMENT_EVENT_DISPATCHER(IHydraInterface, UHydraInterface, HydraB1Pressed, NAME_HydraB1Pressed,
//       (UHydraSingleController* controller), (controller))
#define IMPLEMENT_EVENT_DISPATCHER(IClass, InterfaceUClass, EventName, EventFName, ParamList, ArgList) \
	void IClass::Execute_##EventName(UObject* O UE_PREPEND_COMMA ParamList) \
	{ \
		UE_DISPATCH_INTERFACE_EVENT_EXPANDED(InterfaceUClass, O, EventFName UE_PREPEND_COMMA ArgList) \
	}
