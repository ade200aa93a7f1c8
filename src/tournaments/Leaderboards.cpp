/*
 * Requests the "ListRacing" leaderboard on start and sorts the answer into three score bands,
 * which it logs. The bands are static and rebuilt by each answer.
 */
#include "tournaments/Leaderboards.h"

#include "platform/backend/Backend.h"
#include "platform/base/Log.h"

namespace kestrune {

void Leaderboards::OnStart() {
    Backend::GetLeaderboard("ListRacing", 0, 100, ParseLeaders, [](const Backend::Error& error) {
        Log::Info("Error getting leaderboard: {}", error.Report());
    });
}

void Leaderboards::ParseLeaders(Backend::Leaderboard rows) {
    using Entry = Band::value_type;
    // Both limits are inclusive: 13850 falls in band 2, while 13800 and 13900 belong to none.
    const struct {
        int number, least, most;
        Band& leaders;
    } bands[] = {{1, 13701, 13799, LowBandLeaders},
                 {2, 13801, 13899, MidBandLeaders},
                 {3, 13901, std::numeric_limits<int>::max(), HighBandLeaders}};

    // Must come before the loop: with the highest values first, the first row met for a name is
    // its best.
    std::ranges::stable_sort(rows, std::greater(), &Backend::LeaderboardRow::value);
    for (const auto& band : bands) {
        band.leaders.clear();
        for (const auto& row : rows) {
            // Players without a display name are listed by id.
            const std::string name = row.displayName.value_or(row.playerId);
            // A name is listed once, with its best value.
            if (row.value < band.least || row.value > band.most ||
                std::ranges::count(band.leaders, name, &Entry::first))
                continue;
            band.leaders.emplace_back(name, row.value);
        }
        for (const auto& [name, value] : band.leaders) Log::Info("[{}] Key: {} | Value: {}", band.number, name, value);
    }
}

}  // namespace kestrune
