/*
 * Turns the JSON text of a level into an FLevelFile, or into one FLaunchError for the first
 * problem met. The two public functions differ in where the text comes from; both pass the parsed
 * document to ReadLevel, which runs an FLevelReader over it. The reader descends from the root and
 * hands a path string down beside each value, because Json needs that path to find the line for a
 * record or an error. A reading method that fails has filled Error and returns false, and its
 * callers return at once, so nothing overwrites that error. Names of classes, keys and functions
 * are checked for shape only, not looked up.
 */
#include "LevelFile.h"

#include "JsonWithLines.h"

#include <set>

namespace
{
using FJson = nlohmann::ordered_json;

// Gives the words that finish a message such as "must be a string, not a list".
const char* TypeName(const FJson& Value)
{
	switch (Value.type())
	{
	case FJson::value_t::object:
		return "an object";
	case FJson::value_t::array:
		return "a list";
	case FJson::value_t::string:
		return "a string";
	case FJson::value_t::boolean:
		return "true or false";
	case FJson::value_t::null:
		return "null";
	default:
		// A numeric value can still be refused by IsSingleNumber, so the message has to tell it
		// apart from a usable number.
		return IsSingleNumber(Value) ? "a number" : "a number beyond single precision";
	}
}

// Walks one level file and stops at the first problem, keeping it in Error.
class FLevelReader
{
public:
	FLevelReader(const FJsonWithLines& InJson, FLaunchError& InError)
		: Json(InJson)
		, Error(InError)
	{
	}

	bool Read(FLevelFile& Out)
	{
		const FJson& Root = Json.Root();
		if (!Root.is_object())
		{
			return Fail("", std::string("a level must be a JSON object, not ") + TypeName(Root));
		}
		// Unknown members are refused before anything is read, so a misspelt "actor" is reported
		// instead of silently giving a level without actors.
		if (!OnlyMembers(Root, "", "the level", {"playerController", "classes", "actors", "input", "hmd"}))
		{
			return false;
		}
		// ReadName treats its member as required; the contains test is what makes this one
		// optional.
		if (Root.contains("playerController") && !ReadName(Root, "", "playerController", "the level", Out.PlayerController))
		{
			return false;
		}
		// The order of these steps decides which error is reported: with mistakes in both
		// "classes" and "actors", the one in "classes" wins wherever it stands in the file.
		if (!ReadList(Root, "", "classes", [&](const FJson& Entry, const std::string& Path) { return ReadClass(Entry, Path, Out); }))
		{
			return false;
		}
		if (!ReadList(Root, "", "actors", [&](const FJson& Entry, const std::string& Path) { return ReadActor(Entry, Path, Out); }))
		{
			return false;
		}
		if (Root.contains("input") && !ReadInput(Root.at("input"), "/input", Out))
		{
			return false;
		}
		if (Root.contains("hmd") && !ReadHeadset(Root.at("hmd"), "/hmd", Out.Headset))
		{
			return false;
		}
		return true;
	}

private:
	// Returns false in every case, so a caller can report and leave with a single return
	// statement.
	bool Fail(const std::string& Path, const std::string& Message)
	{
		Error = Json.ErrorAt(Path, Message);
		return false;
	}

	// Object must really be a JSON object, because key() throws on iterators of other values;
	// callers run ExpectObject or is_object first. Since ordered_json keeps file order, the
	// unknown member reported is the first one in the file.
	bool OnlyMembers(const FJson& Object, const std::string& Path, const std::string& What, std::initializer_list<const char*> Allowed)
	{
		for (auto It = Object.begin(); It != Object.end(); ++It)
		{
			bool bKnown = false;
			std::string List;
			for (const char* Name : Allowed)
			{
				bKnown = bKnown || It.key() == Name;
				// Puts the separator before each name except the first, so "actions" and "axes"
				// become "actions, axes".
				List += List.empty() ? "" : ", ";
				List += Name;
			}
			if (!bKnown)
			{
				return Fail(FJsonWithLines::ChildPath(Path, It.key()),
					"unknown member \"" + It.key() + "\" in " + What + " (expected " + List + ")");
			}
		}
		return true;
	}

	bool ExpectObject(const FJson& Value, const std::string& Path, const std::string& What)
	{
		if (!Value.is_object())
		{
			return Fail(Path, What + " must be an object, not " + TypeName(Value));
		}
		return true;
	}

	// A required (or, with bOptional, optional) non-empty string member.
	bool ReadString(const FJson& Object, const std::string& Path, const char* Key, const std::string& What, std::string& Out, bool bOptional = false)
	{
		const auto Found = Object.find(Key);
		if (Found == Object.end())
		{
			// An absent optional member counts as success and leaves Out as it was. A member that
			// is present gets the same type and emptiness checks whether optional or not.
			return bOptional || Fail(Path, What + " needs a \"" + Key + "\" string");
		}
		const std::string MemberPath = FJsonWithLines::ChildPath(Path, Key);
		if (!Found->is_string())
		{
			return Fail(MemberPath, "\"" + std::string(Key) + "\" of " + What + " must be a string, not " + TypeName(*Found));
		}
		if (Found->get<std::string>().empty())
		{
			return Fail(MemberPath, "\"" + std::string(Key) + "\" of " + What + " is empty");
		}
		Out = Found->get<std::string>();
		return true;
	}

	// Reads a required name together with the line of the member itself, not the line of the
	// object around it.
	bool ReadName(const FJson& Object, const std::string& Path, const char* Key, const std::string& What, FLevelName& Out)
	{
		Out.Line = Json.LineOf(FJsonWithLines::ChildPath(Path, Key));
		return ReadString(Object, Path, Key, What, Out.Name);
	}

	// A missing list counts as an empty one: ReadEntry is not called and the result is true.
	// ReadEntry must set Error itself before it returns false, since the loop only passes the
	// failure on. Entries handled before the failure stay wherever ReadEntry stored them.
	template <typename FunctionType>
	bool ReadList(const FJson& Object, const std::string& Path, const char* Key, FunctionType&& ReadEntry)
	{
		const auto Found = Object.find(Key);
		if (Found == Object.end())
		{
			return true;
		}
		const std::string ListPath = FJsonWithLines::ChildPath(Path, Key);
		if (!Found->is_array())
		{
			return Fail(ListPath, "\"" + std::string(Key) + "\" must be a list, not " + TypeName(*Found));
		}
		for (size_t Index = 0; Index < Found->size(); ++Index)
		{
			if (!ReadEntry((*Found)[Index], FJsonWithLines::ChildPath(ListPath, Index)))
			{
				return false;
			}
		}
		return true;
	}

	// Names are kept in file order, and a repeated name is stored again.
	bool ReadNameList(const FJson& Object, const std::string& Path, const char* Key, const std::string& What, std::vector<FLevelName>& Out)
	{
		return ReadList(Object, Path, Key, [&](const FJson& Entry, const std::string& EntryPath) {
			if (!Entry.is_string() || Entry.get<std::string>().empty())
			{
				return Fail(EntryPath, "\"" + std::string(Key) + "\" of " + What + " must list names (non-empty strings)");
			}
			Out.push_back(FLevelName{Entry.get<std::string>(), Json.LineOf(EntryPath)});
			return true;
		});
	}

	// Reads one call and appends it to Out only when all of it is valid. For example, {"call":
	// "Open", "args": {"Speed": 2}} gives Function "Open", no target and one argument named
	// "Speed".
	bool ReadCall(const FJson& Entry, const std::string& Path, const std::string& What, std::vector<FLevelCall>& Out)
	{
		if (!ExpectObject(Entry, Path, "a call in " + What) || !OnlyMembers(Entry, Path, "a call", {"target", "call", "args"}))
		{
			return false;
		}
		FLevelCall Call;
		Call.Line = Json.LineOf(Path);
		// "call" has to be read before "target", because the message about a bad target quotes
		// Call.Function.
		if (!ReadString(Entry, Path, "call", "a call in " + What, Call.Function) ||
			!ReadString(Entry, Path, "target", "call '" + Call.Function + "'", Call.Target, true))
		{
			return false;
		}
		const auto Args = Entry.find("args");
		if (Args != Entry.end())
		{
			const std::string ArgsPath = FJsonWithLines::ChildPath(Path, "args");
			if (!ExpectObject(*Args, ArgsPath, "\"args\" of call '" + Call.Function + "'"))
			{
				return false;
			}
			for (auto It = Args->begin(); It != Args->end(); ++It)
			{
				// Argument values are passed on as they stand, with no type check here. They
				// follow the order in the file.
				Call.Arguments.push_back(FLevelArgument{It.key(), It.value(), Json.LineOf(FJsonWithLines::ChildPath(ArgsPath, It.key()))});
			}
		}
		Out.push_back(std::move(Call));
		return true;
	}

	// Out serves two purposes here: its earlier classes are searched for a duplicate name, and the
	// finished class is appended to it.
	bool ReadClass(const FJson& Entry, const std::string& Path, FLevelFile& Out)
	{
		if (!ExpectObject(Entry, Path, "a class") ||
			!OnlyMembers(Entry, Path, "a class", {"name", "parent", "interfaces", "components", "handlers", "beginPlay", "tick"}))
		{
			return false;
		}
		FLevelClass Class;
		Class.Line = Json.LineOf(Path);
		if (!ReadString(Entry, Path, "name", "a class", Class.Name))
		{
			return false;
		}
		const std::string What = "class '" + Class.Name + "'";
		// Names are compared exactly, so "Door" and "door" count as two classes. The error points
		// at the later definition.
		for (const FLevelClass& Earlier : Out.Classes)
		{
			if (Earlier.Name == Class.Name)
			{
				return Fail(FJsonWithLines::ChildPath(Path, "name"), "class '" + Class.Name + "' is defined twice");
			}
		}
		// "parent" is required, while "interfaces" may be left out because ReadNameList accepts a
		// missing list.
		if (!ReadName(Entry, Path, "parent", What, Class.Parent) ||
			!ReadNameList(Entry, Path, "interfaces", What, Class.Interfaces))
		{
			return false;
		}
		std::vector<FLevelName> Handlers;
		if (!ReadNameList(Entry, Path, "handlers", What, Handlers))
		{
			return false;
		}
		// "*" is a wildcard and is kept out of the handler names. The list ["Hit", "*"] gives the
		// single handler "Hit" and sets bHandlesAllEvents.
		for (FLevelName& Handler : Handlers)
		{
			if (Handler.Name == "*")
			{
				Class.bHandlesAllEvents = true;
			}
			else
			{
				Class.Handlers.push_back(Handler);
			}
		}
		// The set lives for one class only, so two classes may each have a component of the same
		// name.
		std::set<std::string> ComponentNames;
		const bool bComponents = ReadList(Entry, Path, "components", [&](const FJson& Component, const std::string& ComponentPath) {
			if (!ExpectObject(Component, ComponentPath, "a component of " + What) ||
				!OnlyMembers(Component, ComponentPath, "a component", {"name", "class"}))
			{
				return false;
			}
			FLevelComponent Result;
			Result.Line = Json.LineOf(ComponentPath);
			if (!ReadString(Component, ComponentPath, "name", "a component of " + What, Result.Name) ||
				!ReadName(Component, ComponentPath, "class", "component '" + Result.Name + "'", Result.Class))
			{
				return false;
			}
			// insert reports false in second when the name is already in the set, so one call both
			// tests and records it.
			if (!ComponentNames.insert(Result.Name).second)
			{
				return Fail(FJsonWithLines::ChildPath(ComponentPath, "name"), What + " has two components named '" + Result.Name + "'");
			}
			Class.Components.push_back(Result);
			return true;
		});
		if (!bComponents)
		{
			return false;
		}
		if (!ReadList(Entry, Path, "beginPlay", [&](const FJson& Call, const std::string& CallPath) { return ReadCall(Call, CallPath, What, Class.BeginPlay); }) ||
			!ReadList(Entry, Path, "tick", [&](const FJson& Call, const std::string& CallPath) { return ReadCall(Call, CallPath, What, Class.Tick); }))
		{
			return false;
		}
		// Appending comes last so that a class that failed part way is not added. Class is moved
		// from and must not be used after this.
		Out.Classes.push_back(std::move(Class));
		return true;
	}

	// Actor names must be unique within the level. The class name is stored with its line but not
	// compared with Out.Classes.
	bool ReadActor(const FJson& Entry, const std::string& Path, FLevelFile& Out)
	{
		if (!ExpectObject(Entry, Path, "an actor") || !OnlyMembers(Entry, Path, "an actor", {"name", "class"}))
		{
			return false;
		}
		FLevelActor Actor;
		Actor.Line = Json.LineOf(Path);
		if (!ReadString(Entry, Path, "name", "an actor", Actor.Name) ||
			!ReadName(Entry, Path, "class", "actor '" + Actor.Name + "'", Actor.Class))
		{
			return false;
		}
		for (const FLevelActor& Earlier : Out.Actors)
		{
			if (Earlier.Name == Actor.Name)
			{
				return Fail(FJsonWithLines::ChildPath(Path, "name"), "two actors are named '" + Actor.Name + "'");
			}
		}
		Out.Actors.push_back(Actor);
		return true;
	}

	// Reads one action or axis mapping, chosen by bAxis. Names are not tested for duplicates, so
	// several keys can be mapped to one name.
	bool ReadBinding(const FJson& Entry, const std::string& Path, bool bAxis, std::vector<FLevelBinding>& Out)
	{
		const char* What = bAxis ? "an axis mapping" : "an action mapping";
		if (!ExpectObject(Entry, Path, What))
		{
			return false;
		}
		// "scale" is refused for an action here, so the scale block further down runs only for an
		// axis and its message can say so.
		if (!(bAxis ? OnlyMembers(Entry, Path, What, {"name", "key", "scale"}) : OnlyMembers(Entry, Path, What, {"name", "key"})))
		{
			return false;
		}
		FLevelBinding Binding;
		Binding.Line = Json.LineOf(Path);
		if (!ReadString(Entry, Path, "name", What, Binding.Name) ||
			!ReadName(Entry, Path, "key", std::string(bAxis ? "axis '" : "action '") + Binding.Name + "'", Binding.Key))
		{
			return false;
		}
		// Without a "scale" member, Binding.Scale keeps the default that FLevelBinding gives it.
		const auto Scale = Entry.find("scale");
		if (Scale != Entry.end())
		{
			if (!IsSingleNumber(*Scale))
			{
				return Fail(FJsonWithLines::ChildPath(Path, "scale"),
					"\"scale\" of axis '" + Binding.Name + "' must be a number, not " + TypeName(*Scale));
			}
			Binding.Scale = Scale->get<float>();
		}
		Out.push_back(Binding);
		return true;
	}

	bool ReadInput(const FJson& Input, const std::string& Path, FLevelFile& Out)
	{
		if (!ExpectObject(Input, Path, "\"input\"") || !OnlyMembers(Input, Path, "\"input\"", {"actions", "axes"}))
		{
			return false;
		}
		return ReadList(Input, Path, "actions", [&](const FJson& Entry, const std::string& EntryPath) { return ReadBinding(Entry, EntryPath, false, Out.Actions); }) &&
			ReadList(Input, Path, "axes", [&](const FJson& Entry, const std::string& EntryPath) { return ReadBinding(Entry, EntryPath, true, Out.Axes); });
	}

	// A missing member is success and leaves Out unchanged. Taking Out by reference to an array
	// makes the compiler insist on exactly three floats.
	bool ReadTriple(const FJson& Object, const std::string& Path, const char* Key, const char* Meaning, float (&Out)[3])
	{
		const auto Found = Object.find(Key);
		if (Found == Object.end())
		{
			return true;
		}
		const std::string MemberPath = FJsonWithLines::ChildPath(Path, Key);
		// The size must be tested before the elements, because indexing a const JSON array past
		// its end is undefined. All three elements are tested before any is copied, so Out is
		// never half written.
		if (!Found->is_array() || Found->size() != 3 || !IsSingleNumber((*Found)[0]) || !IsSingleNumber((*Found)[1]) || !IsSingleNumber((*Found)[2]))
		{
			return Fail(MemberPath, "\"" + std::string(Key) + "\" of \"hmd\" must be three numbers " + Meaning);
		}
		for (int Index = 0; Index < 3; ++Index)
		{
			Out[Index] = (*Found)[Index].get<float>();
		}
		return true;
	}

	bool ReadHeadset(const FJson& Hmd, const std::string& Path, FLevelHeadset& Out)
	{
		if (!ExpectObject(Hmd, Path, "\"hmd\"") || !OnlyMembers(Hmd, Path, "\"hmd\"", {"orientation", "position"}))
		{
			return false;
		}
		// The presence of "hmd" is enough to set this. An empty object {} gives a headset with its
		// default orientation and position.
		Out.bPresent = true;
		return ReadTriple(Hmd, Path, "orientation", "[Pitch, Yaw, Roll]", Out.Orientation) &&
			ReadTriple(Hmd, Path, "position", "[X, Y, Z]", Out.Position);
	}

	// Both members are references to the caller's objects, so a reader must not outlive them.
	const FJsonWithLines& Json;
	FLaunchError& Error;
};

bool ReadLevel(const FJsonWithLines& Json, FLevelFile& Out, FLaunchError& Error)
{
	// Starting from an empty result matters for correctness: classes or actors left from an
	// earlier read would be reported as duplicates.
	Out = FLevelFile();
	Out.File = Json.File();
	FLevelReader Reader(Json, Error);
	if (!Reader.Read(Out))
	{
		// Drops whatever was read before the error, so the caller gets an empty level instead of
		// part of one.
		Out = FLevelFile();
		return false;
	}
	return true;
}
} // namespace

// If loading fails, ReadLevel does not run and Out keeps its earlier content; a failure inside
// ReadLevel empties it.
bool ReadLevelFile(const std::string& Path, FLevelFile& Out, FLaunchError& Error)
{
	FJsonWithLines Json;
	return Json.LoadFile(Path, Error) && ReadLevel(Json, Out, Error);
}

bool ParseLevelFile(const std::string& Text, const std::string& File, FLevelFile& Out, FLaunchError& Error)
{
	FJsonWithLines Json;
	return Json.Parse(Text, File, Error) && ReadLevel(Json, Out, Error);
}
