/*
 * Tests how one list of leaderboard rows is split by value into three sorted bands, with a log
 * line for each kept row. The bands are static and outlive a call, so the test parses twice to
 * show that the second list replaces the first.
 */
#include "tournaments/Leaderboards.h"

#include <gtest/gtest.h>

#include "platform/base/Log.h"

namespace kestrune {
namespace {

using Band = Leaderboards::Band;

Backend::LeaderboardRow Row(std::string name, int value) { return {.displayName = std::move(name), .value = value}; }

TEST(Leaderboards, SortsTheThreeBandsBestFirstAndLogsEach) {
    std::vector<std::string> lines;
    Log::SetSink([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
    // The limits 13700, 13800 and 13900 belong to no band. The name "also" comes twice and keeps
    // 13750, and a row without a display name is listed under its player id.
    Leaderboards::ParseLeaders({Row("edge", 13700),
                                Row("low", 13701),
                                Row("gap1", 13800),
                                Row("mid", 13899),
                                Row("top", 13901),
                                Row("also", 13750),
                                Row("gap2", 13900),
                                Row("far", 200000),
                                Row("also", 13710),
                                {.playerId = "P7", .value = 13801}});
    // The sink holds a reference to the local `lines`, so it has to go before the test ends.
    Log::SetSink({});

    EXPECT_EQ(Leaderboards::LowBandLeaders, (Band{{"also", 13750}, {"low", 13701}}));
    EXPECT_EQ(Leaderboards::MidBandLeaders, (Band{{"mid", 13899}, {"P7", 13801}}));
    EXPECT_EQ(Leaderboards::HighBandLeaders, (Band{{"far", 200000}, {"top", 13901}}));
    EXPECT_EQ(lines, (std::vector<std::string>{"[1] Key: also | Value: 13750", "[1] Key: low | Value: 13701",
                                               "[2] Key: mid | Value: 13899", "[2] Key: P7 | Value: 13801",
                                               "[3] Key: far | Value: 200000", "[3] Key: top | Value: 13901"}));

    // 9000 lies below the lowest band, so nothing may be left of the earlier leaders.
    Leaderboards::ParseLeaders({Row("slow", 9000)});
    EXPECT_TRUE(Leaderboards::LowBandLeaders.empty() && Leaderboards::MidBandLeaders.empty() &&
                Leaderboards::HighBandLeaders.empty());
}

}  // namespace
}  // namespace kestrune
