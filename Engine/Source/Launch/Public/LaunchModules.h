#pragma once

#include "ModuleDescriptors.h"

#include <vector>

// Loads the modules through the engine's module manager in the given order, each started as
// it loads. Every name is checked against the statically linked modules before the first one
// loads, so a name this executable cannot create loads nothing. Returns an ELaunchExit status:
// BadInput for a name that is not linked, StartupFailed for a module that could not be created.
int LoadModulesInOrder(const std::vector<FModuleToLoad>& Modules, FLaunchError& Error);
