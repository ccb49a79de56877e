#include "CoreUObject.h"

#include <gtest/gtest.h>

namespace
{
	// Pre-initialisation, once per test binary, as the engine runs it before loading modules.
	class FObjectSystemEnvironment : public ::testing::Environment
	{
	public:
		virtual void SetUp() override { ProcessNewlyLoadedUObjects(); }
	};
}

int main(int argc, char** argv)
{
	::testing::InitGoogleTest(&argc, argv);
	::testing::AddGlobalTestEnvironment(new FObjectSystemEnvironment());
	return RUN_ALL_TESTS();
}
