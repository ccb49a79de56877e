/*
 * Builds and cleans up file paths, with forward slashes as the common form. Relative paths are
 * resolved against the executable's directory unless the caller gives a base. The game directory
 * is derived from there too, unless a mutex-guarded override is set.
 */
#include "Paths.h"
#include "PlatformProcess.h"

#include <mutex>
#include <new>
#include <sys/stat.h>

namespace
{
	// The test override of the game directory; never destroyed.
	struct FGameDirOverride
	{
		std::mutex Mutex;
		FString Dir;
	};

	FGameDirOverride& GetGameDirOverride()
	{
		alignas(FGameDirOverride) static unsigned char Storage[sizeof(FGameDirOverride)];
		static FGameDirOverride* Override = new (Storage) FGameDirOverride();
		return *Override;
	}

	FString WithTrailingSlash(FString Path)
	{
		// An empty path stays empty, since a lone slash would mean the root.
		if (!Path.IsEmpty() && !Path.EndsWith(TEXT("/")))
		{
			Path += TEXT("/");
		}
		return Path;
	}
}

FString FPaths::GameDir()
{
	{
		FGameDirOverride& Override = GetGameDirOverride();
		std::lock_guard<std::mutex> Lock(Override.Mutex);
		if (!Override.Dir.IsEmpty())
		{
			return Override.Dir;
		}
	}
	// From a base of "/Proj/Binaries/Linux/" this gives "/Proj/".
	return WithTrailingSlash(ConvertRelativePathToFull(FString(FPlatformProcess::BaseDir()) + TEXT("../../")));
}

void FPaths::SetGameDirForTesting(const FString& Dir)
{
	FString Normalized = Dir;
	NormalizeFilename(Normalized);
	// Empty must stay empty: that is how the override is cleared and GameDir falls back to the
	// derived directory.
	if (!Normalized.IsEmpty())
	{
		Normalized = WithTrailingSlash(ConvertRelativePathToFull(Normalized));
	}
	FGameDirOverride& Override = GetGameDirOverride();
	std::lock_guard<std::mutex> Lock(Override.Mutex);
	Override.Dir = Normalized;
}

FString FPaths::CombineInternal(const TCHAR** Paths, int32 NumPaths)
{
	FString Result;
	for (int32 Index = 0; Index < NumPaths; ++Index)
	{
		if (!Paths[Index] || !*Paths[Index])
		{
			continue;
		}
		if (Result.IsEmpty())
		{
			Result = Paths[Index];
		}
		else
		{
			Result /= Paths[Index];
		}
	}
	return Result;
}

bool FPaths::IsRelative(const FString& InPath)
{
	return !(InPath.StartsWith(TEXT("/")) || InPath.StartsWith(TEXT("\\")));
}

FString FPaths::ConvertRelativePathToFull(const FString& InPath)
{
	return ConvertRelativePathToFull(FString(FPlatformProcess::BaseDir()), InPath);
}

FString FPaths::ConvertRelativePathToFull(const FString& BasePath, const FString& InPath)
{
	FString Path = InPath;
	NormalizeFilename(Path);
	if (IsRelative(Path))
	{
		FString Base = BasePath;
		NormalizeFilename(Base);
		Path = Base / Path;
	}
	CollapseRelativeDirectories(Path);
	return Path;
}

// "/a/./b/../c/" becomes "/a/c/" and "a/.." becomes ".". The result is false when a relative path
// climbs above its start: "../x" is kept as it is.
bool FPaths::CollapseRelativeDirectories(FString& InPath)
{
	NormalizeFilename(InPath);
	const bool bAbsolute = InPath.StartsWith(TEXT("/"));
	const bool bTrailingSlash = InPath.EndsWith(TEXT("/")) && InPath.Len() > 1;
	TArray<FString> Parts;
	InPath.ParseIntoArray(Parts, TEXT("/"), true);
	TArray<FString> Kept;
	bool bResult = true;
	for (const FString& Part : Parts)
	{
		if (Part == TEXT("."))
		{
			continue;
		}
		if (Part == TEXT(".."))
		{
			// A kept ".." has no known parent to cancel, so "../.." must retain both parts.
			if (Kept.Num() > 0 && Kept.Last() != TEXT(".."))
			{
				Kept.Pop();
				continue;
			}
			if (bAbsolute)
			{
				// Above the root is the root.
				continue;
			}
			bResult = false;
		}
		Kept.Add(Part);
	}
	FString Result = bAbsolute ? FString(TEXT("/")) : FString();
	Result += FString::Join(Kept, TEXT("/"));
	// The root already ends in a slash; without the count check "/../" would become "//".
	if (bTrailingSlash && Kept.Num() > 0)
	{
		Result += TEXT("/");
	}
	if (Result.IsEmpty() && !InPath.IsEmpty())
	{
		Result = TEXT(".");
	}
	InPath = Result;
	return bResult;
}

void FPaths::NormalizeFilename(FString& InPath)
{
	InPath.ReplaceInline(TEXT("\\"), TEXT("/"), ESearchCase::CaseSensitive);
}

bool FPaths::FileExists(const FString& InPath)
{
	struct stat Info;
	// stat follows symbolic links, so a link to a regular file counts, while a directory or a
	// failed stat gives false.
	return !InPath.IsEmpty() && ::stat(InPath.ToUtf8().c_str(), &Info) == 0 && S_ISREG(Info.st_mode);
}
