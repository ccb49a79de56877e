#pragma once

// UInterface, the base of interface classes, and the dispatch of interface events.

#include "UObject/PropertyTraits.h"
#include "UObject/Casts.h"
#include "UObject/ReflectionTable.h"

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
// arguments (no allocation); the handler runs before this returns. The arguments' layout is
// checked against the function's parameters the first time these argument types meet the
// function, and again after the function is linked anew.
template<typename... ArgTypes>
void ProcessInterfaceEvent(UObject* Receiver, UFunction* Function, const ArgTypes&... Args)
{
	using namespace InterfaceEventPrivate;
	typedef TLayout<ArgTypes...> FLayout;
	static constexpr typename FLayout::FOffsets Offsets = FLayout::Compute();
	alignas(FLayout::MaxAlign() > 8 ? FLayout::MaxAlign() : 8) uint8 Block[Offsets.Size > 0 ? Offsets.Size : 1] = {};
	SIZE_T Index = 0;
	(void)Index;
	if (Function->VerifiedArgumentLayout != &Offsets)
	{
		CheckBlockMatches(Function, Offsets.Size, FLayout::Count);
		const UProperty* Param = Function->PropertyLink;
		(void)Param;
		((CheckArgument<TStored<ArgTypes>>(Function, Param, Index, Offsets.Values[Index]), ++Index), ...);
		Function->VerifiedArgumentLayout = &Offsets;
	}
	Index = 0;
	((::new ((void*)(Block + Offsets.Values[Index++])) TStored<ArgTypes>(Args)), ...);
	Receiver->ProcessEvent(Function, Offsets.Size > 0 ? Block : nullptr);
	Index = 0;
	((((TStored<ArgTypes>*)(Block + Offsets.Values[Index++]))->~TStored<ArgTypes>()), ...);
}

// What one dispatcher found when it last looked its event up by name: the receiver's class and
// its handler (or none). Looked up again for another class, or once any class changed.
struct FEventHandlerLookup
{
	const UClass* Class = nullptr;
	UFunction* Function = nullptr;
	uint32 ClassesGeneration = 0;

	FORCEINLINE UFunction* Find(const UObject* Receiver, FName EventFName)
	{
		const UClass* ReceiverClass = Receiver->GetClass();
		if (ReceiverClass != Class || ClassesGeneration != UClass::GetClassesGeneration())
		{
			Function = Receiver->FindFunction(EventFName);
			Class = ReceiverClass;
			ClassesGeneration = UClass::GetClassesGeneration();
		}
		return Function;
	}
};

// The body of an Execute_<Event> dispatcher: checks the receiver, looks the event up by name on
// its class and, when it has a handler, runs it with the arguments; otherwise does nothing.
// O is the receiver's parameter (the check texts name it).
#define DISPATCH_INTERFACE_EVENT(InterfaceUClass, O, EventFName, ...) \
	check(O != NULL); \
	check(O->GetClass()->ImplementsInterface(InterfaceUClass::StaticClass())); \
	static FEventHandlerLookup EventHandlerLookup; \
	if (UFunction* const EventFunction = EventHandlerLookup.Find(O, EventFName)) \
	{ \
		ProcessInterfaceEvent(O, EventFunction __VA_OPT__(,) __VA_ARGS__); \
	}

// ---------------------------------------------------------------------------------------------
// Event tables. An interface lists its events once, as
//
//   #define LEAP_EVENT_TABLE(Event)
//       Event(HandCountChanged, LEAP_EVENT_FLAGS, (int32, count))
//       Event(LeapHandGrabbed, LEAP_EVENT_FLAGS, (float, strength), (UHand*, hand))
//
// and everything else follows from the table:
//   in the native interface class        LEAP_EVENT_TABLE(DECLARE_INTERFACE_EVENT)
//   the event members and dispatchers    LEAP_EVENT_TABLE(LEAP_IMPLEMENT_EVENT), where
//     #define LEAP_IMPLEMENT_EVENT(Name, ...)
//         IMPLEMENT_INTERFACE_EVENT(ILeapEventInterface, ULeapEventInterface, LEAPMOTION_##Name, Name, __VA_ARGS__)
//   the reflection entries of the class  LEAP_EVENT_TABLE(INTERFACE_EVENT_ENTRY) inside its table
//   the event names                      LEAP_EVENT_TABLE(LEAP_DECLARE_NAME) with DECLARE_EVENT_NAME,
//                                        and DEFINE_EVENT_NAME / EVENT_NAME_ENTRY at static initialisation.
// A parameter is (Type, Name): the dispatcher takes it as Type and copies it into the block.

#define UE_EVENT_PARAM_DECL(Pair) UE_EVENT_PARAM_DECL_ Pair
#define UE_EVENT_PARAM_DECL_(Type, Name) Type Name
#define UE_EVENT_PARAM_TYPE(Pair) UE_EVENT_PARAM_TYPE_ Pair
#define UE_EVENT_PARAM_TYPE_(Type, Name) Type
#define UE_EVENT_PARAM_NAME(Pair) UE_EVENT_PARAM_NAME_ Pair
#define UE_EVENT_PARAM_NAME_(Type, Name) Name
#define UE_EVENT_PARAM_UNUSED(Pair) (void)UE_EVENT_PARAM_NAME(Pair);
#define UE_EVENT_PARAM_ENTRY(Pair) UE_EVENT_PARAM_ENTRY_ Pair
#define UE_EVENT_PARAM_ENTRY_(Type, Name) .template EventParam<Type>(TEXT(#Name))

// The event's member (which must not be called) and its static dispatcher.
#define DECLARE_INTERFACE_EVENT(Name, Flags, ...) \
	void Name(UE_PP_FOR_EACH(UE_EVENT_PARAM_DECL, UE_PP_COMMA, __VA_ARGS__)); \
	static void Execute_##Name(UObject* O __VA_OPT__(, UE_PP_FOR_EACH(UE_EVENT_PARAM_DECL, UE_PP_COMMA, __VA_ARGS__)));

// The member stops the program with the engine's text; the dispatcher looks the handler up by
// EventFName on the receiver's class and runs it with the arguments.
#define IMPLEMENT_INTERFACE_EVENT(IClass, InterfaceUClass, EventFName, Name, Flags, ...) \
	void IClass::Name(UE_PP_FOR_EACH(UE_EVENT_PARAM_DECL, UE_PP_COMMA, __VA_ARGS__)) \
	{ \
		UE_PP_FOR_EACH(UE_EVENT_PARAM_UNUSED, UE_PP_NOTHING, __VA_ARGS__) \
		checkf(false, TEXT("Do not directly call Event functions in Interfaces. Call Execute_" #Name " instead.")); \
	} \
	void IClass::Execute_##Name(UObject* O __VA_OPT__(, UE_PP_FOR_EACH(UE_EVENT_PARAM_DECL, UE_PP_COMMA, __VA_ARGS__))) \
	{ \
		DISPATCH_INTERFACE_EVENT(InterfaceUClass, O, EventFName __VA_OPT__(, UE_PP_FOR_EACH(UE_EVENT_PARAM_NAME, UE_PP_COMMA, __VA_ARGS__))) \
	}

// The event's function with its parameters, in the interface's class table.
#define INTERFACE_EVENT_ENTRY(Name, Flags, ...) \
	.Event(TEXT(#Name), Flags) UE_PP_FOR_EACH(UE_EVENT_PARAM_ENTRY, UE_PP_NOTHING, __VA_ARGS__)

// The event names, made at static initialisation in name order (the order the header tool
// writes them in), whatever order the table lists the events in.
struct FEventNameEntry
{
	const TCHAR* Text;
	FName* Name;
};
struct FEventNameRegistrar
{
	explicit FEventNameRegistrar(std::initializer_list<FEventNameEntry> Entries);
};
#define DECLARE_EVENT_NAME(Variable) extern FName Variable;
#define DEFINE_EVENT_NAME(Variable) FName Variable;
#define EVENT_NAME_ENTRY(Variable, Name) { TEXT(#Name), &Variable },
