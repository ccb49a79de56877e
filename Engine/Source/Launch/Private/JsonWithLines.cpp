#include "JsonWithLines.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

namespace
{
// Where the lexer stands: it reads one character at a time through this iterator, so the line of
// the last non-blank character read is the line of the token the parser just finished.
struct FLinePosition
{
	int Line = 1;
	int TokenLine = 1;
};

class FLineCountingIterator
{
public:
	using iterator_category = std::forward_iterator_tag;
	using value_type = char;
	using difference_type = std::ptrdiff_t;
	using pointer = const char*;
	using reference = const char&;

	FLineCountingIterator() = default;
	FLineCountingIterator(const char* InAt, FLinePosition* InPosition)
		: At(InAt)
		, Position(InPosition)
	{
	}

	reference operator*() const
	{
		return *At;
	}
	FLineCountingIterator& operator++()
	{
		const char C = *At;
		if (C == '\n')
		{
			++Position->Line;
		}
		else if (C != ' ' && C != '\t' && C != '\r')
		{
			Position->TokenLine = Position->Line;
		}
		++At;
		return *this;
	}
	FLineCountingIterator operator++(int)
	{
		FLineCountingIterator Previous = *this;
		++*this;
		return Previous;
	}
	bool operator==(const FLineCountingIterator& Other) const
	{
		return At == Other.At;
	}
	bool operator!=(const FLineCountingIterator& Other) const
	{
		return At != Other.At;
	}

private:
	const char* At = nullptr;
	FLinePosition* Position = nullptr;
};

// Builds the document like the library's own DOM parser and records a line per path.
class FLineRecordingSax
{
public:
	FLineRecordingSax(nlohmann::ordered_json& InRoot, std::map<std::string, int>& InLines, const FLinePosition& InPosition)
		: Root(InRoot)
		, Lines(InLines)
		, Position(InPosition)
	{
	}

	bool null()
	{
		return AddValue(nullptr);
	}
	bool boolean(bool Value)
	{
		return AddValue(Value);
	}
	bool number_integer(nlohmann::ordered_json::number_integer_t Value)
	{
		return AddValue(Value);
	}
	bool number_unsigned(nlohmann::ordered_json::number_unsigned_t Value)
	{
		return AddValue(Value);
	}
	bool number_float(nlohmann::ordered_json::number_float_t Value, const std::string&)
	{
		return AddValue(Value);
	}
	bool string(std::string& Value)
	{
		return AddValue(Value);
	}
	bool binary(nlohmann::ordered_json::binary_t& Value)
	{
		return AddValue(nlohmann::ordered_json::binary(Value));
	}
	bool start_object(std::size_t)
	{
		return StartContainer(nlohmann::ordered_json::object(), false);
	}
	bool key(std::string& Key)
	{
		// A repeated member would silently replace the first one: a level would lose what it says.
		if (Stack.back().Value->contains(Key))
		{
			DuplicateLine = Position.TokenLine;
			DuplicateKey = Key;
			return false;
		}
		PendingKey = Key;
		// The key's own line, exact: the lexer has just read its closing quote.
		Lines[FJsonWithLines::ChildPath(Stack.back().Path, Key)] = Position.TokenLine;
		return true;
	}
	bool end_object()
	{
		Stack.pop_back();
		return true;
	}
	bool start_array(std::size_t)
	{
		return StartContainer(nlohmann::ordered_json::array(), true);
	}
	bool end_array()
	{
		Stack.pop_back();
		return true;
	}
	bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& Exception)
	{
		ErrorText = Exception.what();
		return false;
	}

	std::string ErrorText;
	std::string DuplicateKey;
	int DuplicateLine = 0;

private:
	struct FLevel
	{
		nlohmann::ordered_json* Value;
		std::string Path;
		bool bArray;
		size_t NextIndex;
	};

	// Puts Value in place and returns it with its path.
	nlohmann::ordered_json* Place(nlohmann::ordered_json&& Value, std::string& OutPath)
	{
		if (Stack.empty())
		{
			Root = std::move(Value);
			OutPath.clear();
			Lines[OutPath] = Position.TokenLine;
			return &Root;
		}
		FLevel& Parent = Stack.back();
		if (Parent.bArray)
		{
			OutPath = FJsonWithLines::ChildPath(Parent.Path, Parent.NextIndex++);
			Lines[OutPath] = Position.TokenLine;
			Parent.Value->push_back(std::move(Value));
			return &Parent.Value->back();
		}
		OutPath = FJsonWithLines::ChildPath(Parent.Path, PendingKey);
		nlohmann::ordered_json& Slot = (*Parent.Value)[PendingKey];
		Slot = std::move(Value);
		return &Slot;
	}

	bool AddValue(nlohmann::ordered_json&& Value)
	{
		std::string Path;
		Place(std::move(Value), Path);
		return true;
	}

	bool StartContainer(nlohmann::ordered_json&& Value, bool bArray)
	{
		std::string Path;
		nlohmann::ordered_json* Placed = Place(std::move(Value), Path);
		Stack.push_back(FLevel{Placed, Path, bArray, 0});
		return true;
	}

	nlohmann::ordered_json& Root;
	std::map<std::string, int>& Lines;
	const FLinePosition& Position;
	std::vector<FLevel> Stack;
	std::string PendingKey;
};

// "[json.exception.parse_error.101] parse error at line 3, column 5: syntax error ..." becomes
// line 3 and "syntax error ...".
void SplitParseError(const std::string& What, int& OutLine, std::string& OutMessage)
{
	OutLine = 0;
	OutMessage = What;
	const size_t BracketEnd = What.find("] ");
	if (BracketEnd != std::string::npos)
	{
		OutMessage = What.substr(BracketEnd + 2);
	}
	const std::string LineMarker = "at line ";
	const size_t LineAt = OutMessage.find(LineMarker);
	if (LineAt != std::string::npos)
	{
		OutLine = std::atoi(OutMessage.c_str() + LineAt + LineMarker.size());
	}
	const size_t Colon = OutMessage.find(": ");
	if (Colon != std::string::npos)
	{
		OutMessage = OutMessage.substr(Colon + 2);
	}
	OutMessage = "JSON " + OutMessage;
}
} // namespace

bool FJsonWithLines::LoadFile(const std::string& Path, FLaunchError& Error)
{
	// A folder opens like a file here and then reads as empty text.
	std::error_code Ignored;
	if (std::filesystem::is_directory(Path, Ignored))
	{
		Error = FLaunchError{Path, 0, "cannot read the file (it is a folder)"};
		return false;
	}
	std::ifstream Stream(Path, std::ios::binary);
	if (!Stream)
	{
		Error = FLaunchError{Path, 0, "cannot read the file"};
		return false;
	}
	std::ostringstream Text;
	Text << Stream.rdbuf();
	if (Stream.bad())
	{
		Error = FLaunchError{Path, 0, "cannot read the file"};
		return false;
	}
	return Parse(Text.str(), Path, Error);
}

bool FJsonWithLines::Parse(const std::string& Text, const std::string& File, FLaunchError& Error)
{
	FileName = File;
	Document = nlohmann::ordered_json();
	Lines.clear();

	FLinePosition Position;
	FLineRecordingSax Sax(Document, Lines, Position);
	const char* Begin = Text.data();
	const bool bParsed = nlohmann::ordered_json::sax_parse(FLineCountingIterator(Begin, &Position),
		FLineCountingIterator(Begin + Text.size(), &Position), &Sax);
	if (!bParsed)
	{
		int Line = Sax.DuplicateLine;
		std::string Message = "member \"" + Sax.DuplicateKey + "\" appears twice in the same object";
		if (Sax.DuplicateLine == 0)
		{
			SplitParseError(Sax.ErrorText, Line, Message);
		}
		Error = FLaunchError{File, Line, Message};
		Document = nlohmann::ordered_json();
		Lines.clear();
		return false;
	}
	return true;
}

int FJsonWithLines::LineOf(const std::string& Path) const
{
	std::string Probe = Path;
	for (;;)
	{
		const auto Found = Lines.find(Probe);
		if (Found != Lines.end())
		{
			return Found->second;
		}
		if (Probe.empty())
		{
			return 0;
		}
		Probe.erase(Probe.rfind('/'));
	}
}

std::string FJsonWithLines::ChildPath(const std::string& Parent, const std::string& Key)
{
	std::string Escaped;
	Escaped.reserve(Key.size());
	for (const char C : Key)
	{
		if (C == '~')
		{
			Escaped += "~0";
		}
		else if (C == '/')
		{
			Escaped += "~1";
		}
		else
		{
			Escaped += C;
		}
	}
	return Parent + "/" + Escaped;
}

std::string FJsonWithLines::ChildPath(const std::string& Parent, size_t Index)
{
	return Parent + "/" + std::to_string(Index);
}
