#pragma once

// Content classes: classes made at run time (by tests and level files) in place of script classes.
// A content class derives from a native or another content class, may implement interfaces, and
// handles events by name with callbacks. It lives in the package "/Game/Content" and is found by
// name like a native class.
//
//   UClass* Watcher = FContentClassBuilder(TEXT("BP_HandWatcher"), AActor::StaticClass())
//       .Implements(ULeapEventInterface::StaticClass())
//       .Handle(TEXT("LeapHandMoved"), [](UObject* Self, UFunction* Event, void* Parms) { ... })
//       .Build(&Error);

#include "UObject/UnrealType.h"

class UPackage;

class FContentClassBuilder
{
public:
	FContentClassBuilder(const TCHAR* InName, UClass* InParent);

	FContentClassBuilder& Implements(UClass* InterfaceClass);
	// Handles the event of that name: an event of one of the class's interfaces (its own or its
	// parent's) or a script event of the parent class.
	FContentClassBuilder& Handle(FName EventName, FContentEventHandler Handler);
	// Handles every event of the class's interfaces with one callback.
	FContentClassBuilder& HandleAllEvents(FContentEventHandler Handler);

	// The new class (rooted: content classes live until the program ends), or null with the
	// reason in OutError: a name already taken, a missing, interface or non-object parent, an
	// interface that is not one, an event that the class does not have.
	UClass* Build(FString* OutError = nullptr);

private:
	FString Name;
	UClass* Parent;
	TArray<UClass*> InterfaceClasses;
	struct FHandlerEntry
	{
		FName EventName;
		FContentEventHandler Handler;
	};
	TArray<FHandlerEntry> Handlers;
	FContentEventHandler AllEventsHandler;
	FString PendingError;
};

// The package content classes live in.
UPackage* GetContentPackage();
// Whether the class was made by FContentClassBuilder (rather than compiled in).
bool IsContentClass(const UClass* Class);
