// The application object: the entry point of controller input into the engine.
#pragma once

#include "InputCoreTypes.h"

/**
 * Controller input arrives here and is routed at once, on the game thread, to the player
 * controller of the current world whose player index matches the controller id.
 */
class FSlateApplication
{
public:
	static void Create();
	static void Shutdown();
	static bool IsInitialized();
	/** Checks that it is called on the game thread and that the application exists. */
	static FSlateApplication& Get();

	/** Returns true when a player controller took the input. */
	bool OnControllerAnalog(FKey KeyName, int32 ControllerId, float AnalogValue);
	bool OnControllerButtonPressed(FKey KeyName, int32 ControllerId, bool IsRepeat);
	bool OnControllerButtonReleased(FKey KeyName, int32 ControllerId, bool IsRepeat);

private:
	FSlateApplication() = default;
};
