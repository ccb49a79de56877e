#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// A folder of its own for one test, removed with everything in it at the end.
class FTestFolder
{
public:
	FTestFolder()
	{
		char Template[] = "/tmp/PalvineLaunchTest.XXXXXX";
		const char* Made = mkdtemp(Template);
		Path = Made ? std::string(Made) + "/" : std::string();
	}
	~FTestFolder()
	{
		std::error_code Ignored;
		std::filesystem::remove_all(Path, Ignored);
	}
	FTestFolder(const FTestFolder&) = delete;
	FTestFolder& operator=(const FTestFolder&) = delete;

	// Writes Text to a file under the folder (making its folders) and returns the full path.
	std::string Write(const std::string& Relative, const std::string& Text) const
	{
		const std::filesystem::path File = std::filesystem::path(Path) / Relative;
		std::filesystem::create_directories(File.parent_path());
		std::ofstream(File, std::ios::binary) << Text;
		return File.string();
	}

	static std::string Read(const std::string& File)
	{
		std::ifstream Stream(File, std::ios::binary);
		std::ostringstream Text;
		Text << Stream.rdbuf();
		return Text.str();
	}

	std::string Path;
};
