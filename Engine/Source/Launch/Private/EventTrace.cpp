/*
 * Writes what the engine logs and reports as a trace, one record to a line, into a file or
 * standard output. Open() attaches the object to the log and to the engine's observers; from then
 * on each callback fills a record from MakeRecord() and hands it to Write(). The first write error
 * is kept in Failure and stops further output, while the callbacks go on without effect. Close()
 * detaches before it gives up the stream.
 */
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

std::string TraceText(const UObject* Object)
{
	return Object->GetName().ToUtf8();
}

FEventTrace::~FEventTrace()
{
	// The log and the observers hold a plain pointer to this object, so it must be detached before
	// it goes away.
	Close();
}

bool FEventTrace::Open(const std::string& Path, FLaunchError& Error)
{
	Close();
	// Reset after Close(), which may itself have recorded a failure for the previous stream.
	Failure = FLaunchError();
	if (Path == "-")
	{
		Stream = stdout;
		bStandardOutput = true;
		FileName = "standard output";
	}
	else
	{
		Stream = std::fopen(Path.c_str(), "wb");
		if (Stream == nullptr)
		{
			// A failed open is reported through Error alone; the object stays detached and Stream
			// stays null.
			Error = FLaunchError{Path, 0, std::string("cannot write the trace: ") + std::strerror(errno)};
			return false;
		}
		bStandardOutput = false;
		FileName = Path;
	}
	// Attached only once the stream is ready, so the first event can already be written.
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
		Flush();
		// Standard output belongs to the process and stays open. fclose() comes before HasFailed()
		// in the condition, so the file is closed even after an earlier error.
		if (!bStandardOutput && std::fclose(Stream) != 0 && !HasFailed())
		{
			Failure = FLaunchError{FileName, 0, std::string("cannot write the trace: ") + std::strerror(errno)};
		}
		Stream = nullptr;
	}
}

void FEventTrace::Fail()
{
	if (!HasFailed())
	{
		// The callers set errno to 0 beforehand, so 0 here means the library gave no reason, and a
		// general I/O error is reported.
		const int Code = errno != 0 ? errno : EIO;
		Failure = FLaunchError{FileName, 0, std::string("cannot write the trace: ") + std::strerror(Code)};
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
	if (Stream == nullptr || HasFailed())
	{
		return;
	}
	Line = FormatTraceRecord(Record);
	Line += '\n';
	errno = 0;
	// This may only fill the stream's buffer, so a full disk can first show in Flush() or
	// fclose().
	if (std::fwrite(Line.data(), 1, Line.size(), Stream) != Line.size())
	{
		Fail();
	}
}

void FEventTrace::Flush()
{
	if (Stream != nullptr && !HasFailed())
	{
		errno = 0;
		if (std::fflush(Stream) != 0 || std::ferror(Stream))
		{
			Fail();
		}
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
	// Key and analog records share the kind "input"; one has an "event" member, the other a
	// "value".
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
