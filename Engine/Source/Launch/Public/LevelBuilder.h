#pragma once

#include "Engine.h"
#include "LevelFile.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class FEventTrace;

// Puts a level into a world: makes its content classes, spawns the player controller and the
// actors with their components, binds player 0's input and installs the headset. Everything is
// checked before any actor is registered or begins play, so bad input runs nothing.
// The builder runs the level's calls and writes its handled events for as long as the world lives.
class FLevelBuilder
{
public:
	explicit FLevelBuilder(FEventTrace& InTrace);
	~FLevelBuilder();
	FLevelBuilder(const FLevelBuilder&) = delete;
	FLevelBuilder& operator=(const FLevelBuilder&) = delete;

	bool Build(const FLevelFile& Level, UWorld* World, FLaunchError& Error);

	// The class a level names: one of its content classes, or a native class by name or path.
	UClass* FindLevelClass(const std::string& Name) const;

private:
	struct FContentClassInfo;
	struct FPreparedCall;
	struct FActorCalls;

	bool MakeContentClass(const FLevelClass& Class, FLaunchError& Error);
	bool MakeContentClasses(FLaunchError& Error);
	bool AddComponents(AActor* Actor, const FContentClassInfo* Info, FLaunchError& Error);
	bool PrepareCalls(AActor* Actor, const FContentClassInfo* Info, FLaunchError& Error);
	// bStartsList: the first call of a class's beginPlay or tick list (a "$" target needs a call before it).
	bool PrepareCall(AActor* Actor, const FLevelCall& Call, const std::string& ClassName, bool bStartsList,
		std::vector<std::unique_ptr<FPreparedCall>>& Out, FLaunchError& Error);
	void BindInput(APlayerController* Controller);
	void OnContentEvent(const FContentClassInfo* Info, UObject* Self, UFunction* Function, void* Parms);
	void RunCalls(UObject* Self, bool bTick);
	const FContentClassInfo* FindContentInfo(const UClass* Class) const;
	FLaunchError ErrorAt(int Line, const std::string& Message) const;

	FEventTrace& Trace;
	// The builder's own copy: its classes' handlers refer to it while the world lives.
	FLevelFile Level;
	UWorld* World = nullptr;
	std::vector<std::unique_ptr<FContentClassInfo>> ContentClasses;
	std::map<const UObject*, std::unique_ptr<FActorCalls>> CallsByActor;
};
