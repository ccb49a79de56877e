// Motion-controller recordings: any bytes are a timeline of frames or one error line.
#include "FuzzRecordingFile.h"
#include "SixensePlayback.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	FSixensePlayback Playback;
	std::string Error;
	if (Playback.Load(WriteFuzzRecording(Data, Size), Error))
	{
		FSixenseFrameRecord Frame;
		Playback.Sample(1e9, Frame);
	}
	else if (Error.empty() || Error.find('\n') != std::string::npos)
	{
		__builtin_trap();
	}
	return 0;
}
