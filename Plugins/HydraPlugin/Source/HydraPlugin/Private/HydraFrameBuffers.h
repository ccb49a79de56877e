// The module's three buffers: the device's frame record, the newest frame in engine units and the
// history of the last ten frames. All three are engine memory, zero-filled, owned here.
#pragma once

#include "HydraRecords.h"
#include "SixenseRecords.h"

struct HydraFrameBuffers
{
	/** The newest frame in engine units: the conversion writes it, the event pass completes it. */
	FHydraFrameRecord* LatestFrame;
	/** What the device library's newest-data read fills. */
	sixenseAllControllerData* AllData;
	/** HYDRA_HISTORY_LENGTH frames, entry 0 newest. */
	FHydraFrameRecord* HistoryFrames;

	/** Allocates the three buffers, zero-filled; IsValid tells whether the allocator had room. */
	HydraFrameBuffers();
	/** Frees the device record, the latest frame and the history, in that order. */
	~HydraFrameBuffers();

	HydraFrameBuffers(const HydraFrameBuffers&) = delete;
	HydraFrameBuffers& operator=(const HydraFrameBuffers&) = delete;

	bool IsValid() const { return LatestFrame && AllData && HistoryFrames; }

	/** The holder and its buffers in engine memory; null, with nothing kept, when the allocator has no room. */
	static HydraFrameBuffers* Create();
	/** Frees what Create made; null is ignored. */
	static void Destroy(HydraFrameBuffers* Buffers);

	/** Rewrites the latest frame from controllers 0 and 1 of the device record. */
	void Convert();

	/** One device controller record in engine units; the derived fields come out zero. */
	static void ConvertController(const sixenseControllerData& Source, FHydraControllerRecord& Target);
};
