#include "SixenseLibrary.h"
#include "SixensePlayback.h"
#include "SixenseSimulation.h"
#include "SixenseSyntheticSession.h"

#include "DeviceClock.h"

#include <atomic>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <string>

static_assert(std::endian::native == std::endian::little, "the frame record is little-endian");

namespace
{
enum class ESixenseSource
{
	Synthetic,
	Playback,
	// The recording was unusable: the device reports nothing tracked until a load succeeds.
	Unusable,
};

struct FSixenseDevice
{
	std::mutex Mutex;
	ESixenseSource Source = ESixenseSource::Synthetic;
	FSixensePlayback Playback;
	bool bHasLastError = false;
	std::string LastError;
	// The value of SIXENSE_PLAYBACK as last read; unset and empty count alike (the built-in session).
	bool bVariableRead = false;
	std::string PlaybackVariable;
};

FSixenseDevice& Device()
{
	// Destroyed when the library is unloaded, so that a host that frees it leaks nothing.
	static FSixenseDevice Instance;
	return Instance;
}

std::string EnvironmentValue(const char* Name)
{
	const char* Value = std::getenv(Name);
	return Value ? std::string(Value) : std::string();
}

// Caller holds the device mutex.
bool LoadSourceLocked(FSixenseDevice& State, const std::string& Path)
try
{
	State.bHasLastError = false;
	State.LastError.clear();
	State.Playback.Reset();
	if (Path.empty())
	{
		State.Source = ESixenseSource::Synthetic;
		return true;
	}
	std::string Error;
	if (State.Playback.Load(Path, Error))
	{
		State.Source = ESixenseSource::Playback;
		return true;
	}
	State.Source = ESixenseSource::Unusable;
	State.bHasLastError = true;
	State.LastError = Error;
	PalvineDevice_ReportError(Error.c_str());
	return false;
}
catch (...)
{
	// Out of memory while keeping the error text: still report something and track nothing.
	State.Playback.Reset();
	State.Source = ESixenseSource::Unusable;
	State.bHasLastError = false;
	PalvineDevice_ReportError("motion-controller recording: out of memory");
	return false;
}

// The recording is read when the library loads and again only when the variable has changed, so
// that a source chosen through the simulation controls survives a later sixenseInit.
void ReadPlaybackVariable()
{
	FSixenseDevice& State = Device();
	const std::string Value = EnvironmentValue("SIXENSE_PLAYBACK");
	std::lock_guard<std::mutex> Lock(State.Mutex);
	if (State.bVariableRead && Value == State.PlaybackVariable)
	{
		return;
	}
	State.bVariableRead = true;
	State.PlaybackVariable = Value;
	LoadSourceLocked(State, Value);
}

// SIXENSE_INIT_RESULT=N makes start-up return N; a value that is not a 32-bit integer is reported
// and start-up fails.
int32_t InitResult()
{
	const std::string Value = EnvironmentValue("SIXENSE_INIT_RESULT");
	if (Value.empty())
	{
		return 0;
	}
	errno = 0;
	char* End = nullptr;
	const long long Parsed = std::strtoll(Value.c_str(), &End, 10);
	if (errno != 0 || End == Value.c_str() || *End != '\0' || Parsed < std::numeric_limits<int32_t>::min()
		|| Parsed > std::numeric_limits<int32_t>::max())
	{
		const std::string Error = "SIXENSE_INIT_RESULT: '" + Value + "' is not a 32-bit integer";
		PalvineDevice_ReportError(Error.c_str());
		return -1;
	}
	return static_cast<int32_t>(Parsed);
}

struct FLoadTimeRead
{
	FLoadTimeRead()
	{
		try
		{
			ReadPlaybackVariable();
		}
		catch (...)
		{
			PalvineDevice_ReportError("SIXENSE_PLAYBACK: out of memory");
		}
	}
};
const FLoadTimeRead GLoadTimeRead;
} // namespace

extern "C" int32_t sixenseInit(void)
{
	try
	{
		ReadPlaybackVariable();
		return InitResult();
	}
	catch (...)
	{
		PalvineDevice_ReportError("SIXENSE_PLAYBACK: out of memory");
		return -1;
	}
}

extern "C" int32_t sixenseGetAllNewestData(FSixenseFrameRecord* Frame)
{
	if (!Frame)
	{
		return -1;
	}
	double Now = PalvineDeviceClock_Now();
	if (std::isnan(Now))
	{
		Now = 0.0;
	}
	FSixenseDevice& State = Device();
	FSixenseFrameRecord Newest{};
	int32_t Result = 0;
	{
		std::lock_guard<std::mutex> Lock(State.Mutex);
		switch (State.Source)
		{
		case ESixenseSource::Synthetic:
			FSixenseSyntheticSession::Sample(Now, Newest);
			break;
		case ESixenseSource::Playback:
			Result = State.Playback.Sample(Now, Newest);
			break;
		case ESixenseSource::Unusable:
			break;
		}
	}
	if (Result != -1)
	{
		*Frame = Newest;
	}
	return Result;
}

// Set by the simulation controls; a real device exits cleanly.
static std::atomic<int32_t> GSixenseExitResult{0};

extern "C" int32_t sixenseExit(void)
{
	return GSixenseExitResult.load();
}

extern "C" void sixenseSimSetExitResult(int32_t Result)
{
	GSixenseExitResult.store(Result);
}

extern "C" int32_t sixenseSimLoadPlayback(const char* Path)
{
	FSixenseDevice& State = Device();
	std::lock_guard<std::mutex> Lock(State.Mutex);
	try
	{
		return LoadSourceLocked(State, Path ? std::string(Path) : std::string()) ? 1 : 0;
	}
	catch (...)
	{
		return 0;
	}
}

extern "C" const char* sixenseSimGetLastError(void)
{
	FSixenseDevice& State = Device();
	std::lock_guard<std::mutex> Lock(State.Mutex);
	return State.bHasLastError ? State.LastError.c_str() : nullptr;
}
