#pragma once

#include <nlohmann/json.hpp>

#include <string>

// The event trace's record: members keep the order they were added in.
using FTraceRecord = nlohmann::ordered_json;

// The shortest text that reads back to the same single-precision value; an integral value keeps
// a ".0" so it reads as a float ("1.0"); NaN and infinities, which JSON cannot hold, are null.
std::string FormatTraceFloat(float Value);

// One record as one compact line of JSON, without the newline. Every floating-point number in the
// record is written as a single-precision value through FormatTraceFloat.
std::string FormatTraceRecord(const FTraceRecord& Record);
