// The engine's start and end, shared by the launcher and the test main.
#pragma once

#include "CoreUObject.h"

struct FEngineSetup
{
	/**
	 * Once per process, on the game thread: builds the registered classes
	 * (ProcessNewlyLoadedUObjects), the engine's own classes and keys, GEngine and the
	 * application. Later calls do nothing.
	 */
	static void PreInit();
	/**
	 * Ends play in GWorld and destroys it, shuts the loaded modules down in reverse load order,
	 * releases GEngine and the application and collects garbage. Safe to call when not initialised.
	 */
	static void Exit();
	/**
	 * One engine frame: GWorld's tick, then the on-screen messages age, then, each time the
	 * world's time passes a multiple of SecondsBetweenCollections, a garbage collection.
	 */
	static void Tick(float DeltaSeconds);
	static constexpr float SecondsBetweenCollections = 60.f;
	static bool IsInitialized();
};

/** Builds the reflection of the engine's own classes; run by PreInit before the registered classes. */
void ConstructEngineClasses();
