// The Leap Motion module. It exists so that the engine can load and unload the plug-in by name;
// all device work happens in the controller component and the wrapper objects.

#include "LeapMotionModuleInterface.h"

class FLeapMotionModule : public LeapMotionModuleInterface
{
public:
	virtual void StartupModule() override {}
	virtual void ShutdownModule() override {}
};

IMPLEMENT_MODULE(FLeapMotionModule, LeapMotion)
