#include "SixenseSyntheticSession.h"

#include <cmath>
#include <cstdint>

namespace
{
constexpr double Pi = 3.14159265358979323846;

// One controller's part of the loop, in seconds of loop time.
struct FControllerScript
{
	double SwitchOn;
	double PickUp;      // leaves the dock; which hand becomes known
	double PutDown;     // back in the dock
	double SwitchOff;
	double Shift;       // delay of the button, trigger and joystick acts
	uint8_t WhichHand;
	double DockPosition[3];
	double Side;        // -1 left of the base, +1 right of it
};

constexpr FControllerScript Scripts[2] = {
	{1.0, 3.0, 33.0, 37.0, 0.0, 1, {-60.0, -40.0, -20.0}, -1.0},
	{2.0, 3.5, 33.5, 36.0, 0.5, 2, {60.0, -40.0, -20.0}, 1.0},
};

// Buttons pressed one after the other for half a second each, then bumper and button 1 together.
constexpr uint32_t ButtonOrder[] = {
	SIXENSE_BUTTON_BUMPER,
	SIXENSE_BUTTON_1,
	SIXENSE_BUTTON_2,
	SIXENSE_BUTTON_3,
	SIXENSE_BUTTON_4,
	SIXENSE_BUTTON_START,
	SIXENSE_BUTTON_JOYSTICK,
};
constexpr double ButtonsStart = 6.0;
constexpr double ChordStart = 13.5;
constexpr double TriggerStart = 15.0;
constexpr double TriggerSeconds = 4.0;
constexpr double JoystickStart = 20.0;
constexpr double JoystickSeconds = 6.0;

constexpr uint16_t FirmwareRevision = 174;
constexpr uint16_t HardwareRevision = 1;
constexpr uint16_t PacketType = 1;

double SmoothStep(double X)
{
	const double Clamped = X < 0.0 ? 0.0 : (X > 1.0 ? 1.0 : X);
	return Clamped * Clamped * (3.0 - 2.0 * Clamped);
}

double Wave(double Seconds, double Period)
{
	return std::sin(2.0 * Pi * Seconds / Period);
}

bool Within(double Seconds, double Start, double Length)
{
	return Seconds >= Start && Seconds < Start + Length;
}

// Hamilton product A * B of (x, y, z, w) quaternions.
void Multiply(const double A[4], const double B[4], double Out[4])
{
	Out[0] = A[3] * B[0] + A[0] * B[3] + A[1] * B[2] - A[2] * B[1];
	Out[1] = A[3] * B[1] - A[0] * B[2] + A[1] * B[3] + A[2] * B[0];
	Out[2] = A[3] * B[2] + A[0] * B[1] - A[1] * B[0] + A[2] * B[3];
	Out[3] = A[3] * B[3] - A[0] * B[0] - A[1] * B[1] - A[2] * B[2];
}

void AxisRotation(int Axis, double Degrees, double Out[4])
{
	const double Half = Degrees * Pi / 360.0;
	Out[0] = Out[1] = Out[2] = 0.0;
	Out[Axis] = std::sin(Half);
	Out[3] = std::cos(Half);
}

void SampleController(const FControllerScript& Script, int32_t Index, double Seconds, uint8_t Sequence,
	FSixenseControllerRecord& Out)
{
	Out = FSixenseControllerRecord{};
	if (Seconds < Script.SwitchOn || Seconds >= Script.SwitchOff)
	{
		return;
	}
	Out.Enabled = 1;
	Out.ControllerIndex = Index;
	Out.SequenceNumber = Sequence;
	Out.FirmwareRevision = FirmwareRevision;
	Out.HardwareRevision = HardwareRevision;
	Out.PacketType = PacketType;

	const bool bHandKnown = Seconds >= Script.PickUp;
	Out.Docked = (Seconds < Script.PickUp || Seconds >= Script.PutDown) ? 1 : 0;
	Out.WhichHand = bHandKnown ? Script.WhichHand : 0;
	Out.HemisphereTracking = bHandKnown ? 1 : 0;

	// Away from the dock the controller eases out to a wandering point in front of the base and
	// eases back before it is put down, so that it rests exactly on the dock while docked.
	const double Reach = SmoothStep(Seconds - Script.PickUp) * SmoothStep(Script.PutDown - Seconds);
	const double Away[3] = {
		Script.Side * 200.0 + 100.0 * Wave(Seconds, 9.0),
		250.0 + 80.0 * Wave(Seconds, 6.0),
		-300.0 + 100.0 * std::cos(2.0 * Pi * Seconds / 8.0),
	};
	for (int Axis = 0; Axis < 3; ++Axis)
	{
		const double Position = Script.DockPosition[Axis] + Reach * (Away[Axis] - Script.DockPosition[Axis]);
		Out.Position[Axis] = static_cast<float>(Position);
	}

	// Turning: yaw about the vertical axis, then pitch, then roll, all back to none at the dock.
	double Yaw[4];
	double Pitch[4];
	double Roll[4];
	AxisRotation(1, Reach * 50.0 * Wave(Seconds, 7.0), Yaw);
	AxisRotation(0, Reach * 30.0 * Wave(Seconds, 5.0), Pitch);
	AxisRotation(2, Reach * 20.0 * Wave(Seconds, 11.0), Roll);
	double YawPitch[4];
	double Rotation[4];
	Multiply(Yaw, Pitch, YawPitch);
	Multiply(YawPitch, Roll, Rotation);
	for (int Component = 0; Component < 4; ++Component)
	{
		Out.RotationQuaternion[Component] = static_cast<float>(Rotation[Component]);
	}

	const double Acts = Seconds - Script.Shift;
	for (size_t Button = 0; Button < sizeof(ButtonOrder) / sizeof(ButtonOrder[0]); ++Button)
	{
		if (Within(Acts, ButtonsStart + static_cast<double>(Button), 0.5))
		{
			Out.Buttons |= ButtonOrder[Button];
		}
	}
	if (Within(Acts, ChordStart, 0.5))
	{
		Out.Buttons |= SIXENSE_BUTTON_BUMPER | SIXENSE_BUTTON_1;
	}

	if (Within(Acts, TriggerStart, TriggerSeconds))
	{
		// All the way in at the middle of the stroke, then out again.
		const double Stroke = (Acts - TriggerStart) / TriggerSeconds;
		Out.Trigger = static_cast<float>(1.0 - std::fabs(2.0 * Stroke - 1.0));
	}

	if (Within(Acts, JoystickStart, JoystickSeconds))
	{
		const double Elapsed = Acts - JoystickStart;
		const double Radius = std::sin(Pi * Elapsed / JoystickSeconds);
		Out.JoystickX = static_cast<float>(Radius * Wave(Elapsed, 3.0));
		Out.JoystickY = static_cast<float>(Radius * std::cos(2.0 * Pi * Elapsed / 3.0));
	}
}
} // namespace

void FSixenseSyntheticSession::Sample(double Seconds, FSixenseFrameRecord& OutFrame)
{
	OutFrame = FSixenseFrameRecord{};
	// The device delivers whole samples: every read within one sample period sees the same one.
	double SampleIndex = std::floor(Seconds * SamplesPerSecond);
	if (!std::isfinite(SampleIndex))
	{
		SampleIndex = 0.0;
	}
	const double LoopSamples = LoopSeconds * SamplesPerSecond;
	double InLoop = std::fmod(SampleIndex, LoopSamples);
	if (InLoop < 0.0)
	{
		InLoop += LoopSamples;
	}
	double Sequence = std::fmod(SampleIndex, 256.0);
	if (Sequence < 0.0)
	{
		Sequence += 256.0;
	}
	const double LoopTime = InLoop / SamplesPerSecond;
	for (int32_t Index = 0; Index < 2; ++Index)
	{
		SampleController(Scripts[Index], Index, LoopTime, static_cast<uint8_t>(Sequence), OutFrame.Controllers[Index]);
	}
}
