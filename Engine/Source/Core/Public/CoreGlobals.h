#pragma once

// Program-wide state of the engine.

#include "CoreTypes.h"

// The game's name, the game-agnostic flag and the engine directory override: defined by the
// primary game module; Core gives weak defaults so that programs without one still link.
extern TCHAR GInternalGameName[64];
extern bool GIsGameAgnosticExe;
extern const TCHAR* GForeignEngineDir;

// The game thread: the thread that ran the static initialisers (the main thread), unless engine
// pre-initialisation sets another.
extern uint32 GGameThreadId;
extern bool GIsGameThreadIdInitialized;
// True on the game thread (and on any thread while the game thread is not known yet).
bool IsInGameThread();

