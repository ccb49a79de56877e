// The Leap Motion module as the engine sees it: the engine's module interface, nothing added.
#pragma once

#include "Core.h"

class LeapMotionModuleInterface : public IModuleInterface
{
};
