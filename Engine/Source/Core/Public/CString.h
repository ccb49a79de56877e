#pragma once

// Character classes and C-string functions on TCHAR strings.

#include "CoreTypes.h"

struct FChar
{
	static FORCEINLINE TCHAR ToLower(TCHAR C) { return (C >= 'A' && C <= 'Z') ? (TCHAR)(C - 'A' + 'a') : ToLowerOther(C); }
	static FORCEINLINE bool IsDigit(TCHAR C) { return C >= '0' && C <= '9'; }
	static FORCEINLINE bool IsWhitespace(TCHAR C) { return C == ' ' || C == '\t' || C == '\n' || C == '\r' || C == '\v' || C == '\f'; }

private:
	// Letters outside ASCII go through the C library.
	static TCHAR ToLowerOther(TCHAR C);
};

struct FCString
{
	static int32 Strlen(const TCHAR* String);
	static int32 Strcmp(const TCHAR* A, const TCHAR* B);
	static int32 Strncmp(const TCHAR* A, const TCHAR* B, SIZE_T Count);
	static int32 Stricmp(const TCHAR* A, const TCHAR* B);
	static int32 Strnicmp(const TCHAR* A, const TCHAR* B, SIZE_T Count);
	static TCHAR* Strcpy(TCHAR* Dest, const TCHAR* Src);
	// Copies at most MaxLen - 1 characters and always ends Dest with a null at or before MaxLen - 1.
	static TCHAR* Strncpy(TCHAR* Dest, const TCHAR* Src, int32 MaxLen);
	static const TCHAR* Strrchr(const TCHAR* String, TCHAR C);
};
