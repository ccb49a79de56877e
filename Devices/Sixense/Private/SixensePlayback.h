#pragma once

#include "SixenseLibrary.h"

#include <string>
#include <vector>

// A motion-controller recording: one JSON object per line, each a sample of up to four controllers
// at device time "t" (non-decreasing), with an optional "result" that the read returns while the
// line is current. Fields a line leaves out are zero.
class FSixensePlayback
{
public:
	// Reads the whole recording. On failure returns false, keeps nothing, and OutError holds one line
	// naming the file, the line and the field ("<file>:<line>: field 'trigger' must be a number").
	bool Load(const std::string& Path, std::string& OutError);

	void Reset();

	// The read at device time Seconds: the last line whose time is not after it (the later of lines
	// with equal times); before the first line, nothing tracked and result 0. Allocates nothing.
	int32_t Sample(double Seconds, FSixenseFrameRecord& OutFrame) const;

private:
	struct FSample
	{
		double Time = 0.0;
		int32_t Result = 0;
		FSixenseFrameRecord Frame{};
	};

	std::vector<FSample> Samples;
};
