// The executable's entry point on Linux.
#include "LaunchEngineLoop.h"

int main(int ArgC, char* ArgV[])
{
	std::vector<std::string> Arguments(ArgV + (ArgC > 0 ? 1 : 0), ArgV + ArgC);
	return LaunchMain(Arguments);
}
