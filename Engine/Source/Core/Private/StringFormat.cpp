/*
 * Expands a printf-style format by walking it once and appending to the result. Plain text is
 * copied in runs, while each '%' is parsed into an FFormatSpec holding flags, width and precision.
 * The conversion letter then picks the As... helper that converts the next argument, whatever type
 * it carries. Numbers pass through AppendNumber, which rebuilds a narrow spec for snprintf; text
 * and characters pass through AppendPadded. Arguments are used strictly in order, including those
 * taken by '*', and running out of them yields placeholders instead of reading past the array.
 */
#include "UnrealString.h"

#include <cstdio>

// The printf-style formatter behind FString::Printf, UE_LOG and checkf. Numbers go through the C
// library's snprintf with the same flags, width and precision; strings are padded here.
namespace
{
	struct FFormatSpec
	{
		// Holds at most seven flags, so the last byte stays zero and the array can be printed with
		// %s.
		char Flags[8] = {};
		int32 NumFlags = 0;
		// For Width and Precision, -1 means not given, which differs from an explicit 0.
		int32 Width = -1;
		int32 Precision = -1;
		bool bLeftAlign = false;
		TCHAR Conversion = 0;
	};

	// Precision cuts the text first, then width pads what is left: "%-6.3s" with "abcdef" gives
	// Length 3 and Padding 3, so "abc" followed by three spaces.
	void AppendPadded(FString& Out, const TCHAR* Text, int32 Length, const FFormatSpec& Spec)
	{
		if (Spec.Precision >= 0 && Spec.Precision < Length)
		{
			Length = Spec.Precision;
		}
		const int32 Padding = Spec.Width > Length ? Spec.Width - Length : 0;
		if (!Spec.bLeftAlign)
		{
			for (int32 i = 0; i < Padding; ++i)
			{
				Out.AppendChar(TEXT(' '));
			}
		}
		Out.AppendChars(Text, Length);
		if (Spec.bLeftAlign)
		{
			for (int32 i = 0; i < Padding; ++i)
			{
				Out.AppendChar(TEXT(' '));
			}
		}
	}

	// Builds "%<flags><width>.<precision><length><conversion>" for snprintf.
	void BuildNarrowSpec(char* Buffer, SIZE_T BufferSize, const FFormatSpec& Spec, const char* Length, char Conversion)
	{
		char Width[16] = "";
		char Precision[16] = "";
		if (Spec.Width >= 0)
		{
			std::snprintf(Width, sizeof(Width), "%d", Spec.Width);
		}
		if (Spec.Precision >= 0)
		{
			std::snprintf(Precision, sizeof(Precision), ".%d", Spec.Precision);
		}
		std::snprintf(Buffer, BufferSize, "%%%s%s%s%s%c", Spec.Flags, Width, Precision, Length, Conversion);
	}

	void AppendNarrow(FString& Out, const char* Text)
	{
		for (const char* Char = Text; *Char; ++Char)
		{
			// Going through uint8 keeps bytes of 0x80 and above from being sign-extended into a
			// wrong wide character.
			Out.AppendChar((TCHAR)(uint8)*Char);
		}
	}

	// Length and Conversion must match ValueType, because snprintf reads Value according to the
	// spec built here.
	template<typename ValueType>
	void AppendNumber(FString& Out, const FFormatSpec& Spec, const char* Length, char Conversion, ValueType Value)
	{
		char NarrowSpec[64];
		BuildNarrowSpec(NarrowSpec, sizeof(NarrowSpec), Spec, Length, Conversion);
		char Small[128];
		// snprintf returns the full length without the null even when the buffer is too small.
		// "%200d" therefore reports 200, and the second pass gets a block of 201 bytes.
		const int32 Needed = std::snprintf(Small, sizeof(Small), NarrowSpec, Value);
		if (Needed < 0)
		{
			return;
		}
		if (Needed < (int32)sizeof(Small))
		{
			AppendNarrow(Out, Small);
			return;
		}
		// Very wide fields or huge precisions.
		TArray<char> Large;
		Large.AddUninitialized(Needed + 1);
		std::snprintf(Large.GetData(), (SIZE_T)Needed + 1, NarrowSpec, Value);
		AppendNarrow(Out, Large.GetData());
	}

	// Casting a double outside the int64 range is undefined, so NaN becomes 0 and values too large
	// or too small stop at the limits. The bounds are 2^63, as MAX_int64 itself has no exact
	// double.
	int64 DoubleToInt64(double Value)
	{
		if (!(Value == Value))
		{
			return 0;
		}
		if (Value >= 9.2233720368547758e18)
		{
			return MAX_int64;
		}
		if (Value <= -9.2233720368547758e18)
		{
			return -MAX_int64 - 1;
		}
		return (int64)Value;
	}

	int64 AsSigned(const FFormatArg& Arg)
	{
		switch (Arg.Type)
		{
		case FFormatArg::EType::Signed: return Arg.Signed;
		case FFormatArg::EType::Unsigned: return (int64)Arg.Unsigned;
		case FFormatArg::EType::Double: return DoubleToInt64(Arg.Double);
		default: return (int64)(UPTRINT)Arg.Pointer;
		}
	}

	uint64 AsUnsigned(const FFormatArg& Arg)
	{
		if (Arg.Type == FFormatArg::EType::Unsigned)
		{
			return Arg.Unsigned;
		}
		const uint64 Bits = (uint64)AsSigned(Arg);
		// An int32 of -1 widens to 64 one bits; with Size 4 the mask keeps the low 32, so %x
		// prints ffffffff. Size 8 must stay out of this branch, since shifting by 64 is undefined.
		if (Arg.Type == FFormatArg::EType::Signed && Arg.Size < 8)
		{
			// Reinterpreted at the argument's own width, as C's varargs would.
			return Bits & ((1ull << (8 * Arg.Size)) - 1);
		}
		return Bits;
	}

	double AsDouble(const FFormatArg& Arg)
	{
		switch (Arg.Type)
		{
		case FFormatArg::EType::Double: return Arg.Double;
		case FFormatArg::EType::Signed: return (double)Arg.Signed;
		case FFormatArg::EType::Unsigned: return (double)Arg.Unsigned;
		default: return 0.0;
		}
	}
}

FString FString::FormatArgs(const TCHAR* Format, const FFormatArg* Args, int32 NumArgs)
{
	FString Out;
	if (!Format)
	{
		return Out;
	}
	// Only a starting guess of 16 characters per argument; longer output still grows the string.
	Out.Reserve(FCString::Strlen(Format) + 16 * NumArgs);
	int32 NextArg = 0;
	const FFormatArg* MissingArg = nullptr;
	// Gives null once the arguments run out. Each conversion then picks its own substitute: 0 for
	// numbers, '?' for %c, "(missing)" for %s.
	auto TakeArg = [&]() -> const FFormatArg*
	{
		return NextArg < NumArgs ? &Args[NextArg++] : MissingArg;
	};

	const TCHAR* Cursor = Format;
	while (*Cursor)
	{
		if (*Cursor != TEXT('%'))
		{
			const TCHAR* RunStart = Cursor;
			while (*Cursor && *Cursor != TEXT('%'))
			{
				++Cursor;
			}
			Out.AppendChars(RunStart, (int32)(Cursor - RunStart));
			continue;
		}
		// Kept so that an incomplete or unknown spec can be copied out as it was written.
		const TCHAR* SpecStart = Cursor++;
		if (*Cursor == TEXT('%'))
		{
			Out.AppendChar(TEXT('%'));
			++Cursor;
			continue;
		}

		FFormatSpec Spec;
		while (*Cursor == TEXT('-') || *Cursor == TEXT('+') || *Cursor == TEXT(' ') || *Cursor == TEXT('#') || *Cursor == TEXT('0'))
		{
			if (*Cursor == TEXT('-'))
			{
				Spec.bLeftAlign = true;
			}
			// Flags beyond the seventh are still consumed, but not stored.
			if (Spec.NumFlags < (int32)sizeof(Spec.Flags) - 1)
			{
				Spec.Flags[Spec.NumFlags++] = (char)*Cursor;
			}
			++Cursor;
		}
		if (*Cursor == TEXT('*'))
		{
			const FFormatArg* WidthArg = TakeArg();
			const int64 Width = WidthArg ? AsSigned(*WidthArg) : 0;
			// As in C, a negative '*' width means left alignment: -8 becomes width 8 with the '-'
			// flag.
			if (Width < 0)
			{
				Spec.bLeftAlign = true;
				if (Spec.NumFlags < (int32)sizeof(Spec.Flags) - 1)
				{
					Spec.Flags[Spec.NumFlags++] = '-';
				}
			}
			Spec.Width = (int32)((Width < 0 ? -Width : Width) > 100000 ? 100000 : (Width < 0 ? -Width : Width));
			++Cursor;
		}
		else
		{
			while (FChar::IsDigit(*Cursor))
			{
				Spec.Width = (Spec.Width < 0 ? 0 : Spec.Width) * 10 + (*Cursor - TEXT('0'));
				// Clamping after each digit keeps the next multiplication within int32, however
				// many digits follow.
				Spec.Width = Spec.Width > 100000 ? 100000 : Spec.Width;
				++Cursor;
			}
		}
		if (*Cursor == TEXT('.'))
		{
			++Cursor;
			// A '.' without digits means precision 0, so "%.s" prints no characters.
			Spec.Precision = 0;
			if (*Cursor == TEXT('*'))
			{
				const FFormatArg* PrecisionArg = TakeArg();
				const int64 Precision = PrecisionArg ? AsSigned(*PrecisionArg) : 0;
				// A negative '*' precision counts as none given, as in C.
				Spec.Precision = Precision < 0 ? -1 : (int32)(Precision > 100000 ? 100000 : Precision);
				++Cursor;
			}
			else
			{
				while (FChar::IsDigit(*Cursor))
				{
					Spec.Precision = Spec.Precision * 10 + (*Cursor - TEXT('0'));
					Spec.Precision = Spec.Precision > 100000 ? 100000 : Spec.Precision;
					++Cursor;
				}
			}
		}
		// Length modifiers only matter to C varargs; the arguments here carry their own types.
		while (*Cursor == TEXT('h') || *Cursor == TEXT('l') || *Cursor == TEXT('L') || *Cursor == TEXT('z')
			|| *Cursor == TEXT('j') || *Cursor == TEXT('t') || *Cursor == TEXT('q'))
		{
			++Cursor;
		}
		if (*Cursor == TEXT('I') && Cursor[1] == TEXT('6') && Cursor[2] == TEXT('4'))
		{
			Cursor += 3;
		}

		// Reaching the null here means the spec was cut off; the cursor must not move beyond it.
		Spec.Conversion = *Cursor;
		if (!Spec.Conversion)
		{
			// A lone '%' at the end: keep the text as it was.
			Out.Append(SpecStart);
			break;
		}
		++Cursor;

		switch (Spec.Conversion)
		{
		case TEXT('d'):
		case TEXT('i'):
		{
			const FFormatArg* Arg = TakeArg();
			// AsSigned has already widened the value to 64 bits, so "ll" fits whatever length the
			// format named.
			AppendNumber(Out, Spec, "ll", 'd', (long long)(Arg ? AsSigned(*Arg) : 0));
			break;
		}
		case TEXT('u'):
		case TEXT('x'):
		case TEXT('X'):
		case TEXT('o'):
		{
			const FFormatArg* Arg = TakeArg();
			AppendNumber(Out, Spec, "ll", (char)Spec.Conversion, (unsigned long long)(Arg ? AsUnsigned(*Arg) : 0));
			break;
		}
		case TEXT('f'):
		case TEXT('F'):
		case TEXT('e'):
		case TEXT('E'):
		case TEXT('g'):
		case TEXT('G'):
		case TEXT('a'):
		case TEXT('A'):
		{
			const FFormatArg* Arg = TakeArg();
			AppendNumber(Out, Spec, "", (char)Spec.Conversion, Arg ? AsDouble(*Arg) : 0.0);
			break;
		}
		case TEXT('c'):
		{
			const FFormatArg* Arg = TakeArg();
			const TCHAR Char = (TCHAR)(Arg ? AsSigned(*Arg) : TEXT('?'));
			FFormatSpec CharSpec = Spec;
			// Precision would otherwise cut the single character away for "%.0c".
			CharSpec.Precision = -1;
			AppendPadded(Out, &Char, 1, CharSpec);
			break;
		}
		case TEXT('p'):
		{
			const FFormatArg* Arg = TakeArg();
			const void* Pointer = (Arg && Arg->Type == FFormatArg::EType::Pointer) ? Arg->Pointer
				: (Arg ? (const void*)(UPTRINT)AsUnsigned(*Arg) : nullptr);
			AppendNumber(Out, Spec, "", 'p', Pointer);
			break;
		}
		case TEXT('s'):
		case TEXT('S'):
		{
			const FFormatArg* Arg = TakeArg();
			if (Arg && Arg->Type == FFormatArg::EType::WideString && Arg->WideString)
			{
				AppendPadded(Out, Arg->WideString, FCString::Strlen(Arg->WideString), Spec);
			}
			else if (Arg && Arg->Type == FFormatArg::EType::AnsiString && Arg->AnsiString)
			{
				// Converted to wide characters first, so width and precision count characters and
				// not UTF-8 bytes.
				const FString Converted(Arg->AnsiString);
				AppendPadded(Out, *Converted, Converted.Len(), Spec);
			}
			else if (!Arg)
			{
				AppendPadded(Out, TEXT("(missing)"), 9, Spec);
			}
			else if (Arg->Type == FFormatArg::EType::Signed || Arg->Type == FFormatArg::EType::Unsigned
				|| Arg->Type == FFormatArg::EType::Double)
			{
				// A number where text was expected: show it rather than nothing.
				const FString Number = FormatArgs(Arg->Type == FFormatArg::EType::Double ? TEXT("%g") : TEXT("%lld"), Arg, 1);
				// The outer width and precision apply to the finished digits as text: 12345 with
				// "%.3s" shows 123.
				AppendPadded(Out, *Number, Number.Len(), Spec);
			}
			else
			{
				// Reached by null strings and by plain pointers, which are not read as text.
				AppendPadded(Out, TEXT("(null)"), 6, Spec);
			}
			break;
		}
		// Takes no argument beyond those a '*' has used, so later conversions still line up with
		// theirs.
		default:
			// Unknown conversion: keep the text as written.
			Out.AppendChars(SpecStart, (int32)(Cursor - SpecStart));
			break;
		}
	}
	return Out;
}
