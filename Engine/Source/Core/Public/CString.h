#pragma once

// Character classes and C-string functions on TCHAR strings.

#include "CoreTypes.h"

struct FChar
{
	static FORCEINLINE TCHAR ToUpper(TCHAR C) { return (C >= 'a' && C <= 'z') ? (TCHAR)(C - 'a' + 'A') : ToUpperOther(C); }
	static FORCEINLINE TCHAR ToLower(TCHAR C) { return (C >= 'A' && C <= 'Z') ? (TCHAR)(C - 'A' + 'a') : ToLowerOther(C); }
	static FORCEINLINE bool IsDigit(TCHAR C) { return C >= '0' && C <= '9'; }
	static FORCEINLINE bool IsAlpha(TCHAR C) { return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z'); }
	static FORCEINLINE bool IsAlnum(TCHAR C) { return IsDigit(C) || IsAlpha(C); }
	static FORCEINLINE bool IsHexDigit(TCHAR C) { return IsDigit(C) || (C >= 'a' && C <= 'f') || (C >= 'A' && C <= 'F'); }
	static FORCEINLINE bool IsWhitespace(TCHAR C) { return C == ' ' || C == '\t' || C == '\n' || C == '\r' || C == '\v' || C == '\f'; }
	static FORCEINLINE bool IsLinebreak(TCHAR C) { return C == '\n' || C == '\r'; }
	static FORCEINLINE bool IsUpper(TCHAR C) { return C >= 'A' && C <= 'Z'; }
	static FORCEINLINE bool IsLower(TCHAR C) { return C >= 'a' && C <= 'z'; }

private:
	// Letters outside ASCII go through the C library.
	static TCHAR ToUpperOther(TCHAR C);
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
	static TCHAR* Strcat(TCHAR* Dest, const TCHAR* Src);
	static const TCHAR* Strchr(const TCHAR* String, TCHAR C);
	static const TCHAR* Strrchr(const TCHAR* String, TCHAR C);
	static const TCHAR* Strstr(const TCHAR* String, const TCHAR* Find);
	static const TCHAR* Strfind(const TCHAR* String, const TCHAR* Find) { return Strstr(String, Find); }
	static const TCHAR* Stristr(const TCHAR* String, const TCHAR* Find);
	static const TCHAR* Strifind(const TCHAR* String, const TCHAR* Find) { return Stristr(String, Find); }
	static int32 Atoi(const TCHAR* String);
	static int64 Atoi64(const TCHAR* String);
	static float Atof(const TCHAR* String);
	static double Atod(const TCHAR* String);
	static int32 Strtoi(const TCHAR* Start, TCHAR** End, int32 Base);
	static uint64 Strtoui64(const TCHAR* Start, TCHAR** End, int32 Base);
	static bool IsNumeric(const TCHAR* String);
	static bool ToBool(const TCHAR* String);
};
