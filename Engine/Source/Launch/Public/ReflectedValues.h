#pragma once

#include "CoreUObject.h"
#include "TraceFormat.h"

#include <nlohmann/json.hpp>

#include <string>

class UWorld;

// Reflected values to and from the JSON of levels and of the event trace.

// One value as the trace writes it: numbers, bools and strings as themselves, enumerations as
// their number, vectors [X,Y,Z], rotators [Pitch,Yaw,Roll], 2-D vectors [X,Y], quaternions
// [X,Y,Z,W], matrices four rows, other structs member by member. An object is written in full
// (class, name, every reflected property, bases' first) when bExpandObject, else as its name or null.
FTraceRecord ReflectedValueToTrace(const UProperty* Property, const void* ValuePtr, bool bExpandObject);

// An object in full: {"class", "name", then every reflected property}; null for none.
FTraceRecord ReflectedObjectToTrace(const UObject* Object);

// The parameters of a function (not its return value) from a parameter block, by name.
FTraceRecord ReflectedParmsToTrace(const UFunction* Function, const void* Parms);

// Fills one value from JSON. On a mismatch returns false with Error saying what was expected.
// Object values are null or the name of an actor in World.
bool ReflectedValueFromJson(const UProperty* Property, void* ValuePtr, const nlohmann::ordered_json& Value,
	UWorld* World, std::string& Error);

// The type of a property as a level author reads it ("int32", "float", "FVector", ...).
std::string ReflectedTypeName(const UProperty* Property);
