#pragma once

#include <string>

// One problem with the launcher's input: which file, which line (0 when unknown) and what is wrong.
// Printed as one line, "<file>:<line>: <message>", and the run stops with exit status 2.
struct FLaunchError
{
	std::string File;
	int Line = 0;
	std::string Message;

	bool IsSet() const
	{
		return !Message.empty();
	}

	std::string ToString() const
	{
		std::string Result = File;
		if (Line > 0)
		{
			Result += ":" + std::to_string(Line);
		}
		if (!Result.empty())
		{
			Result += ": ";
		}
		return Result + Message;
	}
};
