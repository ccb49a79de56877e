// A motion-controller library whose newest-data read hands back exactly the record the fuzz target
// gave it: any bits, NaN, infinities and denormals included. Built under the library's file name in
// the fuzz target's own game directory, where the plug-in looks for it.
#include "SixenseLibrary.h"

#include <cstring>

namespace
{
FSixenseFrameRecord GFuzzFrame = {};
}

extern "C"
{
SIXENSE_LIBRARY_API void FuzzSixense_SetFrame(const FSixenseFrameRecord* Frame)
{
	std::memcpy(&GFuzzFrame, Frame, sizeof(GFuzzFrame));
}

SIXENSE_LIBRARY_API int32_t sixenseInit(void)
{
	return 0;
}

SIXENSE_LIBRARY_API int32_t sixenseGetAllNewestData(FSixenseFrameRecord* Frame)
{
	std::memcpy(Frame, &GFuzzFrame, sizeof(GFuzzFrame));
	return 0;
}

SIXENSE_LIBRARY_API int32_t sixenseExit(void)
{
	return 0;
}
}
