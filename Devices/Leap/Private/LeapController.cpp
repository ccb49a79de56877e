#include "LeapDevice.h"

namespace Leap
{
using namespace Impl;

namespace
{
// The controller's connection; null only for a controller whose connection was moved away.
FConnection* ConnectionOf(const std::shared_ptr<const void>& Reference)
{
	// Only controllers change their connection's settings.
	return static_cast<FConnection*>(const_cast<void*>(Reference.get()));
}

bool IsGestureBit(Gesture::Type GestureType)
{
	return GestureType == Gesture::TYPE_SWIPE || GestureType == Gesture::TYPE_CIRCLE || GestureType == Gesture::TYPE_SCREEN_TAP ||
		   GestureType == Gesture::TYPE_KEY_TAP;
}
} // namespace

Controller::Controller()
	: Interface(std::make_shared<FConnection>())
{
}

bool Controller::isServiceConnected() const
{
	return FLeapDevice::Get().IsServiceConnected();
}

bool Controller::isConnected() const
{
	return FLeapDevice::Get().IsDeviceConnected();
}

bool Controller::hasFocus() const
{
	return FLeapDevice::Get().HasFocus();
}

void Controller::setPolicyFlags(PolicyFlag Flags) const
{
	if (FConnection* Connection = ConnectionOf(Reference))
	{
		Connection->PolicyFlags = Flags;
	}
}

Controller::PolicyFlag Controller::policyFlags() const
{
	const FConnection* Connection = ConnectionOf(Reference);
	return static_cast<PolicyFlag>(Connection ? Connection->PolicyFlags : POLICY_DEFAULT);
}

void Controller::enableGesture(Gesture::Type GestureType, bool bEnable) const
{
	// The invalid type (and any unknown number) names no gesture, so there is nothing to switch.
	FConnection* Connection = ConnectionOf(Reference);
	if (Connection == nullptr || !IsGestureBit(GestureType))
	{
		return;
	}
	uint32_t& Enabled = Connection->EnabledGestures;
	const uint32_t Bit = 1u << static_cast<uint32_t>(GestureType);
	Enabled = bEnable ? (Enabled | Bit) : (Enabled & ~Bit);
}

bool Controller::isGestureEnabled(Gesture::Type GestureType) const
{
	const FConnection* Connection = ConnectionOf(Reference);
	return Connection != nullptr && IsGestureBit(GestureType) &&
		   (Connection->EnabledGestures & (1u << static_cast<uint32_t>(GestureType))) != 0;
}

Frame Controller::frame(int History) const
{
	FConnection* Connection = ConnectionOf(Reference);
	if (Connection == nullptr)
	{
		return Frame();
	}
	FLeapDevice::Get().Update(*Connection);
	if (History < 0 || History >= Connection->Kept)
	{
		return Frame();
	}
	const int32_t Slot = (Connection->Newest - History + FrameHistorySize) % FrameHistorySize;
	return FAccess::MakeWhole<Frame>(Connection->History[static_cast<size_t>(Slot)].get());
}
} // namespace Leap
