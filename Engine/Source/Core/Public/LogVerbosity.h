#pragma once

#include "CoreTypes.h"

namespace ELogVerbosity
{
	enum Type : uint8
	{
		NoLogging = 0,
		// Always printed, then the program stops.
		Fatal,
		Error,
		Warning,
		Display,
		Log,
		Verbose,
		VeryVerbose,
		All = VeryVerbose,
		NumVerbosity,
		VerbosityMask = 0xf,
	};
}

// "Error", "Warning", ...; "Unknown" for a value outside the list.
const TCHAR* ToString(ELogVerbosity::Type Verbosity);
