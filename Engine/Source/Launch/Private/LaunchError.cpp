/*
 * Turns text into one short printable line: control bytes become escapes, a quoted part longer
 * than 80 bytes is cut to its start, and the whole is cut at 400 bytes, with "..." marking each
 * cut.
 */
#include "LaunchError.h"

#include <cstdio>

namespace
{
constexpr size_t MaxQuoted = 80;
constexpr size_t MaxLine = 400;
constexpr const char* Ellipsis = "...";

void AppendEscaped(std::string& Out, char C)
{
	const unsigned char Byte = static_cast<unsigned char>(C);
	// Bytes of 0x80 and above pass unchanged, which keeps UTF-8 text readable.
	if (Byte >= 0x20 && Byte != 0x7F)
	{
		Out += C;
		return;
	}
	switch (C)
	{
	case '\n':
		Out += "\\n";
		return;
	case '\r':
		Out += "\\r";
		return;
	case '\t':
		Out += "\\t";
		return;
	default:
		char Buffer[8];
		std::snprintf(Buffer, sizeof(Buffer), "\\x%02X", Byte);
		Out += Buffer;
	}
}

// Where a cut at Length may fall without splitting a UTF-8 sequence.
size_t CutPoint(const std::string& Text, size_t Start, size_t Length)
{
	size_t End = Start + Length;
	while (End > Start && (static_cast<unsigned char>(Text[End]) & 0xC0) == 0x80)
	{
		--End;
	}
	return End;
}
} // namespace

std::string ErrorLineText(const std::string& Text)
{
	std::string Out;
	for (size_t At = 0; At < Text.size(); ++At)
	{
		const char C = Text[At];
		const size_t Close = (C == '\'' || C == '"') ? Text.find(C, At + 1) : std::string::npos;
		if (Close != std::string::npos && Close - At - 1 > MaxQuoted)
		{
			// A long name or token: its start is enough to recognise it.
			Out += C;
			const size_t End = CutPoint(Text, At + 1, MaxQuoted);
			for (size_t Index = At + 1; Index < End; ++Index)
			{
				AppendEscaped(Out, Text[Index]);
			}
			Out += Ellipsis;
			Out += C;
			At = Close;
			continue;
		}
		AppendEscaped(Out, C);
	}
	if (Out.size() > MaxLine)
	{
		// The limit applies after escaping, and the dots come on top, so the result can reach 403
		// bytes.
		Out.erase(CutPoint(Out, 0, MaxLine));
		Out += Ellipsis;
	}
	return Out;
}
