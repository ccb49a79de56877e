#pragma once

#include "CoreTypes.h"

struct FPlatformProcess
{
	// The folder of the running binary, with a trailing '/'.
	static const TCHAR* BaseDir();

	// Loads a shared library (resolving every symbol now, keeping them local). Null when it cannot
	// be loaded, for whatever reason; never stops the program.
	static void* GetDllHandle(const TCHAR* Filename);
	// An exported symbol, or null (also for a null handle).
	static void* GetDllExport(void* DllHandle, const TCHAR* ProcName);
	// Null is ignored.
	static void FreeDllHandle(void* DllHandle);
};
