/*
 * Fetches the leaderboards for the page that is shown and keeps them in MainMenu as names with
 * values. ReadLeaderBoard and ReadPoints choose the statistic from Memory::GameSubScreen,
 * ReadBoard sends the request, and its answer goes to the function passed as `take`.
 * QualifyingBoard and PointsBoard say where a board is kept.
 */
#include "tournaments/ladder/Boards.h"

#include "platform/backend/Backend.h"
#include "platform/base/Log.h"
#include "race/timing/Options.h"
#include "tournaments/ladder/OfficialLadder.h"
#include "tournaments/state/Series.h"

namespace kestrune {
namespace {

constexpr int PointsRows = 10;

MainMenu::Standings StandingsOf(const Backend::Leaderboard& rows) {
    MainMenu::Standings standings;
    for (const Backend::LeaderboardRow& row : rows) standings.emplace_back(ShownName(row), row.value);
    return standings;
}

// Also notes the player's own place, counted from 1: the third row gives 3. If the player is not
// among the rows, the earlier place stays.
void ConstructQualifyList(const TournamentClass& entry, const Backend::Leaderboard& rows) {
    QualifyingBoard(entry.series) = StandingsOf(rows);
    for (int place = 1; place <= std::ssize(rows); ++place)
        if (rows[place - 1].displayName == Memory::UserName) Memory::Series(entry.series).placement[0] = place;
}

void ConstructPoints(const TournamentClass& entry, const Backend::Leaderboard& rows) {
    PointsBoard(entry) = StandingsOf(rows);
}

// `entry` is held by reference until the answer comes, so it must outlive the request; a local
// copy would not do.
void ReadBoard(const TournamentClass& entry, const std::string& statistic, int rows, auto take) {
    Backend::GetLeaderboard(
        statistic, 0, rows, [&entry, take](const Backend::Leaderboard& board) { take(entry, board); }, OnBackendError);
}

}  // namespace

MainMenu::Standings& QualifyingBoard(TournamentSeries series) {
    return series == TournamentSeries::left ? MainMenu::QualifyLeftPlacement : MainMenu::QualifyRightPlacement;
}

MainMenu::Standings& PointsBoard(const TournamentClass& entry) {
    // The order must match IndexOf, so a new class needs its board at the same index.
    constexpr std::array Boards{&MainMenu::BracketPoints, &MainMenu::IndexPoints, &MainMenu::x275Points,
                                &MainMenu::NXPoints,      &MainMenu::USPoints,    &MainMenu::NTPoints,
                                &MainMenu::ODRPoints,     &MainMenu::OPMPoints,   &MainMenu::IPMPoints,
                                &MainMenu::RvWPoints};
    return *Boards[IndexOf(entry)];
}

std::string ShownName(const Backend::LeaderboardRow& row) {
    return row.displayName && !row.displayName->empty() ? *row.displayName : row.playerId;
}

// Only logs, so after a failed read the boards keep what they last held.
void OnBackendError(const Backend::Error& error) { Log::Info("Got an error: {}", error.Report()); }

void MainMenu::ReadLeaderBoard() {
    const TournamentClass* entry = TournamentClassOf(Memory::GameSubScreen);
    if (!MayTakePartInTournaments() || !entry) return;
    const std::string key(entry->key);
    if (Options::IsQualifying()) return ReadBoard(*entry, key + "Qualifying", LadderSeats, ConstructQualifyList);
    ReadBoard(*entry, key + "Race", LadderSeats, TakeRaceBoard);
}

// Each class of the shown page gets a request of its own; "Points1" has the left series and
// "Points2" the others.
void MainMenu::ReadPoints() {
    if (!MayTakePartInTournaments() || Memory::GameScreen != "Profile") return;
    for (const TournamentClass& entry : TournamentClasses) {
        if (Memory::GameSubScreen == (entry.series == TournamentSeries::left ? "Points1" : "Points2"))
            ReadBoard(entry, std::string(entry.pointsStatistic), PointsRows, ConstructPoints);
    }
}

}  // namespace kestrune
