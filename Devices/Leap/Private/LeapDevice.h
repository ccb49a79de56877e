#pragma once
// The simulated tracking service: one per process, shared by every controller connection. It knows
// what is tracked at any device time (the built-in motion, a recording or frames set by a test)
// and hands each connection a new frame whenever device time has moved on.

#include "LeapFrameData.h"
#include "LeapSimulation.h"

#include <array>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace Leap::Impl
{
constexpr int32_t FrameHistorySize = 60;
constexpr size_t RetiredFrameLimit = 8;

// One controller connection: its settings and the frames it has taken, newest last.
struct FConnection
{
	FConnection();
	~FConnection();
	FConnection(const FConnection&) = delete;
	FConnection& operator=(const FConnection&) = delete;

	int32_t PolicyFlags = 0;
	uint32_t EnabledGestures = 0; // one bit per gesture type number
	std::array<std::shared_ptr<FFrameBlock>, FrameHistorySize> History;
	// Frames that left the history while still held elsewhere; their storage is taken again once
	// they are let go, so that a held frame does not cost a new one every time round.
	std::vector<std::shared_ptr<FFrameBlock>> Retired;
	int32_t Newest = -1;
	int32_t Kept = 0;
	double LastTime = 0.0;
	uint64_t LastGeneration = 0;
};

// A played sequence of frames: at time T the last one whose time is not after T.
struct FTimeline
{
	std::vector<double> Times;
	std::vector<FFrameContent> Frames;
};

class FLeapDevice
{
public:
	static FLeapDevice& Get();

	// Takes a new frame for the connection when device time or the tracked source has changed.
	void Update(FConnection& Connection);

	void PlaySynthetic();
	void PlayTimeline(FTimeline&& Timeline);
	// After a failed load: frames keep coming, with nothing tracked in them.
	void PlayNothing(const std::string& Error);
	std::string GetLastError();

	void SetServiceConnected(bool bConnected);
	void SetDeviceConnected(bool bConnected);
	void SetFocus(bool bFocus);
	bool IsServiceConnected();
	bool IsDeviceConnected();
	bool HasFocus();

	void AddConnection();
	void RemoveConnection();
	int GetConnectionCount();

private:
	FLeapDevice() = default;
	void SampleContent(double Time, FFrameContent& Out) const;

	enum class ESource
	{
		Synthetic,
		Timeline,
	};

	std::mutex Mutex;
	ESource Source = ESource::Synthetic;
	FTimeline Timeline;
	uint64_t Generation = 1;
	int64_t NextFrameId = 1;
	bool bServiceConnected = true;
	bool bDeviceConnected = true;
	bool bFocus = true;
	int ConnectionCount = 0;
	std::string LastError;
};

// The box the device reports while nothing else is known.
FBoxRecord DefaultInteractionBox();

// Turns a frame as a test or a recording describes it into what the device reports, deriving
// what it leaves out. On bad input returns false with "<field> <problem>" in Error.
bool ResolveFrame(const LeapSimulation::FFrame& Frame, FFrameContent& Out, std::string& Error);

// Fills Out with the built-in motion at the given device time.
void SampleSyntheticMotion(double Time, FFrameContent& Out);

// Reads a recording into a timeline. On bad input returns false with one line naming the file,
// the line and the field in Error.
bool ReadRecording(const std::string& Path, FTimeline& Out, std::string& Error);

// The orthonormal basis of a hand or bone pointing along Direction with its palm towards Normal;
// a left hand's basis is mirrored in x.
Matrix BasisFrom(const Vector& Direction, const Vector& Normal, bool bIsLeft, const Vector& Origin);
// The touch zone of a touch distance.
int32_t TouchZoneFor(float TouchDistance);
} // namespace Leap::Impl
