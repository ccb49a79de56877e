// The recording readers take a path, as the devices do: each input is written to a file of the
// process's own first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

inline const std::string& WriteFuzzRecording(const uint8_t* Data, size_t Size)
{
	static const std::string Path = "/tmp/PalvineFuzzRecording." + std::to_string(getpid()) + ".jsonl";
	if (std::FILE* File = std::fopen(Path.c_str(), "wb"))
	{
		std::fwrite(Data, 1, Size, File);
		std::fclose(File);
	}
	return Path;
}
