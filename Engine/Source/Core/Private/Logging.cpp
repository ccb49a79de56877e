/*
 * Turns a format string and its arguments into text and passes it to every output device
 * registered with GLog. The redirector calls the devices one after another while holding its lock,
 * which the same thread may take again, so a device can log or change the device list from inside
 * its own Serialize. The capture class is one such device: it stores the lines it receives under a
 * mutex of its own and answers queries about them. Fatal messages take the same path, then go to
 * stderr and end the process.
 */
#include "LogMacros.h"
#include "LogCapture.h"
#include "PlatformTLS.h"

#include <cstdio>
#include <cstdlib>

DEFINE_LOG_CATEGORY(LogTemp);
DEFINE_LOG_CATEGORY(LogClass);
DEFINE_LOG_CATEGORY(LogModuleManager);
DEFINE_LOG_CATEGORY(LogInit);
DEFINE_LOG_CATEGORY(LogCore);
DEFINE_LOG_CATEGORY(LogOutputDevice);

namespace
{
	const TCHAR* const VerbosityNames[] =
	{
		TEXT("NoLogging"),
		TEXT("Fatal"),
		TEXT("Error"),
		TEXT("Warning"),
		TEXT("Display"),
		TEXT("Log"),
		TEXT("Verbose"),
		TEXT("VeryVerbose"),
	};

	// GLog's object: constant-initialised and never destroyed.
	union FRedirectorStorage
	{
		FOutputDeviceRedirector Redirector;
		constexpr FRedirectorStorage() : Redirector() {}
		~FRedirectorStorage() {}
	};
	// constinit rejects any initialiser that would have to run at start-up, so GLog can be used
	// from the static initialisers of other files.
	constinit FRedirectorStorage GRedirectorStorage;
}

FOutputDeviceRedirector* GLog = &GRedirectorStorage.Redirector;

const TCHAR* ToString(ELogVerbosity::Type Verbosity)
{
	const uint32 Index = Verbosity & ELogVerbosity::VerbosityMask;
	return Index < ARRAY_COUNT(VerbosityNames) ? VerbosityNames[Index] : TEXT("Unknown");
}

FLogCategoryBase::FLogCategoryBase(const TCHAR* CategoryName, ELogVerbosity::Type InDefaultVerbosity, ELogVerbosity::Type InCompileTimeVerbosity)
	: Verbosity(ELogVerbosity::NoLogging)
	, DefaultVerbosity(InDefaultVerbosity)
	, CompileTimeVerbosity(InCompileTimeVerbosity)
	, CategoryFName(CategoryName)
{
	ResetToDefault();
}

void FLogCategoryBase::SetVerbosity(ELogVerbosity::Type NewVerbosity)
{
	const uint8 Requested = NewVerbosity & ELogVerbosity::VerbosityMask;
	// Higher values are more talkative, and the compile-time level is the ceiling: with a ceiling
	// of Log (5), a request for VeryVerbose (7) stores 5.
	Verbosity = Requested > CompileTimeVerbosity ? (uint8)CompileTimeVerbosity : Requested;
}

void FMsg::Logf(const ANSICHAR* File, int32 Line, const FName& Category, ELogVerbosity::Type Verbosity,
	const TCHAR* Format, const FFormatArg* Args, int32 NumArgs)
{
	(void)File;
	(void)Line;
	const FString Message = FString::FormatArgs(Format, Args, NumArgs);
	GLog->Serialize(*Message, Verbosity, Category);
}

void FMsg::LogfFatal(const ANSICHAR* File, int32 Line, const FName& Category,
	const TCHAR* Format, const FFormatArg* Args, int32 NumArgs)
{
	const FString Message = FString::FormatArgs(Format, Args, NumArgs);
	GLog->Serialize(*Message, ELogVerbosity::Fatal, Category);
	// abort runs no destructors, so whatever the devices still buffer has to be pushed out first.
	GLog->Flush();
	std::fprintf(stderr, "Fatal error: [File:%s] [Line: %i]\n%s\n", File, Line,
		TCHAR_TO_UTF8(*FOutputDeviceHelper::FormatLogLine(ELogVerbosity::Fatal, Category, *Message)));
	std::fflush(stderr);
	std::abort();
}

FString FOutputDeviceHelper::FormatLogLine(ELogVerbosity::Type Verbosity, const FName& Category, const TCHAR* Message)
{
	FString Line;
	if (!Category.IsNone())
	{
		Category.AppendString(Line);
		Line += TEXT(": ");
	}
	const ELogVerbosity::Type Level = (ELogVerbosity::Type)(Verbosity & ELogVerbosity::VerbosityMask);
	// The two ordinary levels go unnamed: a Warning in LogInit reads "LogInit: Warning: text",
	// while the same message at Log reads "LogInit: text".
	if (Level != ELogVerbosity::Log && Level != ELogVerbosity::Display)
	{
		Line += ToString(Level);
		Line += TEXT(": ");
	}
	Line += Message;
	return Line;
}

// A lock that the owning thread may take again: a device can log from inside Serialize.
struct FRedirectorLock
{
	explicit FRedirectorLock(const FOutputDeviceRedirector& InRedirector)
		: Redirector(const_cast<FOutputDeviceRedirector&>(InRedirector))
	{
		const uint32 ThisThread = FPlatformTLS::GetCurrentThreadId();
		// The owner is written only while the mutex is held, so a thread can find its own id here
		// only if it already has the lock. A stale value of another thread just leads to the
		// mutex. 0 stands for no owner.
		if (Redirector.OwnerThread.load(std::memory_order_acquire) == ThisThread)
		{
			++Redirector.LockDepth;
			return;
		}
		Redirector.Mutex.lock();
		Redirector.OwnerThread.store(ThisThread, std::memory_order_release);
		Redirector.LockDepth = 1;
	}

	~FRedirectorLock()
	{
		if (--Redirector.LockDepth == 0)
		{
			// Cleared before unlocking; afterwards it could wipe out the id of the next owner.
			Redirector.OwnerThread.store(0, std::memory_order_release);
			Redirector.Mutex.unlock();
		}
	}

	FOutputDeviceRedirector& Redirector;
};

void FOutputDeviceRedirector::AddOutputDevice(FOutputDevice* OutputDevice)
{
	if (!OutputDevice)
	{
		return;
	}
	FRedirectorLock Lock(*this);
	for (int32 Index = 0; Index < NumDevices; ++Index)
	{
		// A device listed twice would receive each message twice, and RemoveOutputDevice takes out
		// just one entry.
		if (Devices[Index] == OutputDevice)
		{
			return;
		}
	}
	if (NumDevices == MaxDevices)
	{
		const int32 NewMax = MaxDevices ? MaxDevices * 2 : 8;
		FOutputDevice** NewDevices = (FOutputDevice**)FMemory::Realloc(Devices, sizeof(FOutputDevice*) * (SIZE_T)NewMax);
		checkf(NewDevices != nullptr, TEXT("Out of memory adding an output device"));
		Devices = NewDevices;
		MaxDevices = NewMax;
	}
	Devices[NumDevices++] = OutputDevice;
}

void FOutputDeviceRedirector::RemoveOutputDevice(FOutputDevice* OutputDevice)
{
	FRedirectorLock Lock(*this);
	for (int32 Index = 0; Index < NumDevices; ++Index)
	{
		if (Devices[Index] == OutputDevice)
		{
			// Closing the gap in order keeps the remaining devices in sequence, which the index
			// correction in Serialize relies on.
			for (int32 Next = Index + 1; Next < NumDevices; ++Next)
			{
				Devices[Next - 1] = Devices[Next];
			}
			--NumDevices;
			return;
		}
	}
}

void FOutputDeviceRedirector::Serialize(const TCHAR* Message, ELogVerbosity::Type Verbosity, const FName& Category)
{
	FRedirectorLock Lock(*this);
	// By index and re-checked each step: a device may remove itself or others meanwhile.
	for (int32 Index = 0; Index < NumDevices; ++Index)
	{
		FOutputDevice* Device = Devices[Index];
		Device->Serialize(Message, Verbosity, Category);
		// With devices A, B, C, if B removes itself at index 1, C slides into slot 1; stepping
		// back makes the loop visit C next instead of skipping it. If C, the last, removes itself,
		// Index equals NumDevices and the slot is not read.
		if (Index < NumDevices && Devices[Index] != Device)
		{
			--Index;
		}
	}
}

void FOutputDeviceRedirector::Flush()
{
	FRedirectorLock Lock(*this);
	for (int32 Index = 0; Index < NumDevices; ++Index)
	{
		Devices[Index]->Flush();
	}
}

FLogCapture::FLogCapture(bool bAddToGLog)
	: bAddedToGLog(bAddToGLog)
{
	if (bAddedToGLog)
	{
		GLog->AddOutputDevice(this);
	}
}

FLogCapture::~FLogCapture()
{
	if (bAddedToGLog)
	{
		// Waits for the redirector's lock, so a Serialize under way on another thread finishes
		// before the members are destroyed.
		GLog->RemoveOutputDevice(this);
	}
}

void FLogCapture::Serialize(const TCHAR* Message, ELogVerbosity::Type Verbosity, const FName& Category)
{
	FCapturedLogLine Line;
	Line.Category = Category;
	// Flag bits are dropped so that Contains can compare against a plain level.
	Line.Verbosity = (ELogVerbosity::Type)(Verbosity & ELogVerbosity::VerbosityMask);
	Line.Message = Message;
	std::lock_guard<std::mutex> Lock(Mutex);
	Lines.Add(MoveTemp(Line));
}

TArray<FCapturedLogLine> FLogCapture::GetLines() const
{
	std::lock_guard<std::mutex> Lock(Mutex);
	return Lines;
}

TArray<FString> FLogCapture::GetFormattedLines() const
{
	TArray<FString> Result;
	// GetLines returns a copy, so formatting runs without the mutex held.
	for (const FCapturedLogLine& Line : GetLines())
	{
		Result.Add(Line.Format());
	}
	return Result;
}

int32 FLogCapture::Num() const
{
	std::lock_guard<std::mutex> Lock(Mutex);
	return Lines.Num();
}

bool FLogCapture::Contains(const TCHAR* Message) const
{
	// Count takes the mutex, which is not recursive, so it must not be held here.
	return Count(Message) > 0;
}

bool FLogCapture::Contains(const FName& Category, ELogVerbosity::Type Verbosity, const TCHAR* Message) const
{
	std::lock_guard<std::mutex> Lock(Mutex);
	for (const FCapturedLogLine& Line : Lines)
	{
		if (Line.Category == Category && Line.Verbosity == Verbosity && Line.Message == Message)
		{
			return true;
		}
	}
	return false;
}

int32 FLogCapture::Count(const TCHAR* Message) const
{
	std::lock_guard<std::mutex> Lock(Mutex);
	int32 Found = 0;
	for (const FCapturedLogLine& Line : Lines)
	{
		if (Line.Message == Message)
		{
			++Found;
		}
	}
	return Found;
}

void FLogCapture::Clear()
{
	std::lock_guard<std::mutex> Lock(Mutex);
	Lines.Reset();
}
