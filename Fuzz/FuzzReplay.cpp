// The main of a fuzz target outside the fuzz preset: runs the target once on every file named or
// found under the folders named, so the ordinary tests replay the seeds and every crash found.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size);

int main(int ArgC, char** ArgV)
{
	namespace fs = std::filesystem;
	std::vector<fs::path> Inputs;
	for (int Index = 1; Index < ArgC; ++Index)
	{
		std::error_code Error;
		if (fs::is_directory(ArgV[Index], Error))
		{
			for (const fs::directory_entry& Entry : fs::recursive_directory_iterator(ArgV[Index], Error))
			{
				if (Entry.is_regular_file(Error))
				{
					Inputs.push_back(Entry.path());
				}
			}
		}
		else if (fs::is_regular_file(ArgV[Index], Error))
		{
			Inputs.push_back(ArgV[Index]);
		}
		else
		{
			std::fprintf(stderr, "%s: no such file or folder\n", ArgV[Index]);
			return 2;
		}
	}
	std::sort(Inputs.begin(), Inputs.end());
	for (const fs::path& Input : Inputs)
	{
		std::ifstream Stream(Input, std::ios::binary);
		const std::vector<char> Bytes((std::istreambuf_iterator<char>(Stream)), std::istreambuf_iterator<char>());
		LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(Bytes.data()), Bytes.size());
	}
	std::printf("%zu inputs replayed\n", Inputs.size());
	return Inputs.empty() ? 1 : 0;
}
