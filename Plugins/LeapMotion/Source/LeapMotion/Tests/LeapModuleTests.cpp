// The module: loaded and unloaded by name, doing nothing either way, its classes untouched.
#include "LeapMotionTestSupport.h"

#include "Hand.h"

class LeapModule : public FLeapTest
{
};

TEST_F(LeapModule, LoadsByNameAsAPlugInModuleAndUnloadsLeavingTheClasses)
{
	FModuleManager& Manager = FModuleManager::Get();
	// Asserted first because the load below goes by name: the module has to be among those linked
	// into the program.
	ASSERT_NE(Manager.StaticallyLinkedModuleInitializers.Find(FName(TEXT("LeapMotion"))), nullptr);
	UClass* Hand = UHand::StaticClass();
	// Class address and function count are taken before the load, so the last two checks can
	// compare them after the unload.
	const int32 NumFunctions = Hand->GetFunctionMapNum();

	IModuleInterface* Module = Manager.LoadModule(FName(TEXT("LeapMotion")));
	ASSERT_NE(Module, nullptr);
	EXPECT_FALSE(Module->IsGameModule());
	EXPECT_TRUE(Module->SupportsDynamicReloading());
	EXPECT_TRUE(Module->SupportsAutomaticShutdown());
	// A second load by the same name gives back the module already loaded.
	EXPECT_EQ(Manager.LoadModule(FName(TEXT("LeapMotion"))), Module);

	EXPECT_TRUE(Manager.UnloadModule(FName(TEXT("LeapMotion"))));
	EXPECT_FALSE(Manager.IsModuleLoaded(FName(TEXT("LeapMotion"))));
	EXPECT_EQ(UHand::StaticClass(), Hand);
	EXPECT_EQ(Hand->GetFunctionMapNum(), NumFunctions);
}
