/*
 * Reads the command line into launch options and turns a level name into a path. Each argument is
 * either the one allowed level or a -Name=Value switch, matched without regard to case. The first
 * bad argument stops parsing with a message in Error, and a switch given twice keeps its last
 * value.
 */
#include "LaunchOptions.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace
{
bool EqualsIgnoreCase(const std::string& A, const char* B)
{
	size_t Index = 0;
	for (; Index < A.size() && B[Index] != '\0'; ++Index)
	{
		const char Left = (A[Index] >= 'A' && A[Index] <= 'Z') ? char(A[Index] - 'A' + 'a') : A[Index];
		const char Right = (B[Index] >= 'A' && B[Index] <= 'Z') ? char(B[Index] - 'A' + 'a') : B[Index];
		if (Left != Right)
		{
			return false;
		}
	}
	return Index == A.size() && B[Index] == '\0';
}

FLaunchError BadArgument(const std::string& Message)
{
	return FLaunchError{"command line", 0, Message};
}

bool ParseFrames(const std::string& Text, long long& Out)
{
	// strtoll itself would accept a leading space or sign, so these are refused first.
	if (Text.empty() || Text[0] == '-' || Text[0] == '+' || Text[0] == ' ')
	{
		return false;
	}
	char* End = nullptr;
	errno = 0;
	const long long Value = std::strtoll(Text.c_str(), &End, 10);
	// errno catches a number too large for long long, and *End catches trailing text as in 12x.
	if (errno != 0 || *End != '\0')
	{
		return false;
	}
	Out = Value;
	return true;
}

bool ParseSeconds(const std::string& Text, double& Out)
{
	if (Text.empty() || Text[0] == ' ')
	{
		return false;
	}
	char* End = nullptr;
	errno = 0;
	const double Value = std::strtod(Text.c_str(), &End);
	// The engine's frame takes single-precision seconds: the step must stay positive and finite there.
	const float Step = std::isfinite(Value) ? static_cast<float>(Value) : 0.0f;
	// 1e-60 is a positive double but becomes 0 as a float, so it is refused although strtod reads
	// it.
	if (errno != 0 || *End != '\0' || !std::isfinite(Step) || Step <= 0.0f)
	{
		return false;
	}
	Out = Value;
	return true;
}
} // namespace

bool ParseLaunchCommandLine(const std::vector<std::string>& Arguments, FLaunchOptions& Out, FLaunchError& Error)
{
	Out = FLaunchOptions();
	bool bHasLevel = false;
	for (const std::string& Argument : Arguments)
	{
		// A lone "-" is too short to be a switch and so counts as a level name.
		if (Argument.size() < 2 || Argument[0] != '-')
		{
			if (bHasLevel)
			{
				Error = BadArgument("more than one level given ('" + Out.Level + "' and '" + Argument + "')");
				return false;
			}
			if (Argument.empty())
			{
				Error = BadArgument("empty level name");
				return false;
			}
			Out.Level = Argument;
			bHasLevel = true;
			continue;
		}

		// Only the first = splits, so -Trace=a=b gives the name Trace and the value a=b.
		const size_t Equals = Argument.find('=');
		const std::string Name = Argument.substr(1, Equals == std::string::npos ? std::string::npos : Equals - 1);
		const bool bHasValue = Equals != std::string::npos;
		const std::string Value = bHasValue ? Argument.substr(Equals + 1) : std::string();

		if (EqualsIgnoreCase(Name, "Frames"))
		{
			if (!bHasValue || !ParseFrames(Value, Out.Frames))
			{
				Error = BadArgument("bad value for -Frames: '" + Value + "' (expected a whole number of frames, 0 or more)");
				return false;
			}
		}
		else if (EqualsIgnoreCase(Name, "FixedDeltaTime"))
		{
			if (!bHasValue || !ParseSeconds(Value, Out.FixedDeltaTime))
			{
				Error = BadArgument("bad value for -FixedDeltaTime: '" + Value + "' (expected seconds per frame, more than 0 and within single precision)");
				return false;
			}
		}
		else if (EqualsIgnoreCase(Name, "Trace"))
		{
			if (!bHasValue || Value.empty())
			{
				Error = BadArgument("bad value for -Trace: '" + Value + "' (expected a file name, or - for standard output)");
				return false;
			}
			Out.TracePath = Value;
		}
		else
		{
			Error = BadArgument("unknown switch '" + Argument +
				"' (usage: Palvine [LEVEL] [-Frames=N] [-FixedDeltaTime=SECONDS] [-Trace=FILE])");
			return false;
		}
	}
	return true;
}

std::string ResolveLevelPath(const std::string& Level, const std::string& GameDir)
{
	const std::string Name = Level.empty() ? std::string(DefaultLevelName) : Level;
	// A name without slash or dot is looked up in the game: Arena becomes GameDir followed by
	// Content/Maps/Arena.json, while Arena.json is used as given. GameDir must therefore end in a
	// slash.
	const bool bBareName = Name.find('/') == std::string::npos && Name.find('.') == std::string::npos;
	if (!bBareName)
	{
		return Name;
	}
	return GameDir + "Content/Maps/" + Name + ".json";
}
