// UEngine: the engine object GEngine, with its on-screen debug messages and headset device.
#pragma once

#include "EngineBaseTypes.h"
#include "IHeadMountedDisplay.h"

/** One on-screen debug message. */
struct FScreenMessageString
{
	int32 Key = -1;
	FString ScreenMessage;
	FColor DisplayColor;
	float TimeToDisplay = 0.f;
	/** Seconds shown so far; the message goes when it reaches TimeToDisplay. */
	float CurrentTimeDisplayed = 0.f;
};

/** The class construction function: builds the reflection of UEngine once. */
UClass* Z_Construct_UClass_UEngine();

class UEngine : public UObject
{
	DECLARE_CLASS(UEngine, UObject, CLASS_Intrinsic, CASTCLASS_None, Engine, ENGINE_API)
public:
	UEngine(const FObjectInitializer& ObjectInitializer);
	virtual ~UEngine();

	/** On by default; while off, AddOnScreenDebugMessage adds nothing. */
	uint32 bEnableOnScreenDebugMessages : 1;

	/** The headset, when one is installed (a level's simulated headset or a test's). */
	TSharedPtr<IHeadMountedDisplay> HMDDevice;

	/** Key -1 adds a new message every time; any other key replaces the message of that key. */
	void AddOnScreenDebugMessage(int32 Key, float TimeToDisplay, FColor DisplayColor, const FString& DebugMessage);
	void ClearOnScreenDebugMessages();
	/** Ages the messages by DeltaSeconds and drops those shown long enough. */
	void TickScreenMessages(float DeltaSeconds);
	/** The messages now on screen: keyed ones first (in the order their keys arrived), then the key -1 ones. */
	void GetOnScreenDebugMessages(TArray<FScreenMessageString>& OutMessages) const;
	int32 GetNumOnScreenDebugMessages() const { return PriorityScreenMessages.Num() + ScreenMessages.Num(); }

	TArray<FScreenMessageString> PriorityScreenMessages;
	TMap<int32, FScreenMessageString> ScreenMessages;
};

/** The engine object; exists from pre-initialisation to shut-down. */
extern UEngine* GEngine;
