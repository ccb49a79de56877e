/*
 * Loads modules in the order given, after a first pass has checked that each is linked in, so that
 * a missing one is bad input reported before any of them is loaded.
 */
#include "LaunchModules.h"

#include "LaunchEngineLoop.h"

#include "Engine.h"

int LoadModulesInOrder(const std::vector<FModuleToLoad>& Modules, FLaunchError& Error)
{
	FModuleManager& ModuleManager = FModuleManager::Get();
	for (const FModuleToLoad& Module : Modules)
	{
		if (!ModuleManager.StaticallyLinkedModuleInitializers.Contains(FName(UTF8_TO_TCHAR(Module.Name.c_str()))))
		{
			Error = FLaunchError{Module.File, Module.Line, "module '" + Module.Name + "' is not linked into this executable"};
			return ELaunchExit::BadInput;
		}
	}
	for (const FModuleToLoad& Module : Modules)
	{
		UE_LOG(LogInit, Log, TEXT("Loading module %s (%s)"), UTF8_TO_TCHAR(Module.Name.c_str()), UTF8_TO_TCHAR(ELoadingPhase::ToString(Module.LoadingPhase)));
		// Modules loaded before the failing one are not unloaded here; the status tells this case
		// from bad input.
		if (ModuleManager.LoadModule(FName(UTF8_TO_TCHAR(Module.Name.c_str()))) == nullptr)
		{
			Error = FLaunchError{Module.File, Module.Line, "module '" + Module.Name + "' could not be loaded"};
			return ELaunchExit::StartupFailed;
		}
	}
	return ELaunchExit::Success;
}
