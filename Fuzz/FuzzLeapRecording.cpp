// Hand-tracker recordings: any bytes are a timeline of frames or one error line.
#include "FuzzRecordingFile.h"
#include "LeapDevice.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	Leap::Impl::FTimeline Timeline;
	std::string Error;
	if (!Leap::Impl::ReadRecording(WriteFuzzRecording(Data, Size), Timeline, Error) &&
		(Error.empty() || Error.find('\n') != std::string::npos))
	{
		__builtin_trap();
	}
	return 0;
}
