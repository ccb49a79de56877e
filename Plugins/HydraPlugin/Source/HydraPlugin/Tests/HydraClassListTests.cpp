// The plug-in's class list against its registration order: class-info records with the
// enumeration's deferred registration after the component's, and the deferred constructions.
#include "HydraTestSupport.h"

#include "HydraPluginRegistration.h"

TEST(HydraClassList, FollowsTheRegistrationOrder)
{
	const std::vector<FString> Listed = { HYDRAPLUGIN_CLASS_LIST(CLASS_LIST_NAME, CLASS_LIST_ENUM_NAME) };
	const std::vector<FString> Expected = {
		TEXT("UHydraComponent"),
		TEXT("enum HydraControllerHand"),
		TEXT("UHydraSingleController"),
		TEXT("UHydraInterface"),
		TEXT("AHydraPlayerController"),
		TEXT("AHydraPluginActor"),
	};
	EXPECT_EQ(Listed, Expected);
}
