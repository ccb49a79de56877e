/*
 * Owns the single application object and routes controller input from it to the player controller
 * with the same index in the current world. Create and Shutdown bracket its life, and Get requires
 * it to exist. Input for an id without a controller is refused with false.
 */
#include "Framework/Application/SlateApplication.h"
#include "GameFramework/PlayerController.h"
#include "Engine/World.h"

namespace
{
	FSlateApplication* GCurrentApplication = nullptr;

	/** The controller of the local player a controller id stands for, in the world being played. */
	APlayerController* FindPlayerForController(int32 ControllerId)
	{
		return GWorld != nullptr ? GWorld->GetPlayerController(ControllerId) : nullptr;
	}
}

void FSlateApplication::Create()
{
	if (GCurrentApplication == nullptr)
	{
		GCurrentApplication = new FSlateApplication();
	}
}

void FSlateApplication::Shutdown()
{
	// Deleting null does nothing, so Shutdown may run without a Create or twice.
	delete GCurrentApplication;
	GCurrentApplication = nullptr;
}

bool FSlateApplication::IsInitialized()
{
	return GCurrentApplication != nullptr;
}

FSlateApplication& FSlateApplication::Get()
{
	checkf(IsInGameThread(), TEXT("FSlateApplication::Get() is for the game thread only"));
	checkf(GCurrentApplication != nullptr, TEXT("There is no application yet: FEngineSetup::PreInit() creates it"));
	return *GCurrentApplication;
}

bool FSlateApplication::OnControllerAnalog(FKey KeyName, int32 ControllerId, float AnalogValue)
{
	APlayerController* Controller = FindPlayerForController(ControllerId);
	if (Controller == nullptr)
	{
		return false;
	}
	// GWorld is not null here, because the controller was found through it.
	const float DeltaTime = GWorld->GetDeltaSeconds();
	Controller->InputAxis(KeyName, AnalogValue, DeltaTime, 1, KeyName.IsGamepadKey());
	// True means that a controller took the input; whether a mapping matched is not passed on.
	return true;
}

bool FSlateApplication::OnControllerButtonPressed(FKey KeyName, int32 ControllerId, bool IsRepeat)
{
	APlayerController* Controller = FindPlayerForController(ControllerId);
	if (Controller == nullptr)
	{
		return false;
	}
	// A button has no analog amount, so a press or repeat counts as fully pressed with 1 and a
	// release as 0.
	Controller->InputKey(KeyName, IsRepeat ? IE_Repeat : IE_Pressed, 1.f, true);
	return true;
}

bool FSlateApplication::OnControllerButtonReleased(FKey KeyName, int32 ControllerId, bool /*IsRepeat*/)
{
	APlayerController* Controller = FindPlayerForController(ControllerId);
	if (Controller == nullptr)
	{
		return false;
	}
	Controller->InputKey(KeyName, IE_Released, 0.f, true);
	return true;
}
