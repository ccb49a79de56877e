#pragma once

#include "LaunchError.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// A level file read into plain structures: what to make and place, not yet checked against the
// engine's classes, functions and keys (FLevelBuilder does that). Every entry keeps its line.

struct FLevelName
{
	std::string Name;
	int Line = 0;
};

struct FLevelArgument
{
	std::string Name;
	nlohmann::ordered_json Value;
	int Line = 0;
};

// A reflected function to call at begin play or at each tick.
struct FLevelCall
{
	// A component of the actor by name; empty for the actor itself.
	std::string Target;
	std::string Function;
	std::vector<FLevelArgument> Arguments;
	int Line = 0;
};

struct FLevelComponent
{
	std::string Name;
	FLevelName Class;
	int Line = 0;
};

struct FLevelClass
{
	std::string Name;
	FLevelName Parent;
	std::vector<FLevelName> Interfaces;
	std::vector<FLevelComponent> Components;
	// "*": every event of the class's interfaces.
	bool bHandlesAllEvents = false;
	std::vector<FLevelName> Handlers;
	std::vector<FLevelCall> BeginPlay;
	std::vector<FLevelCall> Tick;
	int Line = 0;
};

struct FLevelActor
{
	std::string Name;
	FLevelName Class;
	int Line = 0;
};

struct FLevelBinding
{
	std::string Name;
	FLevelName Key;
	// Axis mappings only.
	float Scale = 1.0f;
	int Line = 0;
};

struct FLevelHeadset
{
	bool bPresent = false;
	// Pitch, Yaw, Roll in degrees.
	float Orientation[3] = {0.0f, 0.0f, 0.0f};
	// X, Y, Z in centimetres.
	float Position[3] = {0.0f, 0.0f, 0.0f};
};

struct FLevelFile
{
	std::string File;
	FLevelName PlayerController{"PlayerController", 0};
	std::vector<FLevelClass> Classes;
	std::vector<FLevelActor> Actors;
	std::vector<FLevelBinding> Actions;
	std::vector<FLevelBinding> Axes;
	FLevelHeadset Headset;
};

// Reads and checks the file's shape: members, their types, names given and not repeated.
bool ReadLevelFile(const std::string& Path, FLevelFile& Out, FLaunchError& Error);
// The same from text already in memory; File names the source in errors.
bool ParseLevelFile(const std::string& Text, const std::string& File, FLevelFile& Out, FLaunchError& Error);
