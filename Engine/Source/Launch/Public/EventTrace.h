#pragma once

#include "Engine.h"
#include "EngineObservers.h"
#include "LaunchError.h"
#include "TraceFormat.h"

#include <cstdio>
#include <string>

// The event trace: one JSON record per line, in the order things happen. It hears the engine log
// and the engine's input, bindings and on-screen messages itself; the launcher writes the events
// its content classes handle and the calls its levels make.
class FEventTrace : public FOutputDevice, public IEngineObserver
{
public:
	FEventTrace() = default;
	virtual ~FEventTrace();

	// Opens FILE for writing, or standard output for "-", and starts listening to the engine.
	bool Open(const std::string& Path, FLaunchError& Error);
	// Stops listening and closes the file.
	void Close();
	// Every write, flush and close is checked: the first that fails is kept here (naming the file),
	// and nothing more is written after it.
	bool HasFailed() const
	{
		return Failure.IsSet();
	}
	const FLaunchError& GetFailure() const
	{
		return Failure;
	}
	bool IsOpen() const
	{
		return Stream != nullptr;
	}
	bool WritesToStandardOutput() const
	{
		return bStandardOutput;
	}

	// 0 during start-up and begin play, k during the k-th frame.
	void SetFrame(uint64 InFrame)
	{
		Frame = InFrame;
	}
	uint64 GetFrame() const
	{
		return Frame;
	}

	// A record starting with the current frame and the given kind.
	FTraceRecord MakeRecord(const char* Kind) const;
	// Writes a record as one line; does nothing while closed.
	void Write(const FTraceRecord& Record);
	// Hands what is written so far to the file (once per frame, so a reader can follow along).
	virtual void Flush() override;

	// FOutputDevice: every log line.
	virtual void Serialize(const TCHAR* Message, ELogVerbosity::Type Verbosity, const FName& Category) override;

	// IEngineObserver: key input reaching player 0, the bindings it fires, on-screen messages.
	virtual void OnKeyInput(const FKey& Key, EInputEvent Event) override;
	virtual void OnAnalogInput(const FKey& Key, float Value) override;
	virtual void OnActionTriggered(FName ActionName, EInputEvent Event) override;
	virtual void OnAxisTriggered(FName AxisName, float Value) override;
	virtual void OnScreenMessage(int32 Key, float TimeToDisplay, FColor DisplayColor, const FString& Message) override;

private:
	void Fail();

	FILE* Stream = nullptr;
	std::string FileName;
	FLaunchError Failure;
	bool bStandardOutput = false;
	bool bListening = false;
	uint64 Frame = 0;
	std::string Line;
};

// The trace's text of an engine string (UTF-8).
std::string TraceText(const FString& Text);
std::string TraceText(const FName& Name);
// An object's name as declared (GetName): the name table keeps only the first spelling of a name,
// so a parameter "hand" declared after a class "Hand" would otherwise read back as "Hand".
std::string TraceText(const UObject* Object);
