// What a status read tells of a series: its round, its clock and whether a prize is due.
#include "tournaments/state/Series.h"

#include "core/SceneNames.h"
#include "platform/backend/Backend.h"
#include "platform/base/Format.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "race/timing/TimingSystem.h"
#include "tournaments/ladder/Ladder.h"

namespace kestrune {
namespace {

constexpr double FirstRoundSeconds = 300;
constexpr int ReadsAfterRoundChange = 2;

void BeginRound(SeriesState& series) {
    const double length = Memory::GetRoundCooldownTime(series.roundNumber);
    Memory::resetTournamentTimes = false;
    series.roundChangeDelay = ReadsAfterRoundChange;
    series.roundNumberOld = series.roundNumber;
    series.timerNew = static_cast<double>(series.roundEndTime) - length;
    series.roundEndRealtime = static_cast<float>(Time::Real() + length);
}

/// A race pays for itself when it is left, so nothing is due during one.
bool IsPrizeDue(const SeriesState& series) {
    const bool out = series.statistic && series.statistic->Eliminated();
    return !series.paid && series.roundNumber > 1 && (out || series.roundNumber == ChampionRound) &&
           !SceneName::IsRace(Scenes::Current());
}

int PlaceReached(const SeriesState& series) {
    const int place = RoundsPlaced(series.roundPlacements, {Memory::UserName, Memory::Backend_UID});
    // A player who left the page right after a win has a ladder that does not show it yet.
    const bool undisputed = std::ssize(series.roundPosition) == place;
    const bool wonSince = IsRacedRound(place) && series.statistic && series.statistic->HasWon(place);
    return undisputed && wonSince ? place + 1 : place;
}

}  // namespace

bool MayTakePartInTournaments() { return Memory::SignedUp == 1 && Memory::LoggedIn == 1; }

std::optional<std::int64_t> WholeNumberOf(const Json& value) {
    return value.is_string() ? ParseInt64(value.get<std::string>()) : As<std::int64_t>(value);
}

double TournamentMemory::GetRoundCooldownTime(int round) {
    return round == 1 ? FirstRoundSeconds : cooldownTimeBetweenRounds;
}

bool TakeRound(SeriesState& series, const Json& status) {
    if (series.roundChangeDelay > 0) --series.roundChangeDelay;
    if (!TakeNumber(status, "rd", series.roundNumber) || !TakeNumber(status, "rt", series.roundEndTime)) return false;
    if (status.contains("rt") && series.roundNumber != series.roundNumberOld) BeginRound(series);
    return true;
}

void TakeRoundEndWarning(TournamentSeries which, const Json& status) {
    SeriesState& series = Memory::Series(which);
    const int known = series.roundEndWarning;
    TakeNumber(status, "w", series.roundEndWarning);
    // A game that has just started also finds the warning of an earlier round.
    if (series.roundEndWarning == known || series.roundEndWarning != series.roundNumber) return;
    series.timerNew = static_cast<double>(series.roundEndTime) - Memory::roundEndWarningTimeRemaining;
    Memory::UpdateJoinRaceStartTimerForTournament(which);
}

void TournamentMemory::UpdateJoinRaceStartTimerForTournament(TournamentSeries series) {
    if (TournamentKey2Series(GetTournamentKey(Memory::GameSubScreen)) != series) return;
    TimingSystem::JoinRaceStartTimerNew = roundEndWarningTimeRemaining - tournamentJoinRaceTimerGap;
}

void ClaimPrize(TournamentSeries which, std::function<void(int place)> pay) {
    constexpr const char* PaidFlags[] = {"LeftPaid", "RightPaid", "CustomPaid"};
    const std::string flag = PaidFlags[static_cast<int>(which)];
    SeriesState& series = Memory::Series(which);

    // Waiting for a second read gives the ladder a poll in which to catch up.
    const bool due = IsPrizeDue(series);
    if (!std::exchange(series.prizeWasDue, due) || !due || series.prizeClaimed) return;

    const auto onFlag = [=, &series](const Backend::TextMap& data) {
        series.prizeClaimed = false;
        if (const auto paid = data.find(flag); paid != data.end() && paid->second != "0") {
            series.paid |= which != TournamentSeries::custom;
        } else if (IsPrizeDue(series)) {
            pay(PlaceReached(series));
        }
    };
    series.prizeClaimed =
        Backend::GetReadOnlyData({flag}, onFlag, [&series](const Backend::Error&) { series.prizeClaimed = false; });
}

}  // namespace kestrune
