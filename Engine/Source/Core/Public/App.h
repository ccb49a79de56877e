#pragma once

#include "CoreTypes.h"
#include "CoreGlobals.h"

class FApp
{
public:
	// The game name buffer (GInternalGameName).
	static const TCHAR* GetGameName() { return GInternalGameName; }
	// Copies at most 63 characters; the last element of the buffer always holds the null.
	static void SetGameName(const TCHAR* InGameName);
};
