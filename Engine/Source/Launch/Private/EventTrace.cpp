#include "EventTrace.h"

#include <cerrno>
#include <cstring>

namespace
{
const char* InputEventName(EInputEvent Event)
{
	switch (Event)
	{
	case IE_Pressed:
		return "pressed";
	case IE_Released:
		return "released";
	case IE_Repeat:
		return "repeat";
	case IE_DoubleClick:
		return "doubleClick";
	default:
		return "axis";
	}
}
} // namespace

std::string TraceText(const FString& Text)
{
	return Text.ToUtf8();
}

std::string TraceText(const FName& Name)
{
	return Name.ToString().ToUtf8();
}

FEventTrace::~FEventTrace()
{
	Close();
}

bool FEventTrace::Open(const std::string& Path, FLaunchError& Error)
{
	Close();
	if (Path == "-")
	{
		Stream = stdout;
		bStandardOutput = true;
	}
	else
	{
		Stream = std::fopen(Path.c_str(), "wb");
		if (Stream == nullptr)
		{
			Error = FLaunchError{Path, 0, std::string("cannot write the trace: ") + std::strerror(errno)};
			return false;
		}
		bStandardOutput = false;
	}
	GLog->AddOutputDevice(this);
	FEngineObservers::Add(this);
	bListening = true;
	return true;
}

void FEventTrace::Close()
{
	if (bListening)
	{
		FEngineObservers::Remove(this);
		GLog->RemoveOutputDevice(this);
		bListening = false;
	}
	if (Stream != nullptr)
	{
		std::fflush(Stream);
		if (!bStandardOutput)
		{
			std::fclose(Stream);
		}
		Stream = nullptr;
	}
}

FTraceRecord FEventTrace::MakeRecord(const char* Kind) const
{
	FTraceRecord Record;
	Record["frame"] = Frame;
	Record["kind"] = Kind;
	return Record;
}

void FEventTrace::Write(const FTraceRecord& Record)
{
	if (Stream == nullptr)
	{
		return;
	}
	Line = FormatTraceRecord(Record);
	Line += '\n';
	std::fwrite(Line.data(), 1, Line.size(), Stream);
}

void FEventTrace::Flush()
{
	if (Stream != nullptr)
	{
		std::fflush(Stream);
	}
}

void FEventTrace::Serialize(const TCHAR* Message, ELogVerbosity::Type Verbosity, const FName& Category)
{
	FTraceRecord Record = MakeRecord("log");
	Record["category"] = TraceText(Category);
	Record["verbosity"] = TraceText(FString(ToString(Verbosity)));
	Record["message"] = TraceText(FString(Message));
	Write(Record);
}

void FEventTrace::OnKeyInput(const FKey& Key, EInputEvent Event)
{
	FTraceRecord Record = MakeRecord("input");
	Record["key"] = TraceText(Key.GetFName());
	Record["event"] = InputEventName(Event);
	Write(Record);
}

void FEventTrace::OnAnalogInput(const FKey& Key, float Value)
{
	FTraceRecord Record = MakeRecord("input");
	Record["key"] = TraceText(Key.GetFName());
	Record["value"] = Value;
	Write(Record);
}

void FEventTrace::OnActionTriggered(FName ActionName, EInputEvent Event)
{
	FTraceRecord Record = MakeRecord("action");
	Record["name"] = TraceText(ActionName);
	Record["event"] = InputEventName(Event);
	Write(Record);
}

void FEventTrace::OnAxisTriggered(FName AxisName, float Value)
{
	FTraceRecord Record = MakeRecord("axis");
	Record["name"] = TraceText(AxisName);
	Record["value"] = Value;
	Write(Record);
}

void FEventTrace::OnScreenMessage(int32 Key, float TimeToDisplay, FColor DisplayColor, const FString& Message)
{
	FTraceRecord Record = MakeRecord("screen");
	Record["key"] = Key;
	Record["time"] = TimeToDisplay;
	Record["color"] = {DisplayColor.R, DisplayColor.G, DisplayColor.B, DisplayColor.A};
	Record["message"] = TraceText(Message);
	Write(Record);
}
