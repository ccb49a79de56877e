#include "Paths.h"
#include "PlatformProcess.h"
#include "CoreGlobals.h"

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
	return WithTrailingSlash(ConvertRelativePathToFull(FString(FPlatformProcess::BaseDir()) + TEXT("../../")));
}

void FPaths::SetGameDirForTesting(const FString& Dir)
{
	FString Normalized = Dir;
	NormalizeFilename(Normalized);
	if (!Normalized.IsEmpty())
	{
		Normalized = WithTrailingSlash(ConvertRelativePathToFull(Normalized));
	}
	FGameDirOverride& Override = GetGameDirOverride();
	std::lock_guard<std::mutex> Lock(Override.Mutex);
	Override.Dir = Normalized;
}

FString FPaths::GameContentDir()
{
	return GameDir() + TEXT("Content/");
}

FString FPaths::GamePluginsDir()
{
	return GameDir() + TEXT("Plugins/");
}

FString FPaths::GameSavedDir()
{
	return GameDir() + TEXT("Saved/");
}

FString FPaths::EngineDir()
{
	if (GForeignEngineDir && *GForeignEngineDir)
	{
		FString Foreign(GForeignEngineDir);
		NormalizeFilename(Foreign);
		return WithTrailingSlash(Foreign);
	}
	return WithTrailingSlash(ConvertRelativePathToFull(GameDir() + TEXT("../Engine/")));
}

FString FPaths::RootDir()
{
	return WithTrailingSlash(ConvertRelativePathToFull(GameDir() + TEXT("../")));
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

void FPaths::NormalizeDirectoryName(FString& InPath)
{
	NormalizeFilename(InPath);
	while (InPath.Len() > 1 && InPath.EndsWith(TEXT("/")))
	{
		InPath = InPath.LeftChop(1);
	}
}

bool FPaths::FileExists(const FString& InPath)
{
	struct stat Info;
	return !InPath.IsEmpty() && ::stat(InPath.ToUtf8().c_str(), &Info) == 0 && S_ISREG(Info.st_mode);
}

bool FPaths::DirectoryExists(const FString& InPath)
{
	struct stat Info;
	return !InPath.IsEmpty() && ::stat(InPath.ToUtf8().c_str(), &Info) == 0 && S_ISDIR(Info.st_mode);
}

FString FPaths::GetCleanFilename(const FString& InPath)
{
	FString Path = InPath;
	NormalizeFilename(Path);
	int32 Slash = INDEX_NONE;
	return Path.FindLastChar(TEXT('/'), Slash) ? Path.RightChop(Slash + 1) : Path;
}

FString FPaths::GetBaseFilename(const FString& InPath, bool bRemovePath)
{
	FString Path = bRemovePath ? GetCleanFilename(InPath) : InPath;
	int32 Dot = INDEX_NONE;
	int32 Slash = INDEX_NONE;
	Path.FindLastChar(TEXT('/'), Slash);
	if (Path.FindLastChar(TEXT('.'), Dot) && Dot > Slash)
	{
		return Path.Left(Dot);
	}
	return Path;
}

FString FPaths::GetExtension(const FString& InPath, bool bIncludeDot)
{
	const FString Filename = GetCleanFilename(InPath);
	int32 Dot = INDEX_NONE;
	if (Filename.FindLastChar(TEXT('.'), Dot))
	{
		return Filename.RightChop(bIncludeDot ? Dot : Dot + 1);
	}
	return FString();
}

FString FPaths::GetPath(const FString& InPath)
{
	FString Path = InPath;
	NormalizeFilename(Path);
	int32 Slash = INDEX_NONE;
	return Path.FindLastChar(TEXT('/'), Slash) ? Path.Left(Slash) : FString();
}
