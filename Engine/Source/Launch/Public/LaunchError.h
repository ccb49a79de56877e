#pragma once

#include <string>

// An error line as it is printed: one line whatever the input holds. Control characters are
// escaped (\n, \t, \r, \xNN), a quoted value longer than MaxQuoted is cut with "...", and the
// whole line is cut at MaxLine.
std::string ErrorLineText(const std::string& Text);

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
		return ErrorLineText(Result + Message);
	}
};
