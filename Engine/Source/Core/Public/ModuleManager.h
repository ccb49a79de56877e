#pragma once

// The module manager: modules linked into the program register a creation callback under their
// name during static initialisation; the engine loads them by name (create, then start at once)
// and at exit shuts them down in the reverse order of loading.

#include "CoreTypes.h"
#include "Delegate.h"
#include "Map.h"
#include "ModuleInterface.h"
#include "NameTypes.h"

#include <new>

class FModuleManager
{
public:
	DECLARE_DELEGATE_RetVal(IModuleInterface*, FInitializeStaticallyLinkedModule);

	// The one module manager; usable from static initialisers.
	static FModuleManager& Get();

	FModuleManager(const FModuleManager&) = delete;
	FModuleManager& operator=(const FModuleManager&) = delete;

	// Keeps a copy of the delegate; the caller may destroy its own.
	void RegisterStaticallyLinkedModule(const FName InModuleName, const FInitializeStaticallyLinkedModule& InInitializerDelegate)
	{
		StaticallyLinkedModuleInitializers.Add(InModuleName, InInitializerDelegate);
	}

	// The loaded module, or the newly created and started one; null when the name is not
	// registered or its creation callback gives no module (both logged).
	IModuleInterface* LoadModule(const FName InModuleName);
	IModuleInterface& LoadModuleChecked(const FName InModuleName);
	bool IsModuleLoaded(const FName InModuleName) const;
	// The loaded module or null; never loads.
	IModuleInterface* GetModule(const FName InModuleName);
	// Shuts the module down and destroys it; false when it was not loaded.
	bool UnloadModule(const FName InModuleName, bool bIsShutdown = false);
	// At exit: the modules that support automatic shut-down, newest first: every one's
	// PreUnloadCallback, then each one's ShutdownModule and destruction.
	void UnloadModulesAtShutdown();

	int32 GetModuleCount() const { return Modules.Num(); }

	template<typename TModuleInterface>
	static TModuleInterface& LoadModuleChecked(const FName InModuleName)
	{
		return static_cast<TModuleInterface&>(Get().LoadModuleChecked(InModuleName));
	}

	template<typename TModuleInterface>
	static TModuleInterface* LoadModulePtr(const FName InModuleName)
	{
		return static_cast<TModuleInterface*>(Get().LoadModule(InModuleName));
	}

	template<typename TModuleInterface>
	static TModuleInterface& GetModuleChecked(const FName InModuleName)
	{
		return static_cast<TModuleInterface&>(Get().GetModuleCheckedImpl(InModuleName));
	}

	template<typename TModuleInterface>
	static TModuleInterface* GetModulePtr(const FName InModuleName)
	{
		return static_cast<TModuleInterface*>(Get().GetModule(InModuleName));
	}

	TMap<FName, FInitializeStaticallyLinkedModule> StaticallyLinkedModuleInitializers;

private:
	FModuleManager() = default;
	~FModuleManager() = default;

	IModuleInterface& GetModuleCheckedImpl(const FName InModuleName);

	struct FModuleInfo
	{
		FName Name;
		IModuleInterface* Module = nullptr;
	};

	int32 FindModuleIndex(const FName InModuleName) const;

	TArray<FModuleInfo> Modules;
};

// A static object per linked module, without data and without a destructor: registers the
// module's name and a creation callback that makes the module object with the non-throwing global
// operator new, so that the module manager's delete matches it and a null answer (no memory)
// constructs nothing and gives no module.
template<class ModuleClass>
class FStaticallyLinkedModuleRegistrant
{
public:
	explicit FStaticallyLinkedModuleRegistrant(const ANSICHAR* InModuleName)
	{
		FModuleManager::FInitializeStaticallyLinkedModule InitializerDelegate =
			FModuleManager::FInitializeStaticallyLinkedModule::CreateRaw(this, &FStaticallyLinkedModuleRegistrant<ModuleClass>::InitializeModule);
		FModuleManager::Get().RegisterStaticallyLinkedModule(FName(InModuleName), InitializerDelegate);
	}

	IModuleInterface* InitializeModule()
	{
		return new (std::nothrow) ModuleClass();
	}
};

#define IMPLEMENT_MODULE(ModuleImplClass, ModuleName) \
	static FStaticallyLinkedModuleRegistrant<ModuleImplClass> ModuleRegistrant##ModuleName(#ModuleName); \
	extern "C" void IMPLEMENT_MODULE_##ModuleName() {}

#define IMPLEMENT_GAME_MODULE(ModuleImplClass, ModuleName) IMPLEMENT_MODULE(ModuleImplClass, ModuleName)
