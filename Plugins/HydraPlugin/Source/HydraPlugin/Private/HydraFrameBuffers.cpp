#include "HydraFrameBuffers.h"

#include <new>

HydraFrameBuffers::HydraFrameBuffers()
	: LatestFrame((FHydraFrameRecord*)FMemory::MallocZeroed(sizeof(FHydraFrameRecord)))
	, AllData((sixenseAllControllerData*)FMemory::MallocZeroed(sizeof(sixenseAllControllerData)))
	, HistoryFrames((FHydraFrameRecord*)FMemory::MallocZeroed(sizeof(FHydraFrameRecord) * HYDRA_HISTORY_LENGTH))
{
}

HydraFrameBuffers::~HydraFrameBuffers()
{
	FMemory::Free(AllData);
	FMemory::Free(LatestFrame);
	FMemory::Free(HistoryFrames);
}

HydraFrameBuffers* HydraFrameBuffers::Create()
{
	void* Memory = FMemory::Malloc(sizeof(HydraFrameBuffers), alignof(HydraFrameBuffers));
	if (!Memory)
	{
		return nullptr;
	}
	HydraFrameBuffers* Buffers = ::new (Memory) HydraFrameBuffers();
	if (!Buffers->IsValid())
	{
		Destroy(Buffers);
		return nullptr;
	}
	return Buffers;
}

void HydraFrameBuffers::Destroy(HydraFrameBuffers* Buffers)
{
	if (Buffers)
	{
		Buffers->~HydraFrameBuffers();
		FMemory::Free(Buffers);
	}
}

void HydraFrameBuffers::ConvertController(const sixenseControllerData& Source, FHydraControllerRecord& Target)
{
	// Device millimetres (x right, y up, z towards the user) to engine centimetres (X forward, Y right, Z up).
	FHydraControllerRecord Record;
	FMemory::Memzero(Record);
	Record.Position = FVector(-0.1f * Source.pos[2], 0.1f * Source.pos[0], 0.1f * Source.pos[1]);
	// The same axis swap for the orientation; the device's quaternion is used as delivered.
	Record.Quat = FQuat(Source.rot_quat[2], -Source.rot_quat[0], -Source.rot_quat[1], Source.rot_quat[3]);
	Record.Rotation = Record.Quat.Rotator();
	Record.Joystick = FVector2D(Source.joystick_x, Source.joystick_y);
	Record.Trigger = Source.trigger;
	Record.Buttons = Source.buttons;
	Record.SequenceNumber = Source.sequence_number;
	Record.FirmwareRevision = Source.firmware_revision;
	Record.HardwareRevision = Source.hardware_revision;
	Record.PacketType = Source.packet_type;
	Record.MagneticFrequency = Source.magnetic_frequency;
	Record.bEnabled = Source.enabled != 0;
	Record.ControllerIndex = Source.controller_index;
	Record.bIsDocked = Source.is_docked != 0;
	Record.WhichHand = Source.which_hand;
	Record.bHemiTrackingEnabled = Source.hemi_tracking_enabled != 0;
	Target = Record;
}

void HydraFrameBuffers::Convert()
{
	LatestFrame->EnabledCount = 0;
	for (int32 Index = 0; Index < HYDRA_USED_CONTROLLERS; ++Index)
	{
		FHydraControllerRecord& Target = LatestFrame->Controllers[Index];
		ConvertController(AllData->controllers[Index], Target);
		if (Target.bEnabled)
		{
			LatestFrame->EnabledCount++;
		}
	}
}
