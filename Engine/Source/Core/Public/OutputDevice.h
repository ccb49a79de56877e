#pragma once

// Output devices receive every log line. GLog hands each line to all devices added to it; a line
// is written in the engine's style ("LogClass: message", "LogClass: Error: message").

#include "CoreTypes.h"
#include "LogVerbosity.h"
#include "NameTypes.h"

#include <atomic>
#include <mutex>

class FOutputDevice
{
public:
	constexpr FOutputDevice() = default;
	virtual ~FOutputDevice() = default;

	FOutputDevice(const FOutputDevice&) = delete;
	FOutputDevice& operator=(const FOutputDevice&) = delete;

	virtual void Serialize(const TCHAR* Message, ELogVerbosity::Type Verbosity, const FName& Category) = 0;
	virtual void Flush() {}
};

struct FOutputDeviceHelper
{
	// "Category: Message" at Log and Display, "Category: Verbosity: Message" at the others;
	// without a category just the message (with its verbosity prefix).
	static FString FormatLogLine(ELogVerbosity::Type Verbosity, const FName& Category, const TCHAR* Message);
};

// Hands each line to every device added to it, one line at a time. A device may log from inside
// its own Serialize (the nested line reaches the devices at once), and add or remove devices.
class FOutputDeviceRedirector : public FOutputDevice
{
public:
	constexpr FOutputDeviceRedirector() = default;

	void AddOutputDevice(FOutputDevice* OutputDevice);
	void RemoveOutputDevice(FOutputDevice* OutputDevice);

	virtual void Serialize(const TCHAR* Message, ELogVerbosity::Type Verbosity, const FName& Category) override;
	virtual void Flush() override;

private:
	// Kept in engine-allocator memory, without a destructor of its own, so that the redirector
	// works during static initialisation and destruction of every library.
	FOutputDevice** Devices = nullptr;
	int32 NumDevices = 0;
	int32 MaxDevices = 0;
	mutable std::mutex Mutex;
	std::atomic<uint32> OwnerThread{0};
	int32 LockDepth = 0;

	friend struct FRedirectorLock;
};

extern FOutputDeviceRedirector* GLog;
