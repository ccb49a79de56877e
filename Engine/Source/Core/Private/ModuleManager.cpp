#include "ModuleManager.h"
#include "LogMacros.h"

#include <new>

FModuleManager& FModuleManager::Get()
{
	// Never destroyed: modules register from static constructors and may be looked up from
	// static destructors of any library.
	alignas(FModuleManager) static unsigned char Storage[sizeof(FModuleManager)];
	static FModuleManager* Manager = new (Storage) FModuleManager();
	return *Manager;
}

int32 FModuleManager::FindModuleIndex(const FName InModuleName) const
{
	for (int32 Index = 0; Index < Modules.Num(); ++Index)
	{
		if (Modules[Index].Name == InModuleName)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

IModuleInterface* FModuleManager::LoadModule(const FName InModuleName)
{
	const int32 Existing = FindModuleIndex(InModuleName);
	if (Existing != INDEX_NONE)
	{
		return Modules[Existing].Module;
	}

	const FInitializeStaticallyLinkedModule* Initializer = StaticallyLinkedModuleInitializers.Find(InModuleName);
	if (!Initializer || !Initializer->IsBound())
	{
		UE_LOG(LogModuleManager, Warning, TEXT("ModuleManager: Unable to load module '%s' because no module of that name is linked into the program."),
			*InModuleName.ToString());
		return nullptr;
	}

	// Called in place, without copying the delegate: copying allocates, and the callback may be
	// the very thing that meets an allocator without memory.
	IModuleInterface* Module = Initializer->Execute();
	if (!Module)
	{
		UE_LOG(LogModuleManager, Warning, TEXT("ModuleManager: Unable to load module '%s' because InitializeModule function failed (returned NULL pointer.)"),
			*InModuleName.ToString());
		return nullptr;
	}

	FModuleInfo Info;
	Info.Name = InModuleName;
	Info.Module = Module;
	Modules.Add(Info);

	Module->StartupModule();
	return Module;
}

IModuleInterface& FModuleManager::LoadModuleChecked(const FName InModuleName)
{
	IModuleInterface* Module = LoadModule(InModuleName);
	checkf(Module != nullptr, TEXT("Tried to get module interface for unloaded module: '%s'"), *InModuleName.ToString());
	return *Module;
}

bool FModuleManager::IsModuleLoaded(const FName InModuleName) const
{
	return FindModuleIndex(InModuleName) != INDEX_NONE;
}

IModuleInterface* FModuleManager::GetModule(const FName InModuleName)
{
	const int32 Index = FindModuleIndex(InModuleName);
	return Index != INDEX_NONE ? Modules[Index].Module : nullptr;
}

IModuleInterface& FModuleManager::GetModuleCheckedImpl(const FName InModuleName)
{
	IModuleInterface* Module = GetModule(InModuleName);
	checkf(Module != nullptr, TEXT("Tried to get module interface for unloaded module: '%s'"), *InModuleName.ToString());
	return *Module;
}

bool FModuleManager::UnloadModule(const FName InModuleName, bool bIsShutdown)
{
	(void)bIsShutdown;
	const int32 Index = FindModuleIndex(InModuleName);
	if (Index == INDEX_NONE)
	{
		return false;
	}
	IModuleInterface* Module = Modules[Index].Module;
	Module->ShutdownModule();
	// Looked up again: shutting down may have loaded or unloaded other modules.
	const int32 IndexAfterShutdown = FindModuleIndex(InModuleName);
	if (IndexAfterShutdown != INDEX_NONE)
	{
		Modules.RemoveAt(IndexAfterShutdown);
	}
	delete Module;
	return true;
}

void FModuleManager::UnloadModulesAtShutdown()
{
	// Newest first (the list is in load order), and only those that let the engine shut them down.
	TArray<FModuleInfo> ToUnload;
	for (int32 Index = Modules.Num() - 1; Index >= 0; --Index)
	{
		if (Modules[Index].Module->SupportsAutomaticShutdown())
		{
			ToUnload.Add(Modules[Index]);
		}
	}

	for (const FModuleInfo& Info : ToUnload)
	{
		Info.Module->PreUnloadCallback();
	}
	for (const FModuleInfo& Info : ToUnload)
	{
		UnloadModule(Info.Name, true);
	}
}

