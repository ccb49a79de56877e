#include "LeapDevice.h"

#include "DeviceClock.h"

#include <algorithm>
#include <cmath>

namespace Leap::Impl
{
namespace
{
bool IsKnownGestureType(int32_t Type)
{
	return Type == Gesture::TYPE_SWIPE || Type == Gesture::TYPE_CIRCLE || Type == Gesture::TYPE_SCREEN_TAP || Type == Gesture::TYPE_KEY_TAP;
}

// Applies a connection's settings to a freshly sampled frame: gestures of known types only while
// enabled (other type numbers are passed on as tracked), pixels only under the image policy.
void ApplySettings(const FConnection& Connection, FFrameContent& Content)
{
	size_t KeptGestures = 0;
	for (size_t Index = 0; Index < Content.Gestures.size(); ++Index)
	{
		const FGestureRecord& Record = Content.Gestures[Index];
		if (IsKnownGestureType(Record.Type) && (Connection.EnabledGestures & (1u << Record.Type)) == 0)
		{
			continue;
		}
		Content.Gestures[KeptGestures++] = Record;
	}
	Content.Gestures.resize(KeptGestures);

	if ((Connection.PolicyFlags & Controller::POLICY_IMAGES) == 0)
	{
		for (FImageRecord& Record : Content.Images)
		{
			const int32_t Id = Record.Id;
			Record = FImageRecord();
			Record.Id = Id;
		}
	}
}
} // namespace

FConnection::FConnection()
{
	Retired.reserve(RetiredFrameLimit);
	FLeapDevice::Get().AddConnection();
}

FConnection::~FConnection()
{
	FLeapDevice::Get().RemoveConnection();
}

FBoxRecord DefaultInteractionBox()
{
	const LeapSimulation::FInteractionBox Box;
	return FBoxRecord{Box.Center, Box.Width, Box.Height, Box.Depth};
}

FLeapDevice& FLeapDevice::Get()
{
	// Never destroyed: controllers held by other libraries' statics may close after ours are gone.
	static FLeapDevice* Instance = new FLeapDevice();
	return *Instance;
}

void FLeapDevice::Update(FConnection& Connection)
{
	const double Now = PalvineDeviceClock_Now();
	std::lock_guard<std::mutex> Lock(Mutex);
	if (!bServiceConnected || !bDeviceConnected)
	{
		return;
	}
	if (Connection.Kept > 0 && Now == Connection.LastTime && Generation == Connection.LastGeneration)
	{
		return;
	}
	const int32_t Slot = (Connection.Newest + 1) % FrameHistorySize;
	std::shared_ptr<FFrameBlock>& Block = Connection.History[static_cast<size_t>(Slot)];
	// The oldest frame's storage is refilled in place unless someone still holds that frame; then a
	// retired frame that nobody holds any more serves, and only failing that a new one is made.
	if (!Block || Block.use_count() != 1)
	{
		std::shared_ptr<FFrameBlock> Free;
		auto& Retired = Connection.Retired;
		for (size_t Index = 0; Index < Retired.size(); ++Index)
		{
			if (Retired[Index].use_count() == 1)
			{
				Free = std::move(Retired[Index]);
				Retired[Index] = std::move(Retired.back());
				Retired.pop_back();
				break;
			}
		}
		if (Block && Retired.size() < RetiredFrameLimit)
		{
			Retired.push_back(std::move(Block));
		}
		Block = Free ? std::move(Free) : std::make_shared<FFrameBlock>();
	}
	Block->Id = NextFrameId++;
	Block->Timestamp = static_cast<int64_t>(std::llround(Now * 1.0e6));
	SampleContent(Now, Block->Content);
	ApplySettings(Connection, Block->Content);
	Connection.Newest = Slot;
	Connection.Kept = std::min(Connection.Kept + 1, FrameHistorySize);
	Connection.LastTime = Now;
	Connection.LastGeneration = Generation;
}

void FLeapDevice::SampleContent(double Time, FFrameContent& Out) const
{
	if (Source == ESource::Synthetic)
	{
		SampleSyntheticMotion(Time, Out);
		return;
	}
	const auto After = std::upper_bound(Timeline.Times.begin(), Timeline.Times.end(), Time);
	if (After == Timeline.Times.begin())
	{
		Out.Clear();
		Out.Box = DefaultInteractionBox();
		return;
	}
	Out = Timeline.Frames[static_cast<size_t>(After - Timeline.Times.begin() - 1)];
}

void FLeapDevice::PlaySynthetic()
{
	std::lock_guard<std::mutex> Lock(Mutex);
	Source = ESource::Synthetic;
	Timeline = FTimeline();
	LastError.clear();
	++Generation;
}

void FLeapDevice::PlayTimeline(FTimeline&& InTimeline)
{
	std::lock_guard<std::mutex> Lock(Mutex);
	Source = ESource::Timeline;
	Timeline = std::move(InTimeline);
	LastError.clear();
	++Generation;
}

void FLeapDevice::PlayNothing(const std::string& Error)
{
	std::lock_guard<std::mutex> Lock(Mutex);
	Source = ESource::Timeline;
	Timeline = FTimeline();
	LastError = Error;
	++Generation;
}

std::string FLeapDevice::GetLastError()
{
	std::lock_guard<std::mutex> Lock(Mutex);
	return LastError;
}

void FLeapDevice::SetServiceConnected(bool bConnected)
{
	std::lock_guard<std::mutex> Lock(Mutex);
	bServiceConnected = bConnected;
}

void FLeapDevice::SetDeviceConnected(bool bConnected)
{
	std::lock_guard<std::mutex> Lock(Mutex);
	bDeviceConnected = bConnected;
}

void FLeapDevice::SetFocus(bool bInFocus)
{
	std::lock_guard<std::mutex> Lock(Mutex);
	bFocus = bInFocus;
}

bool FLeapDevice::IsServiceConnected()
{
	std::lock_guard<std::mutex> Lock(Mutex);
	return bServiceConnected;
}

bool FLeapDevice::IsDeviceConnected()
{
	std::lock_guard<std::mutex> Lock(Mutex);
	return bServiceConnected && bDeviceConnected;
}

bool FLeapDevice::HasFocus()
{
	std::lock_guard<std::mutex> Lock(Mutex);
	return bServiceConnected && bFocus;
}

void FLeapDevice::AddConnection()
{
	std::lock_guard<std::mutex> Lock(Mutex);
	++ConnectionCount;
}

void FLeapDevice::RemoveConnection()
{
	std::lock_guard<std::mutex> Lock(Mutex);
	--ConnectionCount;
}

int FLeapDevice::GetConnectionCount()
{
	std::lock_guard<std::mutex> Lock(Mutex);
	return ConnectionCount;
}

Matrix BasisFrom(const Vector& Direction, const Vector& Normal, bool bIsLeft, const Vector& Origin)
{
	Vector Z = -Direction.normalized();
	if (Z.magnitudeSquared() < 0.5f)
	{
		Z = Vector::zAxis();
	}
	Vector Y = -Normal;
	Y = (Y - Z * Y.dot(Z)).normalized();
	if (Y.magnitudeSquared() < 0.5f)
	{
		// The normal is missing or along the direction: any axis across the direction will do.
		Y = std::fabs(Z.y) < 0.9f ? (Vector::yAxis() - Z * Z.y).normalized() : (Vector::xAxis() - Z * Z.x).normalized();
	}
	Vector X = Y.cross(Z);
	if (bIsLeft)
	{
		X = -X;
	}
	return Matrix(X, Y, Z, Origin);
}

int32_t TouchZoneFor(float TouchDistance)
{
	if (TouchDistance <= 0.0f)
	{
		return Pointable::ZONE_TOUCHING;
	}
	return TouchDistance < 1.0f ? Pointable::ZONE_HOVERING : Pointable::ZONE_NONE;
}
} // namespace Leap::Impl
