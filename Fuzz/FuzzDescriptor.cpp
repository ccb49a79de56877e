// Project and plug-in descriptors: any bytes are read as both, each read or refused with one line.
#include "ModuleDescriptors.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	const std::string Text(reinterpret_cast<const char*>(Data), Size);
	for (const bool bPlugin : {false, true})
	{
		FModuleHostDescriptor Descriptor;
		FLaunchError Error;
		if (!ParseModuleHostDescriptor(Text, bPlugin ? "Fuzz/Fuzz.uplugin" : "Fuzz.uproject", bPlugin, Descriptor, Error) &&
			Error.ToString().find('\n') != std::string::npos)
		{
			__builtin_trap();
		}
	}
	return 0;
}
