// The test main of engine and product test binaries: pre-initialises the engine once for the
// binary, as the launcher does, and shuts it down after the last test.
#include "EngineTest.h"

namespace
{
	class FEngineTestEnvironment : public ::testing::Environment
	{
	public:
		virtual void SetUp() override
		{
			FEngineSetup::PreInit();
		}
		virtual void TearDown() override
		{
			FEngineSetup::Exit();
		}
	};
}

int main(int argc, char** argv)
{
	::testing::InitGoogleTest(&argc, argv);
	::testing::AddGlobalTestEnvironment(new FEngineTestEnvironment());
	return RUN_ALL_TESTS();
}
