#include "SixensePlayback.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>

namespace
{
using FJson = nlohmann::json;

// Containers inside containers a line may hold, the line's own object counting as one.
constexpr int MaxNesting = 64;

enum class EFieldKind
{
	Float,
	Vector3,
	Quaternion,
	UInt8,
	UInt16,
	UInt32,
	Int32,
	Flag32,
	Flag8,
};

struct FFieldSpec
{
	const char* Name;
	EFieldKind Kind;
	size_t Offset;
};

// The keys of one controller object, written into the record at their offsets.
constexpr FFieldSpec ControllerFields[] = {
	{"position", EFieldKind::Vector3, offsetof(FSixenseControllerRecord, Position)},
	{"rotationQuaternion", EFieldKind::Quaternion, offsetof(FSixenseControllerRecord, RotationQuaternion)},
	{"joystickX", EFieldKind::Float, offsetof(FSixenseControllerRecord, JoystickX)},
	{"joystickY", EFieldKind::Float, offsetof(FSixenseControllerRecord, JoystickY)},
	{"trigger", EFieldKind::Float, offsetof(FSixenseControllerRecord, Trigger)},
	{"buttons", EFieldKind::UInt32, offsetof(FSixenseControllerRecord, Buttons)},
	{"sequenceNumber", EFieldKind::UInt8, offsetof(FSixenseControllerRecord, SequenceNumber)},
	{"firmwareRevision", EFieldKind::UInt16, offsetof(FSixenseControllerRecord, FirmwareRevision)},
	{"hardwareRevision", EFieldKind::UInt16, offsetof(FSixenseControllerRecord, HardwareRevision)},
	{"packetType", EFieldKind::UInt16, offsetof(FSixenseControllerRecord, PacketType)},
	{"magneticFrequency", EFieldKind::UInt16, offsetof(FSixenseControllerRecord, MagneticFrequency)},
	{"enabled", EFieldKind::Flag32, offsetof(FSixenseControllerRecord, Enabled)},
	{"controllerIndex", EFieldKind::Int32, offsetof(FSixenseControllerRecord, ControllerIndex)},
	{"docked", EFieldKind::Flag8, offsetof(FSixenseControllerRecord, Docked)},
	{"whichHand", EFieldKind::UInt8, offsetof(FSixenseControllerRecord, WhichHand)},
	{"hemisphereTracking", EFieldKind::Flag8, offsetof(FSixenseControllerRecord, HemisphereTracking)},
};

const char* ExpectedText(EFieldKind Kind)
{
	switch (Kind)
	{
	case EFieldKind::Float:
		return "must be a number";
	case EFieldKind::Vector3:
		return "must be an array of 3 numbers";
	case EFieldKind::Quaternion:
		return "must be an array of 4 numbers";
	case EFieldKind::UInt8:
		return "must be an integer from 0 to 255";
	case EFieldKind::UInt16:
		return "must be an integer from 0 to 65535";
	case EFieldKind::UInt32:
		return "must be an integer from 0 to 4294967295";
	case EFieldKind::Int32:
		return "must be an integer from -2147483648 to 2147483647";
	case EFieldKind::Flag32:
		return "must be true, false or an integer from -2147483648 to 2147483647";
	case EFieldKind::Flag8:
		return "must be true, false or an integer from 0 to 255";
	}
	return "has the wrong type";
}

std::string FormatNumber(double Value)
{
	char Buffer[64];
	const std::to_chars_result End = std::to_chars(Buffer, Buffer + sizeof(Buffer), Value);
	return std::string(Buffer, End.ptr);
}

bool ReadInteger(const FJson& Value, int64_t Min, int64_t Max, int64_t& Out)
{
	if (!Value.is_number_integer())
	{
		return false;
	}
	if (Value.is_number_unsigned())
	{
		const uint64_t Unsigned = Value.get<uint64_t>();
		if (Unsigned > static_cast<uint64_t>(Max))
		{
			return false;
		}
		Out = static_cast<int64_t>(Unsigned);
		return true;
	}
	const int64_t Signed = Value.get<int64_t>();
	if (Signed < Min || Signed > Max)
	{
		return false;
	}
	Out = Signed;
	return true;
}

// A JSON number narrowed to a float; a magnitude beyond the float range is refused rather than
// silently turned into infinity.
enum class EFloatRead
{
	Ok,
	NotANumber,
	OutOfRange,
};

EFloatRead ReadFloat(const FJson& Value, float& Out)
{
	if (!Value.is_number())
	{
		return EFloatRead::NotANumber;
	}
	const double Wide = Value.get<double>();
	if (!std::isfinite(Wide) || std::fabs(Wide) > static_cast<double>(std::numeric_limits<float>::max()))
	{
		return EFloatRead::OutOfRange;
	}
	Out = static_cast<float>(Wide);
	return EFloatRead::Ok;
}

// Parses one line into a sample; remembers the first problem as the message tail after "<file>:".
class FLineReader
{
public:
	explicit FLineReader(size_t InLineNumber) : LineNumber(InLineNumber) {}

	std::string Error;

	bool Fail(const std::string& What)
	{
		Error = std::to_string(LineNumber) + ": " + What;
		return false;
	}

	bool FailField(const std::string& Field, const std::string& What)
	{
		return Fail("field '" + Field + "' " + What);
	}

	bool ReadField(const FJson& Value, const FFieldSpec& Spec, const std::string& Path, uint8_t* Record)
	{
		uint8_t* Target = Record + Spec.Offset;
		int64_t Integer = 0;
		switch (Spec.Kind)
		{
		case EFieldKind::Float:
		{
			float Number = 0.0f;
			const EFloatRead Read = ReadFloat(Value, Number);
			if (Read == EFloatRead::OutOfRange)
			{
				return FailField(Path, "is beyond the range of a 32-bit float");
			}
			if (Read != EFloatRead::Ok)
			{
				return FailField(Path, ExpectedText(Spec.Kind));
			}
			std::memcpy(Target, &Number, sizeof(Number));
			return true;
		}
		case EFieldKind::Vector3:
		case EFieldKind::Quaternion:
		{
			const size_t Count = Spec.Kind == EFieldKind::Vector3 ? 3 : 4;
			if (!Value.is_array() || Value.size() != Count)
			{
				return FailField(Path, ExpectedText(Spec.Kind));
			}
			for (size_t Index = 0; Index < Count; ++Index)
			{
				float Number = 0.0f;
				const EFloatRead Read = ReadFloat(Value[Index], Number);
				if (Read == EFloatRead::OutOfRange)
				{
					return FailField(Path, "holds a number beyond the range of a 32-bit float");
				}
				if (Read != EFloatRead::Ok)
				{
					return FailField(Path, ExpectedText(Spec.Kind));
				}
				std::memcpy(Target + Index * sizeof(float), &Number, sizeof(Number));
			}
			return true;
		}
		case EFieldKind::UInt8:
		case EFieldKind::Flag8:
			if (Spec.Kind == EFieldKind::Flag8 && Value.is_boolean())
			{
				Integer = Value.get<bool>() ? 1 : 0;
			}
			else if (!ReadInteger(Value, 0, 255, Integer))
			{
				return FailField(Path, ExpectedText(Spec.Kind));
			}
			*Target = static_cast<uint8_t>(Integer);
			return true;
		case EFieldKind::UInt16:
		{
			if (!ReadInteger(Value, 0, 65535, Integer))
			{
				return FailField(Path, ExpectedText(Spec.Kind));
			}
			const uint16_t Narrow = static_cast<uint16_t>(Integer);
			std::memcpy(Target, &Narrow, sizeof(Narrow));
			return true;
		}
		case EFieldKind::UInt32:
		{
			if (!ReadInteger(Value, 0, std::numeric_limits<uint32_t>::max(), Integer))
			{
				return FailField(Path, ExpectedText(Spec.Kind));
			}
			const uint32_t Narrow = static_cast<uint32_t>(Integer);
			std::memcpy(Target, &Narrow, sizeof(Narrow));
			return true;
		}
		case EFieldKind::Int32:
		case EFieldKind::Flag32:
		{
			if (Spec.Kind == EFieldKind::Flag32 && Value.is_boolean())
			{
				Integer = Value.get<bool>() ? 1 : 0;
			}
			else if (!ReadInteger(Value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), Integer))
			{
				return FailField(Path, ExpectedText(Spec.Kind));
			}
			const int32_t Narrow = static_cast<int32_t>(Integer);
			std::memcpy(Target, &Narrow, sizeof(Narrow));
			return true;
		}
		}
		return FailField(Path, ExpectedText(Spec.Kind));
	}

	bool ReadController(const FJson& Value, size_t Index, FSixenseControllerRecord& OutRecord)
	{
		const std::string Path = "controllers[" + std::to_string(Index) + "]";
		if (!Value.is_object())
		{
			return FailField(Path, "must be an object");
		}
		uint8_t* Record = reinterpret_cast<uint8_t*>(&OutRecord);
		for (const FFieldSpec& Spec : ControllerFields)
		{
			const auto Found = Value.find(Spec.Name);
			if (Found != Value.end() && !ReadField(*Found, Spec, Path + "." + Spec.Name, Record))
			{
				return false;
			}
		}
		return true;
	}

	bool ReadLine(const std::string& Text, double PreviousTime, bool bHasPrevious, double& OutTime, int32_t& OutResult,
		FSixenseFrameRecord& OutFrame)
	{
		FJson Line;
		// Deeper nesting than any recording needs is refused: containers past the limit are dropped
		// while parsing, so memory and stack stay bounded, and the line is reported.
		bool bTooDeep = false;
		const FJson::parser_callback_t Shallow = [&bTooDeep](int Depth, FJson::parse_event_t Event, FJson&) {
			const bool bStart = Event == FJson::parse_event_t::object_start || Event == FJson::parse_event_t::array_start;
			bTooDeep = bTooDeep || (bStart && Depth >= MaxNesting);
			return !bTooDeep;
		};
		try
		{
			Line = FJson::parse(Text, Shallow);
		}
		catch (const FJson::parse_error& Error)
		{
			return Fail("not valid JSON (column " + std::to_string(Error.byte) + ")");
		}
		catch (const FJson::out_of_range&)
		{
			// The parser's only other refusal: a literal such as 1e400 that no double holds.
			return Fail("not valid JSON (a number beyond the range of a double)");
		}
		if (bTooDeep)
		{
			return Fail("not valid JSON (nesting deeper than " + std::to_string(MaxNesting) + " levels)");
		}
		if (!Line.is_object())
		{
			return Fail("line must be a JSON object");
		}

		const auto Time = Line.find("t");
		if (Time == Line.end())
		{
			return FailField("t", "is missing");
		}
		if (!Time->is_number())
		{
			return FailField("t", "must be a number");
		}
		OutTime = Time->get<double>();
		if (bHasPrevious && OutTime < PreviousTime)
		{
			return FailField("t", "decreases from " + FormatNumber(PreviousTime) + " to " + FormatNumber(OutTime));
		}

		OutResult = 0;
		const auto Result = Line.find("result");
		if (Result != Line.end())
		{
			int64_t Integer = 0;
			if (!ReadInteger(*Result, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), Integer))
			{
				return FailField("result", ExpectedText(EFieldKind::Int32));
			}
			OutResult = static_cast<int32_t>(Integer);
		}

		OutFrame = FSixenseFrameRecord{};
		const auto Controllers = Line.find("controllers");
		if (Controllers != Line.end())
		{
			if (!Controllers->is_array())
			{
				return FailField("controllers", "must be an array");
			}
			if (Controllers->size() > SIXENSE_CONTROLLER_COUNT)
			{
				return FailField("controllers", "must hold at most 4 controllers");
			}
			for (size_t Index = 0; Index < Controllers->size(); ++Index)
			{
				if (!ReadController((*Controllers)[Index], Index, OutFrame.Controllers[Index]))
				{
					return false;
				}
			}
		}
		return true;
	}

private:
	size_t LineNumber;
};

struct FFileCloser
{
	void operator()(std::FILE* File) const
	{
		std::fclose(File);
	}
};

bool ReadWholeFile(const std::string& Path, std::string& OutText, std::string& OutError)
{
	std::unique_ptr<std::FILE, FFileCloser> File(std::fopen(Path.c_str(), "rb"));
	if (!File)
	{
		const int Code = errno;
		// A relative path is opened from the working folder: the line says which file that was.
		std::error_code Ignored;
		const std::string Tried = std::filesystem::path(Path).is_relative() ? " (tried " + std::filesystem::absolute(Path, Ignored).string() + ")" : "";
		OutError = Path + ": cannot open recording: " + std::strerror(Code) + Tried;
		return false;
	}
	char Buffer[65536];
	for (;;)
	{
		const size_t Read = std::fread(Buffer, 1, sizeof(Buffer), File.get());
		OutText.append(Buffer, Read);
		if (Read < sizeof(Buffer))
		{
			break;
		}
	}
	if (std::ferror(File.get()))
	{
		OutError = Path + ": cannot read recording: " + std::strerror(errno);
		return false;
	}
	return true;
}

bool IsBlank(const std::string& Text)
{
	return std::all_of(Text.begin(), Text.end(), [](char C) { return C == ' ' || C == '\t' || C == '\r'; });
}
} // namespace

bool FSixensePlayback::Load(const std::string& Path, std::string& OutError)
{
	Reset();
	std::vector<FSample> Loaded;
	try
	{
		std::string Text;
		if (!ReadWholeFile(Path, Text, OutError))
		{
			return false;
		}

		size_t LineNumber = 0;
		size_t Start = 0;
		while (Start < Text.size())
		{
			size_t End = Text.find('\n', Start);
			if (End == std::string::npos)
			{
				End = Text.size();
			}
			std::string Line = Text.substr(Start, End - Start);
			Start = End + 1;
			++LineNumber;
			if (!Line.empty() && Line.back() == '\r')
			{
				Line.pop_back();
			}
			if (IsBlank(Line))
			{
				continue;
			}

			FLineReader Reader(LineNumber);
			FSample Sample;
			const bool bHasPrevious = !Loaded.empty();
			const double PreviousTime = bHasPrevious ? Loaded.back().Time : 0.0;
			if (!Reader.ReadLine(Line, PreviousTime, bHasPrevious, Sample.Time, Sample.Result, Sample.Frame))
			{
				OutError = Path + ":" + Reader.Error;
				return false;
			}
			Loaded.push_back(Sample);
		}
	}
	catch (const std::bad_alloc&)
	{
		OutError = Path + ": cannot read recording: out of memory";
		return false;
	}
	catch (const std::exception& Error)
	{
		OutError = Path + ": cannot read recording: " + Error.what();
		return false;
	}
	Samples = std::move(Loaded);
	return true;
}

void FSixensePlayback::Reset()
{
	Samples.clear();
	Samples.shrink_to_fit();
}

int32_t FSixensePlayback::Sample(double Seconds, FSixenseFrameRecord& OutFrame) const
{
	const auto After = std::upper_bound(Samples.begin(), Samples.end(), Seconds,
		[](double Time, const FSample& Sample) { return Time < Sample.Time; });
	if (After == Samples.begin())
	{
		OutFrame = FSixenseFrameRecord{};
		return 0;
	}
	const FSample& Current = *(After - 1);
	OutFrame = Current.Frame;
	return Current.Result;
}
