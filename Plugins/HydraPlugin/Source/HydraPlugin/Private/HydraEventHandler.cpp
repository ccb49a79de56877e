#include "HydraEventHandler.h"

#include "HydraModuleInterface.h"

FHydraControllerRecord* HydraEventHandler::HistoryRecord(int32 Controller, int32 History)
{
	// Tested as unsigned so that negative indices fail too.
	if ((uint32)History >= HYDRA_HISTORY_LENGTH || (uint32)Controller >= HYDRA_USED_CONTROLLERS || !HistoryFrames)
	{
		return nullptr;
	}
	return &HistoryFrames[History].Controllers[Controller];
}

FHydraControllerRecord* HydraEventHandler::LatestRecord(int32 Controller)
{
	if ((uint32)Controller >= HYDRA_USED_CONTROLLERS)
	{
		return nullptr;
	}
	return HistoryRecord(Controller, 0);
}

bool HydraEventHandler::ControllersReady()
{
	return LatestFrame && LatestFrame->EnabledCount == 2;
}

int32 HydraEventHandler::ControllerHand(int32 Controller)
{
	if (!LatestFrame || (uint32)Controller >= HYDRA_USED_CONTROLLERS)
	{
		return 0;
	}
	return (int32)LatestFrame->Controllers[Controller].WhichHand;
}

void HydraEventHandler::StartEventHandling()
{
	if (!HydraModuleInterface::IsAvailable())
	{
		return;
	}
	HydraModuleInterface::Get().BindEventHandler(this);
}

void HydraEventHandler::PollHydra(float DeltaTime)
{
	if (HydraModuleInterface::IsAvailable())
	{
		HydraModuleInterface::Get().PollHydra(DeltaTime);
	}
}

void HydraEventHandler::StopEventHandling()
{
	if (HydraModuleInterface::IsAvailable())
	{
		HydraModuleInterface::Get().UnbindEventHandler(this);
	}
	LatestFrame = nullptr;
	HistoryFrames = nullptr;
}
