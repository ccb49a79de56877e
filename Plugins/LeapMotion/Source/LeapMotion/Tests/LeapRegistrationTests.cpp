// The plug-in's reflected surface as content sees it after the engine started.
#include "LeapMotionTestSupport.h"

#include "LeapMotionRegistration.h"

TEST_F(FLeapTest, ScriptPackageIsCompiledIn)
{
	UPackage* Package = FindObject<UPackage>(nullptr, TEXT("/Script/LeapMotion"));
	ASSERT_NE(Package, nullptr);
	EXPECT_TRUE(Package->HasAnyPackageFlags(PKG_CompiledIn));
}
