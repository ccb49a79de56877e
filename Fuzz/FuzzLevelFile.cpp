// Level files: any bytes are read into a level or refused with one error line.
#include "LevelFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	FLevelFile Level;
	FLaunchError Error;
	if (!ParseLevelFile(std::string(reinterpret_cast<const char*>(Data), Size), "Fuzz.json", Level, Error))
	{
		// The line is what a user sees: it must be made, and be one line.
		const std::string Line = Error.ToString();
		if (Line.find('\n') != std::string::npos)
		{
			__builtin_trap();
		}
	}
	return 0;
}
