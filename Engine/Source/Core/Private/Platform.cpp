#include "PlatformTLS.h"
#include "PlatformProcess.h"
#include "CoreGlobals.h"
#include "App.h"
#include "CString.h"
#include "UnrealString.h"

#include <climits>
#include <dlfcn.h>
#include <unistd.h>
#include <sys/syscall.h>

// Defaults for programs without a primary game module (test binaries); the game module's strong
// definitions take their place when it is linked.
__attribute__((weak)) TCHAR GInternalGameName[64] = TEXT("None");
__attribute__((weak)) bool GIsGameAgnosticExe = true;
__attribute__((weak)) const TCHAR* GForeignEngineDir = nullptr;

// The thread that runs the static initialisers is the one that goes on to start the engine; the
// engine's pre-initialisation may set these again from its own thread.
uint32 GGameThreadId = FPlatformTLS::GetCurrentThreadId();
bool GIsGameThreadIdInitialized = true;

bool IsInGameThread()
{
	return !GIsGameThreadIdInitialized || FPlatformTLS::GetCurrentThreadId() == GGameThreadId;
}

void FApp::SetGameName(const TCHAR* InGameName)
{
	FCString::Strncpy(GInternalGameName, InGameName ? InGameName : TEXT(""), (int32)ARRAY_COUNT(GInternalGameName));
}

uint32 FPlatformTLS::GetCurrentThreadId()
{
	static thread_local uint32 ThreadId = (uint32)::syscall(SYS_gettid);
	return ThreadId;
}

namespace
{
	struct FExecutablePaths
	{
		TCHAR BaseDir[PATH_MAX + 2] = {};

		FExecutablePaths()
		{
			char Buffer[PATH_MAX + 1] = {};
			const ssize_t Length = ::readlink("/proc/self/exe", Buffer, PATH_MAX);
			if (Length <= 0)
			{
				FCString::Strcpy(BaseDir, TEXT("./"));
				return;
			}
			Buffer[Length] = 0;
			const FUTF8ToTCHAR Wide(Buffer);
			FCString::Strncpy(BaseDir, Wide.Get(), (int32)ARRAY_COUNT(BaseDir) - 1);
			TCHAR* LastSlash = const_cast<TCHAR*>(FCString::Strrchr(BaseDir, TEXT('/')));
			if (LastSlash)
			{
				LastSlash[1] = 0;
			}
		}
	};

	const FExecutablePaths& GetExecutablePaths()
	{
		static const FExecutablePaths Paths;
		return Paths;
	}
}

const TCHAR* FPlatformProcess::BaseDir()
{
	return GetExecutablePaths().BaseDir;
}

void* FPlatformProcess::GetDllHandle(const TCHAR* Filename)
{
	if (!Filename || !*Filename)
	{
		return nullptr;
	}
	return ::dlopen(TCHAR_TO_UTF8(Filename), RTLD_NOW | RTLD_LOCAL);
}

void* FPlatformProcess::GetDllExport(void* DllHandle, const TCHAR* ProcName)
{
	if (!DllHandle || !ProcName)
	{
		return nullptr;
	}
	return ::dlsym(DllHandle, TCHAR_TO_UTF8(ProcName));
}

void FPlatformProcess::FreeDllHandle(void* DllHandle)
{
	if (DllHandle)
	{
		::dlclose(DllHandle);
	}
}

