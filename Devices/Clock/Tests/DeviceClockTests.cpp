#include "DeviceClock.h"

#include <gtest/gtest.h>

#include <string>

TEST(DeviceClock, PinnedTimeStaysUntilSetAgainAndRealTimeContinuesFromIt)
{
	PalvineDeviceClock_Set(12.5);
	EXPECT_EQ(PalvineDeviceClock_Now(), 12.5);
	EXPECT_EQ(PalvineDeviceClock_Now(), 12.5);
	PalvineDeviceClock_Set(3.0);
	EXPECT_EQ(PalvineDeviceClock_Now(), 3.0);

	PalvineDeviceClock_FollowRealTime();
	const double Now = PalvineDeviceClock_Now();
	EXPECT_GE(Now, 3.0);
	EXPECT_LT(Now, 3.0 + 60.0);
	EXPECT_GE(PalvineDeviceClock_Now(), Now);
}

TEST(DeviceClock, KeepsTheFirstReportedErrorUntilCleared)
{
	PalvineDevice_ClearError();
	EXPECT_EQ(PalvineDevice_GetError(), nullptr);
	PalvineDevice_ReportError("a.jsonl:3: first");
	PalvineDevice_ReportError("b.jsonl:1: second");
	ASSERT_NE(PalvineDevice_GetError(), nullptr);
	EXPECT_EQ(std::string(PalvineDevice_GetError()), "a.jsonl:3: first");
	PalvineDevice_ClearError();
	EXPECT_EQ(PalvineDevice_GetError(), nullptr);
}
