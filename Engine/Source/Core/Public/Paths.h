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
	static FString GameContentDir();
	static FString GamePluginsDir();
	static FString GameSavedDir();
	// The engine directory: GForeignEngineDir when set, else Engine/ beside the game directory.
	static FString EngineDir();
	static FString RootDir();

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
	// As NormalizeFilename, without a trailing '/'.
	static void NormalizeDirectoryName(FString& InPath);

	static bool FileExists(const FString& InPath);
	static bool DirectoryExists(const FString& InPath);

	// "Dir/Name.ext" -> "Name.ext", "Name", "ext" (".ext" with bIncludeDot), "Dir".
	static FString GetCleanFilename(const FString& InPath);
	static FString GetBaseFilename(const FString& InPath, bool bRemovePath = true);
	static FString GetExtension(const FString& InPath, bool bIncludeDot = false);
	static FString GetPath(const FString& InPath);

private:
	static FORCEINLINE const TCHAR* ToTCHAR(const FString& Path) { return *Path; }
	static FORCEINLINE const TCHAR* ToTCHAR(const TCHAR* Path) { return Path; }
	static FString CombineInternal(const TCHAR** Paths, int32 NumPaths);
};
