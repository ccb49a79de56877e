#pragma once

// Output devices receive every log line. GLog hands each line to all devices added to it; the
// console device prints in the engine's style ("LogClass: message", "LogClass: Error: message").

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
	virtual void TearDown() {}
	virtual bool CanBeUsedOnAnyThread() const { return false; }

	void Log(const TCHAR* Message) { Serialize(Message, ELogVerbosity::Log, NAME_None); }
	void Log(ELogVerbosity::Type Verbosity, const TCHAR* Message) { Serialize(Message, Verbosity, NAME_None); }
	void Log(const FName& Category, ELogVerbosity::Type Verbosity, const TCHAR* Message) { Serialize(Message, Verbosity, Category); }
	void Log(const FString& Message) { Serialize(*Message, ELogVerbosity::Log, NAME_None); }

	template<typename... Types>
	void Logf(const TCHAR* Format, Types... Args)
	{
		Serialize(*FString::Printf(Format, Args...), ELogVerbosity::Log, NAME_None);
	}

	template<typename... Types>
	void CategorizedLogf(const FName& Category, ELogVerbosity::Type Verbosity, const TCHAR* Format, Types... Args)
	{
		Serialize(*FString::Printf(Format, Args...), Verbosity, Category);
	}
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
	bool IsRedirectingTo(FOutputDevice* OutputDevice) const;
	int32 GetNumOutputDevices() const;

	virtual void Serialize(const TCHAR* Message, ELogVerbosity::Type Verbosity, const FName& Category) override;
	virtual void Flush() override;
	virtual void TearDown() override;
	virtual bool CanBeUsedOnAnyThread() const override { return true; }

	static FOutputDeviceRedirector* Get();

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

// The console: every line on the standard output in the engine's style.
class FOutputDeviceStdOutput : public FOutputDevice
{
public:
	virtual void Serialize(const TCHAR* Message, ELogVerbosity::Type Verbosity, const FName& Category) override;
	virtual void Flush() override;
	virtual bool CanBeUsedOnAnyThread() const override { return true; }
};

struct FPlatformOutputDevices
{
	// The console device, one per process (not added to GLog until someone adds it).
	static FOutputDevice* GetLog();
};

extern FOutputDeviceRedirector* GLog;
