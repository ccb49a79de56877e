#include "CString.h"

#include <cerrno>
#include <cstdlib>
#include <cwchar>
#include <cwctype>

TCHAR FChar::ToUpperOther(TCHAR C)
{
	return (C < 128) ? C : (TCHAR)std::towupper((wint_t)C);
}

TCHAR FChar::ToLowerOther(TCHAR C)
{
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
	for (; Index < MaxLen - 1 && Src[Index]; ++Index)
	{
		Dest[Index] = Src[Index];
	}
	Dest[Index] = 0;
	// The last element always holds a null, as fixed-size name buffers expect.
	Dest[MaxLen - 1] = 0;
	return Dest;
}

TCHAR* FCString::Strcat(TCHAR* Dest, const TCHAR* Src)
{
	return std::wcscat(Dest, Src);
}

const TCHAR* FCString::Strchr(const TCHAR* String, TCHAR C)
{
	return std::wcschr(String, C);
}

const TCHAR* FCString::Strrchr(const TCHAR* String, TCHAR C)
{
	return std::wcsrchr(String, C);
}

const TCHAR* FCString::Strstr(const TCHAR* String, const TCHAR* Find)
{
	return std::wcsstr(String, Find);
}

const TCHAR* FCString::Stristr(const TCHAR* String, const TCHAR* Find)
{
	if (!String || !Find)
	{
		return nullptr;
	}
	const int32 FindLength = Strlen(Find);
	for (const TCHAR* Start = String; *Start; ++Start)
	{
		if (Strnicmp(Start, Find, (SIZE_T)FindLength) == 0)
		{
			return Start;
		}
	}
	return FindLength == 0 ? String : nullptr;
}

int32 FCString::Atoi(const TCHAR* String)
{
	const int64 Value = Atoi64(String);
	return Value > MAX_int32 ? MAX_int32 : (Value < MIN_int32 ? MIN_int32 : (int32)Value);
}

int64 FCString::Atoi64(const TCHAR* String)
{
	return String ? (int64)std::wcstoll(String, nullptr, 10) : 0;
}

float FCString::Atof(const TCHAR* String)
{
	return String ? std::wcstof(String, nullptr) : 0.f;
}

double FCString::Atod(const TCHAR* String)
{
	return String ? std::wcstod(String, nullptr) : 0.0;
}

int32 FCString::Strtoi(const TCHAR* Start, TCHAR** End, int32 Base)
{
	const long Value = std::wcstol(Start, End, Base);
	return Value > MAX_int32 ? MAX_int32 : (Value < MIN_int32 ? MIN_int32 : (int32)Value);
}

uint64 FCString::Strtoui64(const TCHAR* Start, TCHAR** End, int32 Base)
{
	return (uint64)std::wcstoull(Start, End, Base);
}

bool FCString::IsNumeric(const TCHAR* String)
{
	if (!String || !*String)
	{
		return false;
	}
	if (*String == TEXT('-') || *String == TEXT('+'))
	{
		++String;
	}
	bool bHasDot = false;
	bool bHasDigit = false;
	for (; *String; ++String)
	{
		if (*String == TEXT('.'))
		{
			if (bHasDot)
			{
				return false;
			}
			bHasDot = true;
		}
		else if (FChar::IsDigit(*String))
		{
			bHasDigit = true;
		}
		else
		{
			return false;
		}
	}
	return bHasDigit;
}

bool FCString::ToBool(const TCHAR* String)
{
	if (!String)
	{
		return false;
	}
	if (Stricmp(String, TEXT("True")) == 0 || Stricmp(String, TEXT("Yes")) == 0 || Stricmp(String, TEXT("On")) == 0)
	{
		return true;
	}
	return Atoi(String) != 0;
}
