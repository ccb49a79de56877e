/*
 * Checks the text the trace writes for single floats and for whole records: the shortest digits
 * that read back to the same float, null where JSON has no number, and members in the order they
 * were added.
 */
#include "TraceFormat.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace
{
struct FFloatCase
{
	float Value;
	const char* Text;
};

// Whole values keep a ".0", and very large or small ones use an exponent.
constexpr FFloatCase FloatCases[] = {
	{1.0f, "1.0"},
	{0.0f, "0.0"},
	{-2.0f, "-2.0"},
	{0.7f, "0.7"},
	{0.1f, "0.1"},
	{5.0f, "5.0"},
	{-0.25f, "-0.25"},
	{1.0e20f, "1e+20"},
	{FLT_MIN, "1.1754944e-38"},
	{FLT_MAX, "3.4028235e+38"},
	{3.14159274f, "3.1415927"},
};

TEST(TraceFormat, FloatsAreShortestAndReadBackToTheSameSinglePrecisionValue)
{
	for (const FFloatCase& Case : FloatCases)
	{
		const std::string Text = FormatTraceFloat(Case.Value);
		EXPECT_EQ(Text, Case.Text);
		EXPECT_EQ(std::strtof(Text.c_str(), nullptr), Case.Value) << Text;
		// A reader that parses as double and narrows gets the same value too.
		EXPECT_EQ(static_cast<float>(nlohmann::json::parse(Text).get<double>()), Case.Value) << Text;
	}
}

TEST(TraceFormat, ManyFloatsRoundTrip)
{
	// A spread of magnitudes and fractions, including denormals.
	float Value = std::numeric_limits<float>::denorm_min();
	// Ends when Value overflows to infinity. The factor must exceed 1.5: the smallest denormal
	// times 1.7 rounds to two units, but a factor below 1.5 would round back to one and loop
	// forever.
	while (std::isfinite(Value))
	{
		for (const float Probe : {Value, -Value, Value * 1.3f})
		{
			// Value * 1.3 can overflow while Value is still finite, and null does not read back.
			if (!std::isfinite(Probe))
			{
				continue;
			}
			const std::string Text = FormatTraceFloat(Probe);
			ASSERT_EQ(std::strtof(Text.c_str(), nullptr), Probe) << Text;
		}
		Value *= 1.7f;
	}
}

TEST(TraceFormat, NonFiniteFloatsAreNull)
{
	EXPECT_EQ(FormatTraceFloat(std::numeric_limits<float>::quiet_NaN()), "null");
	EXPECT_EQ(FormatTraceFloat(std::numeric_limits<float>::infinity()), "null");
}

TEST(TraceFormat, RecordsKeepMemberOrderAndWriteFloatsAsSinglePrecision)
{
	FTraceRecord Record;
	Record["frame"] = 3;
	Record["kind"] = "axis";
	Record["name"] = "Throt\"tle";
	// Written through a double, this would show as 0.699999988 and further digits.
	Record["value"] = 0.7f;
	Record["args"] = {{"v", {1.0f, -0.5f, 2.0f}}, {"hit", true}, {"who", nullptr}};
	EXPECT_EQ(FormatTraceRecord(Record),
		R"({"frame":3,"kind":"axis","name":"Throt\"tle","value":0.7,"args":{"v":[1.0,-0.5,2.0],"hit":true,"who":null}})");
}
} // namespace
