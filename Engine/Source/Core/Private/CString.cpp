/*
 * Wide-character string helpers, some passed on to the C library and some written out here for
 * case-insensitive comparison and bounded copying.
 */
#include "CString.h"

#include <cwchar>
#include <cwctype>

TCHAR FChar::ToLowerOther(TCHAR C)
{
	// ASCII comes back unchanged, 'A' included; codes from 128 up go to towlower, whose answer
	// depends on the C locale.
	return (C < 128) ? C : (TCHAR)std::towlower((wint_t)C);
}

int32 FCString::Strlen(const TCHAR* String)
{
	return String ? (int32)std::wcslen(String) : 0;
}

int32 FCString::Strcmp(const TCHAR* A, const TCHAR* B)
{
	return std::wcscmp(A, B);
}

int32 FCString::Strncmp(const TCHAR* A, const TCHAR* B, SIZE_T Count)
{
	return std::wcsncmp(A, B, Count);
}

int32 FCString::Stricmp(const TCHAR* A, const TCHAR* B)
{
	for (;; ++A, ++B)
	{
		const TCHAR LowerA = FChar::ToLower(*A);
		const TCHAR LowerB = FChar::ToLower(*B);
		if (LowerA != LowerB)
		{
			return LowerA < LowerB ? -1 : 1;
		}
		// The two characters are equal at this point, so one test finds the end of both strings.
		if (!LowerA)
		{
			return 0;
		}
	}
}

int32 FCString::Strnicmp(const TCHAR* A, const TCHAR* B, SIZE_T Count)
{
	for (; Count > 0; --Count, ++A, ++B)
	{
		const TCHAR LowerA = FChar::ToLower(*A);
		const TCHAR LowerB = FChar::ToLower(*B);
		if (LowerA != LowerB)
		{
			return LowerA < LowerB ? -1 : 1;
		}
		if (!LowerA)
		{
			return 0;
		}
	}
	return 0;
}

TCHAR* FCString::Strcpy(TCHAR* Dest, const TCHAR* Src)
{
	return std::wcscpy(Dest, Src);
}

TCHAR* FCString::Strncpy(TCHAR* Dest, const TCHAR* Src, int32 MaxLen)
{
	if (MaxLen <= 0)
	{
		return Dest;
	}
	int32 Index = 0;
	// Leaves room for the null: with MaxLen 4, "abcdef" is cut to "abc".
	for (; Index < MaxLen - 1 && Src[Index]; ++Index)
	{
		Dest[Index] = Src[Index];
	}
	Dest[Index] = 0;
	// The last element always holds a null, as fixed-size name buffers expect.
	Dest[MaxLen - 1] = 0;
	return Dest;
}

const TCHAR* FCString::Strrchr(const TCHAR* String, TCHAR C)
{
	return std::wcsrchr(String, C);
}
