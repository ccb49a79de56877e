#pragma once

// UInterface, the base of interface classes, and the dispatch of interface events.

#include "UObject/UnrealType.h"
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
	SIZE_T Index = 0;
	(void)Index;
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
