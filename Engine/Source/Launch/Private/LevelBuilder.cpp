/*
 * Turns a parsed level into live objects in a world and then plays the calls it lists. Build makes
 * the level's own classes, spawns actors and a player controller with construction deferred, adds
 * their components, resolves each listed call against the function it names, and finishes spawning
 * only when all of that has succeeded. During play the handlers installed in those classes lead to
 * OnContentEvent, which writes trace records and hands ReceiveBeginPlay and ReceiveTick to
 * RunCalls. The handlers hold plain pointers to this builder and its class records, so the builder
 * must outlive the events they serve.
 */
#include "LevelBuilder.h"

#include "EventTrace.h"
#include "ReflectedValues.h"

#include <algorithm>

namespace
{
const FName& NAME_ReceiveBeginPlay()
{
	static const FName Name(TEXT("ReceiveBeginPlay"));
	return Name;
}

const FName& NAME_ReceiveTick()
{
	static const FName Name(TEXT("ReceiveTick"));
	return Name;
}

FName ToName(const std::string& Text)
{
	return FName(UTF8_TO_TCHAR(Text.c_str()));
}

// A call's target that names the object the call before it (in the same list) returned.
const std::string PreviousResultTarget = "$";

// The class of the object that Previous returns; null, with the reason in Problem, when there is
// no call before or it returns no object.
UClass* ReturnedObjectClass(const UFunction* Previous, std::string& Problem)
{
	if (Previous == nullptr)
	{
		Problem = "needs a call before it in the same list";
		return nullptr;
	}
	const UProperty* Return = Previous->GetReturnProperty();
	const UObjectPropertyBase* Object = Cast<const UObjectPropertyBase>(Return);
	if (Object == nullptr || Object->PropertyClass == nullptr)
	{
		Problem = "needs a call before it that returns an object ('" + TraceText(Previous->GetName()) + "' returns " +
			(Return != nullptr ? ReflectedTypeName(Return) : std::string("nothing")) + ")";
		return nullptr;
	}
	return Object->PropertyClass;
}

// Every event of an interface, its bases' included, in declared order.
void GatherInterfaceEvents(UClass* Interface, std::vector<FName>& Out)
{
	// Stops at UInterface, the root that interfaces share. A name met before is left out, so two
	// interfaces with a common base give its events once.
	for (UClass* Link = Interface; Link != nullptr && Link != UInterface::StaticClass(); Link = Link->GetSuperClass())
	{
		for (TFieldIterator<UFunction> It(Link, EFieldIteratorFlags::ExcludeSuper); It; ++It)
		{
			if (std::find(Out.begin(), Out.end(), It->GetFName()) == Out.end())
			{
				Out.push_back(It->GetFName());
			}
		}
	}
}
} // namespace

struct FLevelBuilder::FContentClassInfo
{
	// Points into the builder's Level copy, whose class list must not move while this record
	// lives.
	const FLevelClass* Desc = nullptr;
	UClass* Class = nullptr;
	// The level class this one derives from, or null when its parent is an engine class.
	const FContentClassInfo* Parent = nullptr;
	// Events that write a record when handled: this class's and its content bases'.
	std::vector<FName> TracedEvents;
	// This flag and the next are also set when only a content base has such calls, since the calls
	// of bases run for derived actors too.
	bool bHasBeginPlayCalls = false;
	bool bHasTickCalls = false;
	// Set from the start of building until the class exists, so meeting it again means a cycle:
	// with A under B and B under A, making A makes B, which comes back to A.
	bool bBuilding = false;
};

struct FLevelBuilder::FPreparedCall
{
	// Null for a "$" target, which is the object the call before it returned.
	UObject* Target = nullptr;
	bool bTargetIsPreviousResult = false;
	// The first call of a class's list: a skipped list ends before it.
	bool bStartsList = false;
	int Line = 0;
	UFunction* Function = nullptr;
	// The arguments as the level gives them, and the block each call works on.
	std::unique_ptr<FStructOnScope> Given;
	// Separate because a call writes its return value, and perhaps its parameters, into Work,
	// while Given must stay as it was for the next tick.
	std::unique_ptr<FStructOnScope> Work;
};

struct FLevelBuilder::FActorCalls
{
	std::vector<std::unique_ptr<FPreparedCall>> BeginPlay;
	std::vector<std::unique_ptr<FPreparedCall>> Tick;
};

FLevelBuilder::FLevelBuilder(FEventTrace& InTrace)
	: Trace(InTrace)
{
}

// Defined here, where the nested types are complete, because destroying the unique_ptr members
// needs their full definitions.
FLevelBuilder::~FLevelBuilder() = default;

FLaunchError FLevelBuilder::ErrorAt(int Line, const std::string& Message) const
{
	return FLaunchError{Level.File, Line, Message};
}

UClass* FLevelBuilder::FindLevelClass(const std::string& Name) const
{
	// The level's own classes win over engine classes and are matched by exact spelling. A record
	// whose class is not built yet is skipped, so during building only finished classes are found.
	for (const std::unique_ptr<FContentClassInfo>& Info : ContentClasses)
	{
		if (Info->Class != nullptr && Info->Desc->Name == Name)
		{
			return Info->Class;
		}
	}
	const FString Text(Name.c_str());
	// A slash or dot makes the name an object path, looked up as it stands; a bare name is
	// searched for in all packages.
	if (Name.find('/') != std::string::npos || Name.find('.') != std::string::npos)
	{
		return FindObject<UClass>(nullptr, *Text);
	}
	return FindObject<UClass>(ANY_PACKAGE, *Text);
}

const FLevelBuilder::FContentClassInfo* FLevelBuilder::FindContentInfo(const UClass* Class) const
{
	// Climbs to the nearest class made from the level, so a class derived from one of them still
	// finds its record. Null means that the chain holds engine classes only.
	for (const UClass* Link = Class; Link != nullptr; Link = Link->GetSuperClass())
	{
		for (const std::unique_ptr<FContentClassInfo>& Info : ContentClasses)
		{
			if (Info->Class == Link)
			{
				return Info.get();
			}
		}
	}
	return nullptr;
}

bool FLevelBuilder::MakeContentClasses(FLaunchError& Error)
{
	// A record exists for each class before the first is built, so that MakeContentClass can
	// recurse into a parent that stands later in the file.
	for (const FLevelClass& Class : Level.Classes)
	{
		auto Info = std::make_unique<FContentClassInfo>();
		Info->Desc = &Class;
		ContentClasses.push_back(std::move(Info));
	}
	for (const FLevelClass& Class : Level.Classes)
	{
		if (!MakeContentClass(Class, Error))
		{
			return false;
		}
	}
	return true;
}

bool FLevelBuilder::MakeContentClass(const FLevelClass& Desc, FLaunchError& Error)
{
	FContentClassInfo* Info = nullptr;
	// Matched by address, so Desc must be an element of Level.Classes and not a copy.
	for (const std::unique_ptr<FContentClassInfo>& Candidate : ContentClasses)
	{
		if (Candidate->Desc == &Desc)
		{
			Info = Candidate.get();
		}
	}
	if (Info->Class != nullptr)
	{
		return true;
	}
	if (Info->bBuilding)
	{
		Error = ErrorAt(Desc.Parent.Line, "class '" + Desc.Name + "' derives from itself");
		return false;
	}
	Info->bBuilding = true;

	// A parent among the level's classes is made first, wherever it stands in the file.
	UClass* Parent = nullptr;
	for (const FLevelClass& Other : Level.Classes)
	{
		if (Other.Name == Desc.Parent.Name)
		{
			if (!MakeContentClass(Other, Error))
			{
				return false;
			}
			Parent = FindLevelClass(Other.Name);
			Info->Parent = FindContentInfo(Parent);
		}
	}
	if (Parent == nullptr)
	{
		Parent = FindLevelClass(Desc.Parent.Name);
	}
	if (Parent == nullptr)
	{
		Error = ErrorAt(Desc.Parent.Line, "unknown class '" + Desc.Parent.Name + "' (parent of class '" + Desc.Name + "')");
		return false;
	}
	if (Parent->IsChildOf(UInterface::StaticClass()))
	{
		Error = ErrorAt(Desc.Parent.Line, "class '" + Desc.Name + "' cannot derive from the interface '" + Desc.Parent.Name + "'; list it in \"interfaces\"");
		return false;
	}
	if (FindObject<UClass>(ANY_PACKAGE, UTF8_TO_TCHAR(Desc.Name.c_str())) != nullptr)
	{
		Error = ErrorAt(Desc.Line, "class '" + Desc.Name + "' is already the name of an engine class");
		return false;
	}

	TArray<UClass*> Interfaces;
	std::vector<FName> InterfaceEvents;
	for (const FLevelName& InterfaceName : Desc.Interfaces)
	{
		UClass* Interface = FindLevelClass(InterfaceName.Name);
		if (Interface == nullptr)
		{
			Error = ErrorAt(InterfaceName.Line, "unknown interface '" + InterfaceName.Name + "' (of class '" + Desc.Name + "')");
			return false;
		}
		if (!Interface->IsChildOf(UInterface::StaticClass()) || Interface == UInterface::StaticClass())
		{
			Error = ErrorAt(InterfaceName.Line, "'" + InterfaceName.Name + "' is not an interface (of class '" + Desc.Name + "')");
			return false;
		}
		Interfaces.Add(Interface);
		GatherInterfaceEvents(Interface, InterfaceEvents);
	}
	// Interfaces the bases implement count too: "*" means every event the class can receive.
	for (const FImplementedInterface& Inherited : Parent->Interfaces)
	{
		GatherInterfaceEvents(Inherited.Class, InterfaceEvents);
	}

	const bool bActorClass = Parent->IsChildOf(AActor::StaticClass());
	if (!bActorClass && (!Desc.Components.empty() || !Desc.BeginPlay.empty() || !Desc.Tick.empty()))
	{
		Error = ErrorAt(Desc.Line, "class '" + Desc.Name + "' has components or calls but does not derive from Actor");
		return false;
	}
	// Components are made when an actor is spawned, but their classes are checked here, so a
	// mistake shows even in a class no actor uses.
	for (const FLevelComponent& Component : Desc.Components)
	{
		UClass* ComponentClass = FindLevelClass(Component.Class.Name);
		if (ComponentClass == nullptr)
		{
			Error = ErrorAt(Component.Class.Line, "unknown class '" + Component.Class.Name + "' (component '" + Component.Name + "' of class '" + Desc.Name + "')");
			return false;
		}
		if (!ComponentClass->IsChildOf(UActorComponent::StaticClass()) || ComponentClass->HasAnyClassFlags(CLASS_Abstract))
		{
			Error = ErrorAt(Component.Class.Line, "class '" + Component.Class.Name + "' of component '" + Component.Name + "' is not a component class one can place");
			return false;
		}
	}

	// What the class handles: its interfaces' events for "*", plus the events it names, which
	// must be events it can receive.
	std::vector<FName> Handled = Info->Parent != nullptr ? Info->Parent->TracedEvents : std::vector<FName>();
	// Handled starts with what the content parent traces, so a derived class keeps tracing those
	// events without naming them again.
	if (Desc.bHandlesAllEvents)
	{
		for (const FName& Event : InterfaceEvents)
		{
			if (std::find(Handled.begin(), Handled.end(), Event) == Handled.end())
			{
				Handled.push_back(Event);
			}
		}
	}
	for (const FLevelName& HandlerName : Desc.Handlers)
	{
		const FName Event = ToName(HandlerName.Name);
		const bool bInterfaceEvent = std::find(InterfaceEvents.begin(), InterfaceEvents.end(), Event) != InterfaceEvents.end();
		const UFunction* ParentEvent = Parent->FindFunctionByName(Event);
		const bool bParentEvent = ParentEvent != nullptr && ParentEvent->HasAnyFunctionFlags(FUNC_Event | FUNC_BlueprintEvent);
		if (!bInterfaceEvent && !bParentEvent)
		{
			Error = ErrorAt(HandlerName.Line, "class '" + Desc.Name + "' has no event '" + HandlerName.Name + "' to handle");
			return false;
		}
		if (std::find(Handled.begin(), Handled.end(), Event) == Handled.end())
		{
			Handled.push_back(Event);
		}
	}
	Info->TracedEvents = Handled;
	Info->bHasBeginPlayCalls = !Desc.BeginPlay.empty() || (Info->Parent != nullptr && Info->Parent->bHasBeginPlayCalls);
	Info->bHasTickCalls = !Desc.Tick.empty() || (Info->Parent != nullptr && Info->Parent->bHasTickCalls);

	// Events that need a handler can outnumber those that are traced. A class with tick calls and
	// no named events has an empty TracedEvents but still gets a handler for ReceiveTick: its
	// calls run and no event record is written.
	std::vector<FName> HandlerEvents = Handled;
	if (Info->bHasBeginPlayCalls && std::find(HandlerEvents.begin(), HandlerEvents.end(), NAME_ReceiveBeginPlay()) == HandlerEvents.end())
	{
		HandlerEvents.push_back(NAME_ReceiveBeginPlay());
	}
	if (Info->bHasTickCalls && std::find(HandlerEvents.begin(), HandlerEvents.end(), NAME_ReceiveTick()) == HandlerEvents.end())
	{
		HandlerEvents.push_back(NAME_ReceiveTick());
	}

	const FString ClassName(Desc.Name.c_str());
	FContentClassBuilder ClassBuilder(*ClassName, Parent);
	for (UClass* Interface : Interfaces)
	{
		ClassBuilder.Implements(Interface);
	}
	const FContentClassInfo* HandlerInfo = Info;
	for (const FName& Event : HandlerEvents)
	{
		// The record is owned through a unique_ptr, so the captured pointer stays valid when
		// ContentClasses grows. The list must not be cleared while objects of the class still
		// receive events.
		ClassBuilder.Handle(Event, [this, HandlerInfo](UObject* Self, UFunction* Function, void* Parms) { OnContentEvent(HandlerInfo, Self, Function, Parms); });
	}
	FString ClassError;
	Info->Class = ClassBuilder.Build(&ClassError);
	if (Info->Class == nullptr)
	{
		Error = ErrorAt(Desc.Line, "class '" + Desc.Name + "' cannot be made: " + ClassError.ToUtf8());
		return false;
	}
	Info->bBuilding = false;
	return true;
}

bool FLevelBuilder::AddComponents(AActor* Actor, const FContentClassInfo* Info, FLaunchError& Error)
{
	if (Info == nullptr)
	{
		return true;
	}
	// A base's components come first, as its construction runs first.
	if (!AddComponents(Actor, Info->Parent, Error))
	{
		return false;
	}
	for (const FLevelComponent& Component : Info->Desc->Components)
	{
		UClass* ComponentClass = FindLevelClass(Component.Class.Name);
		const FName ComponentName = ToName(Component.Name);
		// Looks at anything already inside the actor, so a clash with a component from a content
		// base or from the engine class is caught as well.
		if (StaticFindObjectFast(nullptr, Actor, ComponentName) != nullptr)
		{
			Error = ErrorAt(Component.Line, "actor '" + TraceText(Actor) + "' already has a component named '" + Component.Name + "'");
			return false;
		}
		// Made as the class's construction would make it: registered when spawning finishes.
		UActorComponent* Made = NewObject<UActorComponent>(Actor, ComponentClass, ComponentName);
		if (Made != nullptr)
		{
			// The trace names it as the level spells it, whatever spelling the name table met first.
			PreserveNameSpelling(Made, UTF8_TO_TCHAR(Component.Name.c_str()));
			Actor->AddOwnedComponent(Made);
		}
		if (Made == nullptr)
		{
			Error = ErrorAt(Component.Line, "component '" + Component.Name + "' of class '" + Component.Class.Name + "' cannot be made");
			return false;
		}
	}
	return true;
}

// Resolves target, function and arguments once and appends the result to Out, so that mistakes
// surface before play and a run only has to copy values and call. Out holds the calls before this
// one, those of content bases included.
bool FLevelBuilder::PrepareCall(AActor* Actor, const FLevelCall& Call, const std::string& ClassName, bool bStartsList,
	std::vector<std::unique_ptr<FPreparedCall>>& Out, FLaunchError& Error)
{
	UObject* Target = Actor;
	UClass* TargetClass = nullptr;
	if (Call.Target == PreviousResultTarget)
	{
		Target = nullptr;
		std::string Problem;
		// Out.back() may belong to a base's list, so the first call of a list gets null instead:
		// "$" never reaches across lists.
		TargetClass = ReturnedObjectClass(bStartsList ? nullptr : Out.back()->Function, Problem);
		if (TargetClass == nullptr)
		{
			Error = ErrorAt(Call.Line, "target \"$\" of call '" + Call.Function + "' in class '" + ClassName + "' " + Problem);
			return false;
		}
	}
	else if (!Call.Target.empty())
	{
		Target = nullptr;
		const FName TargetName = ToName(Call.Target);
		for (UActorComponent* Component : Actor->GetOwnedComponents())
		{
			if (Component != nullptr && Component->GetFName() == TargetName)
			{
				Target = Component;
			}
		}
		if (Target == nullptr)
		{
			Error = ErrorAt(Call.Line, "class '" + ClassName + "' has no component '" + Call.Target + "' (target of call '" + Call.Function + "')");
			return false;
		}
	}
	if (Target != nullptr)
	{
		TargetClass = Target->GetClass();
	}
	// For "$" the class is the one the previous function declares as its return type, not that of
	// the object it will return; a function that only a subclass has is not found.
	UFunction* Function = TargetClass->FindFunctionByName(ToName(Call.Function));
	if (Function == nullptr)
	{
		Error = ErrorAt(Call.Line, "class '" + TraceText(TargetClass) + "' has no function '" + Call.Function + "'");
		return false;
	}

	auto Prepared = std::make_unique<FPreparedCall>();
	Prepared->Target = Target;
	Prepared->bTargetIsPreviousResult = Target == nullptr;
	Prepared->bStartsList = bStartsList;
	Prepared->Line = Call.Line;
	Prepared->Function = Function;
	// Both blocks are laid out for this function. Parameters the level leaves out keep the value
	// Given was initialised with.
	Prepared->Given = std::make_unique<FStructOnScope>(Function);
	Prepared->Work = std::make_unique<FStructOnScope>(Function);
	for (const FLevelArgument& Argument : Call.Arguments)
	{
		UProperty* Parameter = Function->FindPropertyByName(ToName(Argument.Name));
		// A function's properties can include local variables, which lack CPF_Parm and are not for
		// a caller to set.
		if (Parameter == nullptr || !Parameter->HasAnyPropertyFlags(CPF_Parm))
		{
			std::string Names;
			for (TFieldIterator<UProperty> It(Function, EFieldIteratorFlags::ExcludeSuper); It; ++It)
			{
				if (It->HasAnyPropertyFlags(CPF_Parm) && !It->HasAnyPropertyFlags(CPF_ReturnParm))
				{
					Names += (Names.empty() ? "" : ", ") + TraceText(*It);
				}
			}
			Error = ErrorAt(Argument.Line, "function '" + Call.Function + "' has no parameter '" + Argument.Name + "' (" +
				(Names.empty() ? std::string("it takes none") : "its parameters: " + Names) + ")");
			return false;
		}
		if (Parameter->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			Error = ErrorAt(Argument.Line, "'" + Argument.Name + "' is the return value of function '" + Call.Function + "', not a parameter");
			return false;
		}
		std::string Expected;
		if (!ReflectedValueFromJson(Parameter, Parameter->ContainerPtrToValuePtr<void>(Prepared->Given->GetStructMemory()), Argument.Value, World, Expected))
		{
			Error = ErrorAt(Argument.Line, "parameter '" + Argument.Name + "' of function '" + Call.Function + "' (" +
				ReflectedTypeName(Parameter) + ") must be " + Expected + ", not " + Argument.Value.dump());
			return false;
		}
	}
	Out.push_back(std::move(Prepared));
	return true;
}

bool FLevelBuilder::PrepareCalls(AActor* Actor, const FContentClassInfo* Info, FLaunchError& Error)
{
	// Actors of plain engine classes get no entry, which RunCalls takes as nothing to do.
	if (Info == nullptr)
	{
		return true;
	}
	std::vector<const FContentClassInfo*> Chain;
	for (const FContentClassInfo* Link = Info; Link != nullptr; Link = Link->Parent)
	{
		// Inserting at the front puts the topmost base first: for C under B under A the chain is
		// A, B, C, and their calls run in that order.
		Chain.insert(Chain.begin(), Link);
	}
	auto Calls = std::make_unique<FActorCalls>();
	for (const FContentClassInfo* Link : Chain)
	{
		for (const FLevelCall& Call : Link->Desc->BeginPlay)
		{
			if (!PrepareCall(Actor, Call, Link->Desc->Name, &Call == &Link->Desc->BeginPlay.front(), Calls->BeginPlay, Error))
			{
				return false;
			}
		}
		for (const FLevelCall& Call : Link->Desc->Tick)
		{
			if (!PrepareCall(Actor, Call, Link->Desc->Name, &Call == &Link->Desc->Tick.front(), Calls->Tick, Error))
			{
				return false;
			}
		}
	}
	CallsByActor[Actor] = std::move(Calls);
	return true;
}

void FLevelBuilder::BindInput(APlayerController* Controller)
{
	UPlayerInput* PlayerInput = Controller->PlayerInput;
	// A device plug-in registers its keys only when its device starts; when it does not start,
	// the program runs on without it, so a key nobody registered is kept and only reported.
	const auto WarnIfUnknown = [&](const FLevelBinding& Binding) {
		if (!EKeys::IsKeyRegistered(FKey(ToName(Binding.Key.Name))))
		{
			const FString Line(ErrorAt(Binding.Key.Line, "unknown key '" + Binding.Key.Name + "' (mapping '" + Binding.Name +
				"'): no module has registered it; a device plug-in registers its keys when its device starts").ToString().c_str());
			// Passed as an argument and not as the format, because names from the level may
			// contain a percent sign.
			UE_LOG(LogInit, Warning, TEXT("%s"), *Line);
		}
	};
	for (const FLevelBinding& Binding : Level.Actions)
	{
		WarnIfUnknown(Binding);
		PlayerInput->AddActionMapping(FInputActionKeyMapping(ToName(Binding.Name), FKey(ToName(Binding.Key.Name))));
	}
	for (const FLevelBinding& Binding : Level.Axes)
	{
		WarnIfUnknown(Binding);
		PlayerInput->AddAxisMapping(FInputAxisKeyMapping(ToName(Binding.Name), FKey(ToName(Binding.Key.Name)), Binding.Scale));
	}
}

// On failure Error says why, and actors already spawned are left unfinished; FinishSpawning is
// reached only with everything prepared.
bool FLevelBuilder::Build(const FLevelFile& InLevel, UWorld* InWorld, FLaunchError& Error)
{
	// Copied before anything else: the class records point into this copy, so those of an earlier
	// level are dropped next, before new ones are made.
	Level = InLevel;
	ContentClasses.clear();
	CallsByActor.clear();
	World = InWorld;
	if (!MakeContentClasses(Error))
	{
		return false;
	}

	UClass* ControllerClass = FindLevelClass(Level.PlayerController.Name);
	if (ControllerClass == nullptr)
	{
		Error = ErrorAt(Level.PlayerController.Line, "unknown class '" + Level.PlayerController.Name + "' (the player controller)");
		return false;
	}
	if (!ControllerClass->IsChildOf(APlayerController::StaticClass()) || ControllerClass->HasAnyClassFlags(CLASS_Abstract))
	{
		Error = ErrorAt(Level.PlayerController.Line, "class '" + Level.PlayerController.Name + "' is not a player controller class");
		return false;
	}

	// Actors wait with their registration and begin play until everything is checked.
	std::vector<AActor*> Actors;
	for (const FLevelActor& Desc : Level.Actors)
	{
		UClass* Class = FindLevelClass(Desc.Class.Name);
		if (Class == nullptr)
		{
			Error = ErrorAt(Desc.Class.Line, "unknown class '" + Desc.Class.Name + "' (of actor '" + Desc.Name + "')");
			return false;
		}
		if (!Class->IsChildOf(AActor::StaticClass()) || Class->HasAnyClassFlags(CLASS_Abstract))
		{
			Error = ErrorAt(Desc.Class.Line, "class '" + Desc.Class.Name + "' of actor '" + Desc.Name + "' is not an actor class one can place");
			return false;
		}
		if (Class->IsChildOf(APlayerController::StaticClass()))
		{
			Error = ErrorAt(Desc.Class.Line, "actor '" + Desc.Name + "' is a player controller; name its class in \"playerController\"");
			return false;
		}
		FActorSpawnParameters Parameters;
		Parameters.Name = ToName(Desc.Name);
		// Holds the actor back so that its components can be added first; PrepareCalls later looks
		// for call targets among them, and FinishSpawning at the end completes the actor.
		Parameters.bDeferConstruction = true;
		AActor* Actor = World->SpawnActor(Class, Parameters);
		if (Actor == nullptr)
		{
			Error = ErrorAt(Desc.Line, "actor '" + Desc.Name + "' cannot be spawned");
			return false;
		}
		PreserveNameSpelling(Actor, UTF8_TO_TCHAR(Desc.Name.c_str()));
		if (!AddComponents(Actor, FindContentInfo(Class), Error))
		{
			return false;
		}
		Actors.push_back(Actor);
	}

	// The player is there for the actors' calls to name, but registers only with them.
	FActorSpawnParameters ControllerParameters;
	ControllerParameters.bDeferConstruction = true;
	APlayerController* Controller = World->SpawnPlayerController(ControllerClass, ControllerParameters);
	if (Controller == nullptr)
	{
		Error = ErrorAt(Level.PlayerController.Line, "the player controller of class '" + Level.PlayerController.Name + "' cannot be spawned");
		return false;
	}
	const FContentClassInfo* ControllerInfo = FindContentInfo(ControllerClass);
	if (!AddComponents(Controller, ControllerInfo, Error))
	{
		return false;
	}
	// A separate pass after all spawning, so the calls of the first actor are resolved with the
	// last one and the player already in the world.
	for (AActor* Actor : Actors)
	{
		if (!PrepareCalls(Actor, FindContentInfo(Actor->GetClass()), Error))
		{
			return false;
		}
	}
	if (!PrepareCalls(Controller, ControllerInfo, Error))
	{
		return false;
	}
	BindInput(Controller);

	if (Level.Headset.bPresent && GEngine != nullptr)
	{
		const FLevelHeadset& Headset = Level.Headset;
		GEngine->HMDDevice = MakeShareable(new FSimulatedHeadMountedDisplay(
			FRotator(Headset.Orientation[0], Headset.Orientation[1], Headset.Orientation[2]),
			FVector(Headset.Position[0], Headset.Position[1], Headset.Position[2])));
	}

	// No step from here on can fail the build. The controller is completed first, then the actors
	// in the order the level lists them.
	Controller->FinishSpawning();
	for (AActor* Actor : Actors)
	{
		Actor->FinishSpawning();
	}
	return true;
}

void FLevelBuilder::OnContentEvent(const FContentClassInfo* Info, UObject* Self, UFunction* Function, void* Parms)
{
	const FName Event = Function->GetFName();
	// The handler found may be a base's: what Self's own class traces decides.
	const FContentClassInfo* SelfInfo = FindContentInfo(Self->GetClass());
	if (SelfInfo == nullptr)
	{
		SelfInfo = Info;
	}
	// A handler may exist only to run calls, so having been called is not enough for a record.
	if (Trace.IsOpen() && std::find(SelfInfo->TracedEvents.begin(), SelfInfo->TracedEvents.end(), Event) != SelfInfo->TracedEvents.end())
	{
		FTraceRecord Record = Trace.MakeRecord("event");
		Record["receiver"] = TraceText(Self);
		Record["event"] = TraceText(Function);
		Record["args"] = ReflectedParmsToTrace(Function, Parms);
		Trace.Write(Record);
	}
	// Runs whether or not the event is traced, and after its record, so the event stands in the
	// trace before the calls it causes.
	if (Event == NAME_ReceiveBeginPlay())
	{
		RunCalls(Self, false);
	}
	else if (Event == NAME_ReceiveTick())
	{
		RunCalls(Self, true);
	}
}

void FLevelBuilder::RunCalls(UObject* Self, bool bTick)
{
	// Only the actors and the controller that Build made have an entry; one spawned during play
	// runs no calls, even if its class lists some.
	const auto Found = CallsByActor.find(Self);
	if (Found == CallsByActor.end())
	{
		return;
	}
	// What the last call returned, for a "$" target; a null one skips the rest of its list.
	UObject* Previous = nullptr;
	bool bSkippingList = false;
	for (const std::unique_ptr<FPreparedCall>& Call : bTick ? Found->second->Tick : Found->second->BeginPlay)
	{
		// Each class's list starts afresh: a base's list that broke off does not silence the
		// derived one.
		if (Call->bStartsList)
		{
			bSkippingList = false;
		}
		if (bSkippingList)
		{
			continue;
		}
		// Read before the reset below. Previous then stays null unless this call runs and returns
		// an object, so "$" cannot pick up an older result.
		UObject* Target = Call->bTargetIsPreviousResult ? Previous : Call->Target;
		Previous = nullptr;
		// A fixed target that is pending kill costs just its own call, but leaves Previous null.
		// In a list of Open on a destroyed door, Lock on "$" and Log on the actor, Open is passed
		// over, Lock finds no object and warns, and Log is skipped with it.
		if (Target == nullptr || Target->IsPendingKill())
		{
			if (Call->bTargetIsPreviousResult)
			{
				bSkippingList = true;
				const FString Line(ErrorAt(Call->Line, "call '" + TraceText(Call->Function) +
					"' has no object to call: the call before it returned null; the rest of the list is skipped").ToString().c_str());
				UE_LOG(LogInit, Warning, TEXT("%s"), *Line);
			}
			continue;
		}
		uint8* Work = Call->Work->GetStructMemory();
		const uint8* Given = Call->Given->GetStructMemory();
		// Restores the block before each call. The return value carries CPF_Parm as well and is
		// reset too; without this a second tick would start from whatever the first one left in
		// Work.
		for (TFieldIterator<UProperty> It(Call->Function, EFieldIteratorFlags::ExcludeSuper); It; ++It)
		{
			if (It->HasAnyPropertyFlags(CPF_Parm))
			{
				It->CopyCompleteValue(It->ContainerPtrToValuePtr<void>(Work), It->ContainerPtrToValuePtr<void>(Given));
			}
		}
		Target->ProcessEvent(Call->Function, Work);
		// Script that raised itself too deep: the rest of the chain, this list included, stops.
		if (IsScriptCallChainStopped())
		{
			return;
		}
		const UProperty* Return = Call->Function->GetReturnProperty();
		// Done ahead of the trace check, since the next call may need the result even when no
		// trace is open.
		if (const UObjectPropertyBase* ObjectReturn = Cast<const UObjectPropertyBase>(Return))
		{
			Previous = ObjectReturn->GetObjectPropertyValue(ObjectReturn->ContainerPtrToValuePtr<void>(Work));
		}
		if (!Trace.IsOpen())
		{
			continue;
		}

		// Written after the call has returned, so events traced while it ran appear before its own
		// record.
		FTraceRecord Record = Trace.MakeRecord("call");
		Record["object"] = TraceText(Target);
		Record["function"] = TraceText(Call->Function);
		// The arguments are shown as the level gave them, not as the call may have left them in
		// Work; the result can only come from Work.
		Record["args"] = ReflectedParmsToTrace(Call->Function, Given);
		Record["result"] = Return != nullptr ? ReflectedValueToTrace(Return, Return->ContainerPtrToValuePtr<void>(Work), true) : FTraceRecord(nullptr);
		Trace.Write(Record);
	}
}
