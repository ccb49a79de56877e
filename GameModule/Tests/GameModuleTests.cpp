/*
 * Checks the game module from inside the process: its registration, the game name, the
 * program-wide allocation operators and the landscape class's reflection, then the actor's life in
 * a world. These tests work on process-wide state, so a test that changes some of it puts it back.
 * Memory checks compare snapshots of the allocator's counters instead of absolute values, because
 * other code has allocated before them.
 */
#include "CustomLandscape.h"
#include "EngineTest.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <new>

namespace
{
// Flag bits the finished class must carry beyond its static CLASS_Intrinsic.
const uint32 AddedClassFlags = 0x00900080u;

// Keeps the optimiser from eliding an allocation whose result is never read.
template<typename T>
void Escape(T* Pointer)
{
	// The empty assembly takes the pointer as an input and claims to touch memory, so the compiler
	// must keep the allocation and any writes to it.
	asm volatile("" : : "g"(Pointer) : "memory");
}

// The first place depends on link order, so a change to how the libraries are linked can fail this
// test with no source changed.
TEST(PalvineModule, IsTheFirstRegisteredModuleAndAGameModule)
{
	FModuleManager& Manager = FModuleManager::Get();
	ASSERT_GT(Manager.StaticallyLinkedModuleInitializers.Num(), 0);
	EXPECT_EQ(Manager.StaticallyLinkedModuleInitializers.begin()->Key, FName(TEXT("Palvine")));

	IModuleInterface* Module = Manager.LoadModule(FName("Palvine"));
	ASSERT_NE(Module, nullptr);
	EXPECT_TRUE(Manager.IsModuleLoaded(FName("Palvine")));
	EXPECT_TRUE(Module->IsGameModule());
	EXPECT_TRUE(Module->SupportsDynamicReloading());
	EXPECT_TRUE(Module->SupportsAutomaticShutdown());
	// Loading again must hand back the same object, not create a second module.
	EXPECT_EQ(Manager.LoadModule(FName("Palvine")), Module);
}

TEST(PalvineModule, CreationCallbackGivesNullWhenTheAllocatorHasNoMemory)
{
	// The callback is run directly rather than through LoadModule, which could answer with a
	// module that is already loaded.
	FModuleManager::FInitializeStaticallyLinkedModule* Initializer =
		FModuleManager::Get().StaticallyLinkedModuleInitializers.Find(FName("Palvine"));
	ASSERT_NE(Initializer, nullptr);
	FMemory::SetFailAllocationsForTesting(1);
	IModuleInterface* Module = Initializer->Execute();
	// Failure is switched off before any expectation runs, since the test framework's own
	// allocations reach the same allocator.
	FMemory::SetFailAllocationsForTesting(0);
	EXPECT_EQ(Module, nullptr);
}

TEST(GameName, StartsAsPalvineAndKeepsAtMost63CharactersOfANewName)
{
	EXPECT_STREQ(GInternalGameName, TEXT("Palvine"));
	// "Palvine" fills elements 0 to 6, so everything from the terminator at 7 up to 63 must be
	// zero.
	for (int32 Index = 7; Index < 64; ++Index)
	{
		EXPECT_EQ(GInternalGameName[Index], 0) << Index;
	}
	EXPECT_FALSE(GIsGameAgnosticExe);
	EXPECT_NE(GForeignEngineDir, nullptr);

	// Of these 100 characters 63 are kept, in elements 0 to 62, which leaves element 63 for the
	// terminator.
	const std::wstring Long(100, L'x');
	FApp::SetGameName(Long.c_str());
	EXPECT_EQ(std::wcslen(FApp::GetGameName()), 63u);
	EXPECT_EQ(GInternalGameName[63], 0);
	// The name is global to the process, so it is restored for the tests that follow.
	FApp::SetGameName(TEXT("Palvine"));
	EXPECT_STREQ(FApp::GetGameName(), TEXT("Palvine"));
}

TEST(ProgramAllocationOperators, ReachTheEngineAllocator)
{
	const FMemoryStats Before = FMemory::GetStats();
	int* Scalar = new int(7);
	double* Array = new double[16];
	Escape(Scalar);
	Escape(Array);
	const FMemoryStats Allocated = FMemory::GetStats();
	EXPECT_EQ(Allocated.Allocations - Before.Allocations, 2u);
	// With a 4-byte int and 8-byte doubles this is 4 + 128 = 132 bytes. The array stores no
	// element count, as double needs no destructor.
	EXPECT_EQ(Allocated.LiveBytes - Before.LiveBytes, sizeof(int) + 16 * sizeof(double));

	delete Scalar;
	delete[] Array;
	// Makes the compiler finish the deletes before the counters are read again.
	asm volatile("" : : : "memory");
	const FMemoryStats Freed = FMemory::GetStats();
	EXPECT_EQ(Freed.Frees - Allocated.Frees, 2u);
	EXPECT_EQ(Freed.LiveBytes, Before.LiveBytes);

	const FMemoryStats BeforeNoThrow = FMemory::GetStats();
	char* NoThrow = new (std::nothrow) char[32];
	Escape(NoThrow);
	EXPECT_EQ(FMemory::GetStats().Allocations - BeforeNoThrow.Allocations, 1u);
	delete[] NoThrow;
	asm volatile("" : : : "memory");
	EXPECT_EQ(FMemory::GetStats().LiveBytes, BeforeNoThrow.LiveBytes);

	int* NullScalar = nullptr;
	int* NullArray = nullptr;
	delete NullScalar;
	delete[] NullArray;
	// Counted from the Freed snapshot, the one free is that of NoThrow; deleting the two null
	// pointers must add nothing.
	EXPECT_EQ(FMemory::GetStats().Frees - Freed.Frees, 1u);
}

TEST(CustomLandscapeClass, ReflectsAsTheGamesLandscape)
{
	UClass* Class = ACustomLandscape::StaticClass();
	EXPECT_EQ(Class->GetName(), TEXT("CustomLandscape"));
	EXPECT_EQ(Class->GetOuter()->GetName(), TEXT("/Script/Palvine"));
	EXPECT_EQ(Class->GetSuperClass(), ALandscape::StaticClass());
	EXPECT_EQ(Class->GetSuperClass()->GetName(), TEXT("Landscape"));
	EXPECT_EQ(Class->ClassWithin, UObject::StaticClass());
	EXPECT_EQ(Class->GetConfigName(), FName(TEXT("Engine")));
	// Compared for equality, so an unexpected extra flag fails as well as a missing one.
	EXPECT_EQ(Class->ClassFlags, (uint32)CLASS_Intrinsic | AddedClassFlags);
	EXPECT_EQ(Class->ClassCastFlags, CASTCLASS_None);
	// Equal sizes here and in the sizeof check below hold only while the class adds no data of its
	// own; a new member or property breaks them.
	EXPECT_EQ(Class->GetPropertiesSize(), ALandscape::StaticClass()->GetPropertiesSize());
	EXPECT_EQ(Class->ClassAddReferencedObjects, &ALandscapeProxy::AddReferencedObjects);
	EXPECT_EQ(Class->GetFunctionMapNum(), 0);
	EXPECT_EQ(Class->Interfaces.Num(), 0);
	EXPECT_EQ(sizeof(ACustomLandscape), sizeof(ALandscape));

	UPackage* Package = Z_Construct_UPackage_Palvine();
	EXPECT_EQ(Class->GetOuter(), Package);
	EXPECT_TRUE(Package->HasAllPackageFlags(PKG_CompiledIn));
	EXPECT_NE(Package->GetGuid().A, 0u);
	EXPECT_NE(Package->GetGuid().B, 0u);
	EXPECT_EQ(Package->GetGuid().C, 0u);
	EXPECT_EQ(Package->GetGuid().D, 0u);
	// Levels name the class by this same path, so the lookup must find this very object.
	EXPECT_EQ(StaticFindObject(UClass::StaticClass(), nullptr, TEXT("/Script/Palvine.CustomLandscape")), Class);
}

// The first pair of calls sets the baseline, whether or not the class was built earlier; the
// second pair must return the same objects with flags and Guid untouched.
TEST(CustomLandscapeClass, ASecondConstructionChangesNothing)
{
	UClass* Class = Z_Construct_UClass_ACustomLandscape();
	UPackage* Package = Z_Construct_UPackage_Palvine();
	const uint32 Flags = Class->ClassFlags;
	const uint32 PackageFlags = Package->GetPackageFlags();
	const FGuid Guid = Package->GetGuid();

	EXPECT_EQ(Z_Construct_UClass_ACustomLandscape(), Class);
	EXPECT_EQ(Z_Construct_UPackage_Palvine(), Package);
	EXPECT_EQ(Class->ClassFlags, Flags);
	EXPECT_EQ(Package->GetPackageFlags(), PackageFlags);
	EXPECT_EQ(Package->GetGuid(), Guid);
}

class CustomLandscapeInWorld : public FEngineTest
{
};

TEST_F(CustomLandscapeInWorld, IsPlacedAndCollectedLikeALandscape)
{
	ACustomLandscape* Landscape = World->SpawnActor<ACustomLandscape>(ACustomLandscape::StaticClass(), FName("Ground"));
	ASSERT_NE(Landscape, nullptr);
	EXPECT_TRUE(Landscape->IsA(ALandscape::StaticClass()));
	EXPECT_TRUE(Landscape->IsA(ALandscapeProxy::StaticClass()));
	EXPECT_EQ(Landscape->GetName(), TEXT("Ground"));
	EXPECT_EQ(Landscape->GetWorld(), World);
	TickFrames(3);

	// Taken after the ticks, so that only the destruction and the collection lie between the two
	// readings. The check asks for a drop, not for an exact amount.
	const FMemoryStats Before = FMemory::GetStats();
	World->DestroyActor(Landscape);
	CollectGarbage();
	EXPECT_LT(FMemory::GetStats().LiveBytes, Before.LiveBytes);
}
} // namespace
