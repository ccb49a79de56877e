/*
 * Writes log lines and on-screen messages as UTF-8 text to one C stream for as long as it is
 * attached; Attach and Detach do nothing when repeated, and the destructor detaches.
 */
#include "LaunchConsole.h"

#include <string>

FLaunchConsole::~FLaunchConsole()
{
	Detach();
}

void FLaunchConsole::Attach()
{
	if (!bAttached)
	{
		GLog->AddOutputDevice(this);
		FEngineObservers::Add(this);
		bAttached = true;
	}
}

void FLaunchConsole::Detach()
{
	if (bAttached)
	{
		FEngineObservers::Remove(this);
		GLog->RemoveOutputDevice(this);
		bAttached = false;
		// Comes after both removals, so that the last lines received are pushed out too.
		Flush();
	}
}

void FLaunchConsole::Serialize(const TCHAR* Message, ELogVerbosity::Type Verbosity, const FName& Category)
{
	std::string Line = FOutputDeviceHelper::FormatLogLine(Verbosity, Category, Message).ToUtf8();
	Line += '\n';
	std::fwrite(Line.data(), 1, Line.size(), Stream);
}

void FLaunchConsole::Flush()
{
	std::fflush(Stream);
}

void FLaunchConsole::OnScreenMessage(int32 /*Key*/, float /*TimeToDisplay*/, FColor /*DisplayColor*/, const FString& Message)
{
	std::string Line = "Screen: " + Message.ToUtf8() + "\n";
	std::fwrite(Line.data(), 1, Line.size(), Stream);
}
