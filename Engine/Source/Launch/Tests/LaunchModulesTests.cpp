/*
 * Checks which modules a game folder's descriptors select and in what order they start. The
 * fixture registers small modules with the process-wide FModuleManager; a test writes descriptors,
 * GatherModulesToLoad turns them into a list, and LoadModulesInOrder loads it. Modules that start
 * add their names to GStartedModules, which the tests compare. Registrations and that list outlive
 * a single test, so SetUp and TearDown have to reset them.
 */
#include "LaunchEngineLoop.h"
#include "LaunchModules.h"
#include "TestFiles.h"

#include "Engine.h"

#include <gtest/gtest.h>

namespace
{
// Modules of this test binary that note the order in which they start.
std::vector<std::string> GStartedModules;

class FOrderModule : public IModuleInterface
{
public:
	explicit FOrderModule(const char* InName)
		: Name(InName)
	{
	}
	virtual void StartupModule() override
	{
		// Noted at startup and not in the constructor, so a module that was created but never
		// started leaves no entry.
		GStartedModules.push_back(Name);
	}

private:
	std::string Name;
};

class LaunchModules : public testing::Test
{
protected:
	void SetUp() override
	{
		GStartedModules.clear();
		for (const char* Name : {"OrderGameEarly", "OrderGameMain", "OrderAlpha", "OrderBeta", "OrderDisabled"})
		{
			// The lambda copies the pointer, not the text. That holds because the names are string
			// literals, which live as long as the program.
			FModuleManager::Get().StaticallyLinkedModuleInitializers.Add(FName(Name),
				FModuleManager::FInitializeStaticallyLinkedModule::CreateLambda([Name]() -> IModuleInterface* { return new FOrderModule(Name); }));
		}
		// This name is registered, so it passes as linked, but its initializer yields no module.
		// That separates a failed creation from an unknown name.
		FModuleManager::Get().StaticallyLinkedModuleInitializers.Add(FName("OrderNoMemory"),
			FModuleManager::FInitializeStaticallyLinkedModule::CreateLambda([]() -> IModuleInterface* { return nullptr; }));
	}

	void TearDown() override
	{
		for (const char* Name : {"OrderGameEarly", "OrderGameMain", "OrderAlpha", "OrderBeta", "OrderDisabled", "OrderNoMemory"})
		{
			// A module left loaded would not start again in the next test, and its name would be
			// missing from the list there.
			FModuleManager::Get().UnloadModule(FName(Name));
			FModuleManager::Get().StaticallyLinkedModuleInitializers.Remove(FName(Name));
		}
	}

	FTestFolder Game;
};

TEST_F(LaunchModules, LoadPhaseByPhaseProjectBeforePluginsSkippingDisabledOnes)
{
	// The later phase is listed first, so the expected order cannot come from the order in the
	// file.
	Game.Write("Order.uproject", R"({"Modules": [
		{"Name": "OrderGameMain", "Type": "Runtime", "LoadingPhase": "Default"},
		{"Name": "OrderGameEarly", "Type": "Runtime", "LoadingPhase": "PostConfigInit"}]})");
	// No EnabledByDefault here, and the module is still expected to load: a plugin is left out
	// when the value is false, not when it is absent.
	Game.Write("Plugins/Beta/Beta.uplugin", R"({"Modules": [{"Name": "OrderBeta", "Type": "Runtime", "LoadingPhase": "PreDefault"}]})");
	Game.Write("Plugins/Alpha/Alpha.uplugin", R"({"EnabledByDefault": true, "Modules": [{"Name": "OrderAlpha", "Type": "Runtime", "LoadingPhase": "Default"}]})");
	Game.Write("Plugins/Off/Off.uplugin", R"({"EnabledByDefault": false, "Modules": [{"Name": "OrderDisabled", "Type": "Runtime"}]})");

	std::vector<FModuleToLoad> Modules;
	FLaunchError Error;
	ASSERT_TRUE(GatherModulesToLoad(Game.Path, "Order", Modules, Error)) << Error.ToString();
	ASSERT_EQ(LoadModulesInOrder(Modules, Error), ELaunchExit::Success) << Error.ToString();
	// The phases run PostConfigInit, PreDefault, Default. The plugin's OrderBeta therefore starts
	// before the project's OrderGameMain, and within Default the project's module goes before the
	// plugin's OrderAlpha.
	EXPECT_EQ(GStartedModules, (std::vector<std::string>{"OrderGameEarly", "OrderBeta", "OrderGameMain", "OrderAlpha"}));
	EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(FName("OrderDisabled")));
}

// OrderGameMain is linked and listed first, yet it must not start: the names are checked before
// the first module is loaded. Gathering still succeeds, since it does not look at what is linked.
TEST_F(LaunchModules, ANameNotLinkedLoadsNothing)
{
	Game.Write("Order.uproject", "{\"Modules\": [\n{\"Name\": \"OrderGameMain\", \"Type\": \"Runtime\"},\n{\"Name\": \"OrderMissing\", \"Type\": \"Runtime\"}]}");
	std::vector<FModuleToLoad> Modules;
	FLaunchError Error;
	ASSERT_TRUE(GatherModulesToLoad(Game.Path, "Order", Modules, Error));
	EXPECT_EQ(LoadModulesInOrder(Modules, Error), ELaunchExit::BadInput);
	EXPECT_EQ(Error.ToString(), Game.Path + "Order.uproject:3: module 'OrderMissing' is not linked into this executable");
	EXPECT_TRUE(GStartedModules.empty());
}

TEST_F(LaunchModules, AModuleWhoseCreationFailsStopsTheStart)
{
	Game.Write("Order.uproject", R"({"Modules": [{"Name": "OrderNoMemory", "Type": "Runtime"}, {"Name": "OrderGameMain", "Type": "Runtime"}]})");
	std::vector<FModuleToLoad> Modules;
	FLaunchError Error;
	ASSERT_TRUE(GatherModulesToLoad(Game.Path, "Order", Modules, Error));
	FLogCapture Capture;
	// A module that is linked but cannot be created is a failed startup, not bad input, and
	// OrderGameMain after it is not tried.
	EXPECT_EQ(LoadModulesInOrder(Modules, Error), ELaunchExit::StartupFailed);
	EXPECT_EQ(Error.Message, "module 'OrderNoMemory' could not be loaded");
	EXPECT_TRUE(Capture.Contains(TEXT("ModuleManager: Unable to load module 'OrderNoMemory' because InitializeModule function failed (returned NULL pointer.)")));
	EXPECT_TRUE(GStartedModules.empty());
}
} // namespace
