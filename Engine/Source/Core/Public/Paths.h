#pragma once

// Paths use '/', and directories end with '/'.

#include "CoreTypes.h"
#include "UnrealString.h"

class FPaths
{
public:
	// The game directory: two levels above the binary's folder (Palvine/ for Palvine/Binaries/Linux/).
	static FString GameDir();
	// Tests point the game directory elsewhere; an empty path goes back to the default.
	static void SetGameDirForTesting(const FString& Dir);

	template<typename... PathTypes>
	static FString Combine(const PathTypes&... InPaths)
	{
		const TCHAR* Parts[] = { ToTCHAR(InPaths)... };
		return CombineInternal(Parts, (int32)sizeof...(PathTypes));
	}

	static bool IsRelative(const FString& InPath);
	// Relative paths are taken relative to the binary's folder; '.' and '..' are resolved.
	static FString ConvertRelativePathToFull(const FString& InPath);
	static FString ConvertRelativePathToFull(const FString& BasePath, const FString& InPath);
	// Resolves '.' and '..'; false when '..' would go above the start of a relative path.
	static bool CollapseRelativeDirectories(FString& InPath);
	// Backslashes become '/'.
	static void NormalizeFilename(FString& InPath);

	static bool FileExists(const FString& InPath);

private:
	static FORCEINLINE const TCHAR* ToTCHAR(const FString& Path) { return *Path; }
	static FORCEINLINE const TCHAR* ToTCHAR(const TCHAR* Path) { return Path; }
	static FString CombineInternal(const TCHAR** Paths, int32 NumPaths);
};
