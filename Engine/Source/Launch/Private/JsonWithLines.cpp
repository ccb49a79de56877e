#include "JsonWithLines.h"

#include <algorithm>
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

// Builds the document like the library's own DOM parser and records a line per value in a tree
// of the same shape. Members are appended without the ordered object's own look-up, which is linear.
class FLineRecordingSax
{
public:
	using FJson = nlohmann::ordered_json;
	using FLineNode = FJsonWithLines::FLineNode;

	FLineRecordingSax(FJson& InRoot, FLineNode& InLines, const FLinePosition& InPosition)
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
	bool number_integer(FJson::number_integer_t Value)
	{
		return AddValue(Value);
	}
	bool number_unsigned(FJson::number_unsigned_t Value)
	{
		return AddValue(Value);
	}
	bool number_float(FJson::number_float_t Value, const std::string&)
	{
		return AddValue(Value);
	}
	bool string(std::string& Value)
	{
		return AddValue(std::move(Value));
	}
	bool binary(FJson::binary_t& Value)
	{
		return AddValue(FJson::binary(Value));
	}
	bool start_object(std::size_t)
	{
		return StartContainer(FJson::object(), false);
	}
	bool key(std::string& Key)
	{
		FLevel& Parent = Stack.back();
		// A repeated member would silently replace the first one: a level would lose what it says.
		if (!Parent.Lines->Members.emplace(Key, Parent.Lines->Children.size()).second)
		{
			return Refuse(Position.TokenLine, "member \"" + Key + "\" appears twice in the same object");
		}
		PendingKey = std::move(Key);
		// The key's own line, exact: the lexer has just read its closing quote.
		PendingKeyLine = Position.TokenLine;
		return true;
	}
	bool end_object()
	{
		Stack.pop_back();
		return true;
	}
	bool start_array(std::size_t)
	{
		return StartContainer(FJson::array(), true);
	}
	bool end_array()
	{
		Stack.pop_back();
		return true;
	}
	bool parse_error(std::size_t, const std::string& LastToken, const nlohmann::detail::exception& Exception)
	{
		if (dynamic_cast<const nlohmann::detail::out_of_range*>(&Exception) != nullptr)
		{
			// A number no double holds (1e400): the parser names no line, the lexer has just read it.
			return Refuse(Position.TokenLine, "JSON number '" + LastToken + "' is beyond the range of a double");
		}
		ErrorText = Exception.what();
		return false;
	}

	// Set when the reader itself stopped the parse (a repeat, a number, nesting), with its line.
	std::string Refusal;
	int RefusalLine = 0;
	std::string ErrorText;

private:
	struct FLevel
	{
		FJson* Value;
		FLineNode* Lines;
		bool bArray;
	};

	bool Refuse(int Line, const std::string& Message)
	{
		Refusal = Message;
		RefusalLine = Line;
		return false;
	}

	// Puts Value in place and returns it with its line node. An open container is always the last
	// value of its parent, and nothing is added to the parent while it is open, so both stay put.
	std::pair<FJson*, FLineNode*> Place(FJson&& Value)
	{
		if (Stack.empty())
		{
			Root = std::move(Value);
			Lines.Line = Position.TokenLine;
			return {&Root, &Lines};
		}
		FLevel& Parent = Stack.back();
		FLineNode& Node = Parent.Lines->Children.emplace_back();
		if (Parent.bArray)
		{
			Node.Line = Position.TokenLine;
			Parent.Value->get_ref<FJson::array_t&>().push_back(std::move(Value));
			return {&Parent.Value->back(), &Node};
		}
		Node.Line = PendingKeyLine;
		FJson::object_t& Object = Parent.Value->get_ref<FJson::object_t&>();
		Object.emplace_back(std::move(PendingKey), std::move(Value));
		return {&Object.back().second, &Node};
	}

	bool AddValue(FJson&& Value)
	{
		Place(std::move(Value));
		return true;
	}

	bool StartContainer(FJson&& Value, bool bArray)
	{
		if (Stack.size() >= FJsonWithLines::MaxNesting)
		{
			return Refuse(Position.TokenLine, "JSON nesting deeper than " + std::to_string(FJsonWithLines::MaxNesting) + " levels");
		}
		const std::pair<FJson*, FLineNode*> Placed = Place(std::move(Value));
		Stack.push_back(FLevel{Placed.first, Placed.second, bArray});
		return true;
	}

	FJson& Root;
	FLineNode& Lines;
	const FLinePosition& Position;
	std::vector<FLevel> Stack;
	std::string PendingKey;
	int PendingKeyLine = 0;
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
	// A relative path is read from the working folder: the error says which file that was.
	std::error_code Ignored;
	const std::filesystem::path Given(Path);
	const std::string Tried = Given.is_relative() ? " (tried " + std::filesystem::absolute(Given, Ignored).string() + ")" : std::string();
	// A folder opens like a file here and then reads as empty text.
	if (std::filesystem::is_directory(Path, Ignored))
	{
		Error = FLaunchError{Path, 0, "cannot read the file (it is a folder)" + Tried};
		return false;
	}
	std::ifstream Stream(Path, std::ios::binary);
	if (!Stream)
	{
		Error = FLaunchError{Path, 0, "cannot read the file" + Tried};
		return false;
	}
	std::ostringstream Text;
	Text << Stream.rdbuf();
	if (Stream.bad())
	{
		Error = FLaunchError{Path, 0, "cannot read the file" + Tried};
		return false;
	}
	return Parse(Text.str(), Path, Error);
}

bool FJsonWithLines::Parse(const std::string& Text, const std::string& File, FLaunchError& Error)
{
	FileName = File;
	Document = nlohmann::ordered_json();
	Lines = FLineNode();

	FLinePosition Position;
	FLineRecordingSax Sax(Document, Lines, Position);
	const char* Begin = Text.data();
	const bool bParsed = nlohmann::ordered_json::sax_parse(FLineCountingIterator(Begin, &Position),
		FLineCountingIterator(Begin + Text.size(), &Position), &Sax);
	if (!bParsed)
	{
		int Line = Sax.RefusalLine;
		std::string Message = Sax.Refusal;
		if (Message.empty())
		{
			SplitParseError(Sax.ErrorText, Line, Message);
		}
		Error = FLaunchError{File, Line, Message};
		Document = nlohmann::ordered_json();
		Lines = FLineNode();
		return false;
	}
	return true;
}

int FJsonWithLines::LineOf(const std::string& Path) const
{
	// Walks the pointer's steps down the line tree, as far as they lead.
	const FLineNode* Node = &Lines;
	size_t At = 0;
	while (At < Path.size() && Path[At] == '/')
	{
		const size_t End = std::min(Path.find('/', At + 1), Path.size());
		std::string Step;
		for (size_t Index = At + 1; Index < End; ++Index)
		{
			const bool bEscape = Path[Index] == '~' && Index + 1 < End;
			Step += bEscape ? (Path[Index + 1] == '1' ? '/' : '~') : Path[Index];
			Index += bEscape ? 1 : 0;
		}
		At = End;
		size_t Position = Node->Children.size();
		if (!Node->Members.empty() || Step.empty() || Step.find_first_not_of("0123456789") != std::string::npos)
		{
			const auto Found = Node->Members.find(Step);
			Position = Found != Node->Members.end() ? Found->second : Position;
		}
		else
		{
			Position = Step.size() < 10 ? std::stoul(Step) : Position;
		}
		if (Position >= Node->Children.size())
		{
			break;
		}
		Node = &Node->Children[Position];
	}
	return Node->Line;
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
