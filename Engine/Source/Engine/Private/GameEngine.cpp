/*
 * Stores the engine's on-screen debug messages and ages them until their display time is over.
 * Messages with key -1 go to an array, where they can pile up; the others go to a map with one
 * message for each key. TickScreenMessages must run regularly, because nothing else here expires
 * them.
 */
#include "Engine/Engine.h"
#include "EngineObservers.h"

IMPLEMENT_STATIC_CLASS_BODY(UEngine)
BEGIN_CLASS_TABLE(UEngine, Z_Construct_UClass_UObject, Z_Construct_UPackage_Engine)
	.ClassFlags(CLASS_Native | CLASS_Transient)
END_CLASS_TABLE()

UEngine* GEngine = nullptr;

UEngine::UEngine(const FObjectInitializer& ObjectInitializer)
	: UObject(ObjectInitializer)
	, bEnableOnScreenDebugMessages(true)
{
}

UEngine::~UEngine()
{
	// Destroying some other UEngine object leaves the global alone.
	if (GEngine == this)
	{
		GEngine = nullptr;
	}
}

void UEngine::AddOnScreenDebugMessage(int32 Key, float TimeToDisplay, FColor DisplayColor, const FString& DebugMessage)
{
	if (!bEnableOnScreenDebugMessages)
	{
		return;
	}
	FScreenMessageString Message;
	Message.Key = Key;
	Message.ScreenMessage = DebugMessage;
	Message.DisplayColor = DisplayColor;
	Message.TimeToDisplay = TimeToDisplay;
	Message.CurrentTimeDisplayed = 0.f;
	if (Key == -1)
	{
		PriorityScreenMessages.Add(Message);
	}
	else
	{
		// A key already on screen has its message replaced, and its time starts again from zero.
		ScreenMessages.Add(Key, Message);
	}
	FEngineObservers::NotifyScreenMessage(Key, TimeToDisplay, DisplayColor, DebugMessage);
}

void UEngine::ClearOnScreenDebugMessages()
{
	PriorityScreenMessages.Empty();
	ScreenMessages.Empty();
}

void UEngine::TickScreenMessages(float DeltaSeconds)
{
	// Walks backwards, so RemoveAt only shifts messages that were already aged this tick.
	for (int32 Index = PriorityScreenMessages.Num() - 1; Index >= 0; --Index)
	{
		FScreenMessageString& Message = PriorityScreenMessages[Index];
		Message.CurrentTimeDisplayed += DeltaSeconds;
		if (Message.CurrentTimeDisplayed >= Message.TimeToDisplay)
		{
			PriorityScreenMessages.RemoveAt(Index);
		}
	}
	// Expired keys are gathered first, so the map does not change while it is iterated.
	TArray<int32> Expired;
	for (auto& Pair : ScreenMessages)
	{
		Pair.Value.CurrentTimeDisplayed += DeltaSeconds;
		if (Pair.Value.CurrentTimeDisplayed >= Pair.Value.TimeToDisplay)
		{
			Expired.Add(Pair.Key);
		}
	}
	for (int32 Key : Expired)
	{
		ScreenMessages.Remove(Key);
	}
}

void UEngine::GetOnScreenDebugMessages(TArray<FScreenMessageString>& OutMessages) const
{
	OutMessages.Reset();
	for (const auto& Pair : ScreenMessages)
	{
		OutMessages.Add(Pair.Value);
	}
	for (const FScreenMessageString& Message : PriorityScreenMessages)
	{
		OutMessages.Add(Message);
	}
}
