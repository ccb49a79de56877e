// The primary game module: the program's identity (game name, game-agnostic flag, engine directory
// override) and its registration with the module manager. The module itself does no work.

#include "Core.h"

// The game's name; the engine may replace it at launch with a project name cut to 63 characters.
TCHAR GInternalGameName[64] = TEXT("Palvine");
// This executable belongs to this one game.
bool GIsGameAgnosticExe = false;
// Where the engine looks for its own folder when it is not beside the executable.
const TCHAR* GForeignEngineDir = TEXT("../../../Engine/");

// Registered first of all modules: this library is linked ahead of the engine and the plug-ins.
IMPLEMENT_GAME_MODULE(FDefaultGameModuleImpl, Palvine)
