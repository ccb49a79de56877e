// Small types shared by the world, actors, components and input.
#pragma once

#include "CoreUObject.h"

/** The package construction function of the engine's script package "/Script/Engine". */
UPackage* Z_Construct_UPackage_Engine();

/** What kind of tick the world is running. */
enum ELevelTick
{
	LEVELTICK_TimeOnly = 0,
	LEVELTICK_ViewportsOnly = 1,
	LEVELTICK_All = 2,
	LEVELTICK_PauseTick = 3,
};

/** The kind of key event an input binding reacts to. */
enum EInputEvent
{
	IE_Pressed = 0,
	IE_Released = 1,
	IE_Repeat = 2,
	IE_DoubleClick = 3,
	IE_Axis = 4,
	IE_MAX = 5,
};

namespace EEndPlayReason
{
	enum Type
	{
		Destroyed,
		LevelTransition,
		EndPlayInEditor,
		RemovedFromWorld,
		Quit,
	};
}

/** Whether and how an object is ticked each frame. */
struct FTickFunction
{
	/** Off by default: a class that wants ticks sets it in its constructor. */
	uint8 bCanEverTick : 1;
	/** Whether the tick starts enabled once the object is registered. */
	uint8 bStartWithTickEnabled : 1;
	uint8 bTickEvenWhenPaused : 1;

	FTickFunction();
	virtual ~FTickFunction() = default;

	void SetTickFunctionEnable(bool bInEnabled);
	bool IsTickFunctionEnabled() const;
	/** Called when the owner is registered with a world: applies bStartWithTickEnabled. */
	void RegisterTickFunction();
	void UnRegisterTickFunction();
	bool IsTickFunctionRegistered() const { return bRegistered; }

private:
	bool bRegistered = false;
	bool bEnabled = false;
};

class AActor;
class UActorComponent;

struct FActorTickFunction : public FTickFunction
{
	AActor* Target = nullptr;
};

struct FActorComponentTickFunction : public FTickFunction
{
	UActorComponent* Target = nullptr;
};
