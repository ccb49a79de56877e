#pragma once

#include "Engine.h"
#include "EngineObservers.h"

#include <cstdio>

// The console: the engine log in the engine's style and the on-screen messages, on standard
// output, or on standard error while the event trace has standard output.
class FLaunchConsole : public FOutputDevice, public IEngineObserver
{
public:
	explicit FLaunchConsole(FILE* InStream)
		: Stream(InStream)
	{
	}
	virtual ~FLaunchConsole();

	void Attach();
	void Detach();

	virtual void Serialize(const TCHAR* Message, ELogVerbosity::Type Verbosity, const FName& Category) override;
	virtual void Flush() override;
	virtual void OnScreenMessage(int32 Key, float TimeToDisplay, FColor DisplayColor, const FString& Message) override;

private:
	FILE* Stream;
	bool bAttached = false;
};
