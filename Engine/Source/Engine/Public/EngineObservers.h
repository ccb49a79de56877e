// Observation points for whoever watches the engine from outside: the launcher's event trace
// and tests. Observers are told synchronously, on the game thread, in the order things happen.
#pragma once

#include "InputCoreTypes.h"
#include "EngineBaseTypes.h"

/** Override what you want to hear about; every default does nothing. */
class IEngineObserver
{
public:
	virtual ~IEngineObserver() = default;

	/** A key press or release (IE_Pressed, IE_Released, IE_Repeat) reaching player 0's controller. */
	virtual void OnKeyInput(const FKey& /*Key*/, EInputEvent /*Event*/) {}
	/** An analog value reaching player 0's controller. */
	virtual void OnAnalogInput(const FKey& /*Key*/, float /*Value*/) {}
	/** An action mapping triggered by a key event, just before its bindings run. */
	virtual void OnActionTriggered(FName /*ActionName*/, EInputEvent /*Event*/) {}
	/** An axis mapping triggered by an analog value (already scaled), just before its bindings run. */
	virtual void OnAxisTriggered(FName /*AxisName*/, float /*Value*/) {}
	/** An on-screen debug message accepted by GEngine. */
	virtual void OnScreenMessage(int32 /*Key*/, float /*TimeToDisplay*/, FColor /*DisplayColor*/, const FString& /*Message*/) {}
};

/** The engine's list of observers. An observer stays registered until it removes itself. */
struct FEngineObservers
{
	static void Add(IEngineObserver* Observer);
	static void Remove(IEngineObserver* Observer);

	/** Whether anyone listens: callers on hot paths test this before they notify. */
	static FORCEINLINE bool HasObservers() { return NumObservers > 0; }

	static void NotifyKeyInput(const FKey& Key, EInputEvent Event);
	static void NotifyAnalogInput(const FKey& Key, float Value);
	static void NotifyActionTriggered(FName ActionName, EInputEvent Event);
	static void NotifyAxisTriggered(FName AxisName, float Value);
	static void NotifyScreenMessage(int32 Key, float TimeToDisplay, FColor DisplayColor, const FString& Message);

private:
	static inline int32 NumObservers = 0;
};
