#include "CustomLandscape.h"
#include "EngineSetup.h"

#include <gtest/gtest.h>

// The class-info record and the deferred construction are registered before main; the class
// object can be had before the engine builds the reflection, but only with its static flags.
TEST(CustomLandscapeBeforeEngineStart, ClassHasOnlyItsStaticFlagsUntilTheEngineBuildsIt)
{
	ASSERT_FALSE(UObjectInitialized());
	UClass* Early = ACustomLandscape::StaticClass();
	ASSERT_NE(Early, nullptr);
	EXPECT_EQ(Early->ClassFlags & 0x00900080u, 0u);
	EXPECT_TRUE(Early->HasAllClassFlags(CLASS_Intrinsic));
	EXPECT_FALSE(Early->bCppConstructed);

	FEngineSetup::PreInit();

	EXPECT_EQ(ACustomLandscape::StaticClass(), Early);
	EXPECT_EQ(Early->ClassFlags & 0x00900080u, 0x00900080u);
	EXPECT_TRUE(Early->HasAllClassFlags(CLASS_Intrinsic | CLASS_Native));
	EXPECT_TRUE(Early->bCppConstructed);
}
