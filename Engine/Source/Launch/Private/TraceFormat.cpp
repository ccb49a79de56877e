/*
 * Renders a trace record as compact JSON text on one line. FormatTraceRecord hands an empty string
 * to AppendValue, which walks the record depth first and appends to it; floats go through
 * FormatTraceFloat and other scalars through the JSON library's dump.
 */
#include "TraceFormat.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace
{
void AppendValue(std::string& Out, const FTraceRecord& Value)
{
	switch (Value.type())
	{
	case nlohmann::ordered_json::value_t::object:
	{
		Out += '{';
		bool bFirst = true;
		for (auto It = Value.begin(); It != Value.end(); ++It)
		{
			if (!bFirst)
			{
				Out += ',';
			}
			bFirst = false;
			// Dumping the key as a record quotes and escapes it; the replace handler substitutes
			// invalid UTF-8 instead of throwing.
			Out += FTraceRecord(It.key()).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
			Out += ':';
			AppendValue(Out, It.value());
		}
		Out += '}';
		break;
	}
	case nlohmann::ordered_json::value_t::array:
	{
		Out += '[';
		bool bFirst = true;
		for (const FTraceRecord& Element : Value)
		{
			if (!bFirst)
			{
				Out += ',';
			}
			bFirst = false;
			AppendValue(Out, Element);
		}
		Out += ']';
		break;
	}
	case nlohmann::ordered_json::value_t::number_float:
		// Narrowing first prints 0.1f as 0.1; dumping the widened double would give
		// 0.10000000149011612.
		Out += FormatTraceFloat(static_cast<float>(Value.get<double>()));
		break;
	default:
		Out += Value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
		break;
	}
}
} // namespace

std::string FormatTraceFloat(float Value)
{
	// JSON has no notation for infinities or NaN.
	if (!std::isfinite(Value))
	{
		return "null";
	}
	char Buffer[64];
	const std::to_chars_result Result = std::to_chars(Buffer, Buffer + sizeof(Buffer), Value);
	std::string Text(Buffer, Result.ptr);
	// Keeps floats distinct from integers: 1 becomes 1.0, while 1e+20 stays as it is.
	if (Text.find_first_of(".e") == std::string::npos)
	{
		Text += ".0";
	}
	return Text;
}

std::string FormatTraceRecord(const FTraceRecord& Record)
{
	std::string Out;
	AppendValue(Out, Record);
	return Out;
}
