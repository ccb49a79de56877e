/*
 * Registers small test modules with the module manager and checks how they are created, started,
 * unloaded and refused. The modules write what happens to them into one shared event list, and the
 * tests compare that list with the expected order. Registration runs during static initialisation,
 * before any test; loading happens later on request. The manager is a singleton, so the fixture
 * clears the list before each test and unloads the test modules after it.
 */
#include "Core.h"

#include <gtest/gtest.h>

#include <new>
#include <type_traits>

namespace
{
	// What the test modules were asked to do, in order.
	TArray<FString>& Events()
	{
		// A function-local static is built on first use, so it is ready whichever static
		// initialiser calls first.
		static TArray<FString> List;
		return List;
	}

	// Id marks the events of one module type, and bAutomaticShutdown decides whether the shutdown
	// pass may unload it.
	template<int32 Id, bool bAutomaticShutdown = true>
	class TTestModule : public IModuleInterface
	{
	public:
		TTestModule() { Events().Add(FString::Printf(TEXT("create %d"), Id)); }
		virtual ~TTestModule() { Events().Add(FString::Printf(TEXT("destroy %d"), Id)); }
		virtual void StartupModule() override { Events().Add(FString::Printf(TEXT("startup %d"), Id)); }
		virtual void PreUnloadCallback() override { Events().Add(FString::Printf(TEXT("preunload %d"), Id)); }
		virtual void ShutdownModule() override { Events().Add(FString::Printf(TEXT("shutdown %d"), Id)); }
		virtual bool SupportsAutomaticShutdown() override { return bAutomaticShutdown; }
	};

	typedef TTestModule<1> FModuleOne;
	typedef TTestModule<2> FModuleTwo;
	typedef TTestModule<3, false> FModuleManual;
	typedef TTestModule<4> FModuleFromEngineAllocator;

	// As a primary game module does it: the module object from the engine allocator, or null.
	IModuleInterface* CreateFromEngineAllocator()
	{
		void* Memory = FMemory::Malloc(sizeof(FModuleFromEngineAllocator));
		// Without memory nothing is constructed, so no create event appears and the manager
		// receives null.
		return Memory ? new (Memory) FModuleFromEngineAllocator() : nullptr;
	}

	struct FRegisterAllocatorModule
	{
		// Registers from the constructor, so the global object of this type below does the work
		// before main. It hands over a creation function by hand, where the macro would supply its
		// own.
		FRegisterAllocatorModule()
		{
			FModuleManager::Get().RegisterStaticallyLinkedModule(FName("CoreTestAllocated"),
				FModuleManager::FInitializeStaticallyLinkedModule::CreateStatic(&CreateFromEngineAllocator));
		}
	};
}

// Registered during static initialisation, as linked modules are.
IMPLEMENT_MODULE(FModuleOne, CoreTestOne)
IMPLEMENT_MODULE(FModuleTwo, CoreTestTwo)
IMPLEMENT_MODULE(FModuleManual, CoreTestManual)
static FRegisterAllocatorModule GRegisterAllocatorModule;

class ModuleManagerTest : public ::testing::Test
{
protected:
	virtual void SetUp() override { Events().Reset(); }
	virtual void TearDown() override
	{
		FModuleManager& Manager = FModuleManager::Get();
		for (const TCHAR* Name : { TEXT("CoreTestOne"), TEXT("CoreTestTwo"), TEXT("CoreTestManual"), TEXT("CoreTestAllocated") })
		{
			// Names that the test did not load are passed too; unloading such a name has no module
			// to act on.
			Manager.UnloadModule(Name);
		}
	}
};

TEST_F(ModuleManagerTest, RegistrantsAddTheirNamesDuringStaticInitialisation)
{
	const TMap<FName, FModuleManager::FInitializeStaticallyLinkedModule>& Initializers = FModuleManager::Get().StaticallyLinkedModuleInitializers;
	EXPECT_TRUE(Initializers.Contains(TEXT("CoreTestOne")));
	// The keys are names, so the lower-case spelling finds the same entry.
	EXPECT_TRUE(Initializers.Contains(TEXT("coretesttwo")));
	// Registering stores a way to create the module but creates nothing yet.
	EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(TEXT("CoreTestOne")));
}

TEST_F(ModuleManagerTest, LoadCreatesAndStartsAtOnceAndOnlyOnce)
{
	IModuleInterface* Module = FModuleManager::Get().LoadModule(TEXT("CoreTestOne"));
	ASSERT_NE(Module, nullptr);
	EXPECT_EQ(Events(), (TArray<FString>{ TEXT("create 1"), TEXT("startup 1") }));
	// A second load returns the existing object; the event count at the end of the test shows that
	// nothing was created or started again.
	EXPECT_EQ(FModuleManager::Get().LoadModule(TEXT("CoreTestOne")), Module);
	EXPECT_EQ(FModuleManager::GetModulePtr<FModuleOne>(TEXT("CoreTestOne")), Module);
	EXPECT_EQ(&FModuleManager::LoadModuleChecked<FModuleOne>(TEXT("CoreTestOne")), Module);
	EXPECT_TRUE(FModuleManager::Get().IsModuleLoaded(TEXT("CoreTestOne")));
	EXPECT_FALSE(Module->IsGameModule());
	EXPECT_EQ(Events().Num(), 2);
}

TEST_F(ModuleManagerTest, RegistrantsHaveNoDestructorToRunAtExit)
{
	// A registrant with no destructor leaves no work for program exit, when the manager it
	// registered with may already be gone.
	EXPECT_TRUE(std::is_trivially_destructible_v<decltype(ModuleRegistrantCoreTestOne)>);
	EXPECT_TRUE(std::is_trivially_destructible_v<decltype(ModuleRegistrantCoreTestManual)>);
}

TEST_F(ModuleManagerTest, RefusesAModuleWhoseCreationGivesNothing)
{
	// One creation callback on the engine allocator, one the registrant's (on operator new).
	for (const TCHAR* Name : { TEXT("CoreTestAllocated"), TEXT("CoreTestTwo") })
	{
		// Made anew in each pass, so the warning of the first module does not show up in the lines
		// of the second.
		FLogCapture Capture;
		const int32 EventsBefore = Events().Num();
		// Arms a single failure, which has to land on the allocation of the module object.
		FMemory::SetFailAllocationsForTesting(1);
		IModuleInterface* Module = FModuleManager::Get().LoadModule(Name);
		// Switched off before the checks, since building the expected strings allocates.
		FMemory::SetFailAllocationsForTesting(0);
		EXPECT_EQ(Module, nullptr);
		EXPECT_EQ(Events().Num(), EventsBefore) << "no module object was constructed";
		EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(Name));
		EXPECT_EQ(Capture.GetFormattedLines(), (TArray<FString>{ FString::Printf(
			TEXT("LogModuleManager: Warning: ModuleManager: Unable to load module '%s' because InitializeModule function failed (returned NULL pointer.)"), Name) }));

		// With memory the same module loads.
		EXPECT_NE(FModuleManager::Get().LoadModule(Name), nullptr);
	}
}

TEST_F(ModuleManagerTest, UnknownNameIsReportedAndGivesNull)
{
	FLogCapture Capture;
	EXPECT_EQ(FModuleManager::Get().LoadModule(TEXT("CoreTestNoSuchModule")), nullptr);
	EXPECT_EQ(Capture.Num(), 1);
	EXPECT_EQ(FModuleManager::Get().GetModule(TEXT("CoreTestNoSuchModule")), nullptr);
	EXPECT_FALSE(FModuleManager::Get().UnloadModule(TEXT("CoreTestNoSuchModule")));
}

TEST_F(ModuleManagerTest, ShutdownRunsInReverseLoadOrderForModulesThatAllowIt)
{
	FModuleManager& Manager = FModuleManager::Get();
	Manager.LoadModule(TEXT("CoreTestTwo"));
	Manager.LoadModule(TEXT("CoreTestManual"));
	Manager.LoadModule(TEXT("CoreTestOne"));
	// Drops the create and startup events so that the comparison below sees the shutdown alone.
	Events().Reset();
	Manager.UnloadModulesAtShutdown();
	// Load order was Two, Manual, One. Both preunload calls come before the first shutdown, so a
	// module can still reach the others at that point. Then each module is shut down and destroyed
	// before the next one, newest first, and Manual is passed over.
	EXPECT_EQ(Events(), (TArray<FString>{
		TEXT("preunload 1"), TEXT("preunload 2"),
		TEXT("shutdown 1"), TEXT("destroy 1"), TEXT("shutdown 2"), TEXT("destroy 2") }));
	EXPECT_FALSE(Manager.IsModuleLoaded(TEXT("CoreTestOne")));
	// Stays loaded because it declines automatic shutdown; the fixture's TearDown unloads it
	// explicitly.
	EXPECT_TRUE(Manager.IsModuleLoaded(TEXT("CoreTestManual")));
}

TEST(ModuleManagerDeathTest, CheckedAccessToAModuleThatIsNotThereStops)
{
	// This module is registered but not loaded, and checked access does not load it on demand.
	EXPECT_DEATH(FModuleManager::GetModuleChecked<IModuleInterface>(TEXT("CoreTestTwo")),
		"Tried to get module interface for unloaded module: 'CoreTestTwo'");
	// This call does try to load first, and stops when the name turns out to have no module.
	EXPECT_DEATH(FModuleManager::LoadModuleChecked<IModuleInterface>(TEXT("CoreTestNoSuchModule")),
		"Tried to get module interface for unloaded module: 'CoreTestNoSuchModule'");
}

TEST(ModuleInterfaceTest, DefaultsAreTheEngines)
{
	FDefaultModuleImpl Plain;
	FDefaultGameModuleImpl Game;
	EXPECT_TRUE(Plain.SupportsDynamicReloading());
	EXPECT_TRUE(Plain.SupportsAutomaticShutdown());
	EXPECT_FALSE(Plain.IsGameModule());
	EXPECT_TRUE(Game.IsGameModule());
}
