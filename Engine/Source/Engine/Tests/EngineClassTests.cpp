/*
 * Checks the engine's native classes through their reflection data. One table drives a loop over
 * name, superclass, package, flags and config name; two further tests look at the script events of
 * AActor and at a class built at run time on top of ALandscape. The tests run on the FEngineTest
 * fixture, so each gets a new world, though only the landscape test uses it. Class objects are
 * shared by the whole process, so the first two tests do no more than read them.
 */
#include "EngineTest.h"

namespace
{
	// One row of expectations. The class is held as a function pointer, so filling the table
	// during static initialisation constructs no class; the call is made inside the test, after
	// the engine has been pre-initialised.
	struct FEngineClassCase
	{
		UClass* (*StaticClass)();
		const TCHAR* Name;
		const TCHAR* SuperName;
		// A lower bound: the check asks that all these flags are set, so further flags on the
		// class do not fail it.
		uint32 Flags;
		const TCHAR* ConfigName;
	};

	// Names are the reflected ones, without the C++ prefix: AActor is "Actor".
	// CLASS_HasInstancedReference on Actor shows up again in the rows of the classes derived from
	// it.
	const FEngineClassCase EngineClassCases[] = {
		{ &AActor::StaticClass, TEXT("Actor"), TEXT("Object"), CLASS_Intrinsic | CLASS_Native | CLASS_HasInstancedReference, TEXT("Engine") },
		{ &UActorComponent::StaticClass, TEXT("ActorComponent"), TEXT("Object"), CLASS_Intrinsic | CLASS_Native | CLASS_DefaultToInstanced, TEXT("Engine") },
		{ &APlayerController::StaticClass, TEXT("PlayerController"), TEXT("Actor"),
			CLASS_Intrinsic | CLASS_Native | CLASS_NotPlaceable | CLASS_Config | CLASS_HasInstancedReference, TEXT("Game") },
		{ &UInputComponent::StaticClass, TEXT("InputComponent"), TEXT("ActorComponent"), CLASS_Intrinsic | CLASS_Native, TEXT("Engine") },
		{ &UPlayerInput::StaticClass, TEXT("PlayerInput"), TEXT("Object"), CLASS_Intrinsic | CLASS_Native, TEXT("Engine") },
		{ &UWorld::StaticClass, TEXT("World"), TEXT("Object"), CLASS_Intrinsic | CLASS_Native, TEXT("Engine") },
		{ &UEngine::StaticClass, TEXT("Engine"), TEXT("Object"), CLASS_Intrinsic | CLASS_Native, TEXT("Engine") },
		{ &UTexture2D::StaticClass, TEXT("Texture2D"), TEXT("Texture"), CLASS_Intrinsic | CLASS_Native, TEXT("Engine") },
		{ &UGameplayStatics::StaticClass, TEXT("GameplayStatics"), TEXT("Object"), CLASS_Intrinsic | CLASS_Native, TEXT("Engine") },
		{ &ALandscapeProxy::StaticClass, TEXT("LandscapeProxy"), TEXT("Actor"), CLASS_Intrinsic | CLASS_Native | CLASS_HasInstancedReference, TEXT("Engine") },
		{ &ALandscape::StaticClass, TEXT("Landscape"), TEXT("LandscapeProxy"), CLASS_Intrinsic | CLASS_Native | CLASS_HasInstancedReference, TEXT("Engine") },
	};
}

using FEngineClassTest = FEngineTest;

TEST_F(FEngineClassTest, EngineClassesAreReflectedInTheEnginePackageAndFoundByName)
{
	for (const FEngineClassCase& Case : EngineClassCases)
	{
		UClass* Class = Case.StaticClass();
		// A null class ends the whole test here, since the lines below dereference it. The EXPECT
		// checks let the loop go on to the next row, which is why they print the class name.
		ASSERT_NE(Class, nullptr) << *FString(Case.Name);
		EXPECT_EQ(Class->GetName(), FString(Case.Name));
		EXPECT_EQ(Class->GetOuter()->GetName(), FString(TEXT("/Script/Engine"))) << *FString(Case.Name);
		ASSERT_NE(Class->GetSuperClass(), nullptr) << *FString(Case.Name);
		EXPECT_EQ(Class->GetSuperClass()->GetName(), FString(Case.SuperName)) << *FString(Case.Name);
		EXPECT_TRUE(Class->HasAllClassFlags(Case.Flags)) << *FString(Case.Name);
		EXPECT_EQ(Class->GetConfigName(), FName(Case.ConfigName)) << *FString(Case.Name);
		// Looked up twice: by short name in any package, then by full path with no outer, such as
		// "/Script/Engine.Actor". Comparing pointers proves that there is one class object, not
		// two of the same name.
		EXPECT_EQ(FindObject<UClass>(ANY_PACKAGE, Case.Name), Class) << *FString(Case.Name);
		EXPECT_EQ(FindObject<UClass>(nullptr, *(FString(TEXT("/Script/Engine.")) + Case.Name)), Class) << *FString(Case.Name);
	}
	const UPackage* Package = Z_Construct_UPackage_Engine();
	EXPECT_TRUE(Package->HasAnyPackageFlags(PKG_CompiledIn));
	EXPECT_EQ(Z_Construct_UClass_ALandscape(), ALandscape::StaticClass()) << "a second construction gives the same class";
	// ALandscape declares no collector of its own, so its class has to carry the one of its base.
	EXPECT_EQ(ALandscape::StaticClass()->ClassAddReferencedObjects, &ALandscapeProxy::AddReferencedObjects);
}

TEST_F(FEngineClassTest, TheActorScriptEventsAreThereForContentClasses)
{
	UFunction* BeginPlay = AActor::StaticClass()->FindFunctionByName(FName(TEXT("ReceiveBeginPlay")));
	UFunction* Tick = AActor::StaticClass()->FindFunctionByName(FName(TEXT("ReceiveTick")));
	ASSERT_NE(BeginPlay, nullptr);
	ASSERT_NE(Tick, nullptr);
	// An event that content may implement and that has no native body, hence the check that
	// FUNC_Native is not set.
	EXPECT_TRUE(BeginPlay->HasAllFunctionFlags(FUNC_Event | FUNC_BlueprintEvent));
	EXPECT_FALSE(BeginPlay->HasAnyFunctionFlags(FUNC_Native));
	EXPECT_EQ(Tick->NumParms, 1);
	EXPECT_NE(Tick->FindPropertyByName(FName(TEXT("DeltaSeconds"))), nullptr);
}

TEST_F(FEngineClassTest, AContentClassOfALandscapeIsPlacedLikeOne)
{
	FString Error;
	// Build reports failure through a null class; the assertion then prints the text left in
	// Error.
	UClass* Hills = FContentClassBuilder(TEXT("BP_EngineTestHills"), ALandscape::StaticClass()).Build(&Error);
	ASSERT_NE(Hills, nullptr) << *Error;
	ALandscape* Landscape = World->SpawnActor<ALandscape>(Hills, FName(TEXT("Hills")));
	ASSERT_NE(Landscape, nullptr);
	World->BeginPlay();
	EXPECT_TRUE(Landscape->HasActorBegunPlay());
	// The local pointer is no reference the collector can see, so the actor survives only if it is
	// reachable from the world.
	CollectGarbage(RF_NoFlags);
	EXPECT_FALSE(Landscape->IsPendingKill()) << "the world keeps its landscape through the landscape's collector";
	EXPECT_TRUE(World->GetActors().Contains(Landscape));
}
