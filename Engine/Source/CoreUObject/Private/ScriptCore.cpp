/*
 * Runs reflected functions and builds the reflection objects that describe them. ProcessEvent
 * takes an object, a function and its parameter block, and gives control to the function's content
 * handler or, through an FFrame, to its native thunk. FScriptCall reaches the same point from a
 * function name: it looks the function up, owns the parameter block and keeps failures as text
 * instead of stopping the program. The class table code works earlier, making functions,
 * parameters, bool members and enumerations, with Finish as the last step for a class. The call
 * depth and the stop flag are shared by all handler calls.
 */
#include "CoreUObjectPrivate.h"

// ---------------------------------------------------------------------------------------------
// Frames

FFrame::FFrame(UObject* InObject, UFunction* InNode, void* InLocals, FFrame* InPreviousFrame, UField* InPropertyChainForCompiledIn)
	: Node(InNode)
	, Object(InObject)
	, Code(nullptr)
	, Locals((uint8*)InLocals)
	, MostRecentProperty(nullptr)
	, MostRecentPropertyAddress(nullptr)
	, PreviousFrame(InPreviousFrame)
	, PropertyChainForCompiledIn(InPropertyChainForCompiledIn ? InPropertyChainForCompiledIn : (InNode ? InNode->Children : nullptr))
{
}

// Moves a cursor along the function's child list, one property a call, so a thunk must read its
// parameters in declared order. With parameters (int32 A, float B), the first call gives A at
// offset 0 of the block and the second gives B at offset 4.
UProperty* FFrame::NextCompiledInParameter()
{
	while (PropertyChainForCompiledIn && !PropertyChainForCompiledIn->IsA(UProperty::StaticClass()))
	{
		PropertyChainForCompiledIn = PropertyChainForCompiledIn->Next;
	}
	UProperty* Property = (UProperty*)PropertyChainForCompiledIn;
	// The return value sits in the same list but is written through its own result pointer, so
	// reaching it here means that the thunk has asked for one parameter too many.
	checkf(Property && !Property->HasAnyPropertyFlags(CPF_ReturnParm), TEXT("%s: the thunk reads more parameters than the function declares"),
		Node ? *Node->GetName() : TEXT("None"));
	checkf(Locals, TEXT("%s: called without a parameter block"), Node ? *Node->GetName() : TEXT("None"));
	PropertyChainForCompiledIn = Property->Next;
	MostRecentProperty = Property;
	MostRecentPropertyAddress = Property->ContainerPtrToValuePtr<uint8>(Locals);
	return Property;
}

void FFrame::ThunkTypeMismatch(const UProperty* Property, UClass* ReadAs, SIZE_T ReadSize) const
{
	checkf(false, TEXT("%s: the thunk reads parameter %s, a %s of %d bytes, as a %s of %d bytes"), Node ? *Node->GetName() : TEXT("None"),
		*Property->GetName(), *Property->GetClass()->GetName(), (int32)Property->GetSize(), *ReadAs->GetName(), (int32)ReadSize);
	for (;;)
	{
	}
}

// Closes the reading of parameters: after the last one, the cursor may only stand at the return
// value or at the end of the list. A parameter still waiting means that the thunk and the
// declaration disagree.
void FFrame::Finish()
{
	UField* Field = PropertyChainForCompiledIn;
	while (Field && !Field->IsA(UProperty::StaticClass()))
	{
		Field = Field->Next;
	}
	checkf(!Field || ((UProperty*)Field)->HasAnyPropertyFlags(CPF_ReturnParm), TEXT("%s: the thunk reads fewer parameters than the function declares"),
		Node ? *Node->GetName() : TEXT("None"));
}

// ---------------------------------------------------------------------------------------------
// Script calls

DEFINE_LOG_CATEGORY_STATIC(LogScriptCore, Log, All);

namespace
{
	// Script that raises its own event would recurse until the stack overflows: as the engine does,
	// a chain this deep stops with one error, every call in it returns, and the program goes on.
	int32 GScriptCallDepth = 0;
	// Set when the depth limit is reached and cleared when the outermost handler returns. In
	// between, further content handlers are refused, while native thunks still run.
	bool GScriptCallChainStopped = false;
}

bool IsScriptCallChainStopped()
{
	return GScriptCallChainStopped;
}

// A content handler takes precedence over a native thunk. The block carries arguments in and
// results out; when the function has neither body, it is left as the caller filled it.
void UObject::ProcessEvent(UFunction* Function, void* Parms)
{
	check(Function);
	checkf(Parms || Function->ParmsSize == 0, TEXT("%s needs a parameter block of %d bytes"), *Function->GetName(), (int32)Function->ParmsSize);
	// A function of the object's own class needs no search for its owner.
	if (Function->GetOuter() != GetClass())
	{
		UClass* OwnerClass = Function->GetOwnerClass();
		// Functions of a base class pass through IsA, and those of an interface through
		// ImplementsInterface. A function without an owner class is accepted on any object.
		checkf(!OwnerClass || IsA(OwnerClass) || (OwnerClass->HasAnyClassFlags(CLASS_Interface) && GetClass()->ImplementsInterface(OwnerClass)),
			TEXT("%s cannot run %s: the function belongs to %s"), *GetFullName(), *Function->GetName(), *OwnerClass->GetName());
	}
	if (Function->HasContentHandler())
	{
		// Tested before the depth: as the chain unwinds the depth falls below the limit again, and
		// a handler that raises a second event would otherwise descend all over again.
		if (GScriptCallChainStopped)
		{
			return;
		}
		// The depth counts the handlers now running. With a limit of 3, three nested handlers run
		// and the fourth call logs the error and returns.
		if (GScriptCallDepth >= MaxScriptCallDepth)
		{
			UE_LOG(LogScriptCore, Error, TEXT("Infinite script recursion (%d calls) detected in %s.%s: the call chain stops"), MaxScriptCallDepth,
				*GetClass()->GetName(), *Function->GetName());
			GScriptCallChainStopped = true;
			return;
		}
		++GScriptCallDepth;
		Function->RunContentHandler(this, Parms);
		// Only the outermost call brings the depth back to 0, so the next independent event starts
		// with the flag cleared.
		if (--GScriptCallDepth == 0)
		{
			GScriptCallChainStopped = false;
		}
		return;
	}
	if (Function->HasAnyFunctionFlags(FUNC_Native))
	{
		FFrame Stack(this, Function, Parms, nullptr, Function->Children);
		// MAX_uint16 means that there is no return value. Otherwise the result goes into the
		// caller's own block: after a single int32 parameter, an int32 result lies at offset 4.
		uint8* ReturnValueAddress = Function->ReturnValueOffset != MAX_uint16 ? (uint8*)Parms + Function->ReturnValueOffset : nullptr;
		Function->Invoke(this, Stack, ReturnValueAddress);
	}
	// An event that nothing implements has no body to run.
}

FEventNameRegistrar::FEventNameRegistrar(std::initializer_list<FEventNameEntry> Entries)
{
	// A handful of names at static initialisation: sorted in place on the stack.
	FEventNameEntry Sorted[128];
	checkf(Entries.size() <= ARRAY_COUNT(Sorted), TEXT("An interface has at most %d events"), (int32)ARRAY_COUNT(Sorted));
	SIZE_T Count = 0;
	for (const FEventNameEntry& Entry : Entries)
	{
		SIZE_T Index = Count++;
		// Insertion sort that ignores case, so the names are created in text order whatever the
		// order of the entries: Tick, Begin, End becomes Begin, End, Tick.
		while (Index > 0 && FCString::Stricmp(Sorted[Index - 1].Text, Entry.Text) > 0)
		{
			Sorted[Index] = Sorted[Index - 1];
			--Index;
		}
		Sorted[Index] = Entry;
	}
	for (SIZE_T Index = 0; Index < Count; ++Index)
	{
		*Sorted[Index].Name = FName(Sorted[Index].Text);
	}
}

// Compares the totals only. An int32 and a float in swapped order give the same count and size,
// and pass here.
void InterfaceEventPrivate::CheckBlockMatches(UFunction* Function, SIZE_T BlockSize, SIZE_T NumArgs)
{
	checkf(Function->ParmsSize == BlockSize && Function->NumParms == NumArgs,
		TEXT("Event %s takes %d parameters in %d bytes, but was raised with %d in %d bytes"), *Function->GetName(), (int32)Function->NumParms,
		(int32)Function->ParmsSize, (int32)NumArgs, (int32)BlockSize);
}

// Param may be null, when no parameter corresponds to the argument; the message then prints
// placeholders.
void InterfaceEventPrivate::ArgumentMismatch(UFunction* Function, SIZE_T ArgIndex, const UProperty* Param, SIZE_T Offset, SIZE_T Size)
{
	checkf(false, TEXT("Event %s was raised with argument %d of %d bytes at offset %d, but its parameter %s is %s of %d bytes at offset %d"),
		*Function->GetName(), (int32)ArgIndex, (int32)Size, (int32)Offset, Param ? *Param->GetName() : TEXT("None"),
		Param ? *Param->GetCPPType() : TEXT("nothing"), Param ? (int32)Param->GetSize() : 0, Param ? Param->GetOffset_ForUFunction() : 0);
	for (;;)
	{
	}
}

// ---------------------------------------------------------------------------------------------
// FScriptCall

FScriptCall::FScriptCall(UObject* InObject, FName FunctionName)
	: Object(InObject)
	, Function(nullptr)
{
	if (!Object)
	{
		Error = FString::Printf(TEXT("no object to call %s on"), *FunctionName.ToString());
		return;
	}
	Function = Object->FindFunction(FunctionName);
	if (!Function)
	{
		Error = FString::Printf(TEXT("%s has no function %s"), *Object->GetClass()->GetName(), *FunctionName.ToString());
		return;
	}
	// Made only once the function is known, since its layout gives the size of the block. After an
	// earlier return Parms stays empty, and Call gives false.
	Parms.reset(new FStructOnScope(Function));
}

UProperty* FScriptCall::FindParameter(FName ParamName) const
{
	if (!Function)
	{
		return nullptr;
	}
	for (TFieldIterator<UProperty> It(Function); It; ++It)
	{
		if (It->GetFName() == ParamName && It->HasAnyPropertyFlags(CPF_Parm))
		{
			return *It;
		}
	}
	return nullptr;
}

UProperty* FScriptCall::FindTypedParameter(FName ParamName, bool (*Matches)(const UProperty*), const TCHAR* TypeName)
{
	// Leaves Error alone, so that the first cause, recorded by the constructor, is still the one
	// reported.
	if (!Function)
	{
		return nullptr;
	}
	UProperty* Property = FindParameter(ParamName);
	if (!Property)
	{
		Error = FString::Printf(TEXT("%s has no parameter %s"), *Function->GetName(), *ParamName.ToString());
		return nullptr;
	}
	if (!Matches(Property))
	{
		Error = FString::Printf(TEXT("parameter %s of %s is %s, not %s"), *ParamName.ToString(), *Function->GetName(), *Property->GetCPPType(), TypeName);
		return nullptr;
	}
	return Property;
}

// Null fits any object parameter. The cast is unchecked, so the property must already be known to
// be an object property.
bool FScriptCall::CheckObjectValue(const UProperty* Property, const UObject* Value)
{
	const UClass* PropertyClass = ((const UObjectPropertyBase*)Property)->PropertyClass;
	if (Value && !Value->IsA(PropertyClass))
	{
		Error = FString::Printf(TEXT("parameter %s of %s takes a %s, not %s"), *Property->GetName(), *Function->GetName(),
			*PropertyClass->GetName(), *Value->GetFullName());
		return false;
	}
	return true;
}

// True means that the function was handed to ProcessEvent, not that a body ran: an event without
// one gives true as well.
bool FScriptCall::Call()
{
	if (!Function || !GetParms())
	{
		return false;
	}
	Object->ProcessEvent(Function, GetParms());
	return true;
}

// ---------------------------------------------------------------------------------------------
// Class tables

int32 FClassTableBuilder::FindMarkedOffset(void (*Locate)(void*), SIZE_T SizeOf)
{
	// Finds a member's offset without naming its type: Locate marks the member in a zeroed image,
	// and the first non-zero byte gives the offset. The marker's first byte in memory must not be
	// zero: on a little-endian machine, an int32 of 1 at offset 8 gives 8, but 256 would give 9.
	uint8* Scratch = (uint8*)FMemory::Malloc(SizeOf, 16);
	check(Scratch);
	FMemory::Memzero(Scratch, SizeOf);
	Locate(Scratch);
	int32 Offset = INDEX_NONE;
	for (SIZE_T Index = 0; Index < SizeOf; ++Index)
	{
		if (Scratch[Index])
		{
			Offset = (int32)Index;
			break;
		}
	}
	FMemory::Free(Scratch);
	check(Offset != INDEX_NONE);
	return Offset;
}

UFunction* FClassTableBuilder::MakeFunction(UClass* Class, const TCHAR* Name, uint32 FunctionFlags, const FParam* Params, int32 NumParams)
{
	UFunction* Function = new (Class, FName(Name), RF_ReflectionObject) UFunction(FObjectInitializer(), nullptr, FunctionFlags);
	PreserveNameSpelling(Function, Name);
	// Parameters go to the head of the list: make them last to first.
	for (int32 Index = NumParams - 1; Index >= 0; --Index)
	{
		// INDEX_NONE leaves the offset open; linking the function assigns it.
		UProperty* Param = Params[Index].Make(Function, FName(Params[Index].Name), INDEX_NONE, Params[Index].Flags, Params[Index].Enum);
		PreserveNameSpelling(Param, Params[Index].Name);
	}
	// Bind takes the thunk from the class's native function table, so the thunk has to be
	// registered before this. Linking comes last because it measures the finished parameter list.
	Function->Bind();
	Function->StaticLink();
	return Function;
}

// A bit-field has no address to take, so SetBit sets the bit in an image of the object, and its
// place and mask are read back from there.
UProperty* FClassTableBuilder::MakeBoolMember(UClass* Class, const TCHAR* Name, uint64 Flags, void (*SetBit)(void*), SIZE_T SizeOf, bool bNative)
{
	uint32 Offset = 0;
	uint32 Mask = 0;
	FBoolPropertyHelper::DetermineOffsetAndMask(SetBit, SizeOf, Offset, Mask);
	UProperty* Property = new (Class, FName(Name), RF_ReflectionObject)
		UBoolProperty(FObjectInitializer(), EC_CppProperty, (int32)Offset, Flags, Mask, bNative ? sizeof(bool) : sizeof(uint32), bNative);
	PreserveNameSpelling(Property, Name);
	return Property;
}

void FClassTableBuilder::CheckThunk(UClass* Class, const TCHAR* Name, uint32 FunctionFlags, bool bHasThunk, bool bDeclaredFromMember)
{
	const bool bNative = (FunctionFlags & FUNC_Native) != 0;
	// Accepts a native function with a thunk, a non-native one without, and a native one whose
	// thunk is already in the class's table. FNAME_Find looks the name up without adding it.
	checkf(bNative == bHasThunk || (bNative && !bHasThunk && Class->FindNativeFunction(FName(Name, FNAME_Find)) != nullptr),
		TEXT("%s.%s: %s"), *Class->GetName(), Name,
		bDeclaredFromMember ? TEXT("a function declared from its member function runs a native thunk, so it needs FUNC_Native")
			: bHasThunk ? TEXT("a thunk is given but the function is not FUNC_Native")
						: TEXT("a native function needs a thunk: declare it from its member function or give .Thunk(&Class::execName)"));
}

// Comes after the members, functions and interfaces are in place, because linking builds the
// property chains from what the class holds at that moment.
void FClassTableBuilder::Finish(UClass* Class)
{
	Class->StaticLink();
	Class->bCppConstructed = true;
}

// An entry's value is its position, so the list must follow the C++ enumeration from 0 without
// gaps: Red, Green gives Red 0 and Green 1.
UEnum* ConstructEnum(UObject* Outer, const TCHAR* Name, std::initializer_list<const TCHAR*> Entries, UEnum::ECppForm CppForm)
{
	UEnum* Enum = new (Outer, FName(Name), RF_ReflectionObject) UEnum(FObjectInitializer());
	PreserveNameSpelling(Enum, Name);
	TArray<FName> Names;
	for (const TCHAR* Entry : Entries)
	{
		Names.Add(FName(Entry));
	}
	Enum->SetEnums(Names, CppForm);
	return Enum;
}
