#include "CoreUObjectPrivate.h"

UPackage* GetContentPackage()
{
	static UPackage* Package = nullptr;
	if (!Package)
	{
		Package = CreatePackage(nullptr, TEXT("/Game/Content"));
		Package->AddToRoot();
	}
	return Package;
}

bool IsContentClass(const UClass* Class)
{
	return Class && Class->HasAnyClassFlags(CLASS_CompiledFromBlueprint) && !Class->HasAnyClassFlags(CLASS_Native);
}

FContentClassBuilder::FContentClassBuilder(const TCHAR* InName, UClass* InParent)
	: Name(InName ? InName : TEXT(""))
	, Parent(InParent)
{
}

FContentClassBuilder& FContentClassBuilder::Implements(UClass* InterfaceClass)
{
	if (!InterfaceClass || !InterfaceClass->HasAnyClassFlags(CLASS_Interface))
	{
		if (PendingError.IsEmpty())
		{
			PendingError = FString::Printf(TEXT("%s is not an interface"), InterfaceClass ? *InterfaceClass->GetName() : TEXT("None"));
		}
		return *this;
	}
	InterfaceClasses.AddUnique(InterfaceClass);
	return *this;
}

FContentClassBuilder& FContentClassBuilder::Handle(FName EventName, FContentEventHandler Handler)
{
	Handlers.Add(FHandlerEntry{ EventName, MoveTemp(Handler) });
	return *this;
}

FContentClassBuilder& FContentClassBuilder::HandleAllEvents(FContentEventHandler Handler)
{
	AllEventsHandler = MoveTemp(Handler);
	return *this;
}

namespace
{
	bool IsEventFunction(const UFunction* Function)
	{
		return Function && Function->HasAnyFunctionFlags(FUNC_Event | FUNC_BlueprintEvent);
	}

	// The interfaces of a class to be: its own list, then what its parent implements.
	void CollectInterfaces(const TArray<UClass*>& Own, UClass* Parent, TArray<UClass*>& Out)
	{
		for (UClass* Interface : Own)
		{
			Out.AddUnique(Interface);
		}
		for (UClass* Class = Parent; Class; Class = Class->GetSuperClass())
		{
			for (const FImplementedInterface& Implemented : Class->Interfaces)
			{
				if (Implemented.Class)
				{
					Out.AddUnique(Implemented.Class);
				}
			}
		}
	}

	UFunction* FindEvent(FName EventName, UClass* Parent, const TArray<UClass*>& Interfaces)
	{
		UFunction* Function = Parent->FindFunctionByName(EventName);
		if (IsEventFunction(Function))
		{
			return Function;
		}
		for (UClass* Interface : Interfaces)
		{
			Function = Interface->FindFunctionByName(EventName);
			if (IsEventFunction(Function))
			{
				return Function;
			}
		}
		return nullptr;
	}

	// The handler function: the event's name, flags and parameters, with the callback as body.
	UFunction* MakeHandler(UClass* Class, UFunction* Event, FContentEventHandler Handler)
	{
		UFunction* Function = new (Class, Event->GetFName(), RF_Public) UFunction(FObjectInitializer(), Event, Event->FunctionFlags & ~FUNC_Native);
		PreserveNameSpelling(Function, *Event->GetName());
		TArray<UProperty*> Params;
		for (TFieldIterator<UProperty> It(Event, EFieldIteratorFlags::ExcludeSuper); It; ++It)
		{
			Params.Add(*It);
		}
		// Parameters go to the head of the list: copy them last to first.
		for (int32 Index = Params.Num() - 1; Index >= 0; --Index)
		{
			Params[Index]->DuplicateTo(Function);
		}
		Function->SetContentHandler(MoveTemp(Handler));
		Function->StaticLink();
		return Function;
	}
}

UClass* FContentClassBuilder::Build(FString* OutError)
{
	auto Fail = [OutError](const FString& Message) -> UClass*
	{
		if (OutError)
		{
			*OutError = Message;
		}
		return nullptr;
	};
	EnsureObjectSystemStarted();
	if (!PendingError.IsEmpty())
	{
		return Fail(PendingError);
	}
	if (Name.IsEmpty())
	{
		return Fail(FString(TEXT("a content class needs a name")));
	}
	if (!Parent)
	{
		return Fail(FString::Printf(TEXT("content class %s has no parent class"), *Name));
	}
	if (Parent->HasAnyClassFlags(CLASS_Interface))
	{
		return Fail(FString::Printf(TEXT("content class %s cannot derive from the interface %s"), *Name, *Parent->GetName()));
	}
	if (!Parent->ClassConstructor || !Parent->GetClass())
	{
		return Fail(FString::Printf(TEXT("content class %s cannot derive from %s, which is not a registered class"), *Name, *Parent->GetName()));
	}
	if (StaticFindObject(UClass::StaticClass(), ANY_PACKAGE, *Name))
	{
		return Fail(FString::Printf(TEXT("a class named %s already exists"), *Name));
	}

	TArray<UClass*> AllInterfaces;
	CollectInterfaces(InterfaceClasses, Parent, AllInterfaces);
	struct FResolved
	{
		UFunction* Event;
		FContentEventHandler Handler;
	};
	TArray<FResolved> Resolved;
	for (const FHandlerEntry& Entry : Handlers)
	{
		UFunction* Event = FindEvent(Entry.EventName, Parent, AllInterfaces);
		if (!Event)
		{
			return Fail(FString::Printf(TEXT("content class %s has no event %s to handle"), *Name, *Entry.EventName.ToString()));
		}
		for (const auto& Done : Resolved)
		{
			if (Done.Event == Event)
			{
				return Fail(FString::Printf(TEXT("content class %s handles %s twice"), *Name, *Entry.EventName.ToString()));
			}
		}
		Resolved.Add(FResolved{ Event, Entry.Handler });
	}
	if (AllEventsHandler)
	{
		for (UClass* Interface : AllInterfaces)
		{
			for (TFieldIterator<UFunction> It(Interface); It; ++It)
			{
				if (!IsEventFunction(*It))
				{
					continue;
				}
				bool bAlready = false;
				for (const auto& Done : Resolved)
				{
					bAlready = bAlready || Done.Event->GetFName() == It->GetFName();
				}
				if (!bAlready)
				{
					Resolved.Add(FResolved{ *It, AllEventsHandler });
				}
			}
		}
	}

	UClass* NewClass = (UClass*)StaticConstructObject(UClass::StaticClass(), GetContentPackage(), FName(*Name), RF_Public | RF_Standalone);
	if (!NewClass)
	{
		return Fail(FString::Printf(TEXT("content class %s could not be created"), *Name));
	}
	NewClass->SetSuperStruct(Parent);
	NewClass->ClassConstructor = Parent->ClassConstructor;
	NewClass->ClassAddReferencedObjects = Parent->ClassAddReferencedObjects;
	NewClass->ClassFlags = (Parent->ClassFlags & CLASS_Inherit) | CLASS_CompiledFromBlueprint;
	NewClass->ClassCastFlags = Parent->ClassCastFlags;
	NewClass->ClassWithin = Parent->ClassWithin;
	NewClass->ClassConfigName = Parent->ClassConfigName;
	NewClass->PropertiesSize = Parent->PropertiesSize;
	NewClass->MinAlignment = Parent->MinAlignment;
	for (UClass* Interface : InterfaceClasses)
	{
		NewClass->Interfaces.Add(FImplementedInterface(Interface, 0, true));
	}
	for (auto& Entry : Resolved)
	{
		UFunction* Handler = MakeHandler(NewClass, Entry.Event, Entry.Handler);
		NewClass->LinkChild(Handler);
		NewClass->AddFunctionToFunctionMap(Handler);
	}
	NewClass->StaticLink();
	NewClass->bCppConstructed = true;
	NewClass->AddToRoot();
	return NewClass;
}
