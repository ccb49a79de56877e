// The Hydra module as the rest of the plug-in sees it: the engine's module interface plus the poll
// that every host's tick reaches and the binding of the one handler that receives events.
#pragma once

#include "Core.h"

class HydraEventHandler;

class HydraModuleInterface : public IModuleInterface
{
public:
	/** Reads the device, converts it and, while a handler is bound, runs the event pass on it. */
	virtual void PollHydra(float /*DeltaTime*/) {}
	/** Makes the handler the one receiver of events (replacing any other) and gives it the records. */
	virtual void BindEventHandler(HydraEventHandler* /*Handler*/) {}
	/**
	 * Forgets a handler whose host goes away: releases the binding if Handler is the bound one, so
	 * that the module never calls into a destroyed host, and no longer counts it among the
	 * handlers whose records shut-down takes back.
	 */
	virtual void UnbindEventHandler(HydraEventHandler* /*Handler*/) {}

	/** The module, loaded under "HydraPlugin" if need be; the engine stops when it cannot be had. */
	static inline HydraModuleInterface& Get()
	{
		return FModuleManager::LoadModuleChecked<HydraModuleInterface>(GetModuleName());
	}

	/** Whether the module "HydraPlugin" is loaded. */
	static inline bool IsAvailable()
	{
		return FModuleManager::Get().IsModuleLoaded(GetModuleName());
	}

private:
	// Looked up once: every host's tick asks for the module twice.
	static inline FName GetModuleName()
	{
		static const FName ModuleName(TEXT("HydraPlugin"));
		return ModuleName;
	}
};
