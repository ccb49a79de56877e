#pragma once

// A device that keeps the lines it receives, for tests. It adds itself to GLog while it lives.

#include "CoreTypes.h"
#include "OutputDevice.h"

struct FCapturedLogLine
{
	FName Category;
	ELogVerbosity::Type Verbosity;
	FString Message;

	// In the console's style: "LogClass: Error: message".
	FString Format() const { return FOutputDeviceHelper::FormatLogLine(Verbosity, Category, *Message); }
};

class FLogCapture : public FOutputDevice
{
public:
	explicit FLogCapture(bool bAddToGLog = true);
	virtual ~FLogCapture();

	virtual void Serialize(const TCHAR* Message, ELogVerbosity::Type Verbosity, const FName& Category) override;

	// A copy, so that lines arriving from other threads do not disturb the caller.
	TArray<FCapturedLogLine> GetLines() const;
	// Every line in the console's style.
	TArray<FString> GetFormattedLines() const;
	int32 Num() const;
	// Whether some line's message is exactly Message (and of that category and verbosity, if given).
	bool Contains(const TCHAR* Message) const;
	bool Contains(const FName& Category, ELogVerbosity::Type Verbosity, const TCHAR* Message) const;
	// How many lines have exactly this message.
	int32 Count(const TCHAR* Message) const;
	void Clear();

private:
	bool bAddedToGLog;
	mutable std::mutex Mutex;
	TArray<FCapturedLogLine> Lines;
};
