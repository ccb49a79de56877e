#pragma once

#include "LaunchError.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

// A JSON number that a float holds: the engine's values are single precision, and a larger
// number would not convert to one.
inline bool IsSingleNumber(const nlohmann::ordered_json& Value)
{
	return Value.is_number() && (!Value.is_number_float() || std::fabs(Value.get<double>()) <= std::numeric_limits<float>::max());
}

// A parsed JSON document that remembers the line of every member and element, so that the
// launcher's messages about descriptors and levels can name the line a user has to fix.
// Paths are JSON pointers ("/classes/0/parent"); a member's line is the line of its key.
// Nesting deeper than MaxNesting is refused, and memory stays linear in the text's size: lines
// are kept in a tree beside the document, not by path.
class FJsonWithLines
{
public:
	// Containers inside containers, the outermost counting as one.
	static constexpr size_t MaxNesting = 64;

	// The line of a value and of what it holds, in the document's order.
	struct FLineNode
	{
		int Line = 0;
		std::vector<FLineNode> Children;
		// For an object: member name to position, so repeats are found in constant time.
		std::unordered_map<std::string, size_t> Members;
	};

	// Reads and parses a file. On failure returns false with Error naming the file (and line).
	bool LoadFile(const std::string& Path, FLaunchError& Error);
	// Parses text; File is used only to name the source in errors.
	bool Parse(const std::string& Text, const std::string& File, FLaunchError& Error);

	const nlohmann::ordered_json& Root() const
	{
		return Document;
	}
	const std::string& File() const
	{
		return FileName;
	}

	// The line of the value at Path, or of the nearest enclosing value that has one.
	int LineOf(const std::string& Path) const;

	// An error at the value Path points to.
	FLaunchError ErrorAt(const std::string& Path, const std::string& Message) const
	{
		return FLaunchError{FileName, LineOf(Path), Message};
	}

	static std::string ChildPath(const std::string& Parent, const std::string& Key);
	static std::string ChildPath(const std::string& Parent, size_t Index);

private:
	nlohmann::ordered_json Document;
	std::string FileName;
	FLineNode Lines;
};
