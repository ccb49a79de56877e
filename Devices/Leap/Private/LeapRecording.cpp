#include "LeapDevice.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <limits>

namespace Leap::Impl
{
namespace
{
using nlohmann::json;

// Containers inside containers a line may hold, the line's own object counting as one.
constexpr int MaxNesting = 64;

// A field of the wrong shape; carries "<field> <problem>" up to the line reader.
struct FFieldError
{
	std::string Message;
};

[[noreturn]] void Fail(const std::string& Path, const char* Problem)
{
	throw FFieldError{Path + " " + Problem};
}

std::string Join(const std::string& Path, const char* Key)
{
	return Path.empty() ? std::string(Key) : Path + "." + Key;
}

std::string At(const std::string& Path, size_t Index)
{
	return Path + "[" + std::to_string(Index) + "]";
}

// Each reader leaves its output alone when the key is absent: every field is optional.
const json* Find(const json& Object, const char* Key)
{
	const auto Found = Object.find(Key);
	return Found == Object.end() ? nullptr : &*Found;
}

float ToFloat(const json& Value, const std::string& Path)
{
	if (!Value.is_number())
	{
		Fail(Path, "must be a number");
	}
	const double Number = Value.get<double>();
	if (!(Number >= -std::numeric_limits<float>::max() && Number <= std::numeric_limits<float>::max()))
	{
		Fail(Path, "is out of range");
	}
	return static_cast<float>(Number);
}

template <typename T>
void ReadFloat(const json& Object, const char* Key, const std::string& Path, T& Out)
{
	if (const json* Value = Find(Object, Key))
	{
		Out = ToFloat(*Value, Join(Path, Key));
	}
}

int64_t ToInteger(const json& Value, const std::string& Path, int64_t Low, int64_t High)
{
	if (!Value.is_number_integer())
	{
		Fail(Path, "must be an integer");
	}
	if (Value.is_number_unsigned() ? Value.get<uint64_t>() > static_cast<uint64_t>(High) : (Value.get<int64_t>() < Low || Value.get<int64_t>() > High))
	{
		Fail(Path, "is out of range");
	}
	return Value.get<int64_t>();
}

template <typename T>
void ReadInt(const json& Object, const char* Key, const std::string& Path, T& Out)
{
	if (const json* Value = Find(Object, Key))
	{
		Out = static_cast<int32_t>(ToInteger(*Value, Join(Path, Key), std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
	}
}

template <typename T>
void ReadBool(const json& Object, const char* Key, const std::string& Path, T& Out)
{
	if (const json* Value = Find(Object, Key))
	{
		if (!Value->is_boolean())
		{
			Fail(Join(Path, Key), "must be true or false");
		}
		Out = Value->get<bool>();
	}
}

Vector ToVector(const json& Value, const std::string& Path)
{
	if (!Value.is_array() || Value.size() != 3 || !Value[0].is_number() || !Value[1].is_number() || !Value[2].is_number())
	{
		Fail(Path, "must be an array of 3 numbers");
	}
	return Vector(ToFloat(Value[0], Path), ToFloat(Value[1], Path), ToFloat(Value[2], Path));
}

template <typename T>
void ReadVector(const json& Object, const char* Key, const std::string& Path, T& Out)
{
	if (const json* Value = Find(Object, Key))
	{
		Out = ToVector(*Value, Join(Path, Key));
	}
}

const json* FindObject(const json& Object, const char* Key, const std::string& Path)
{
	const json* Value = Find(Object, Key);
	if (Value != nullptr && !Value->is_object())
	{
		Fail(Join(Path, Key), "must be an object");
	}
	return Value;
}

// An array of objects; each element is checked to be an object.
const json* FindObjects(const json& Object, const char* Key, const std::string& Path)
{
	const json* Value = Find(Object, Key);
	if (Value == nullptr)
	{
		return nullptr;
	}
	if (!Value->is_array())
	{
		Fail(Join(Path, Key), "must be an array of objects");
	}
	for (size_t Index = 0; Index < Value->size(); ++Index)
	{
		if (!(*Value)[Index].is_object())
		{
			Fail(At(Join(Path, Key), Index), "must be an object");
		}
	}
	return Value;
}

void ReadBasis(const json& Object, const char* Key, const std::string& Path, std::optional<Matrix>& Out)
{
	if (const json* Value = FindObject(Object, Key, Path))
	{
		const std::string BasisPath = Join(Path, Key);
		Matrix Basis;
		ReadVector(*Value, "xBasis", BasisPath, Basis.xBasis);
		ReadVector(*Value, "yBasis", BasisPath, Basis.yBasis);
		ReadVector(*Value, "zBasis", BasisPath, Basis.zBasis);
		ReadVector(*Value, "origin", BasisPath, Basis.origin);
		Out = Basis;
	}
}

void ReadIds(const json& Object, const char* Key, const std::string& Path, std::vector<int32_t>& Out)
{
	if (const json* Value = Find(Object, Key))
	{
		if (!Value->is_array())
		{
			Fail(Join(Path, Key), "must be an array of ids");
		}
		for (size_t Index = 0; Index < Value->size(); ++Index)
		{
			Out.push_back(static_cast<int32_t>(ToInteger((*Value)[Index], At(Join(Path, Key), Index), std::numeric_limits<int32_t>::min(),
				std::numeric_limits<int32_t>::max())));
		}
	}
}

void ReadPointable(const json& Object, const std::string& Path, LeapSimulation::FPointable& Out)
{
	ReadInt(Object, "id", Path, Out.Id);
	ReadInt(Object, "type", Path, Out.Type);
	ReadVector(Object, "tipPosition", Path, Out.TipPosition);
	ReadVector(Object, "direction", Path, Out.Direction);
	ReadVector(Object, "tipVelocity", Path, Out.TipVelocity);
	ReadVector(Object, "stabilizedTipPosition", Path, Out.StabilizedTipPosition);
	ReadFloat(Object, "length", Path, Out.Length);
	ReadFloat(Object, "width", Path, Out.Width);
	ReadBool(Object, "isExtended", Path, Out.bIsExtended);
	ReadFloat(Object, "touchDistance", Path, Out.TouchDistance);
	ReadInt(Object, "touchZone", Path, Out.TouchZone);
	ReadFloat(Object, "timeVisible", Path, Out.TimeVisible);
	if (const json* Bones = FindObjects(Object, "bones", Path))
	{
		for (size_t Index = 0; Index < Bones->size(); ++Index)
		{
			const json& Item = (*Bones)[Index];
			const std::string BonePath = At(Join(Path, "bones"), Index);
			LeapSimulation::FBone Bone;
			Bone.Type = static_cast<int32_t>(Index);
			ReadInt(Item, "type", BonePath, Bone.Type);
			ReadVector(Item, "prevJoint", BonePath, Bone.PrevJoint);
			ReadVector(Item, "nextJoint", BonePath, Bone.NextJoint);
			ReadFloat(Item, "width", BonePath, Bone.Width);
			ReadBasis(Item, "basis", BonePath, Bone.Basis);
			Out.Bones.push_back(Bone);
		}
	}
}

// A recording holds only the device's four bone types; other types come from the simulation API alone.
void RefuseUnknownBoneTypes(const LeapSimulation::FPointable& Finger, const std::string& Path)
{
	for (size_t Index = 0; Index < Finger.Bones.size(); ++Index)
	{
		if (Finger.Bones[Index].Type < Leap::Bone::TYPE_METACARPAL || Finger.Bones[Index].Type > Leap::Bone::TYPE_DISTAL)
		{
			Fail(Join(At(Join(Path, "bones"), Index), "type"), "must be 0 to 3");
		}
	}
}

void ReadHand(const json& Object, const std::string& Path, LeapSimulation::FHand& Out)
{
	ReadInt(Object, "id", Path, Out.Id);
	ReadBool(Object, "isLeft", Path, Out.bIsLeft);
	ReadVector(Object, "palmPosition", Path, Out.PalmPosition);
	ReadVector(Object, "palmNormal", Path, Out.PalmNormal);
	ReadVector(Object, "palmVelocity", Path, Out.PalmVelocity);
	ReadVector(Object, "direction", Path, Out.Direction);
	ReadFloat(Object, "palmWidth", Path, Out.PalmWidth);
	ReadFloat(Object, "grabStrength", Path, Out.GrabStrength);
	ReadFloat(Object, "pinchStrength", Path, Out.PinchStrength);
	ReadFloat(Object, "confidence", Path, Out.Confidence);
	ReadFloat(Object, "timeVisible", Path, Out.TimeVisible);
	ReadVector(Object, "sphereCenter", Path, Out.SphereCenter);
	ReadFloat(Object, "sphereRadius", Path, Out.SphereRadius);
	ReadVector(Object, "stabilizedPalmPosition", Path, Out.StabilizedPalmPosition);
	ReadBasis(Object, "basis", Path, Out.Basis);
	if (const json* Arm = FindObject(Object, "arm", Path))
	{
		const std::string ArmPath = Join(Path, "arm");
		ReadVector(*Arm, "elbowPosition", ArmPath, Out.Arm.ElbowPosition);
		ReadVector(*Arm, "wristPosition", ArmPath, Out.Arm.WristPosition);
		ReadFloat(*Arm, "width", ArmPath, Out.Arm.Width);
		ReadBasis(*Arm, "basis", ArmPath, Out.Arm.Basis);
	}
	if (const json* Fingers = FindObjects(Object, "fingers", Path))
	{
		for (size_t Index = 0; Index < Fingers->size(); ++Index)
		{
			LeapSimulation::FPointable Finger;
			const std::string FingerPath = At(Join(Path, "fingers"), Index);
			ReadPointable((*Fingers)[Index], FingerPath, Finger);
			RefuseUnknownBoneTypes(Finger, FingerPath);
			Out.Fingers.push_back(std::move(Finger));
		}
	}
}

void ReadImage(const json& Object, const std::string& Path, LeapSimulation::FImage& Out)
{
	ReadInt(Object, "id", Path, Out.Id);
	ReadInt(Object, "width", Path, Out.Width);
	ReadInt(Object, "height", Path, Out.Height);
	ReadInt(Object, "distortionWidth", Path, Out.DistortionWidth);
	ReadInt(Object, "distortionHeight", Path, Out.DistortionHeight);
	ReadFloat(Object, "rayOffsetX", Path, Out.RayOffsetX);
	ReadFloat(Object, "rayOffsetY", Path, Out.RayOffsetY);
	ReadFloat(Object, "rayScaleX", Path, Out.RayScaleX);
	ReadFloat(Object, "rayScaleY", Path, Out.RayScaleY);
	if (const json* Data = Find(Object, "data"))
	{
		const std::string DataPath = Join(Path, "data");
		if (!Data->is_array())
		{
			Fail(DataPath, "must be an array of grey values 0 to 255");
		}
		Out.Data.reserve(Data->size());
		for (size_t Index = 0; Index < Data->size(); ++Index)
		{
			Out.Data.push_back(static_cast<uint8_t>(ToInteger((*Data)[Index], At(DataPath, Index), 0, 255)));
		}
	}
	if (const json* Distortion = Find(Object, "distortion"))
	{
		const std::string MapPath = Join(Path, "distortion");
		if (!Distortion->is_array())
		{
			Fail(MapPath, "must be an array of numbers");
		}
		Out.Distortion.reserve(Distortion->size());
		for (size_t Index = 0; Index < Distortion->size(); ++Index)
		{
			Out.Distortion.push_back(ToFloat((*Distortion)[Index], At(MapPath, Index)));
		}
	}
}

void ReadFrame(const json& Line, LeapSimulation::FFrame& Out)
{
	const std::string Root;
	if (const json* Hands = FindObjects(Line, "hands", Root))
	{
		for (size_t Index = 0; Index < Hands->size(); ++Index)
		{
			LeapSimulation::FHand Hand;
			ReadHand((*Hands)[Index], At("hands", Index), Hand);
			Out.Hands.push_back(std::move(Hand));
		}
	}
	if (const json* Tools = FindObjects(Line, "tools", Root))
	{
		for (size_t Index = 0; Index < Tools->size(); ++Index)
		{
			LeapSimulation::FPointable Tool;
			ReadPointable((*Tools)[Index], At("tools", Index), Tool);
			Out.Tools.push_back(std::move(Tool));
		}
	}
	if (const json* Gestures = FindObjects(Line, "gestures", Root))
	{
		for (size_t Index = 0; Index < Gestures->size(); ++Index)
		{
			const json& Item = (*Gestures)[Index];
			const std::string Path = At("gestures", Index);
			LeapSimulation::FGesture Gesture;
			ReadInt(Item, "id", Path, Gesture.Id);
			ReadInt(Item, "type", Path, Gesture.Type);
			ReadInt(Item, "state", Path, Gesture.State);
			if (const json* Duration = Find(Item, "duration"))
			{
				Gesture.Duration = ToInteger(*Duration, Join(Path, "duration"), std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
			}
			ReadFloat(Item, "durationSeconds", Path, Gesture.DurationSeconds);
			ReadIds(Item, "hands", Path, Gesture.HandIds);
			ReadIds(Item, "pointables", Path, Gesture.PointableIds);
			Out.Gestures.push_back(std::move(Gesture));
		}
	}
	if (const json* Box = FindObject(Line, "interactionBox", Root))
	{
		ReadVector(*Box, "center", "interactionBox", Out.InteractionBox.Center);
		ReadFloat(*Box, "width", "interactionBox", Out.InteractionBox.Width);
		ReadFloat(*Box, "height", "interactionBox", Out.InteractionBox.Height);
		ReadFloat(*Box, "depth", "interactionBox", Out.InteractionBox.Depth);
	}
	if (const json* Images = FindObjects(Line, "images", Root))
	{
		for (size_t Index = 0; Index < Images->size(); ++Index)
		{
			LeapSimulation::FImage Image;
			ReadImage((*Images)[Index], At("images", Index), Image);
			Out.Images.push_back(std::move(Image));
		}
	}
}

bool IsBlank(const std::string& Line)
{
	return Line.find_first_not_of(" \t\r\n") == std::string::npos;
}

bool ReadLines(const std::string& Path, FTimeline& Out, std::string& Error)
{
	std::ifstream File(Path, std::ios::binary);
	if (!File)
	{
		// A relative path is opened from the working folder: the line says which file that was.
		std::error_code Ignored;
		const std::string Tried = std::filesystem::path(Path).is_relative() ? " (tried " + std::filesystem::absolute(Path, Ignored).string() + ")" : "";
		Error = "Leap playback: " + Path + ": cannot open the recording" + Tried;
		return false;
	}
	std::string Text;
	int LineNumber = 0;
	while (std::getline(File, Text))
	{
		++LineNumber;
		if (IsBlank(Text))
		{
			continue;
		}
		const std::string Where = "Leap playback: " + Path + ":" + std::to_string(LineNumber) + ": ";
		// Deeper nesting than any recording needs is refused: containers past the limit are dropped
		// while parsing, so memory and stack stay bounded, and the line is reported.
		bool bTooDeep = false;
		const json::parser_callback_t Shallow = [&bTooDeep](int Depth, json::parse_event_t Event, json&) {
			const bool bStart = Event == json::parse_event_t::object_start || Event == json::parse_event_t::array_start;
			bTooDeep = bTooDeep || (bStart && Depth >= MaxNesting);
			return !bTooDeep;
		};
		const json Line = json::parse(Text, Shallow, false);
		if (bTooDeep)
		{
			Error = Where + "nesting deeper than " + std::to_string(MaxNesting) + " levels";
			return false;
		}
		if (Line.is_discarded())
		{
			Error = Where + "not valid JSON";
			return false;
		}
		if (!Line.is_object())
		{
			Error = Where + "must be a JSON object";
			return false;
		}
		try
		{
			const json* Time = Find(Line, "t");
			if (Time == nullptr)
			{
				Fail("t", "is missing");
			}
			LeapSimulation::FFrame Frame;
			if (!Time->is_number())
			{
				Fail("t", "must be a number");
			}
			Frame.Time = Time->get<double>();
			if (!Out.Times.empty() && Frame.Time < Out.Times.back())
			{
				throw FFieldError{"t " + json(Frame.Time).dump() + " is before the previous line's " + json(Out.Times.back()).dump()};
			}
			ReadFrame(Line, Frame);
			FFrameContent Content;
			std::string Problem;
			if (!ResolveFrame(Frame, Content, Problem))
			{
				throw FFieldError{Problem};
			}
			Out.Times.push_back(Frame.Time);
			Out.Frames.push_back(std::move(Content));
		}
		catch (const FFieldError& Field)
		{
			Error = Where + Field.Message;
			return false;
		}
	}
	// A path that opens but cannot be read (a directory, a failing disk) is no recording either.
	if (File.bad())
	{
		Error = "Leap playback: " + Path + ": cannot read the recording";
		return false;
	}
	return true;
}
} // namespace

bool ReadRecording(const std::string& Path, FTimeline& Out, std::string& Error)
{
	Out = FTimeline();
	bool bRead = false;
	try
	{
		bRead = ReadLines(Path, Out, Error);
	}
	catch (const std::exception& Failure)
	{
		// Out of memory on a huge recording: still one line, and the device tracks nothing.
		Error = "Leap playback: " + Path + ": cannot read the recording: " + Failure.what();
	}
	if (!bRead)
	{
		Out = FTimeline();
	}
	return bRead;
}
} // namespace Leap::Impl
