#include "LeapSimulation.h"

#include "DeviceClock.h"
#include "LeapDevice.h"

#include <cstdlib>

namespace
{
using Leap::Impl::FLeapDevice;

bool PlayRecording(const std::string& Path)
{
	Leap::Impl::FTimeline Timeline;
	std::string Error;
	if (!Leap::Impl::ReadRecording(Path, Timeline, Error))
	{
		// The executable looks at the error channel after loading the devices and stops there.
		PalvineDevice_ReportError(Error.c_str());
		FLeapDevice::Get().PlayNothing(Error);
		return false;
	}
	FLeapDevice::Get().PlayTimeline(std::move(Timeline));
	return true;
}

// Opens the recording named by LEAP_PLAYBACK as soon as the library is loaded, so that a bad one
// stops the program before anything runs.
struct FLoadTimePlayback
{
	FLoadTimePlayback() { LeapSimulation::Reset(); }
};
const FLoadTimePlayback LoadTimePlayback;
} // namespace

namespace LeapSimulation
{
bool SetFrames(const std::vector<FFrame>& Frames)
{
	Leap::Impl::FTimeline Timeline;
	for (size_t Index = 0; Index < Frames.size(); ++Index)
	{
		std::string Error;
		Leap::Impl::FFrameContent Content;
		if (Index > 0 && Frames[Index].Time < Frames[Index - 1].Time)
		{
			Error = "Time goes back";
		}
		else if (Leap::Impl::ResolveFrame(Frames[Index], Content, Error))
		{
			Timeline.Times.push_back(Frames[Index].Time);
			Timeline.Frames.push_back(std::move(Content));
			continue;
		}
		FLeapDevice::Get().PlayNothing("frame " + std::to_string(Index) + ": " + Error);
		return false;
	}
	FLeapDevice::Get().PlayTimeline(std::move(Timeline));
	return true;
}

bool LoadPlayback(const std::string& Path)
{
	return PlayRecording(Path);
}

void UseSyntheticMotion()
{
	FLeapDevice::Get().PlaySynthetic();
}

void Reset()
{
	FLeapDevice& Device = FLeapDevice::Get();
	Device.SetServiceConnected(true);
	Device.SetDeviceConnected(true);
	Device.SetFocus(true);
	const char* Path = std::getenv("LEAP_PLAYBACK");
	if (Path != nullptr && *Path != '\0')
	{
		PlayRecording(Path);
	}
	else
	{
		Device.PlaySynthetic();
	}
}

void SetServiceConnected(bool bConnected)
{
	FLeapDevice::Get().SetServiceConnected(bConnected);
}

void SetDeviceConnected(bool bConnected)
{
	FLeapDevice::Get().SetDeviceConnected(bConnected);
}

void SetFocus(bool bFocus)
{
	FLeapDevice::Get().SetFocus(bFocus);
}

int GetConnectionCount()
{
	return FLeapDevice::Get().GetConnectionCount();
}

std::string GetLastError()
{
	return FLeapDevice::Get().GetLastError();
}
} // namespace LeapSimulation
