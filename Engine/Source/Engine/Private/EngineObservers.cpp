/*
 * Keeps one process-wide list of observers and passes engine events to them in the order they were
 * added. Add and Remove change the list and then copy its length into NumObservers; the Notify
 * methods hand their arguments to ForEachObserver, which calls the observers directly on the
 * caller's stack. The list holds bare pointers and owns nothing, so an observer must be removed
 * before it is destroyed.
 */
#include "EngineObservers.h"

namespace
{
	TArray<IEngineObserver*>& GetObservers()
	{
		static TArray<IEngineObserver*> Observers;
		return Observers;
	}

	template<typename FunctionType>
	void ForEachObserver(FunctionType&& Function)
	{
		// By index: an observer may add or remove observers while it is told.
		TArray<IEngineObserver*>& Observers = GetObservers();
		// Num() is read again on each pass, so an observer added during the loop hears the same
		// event.
		for (int32 Index = 0; Index < Observers.Num(); ++Index)
		{
			Function(*Observers[Index]);
		}
	}
}

void FEngineObservers::Add(IEngineObserver* Observer)
{
	if (Observer != nullptr)
	{
		GetObservers().AddUnique(Observer);
		NumObservers = GetObservers().Num();
	}
}

void FEngineObservers::Remove(IEngineObserver* Observer)
{
	GetObservers().Remove(Observer);
	NumObservers = GetObservers().Num();
}

void FEngineObservers::NotifyKeyInput(const FKey& Key, EInputEvent Event)
{
	ForEachObserver([&](IEngineObserver& Observer) { Observer.OnKeyInput(Key, Event); });
}

void FEngineObservers::NotifyAnalogInput(const FKey& Key, float Value)
{
	ForEachObserver([&](IEngineObserver& Observer) { Observer.OnAnalogInput(Key, Value); });
}

void FEngineObservers::NotifyActionTriggered(FName ActionName, EInputEvent Event)
{
	ForEachObserver([&](IEngineObserver& Observer) { Observer.OnActionTriggered(ActionName, Event); });
}

void FEngineObservers::NotifyAxisTriggered(FName AxisName, float Value)
{
	ForEachObserver([&](IEngineObserver& Observer) { Observer.OnAxisTriggered(AxisName, Value); });
}

void FEngineObservers::NotifyScreenMessage(int32 Key, float TimeToDisplay, FColor DisplayColor, const FString& Message)
{
	ForEachObserver([&](IEngineObserver& Observer) { Observer.OnScreenMessage(Key, TimeToDisplay, DisplayColor, Message); });
}
