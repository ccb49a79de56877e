#pragma once

// The interface of every module. The virtual slots are in the engine's order.

#include "CoreTypes.h"

class IModuleInterface
{
public:
	virtual ~IModuleInterface() {}

	// Called right after the module object is created.
	virtual void StartupModule() {}
	// Called on every module before any of them is shut down at exit.
	virtual void PreUnloadCallback() {}
	virtual void PostLoadCallback() {}
	// Called before the module object is destroyed.
	virtual void ShutdownModule() {}
	virtual bool SupportsDynamicReloading() { return true; }
	// Whether the engine shuts the module down by itself at exit.
	virtual bool SupportsAutomaticShutdown() { return true; }
	virtual bool IsGameModule() const { return false; }
};

class FDefaultModuleImpl : public IModuleInterface
{
};

class FDefaultGameModuleImpl : public FDefaultModuleImpl
{
public:
	virtual bool IsGameModule() const override { return true; }
};
