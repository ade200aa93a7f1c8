// What each member's client does with a custom tournament's group whenever it has read it.
#include "race/scene/Dashboard.h"
#include "tournaments/RaceCustomWarzone.h"
#include "tournaments/custom/Membership.h"
#include "tournaments/custom/TournamentField.h"
#include "tournaments/state/Series.h"

namespace kestrune {
namespace {

constexpr float RereadDelay = 2;  ///< seconds after a write that another client's overtook

std::string TournamentName() {
    return FullTournamentName(RaceCustomWarzone::currentCustomTournamentID,
                              RaceCustomWarzone::currentCustomTournamentName);
}

// Each set of options travels as a single number and is replaced whole, so whatever was in the
// local copy before gives way to the group's value.
bool TakeSettings(const Json& status) {
    RaceRoomParameters& settings = RaceCustomWarzone::hostRaceParameters;
    return TakeNumber(status, "lob", settings.lobbyOptions.options) &&
           TakeNumber(status, "R", settings.restrictions.options);
}

/// False for a member who has no entry.
bool FindOwnEntry(const Backend::GroupObjects& response, bool isCompetitor) {
    std::optional<TournamentStatistic>& own = Memory::customTournamentStatistic;
    // A seeded entry is kept, and `ProcessCustomTournamentStatistics` settles later differences
    // with the group. While the seed is 0 the stored entry is copied again on each read, which is
    // how a newly dealt seed arrives.
    if (own && own->Seed() != 0) return true;
    TournamentField field(response);
    if (const TournamentStatistic* stored = field.StatOf(Memory::UserName)) {
        own = *stored;
        return true;
    }
    // A competitor whom the group no longer lists is taken out of the tournament. One who is
    // listed but has no entry yet just waits for a later read.
    if (isCompetitor && std::ranges::count(field.players, Memory::UserName) == 0) {
        Memory::AutoLeaveCustomTournament(response.group);
        CloseCustomLobby();
    }
    return false;
}

void UpdateCustomTournamentStatistics(const Backend::GroupObjects& read, const Json& positions,
                                      const std::string& reason) {
    // The positions and the reason are captured by value, because this runs after the backend's
    // answer, when the caller's references may be gone. The round and the seconds left are those
    // of that later moment.
    const auto written = [positions, reason] {
        Backend::WriteEvent("updating_statistics", {{"pos", positions},
                                                    {"timer", SecondsLeftInRound(Memory::customSeries)},
                                                    {"round", Memory::customTournamentRoundNumber},
                                                    {"reason", reason},
                                                    {"name", TournamentName()}});
    };
    // The version that was read goes along with the write. If another client has written since,
    // the error is `VersionMoved`, and the short timer brings a fresh read on which the change can
    // be tried again.
    Backend::SetGroupObject(read.group, read.version, "pos", positions, written, [](const Backend::Error& error) {
        if (error.code == Backend::ErrorCode::VersionMoved) Memory::roundStatusRefreshTimer = RereadDelay;
    });
}

/// Every client grants everyone's byes, and the backend takes the first write.
void ConstructCustomTournamentBracketList(const Backend::GroupObjects& read) {
    SeriesState& series = Memory::customSeries;
    Memory::customTournamentData = read;
    TournamentField field(read);
    // The ladder is worked out locally from the entrants on each read, so placements and positions
    // are replaced and never patched.
    Ladder ladder = DetermineCustomRoundPlacements(field.Entrants(Memory::UserName));
    series.roundPlacements = std::move(ladder.placements);
    series.roundPosition = std::move(ladder.positions);

    const TournamentStatistic* own = field.StatOf(Memory::UserName);
    // Without an own entry, or when `ProcessCustomByes` returns false, there is nothing to write
    // and the group stays untouched.
    if (!own || !field.ProcessCustomByes(series.roundPlacements, series.roundNumber)) return;
    Memory::UpdateTournamentStatistic(series.statistic, *own);
    Backend::SetGroupObject(read.group, read.version, "pos", field.Positions());
}

// Dereferences `series.statistic`, so it may run only after `FindOwnEntry` has returned true. The
// entry is settled with the group first, since the prize, the badge and the advance below all
// depend on it.
void FollowOwnEntry(SeriesState& series, const Backend::GroupObjects& read) {
    Memory::ProcessCustomTournamentStatistics(read, "Updating custom tournament state", *series.statistic);
    ConstructCustomTournamentBracketList(read);
    ClaimPrize(TournamentSeries::custom, Dashboard::CustomRacePayout);
    Memory::ActivateCustomTournamentStatusHeader = series.roundNumber <= FinalRound && !series.statistic->Eliminated();
    // Nothing more happens until the delay of the round change has run out.
    if (!IsRacedRound(series.roundNumber) || series.roundChangeDelay > 0) return;

    // A player needs a position for each round up to the current one. In round 3 with only 2
    // positions he did not get through, and is marked before the advance is considered.
    if (std::ssize(series.roundPosition) < series.roundNumber) series.statistic->SetEliminated(true);
    AdvanceRoundIfDue(series, read, TournamentName());
}

}  // namespace

void TournamentMemory::UpdateCustomTournamentState(const Json& status, const Backend::EntityKey& group,
                                                   const Backend::GroupObjects& response, bool isCompetitor) {
    std::int64_t startTime = Memory::ServerTime;
    // The round, the settings and the start time are taken in this order, and the first that
    // cannot be taken ends the update before any entry is touched.
    if (!TakeRound(customSeries, status) || !TakeSettings(status) || !TakeNumber(status, "st", startTime)) return;
    TakeRoundEndWarning(TournamentSeries::custom, status);
    if (FindOwnEntry(response, isCompetitor)) FollowOwnEntry(customSeries, response);
    // A player on the race screen is left alone even when the tournament is over, so that the race
    // is not cut off; a later update lets him go.
    if (Memory::GameSubScreen != "Custom Race" &&
        RaceCustomWarzone::IsCustomTournamentOver(startTime, customTournamentRoundNumber))
        AutoLeaveCustomTournament(group);
}

void TournamentMemory::ProcessCustomTournamentStatistics(const Backend::GroupObjects& response,
                                                         const std::string& reason, TournamentStatistic stat) {
    TournamentField field(response);
    TournamentStatistic* stored = field.StatOf(Memory::UserName);
    if (!stored || *stored == stat) return;
    // Before the start the backend deals the seeds.
    if (customTournamentRoundNumber == 0 || (stored->stat > stat.stat && !stat.Eliminated())) {
        customTournamentStatistic = *stored;
    } else {
        *stored = stat;
        // The qualified name reaches the function above even where the class has a member of the
        // same name.
        kestrune::UpdateCustomTournamentStatistics(response, field.Positions(), reason);
    }
}

void TournamentMemory::AutoLeaveCustomTournament(const Backend::EntityKey& tournamentGroup) {
    // A failed request closes the lobby as well, so the player is not held on the page of a
    // tournament he should be out of.
    LeaveCustomTournament(tournamentGroup, [](const Backend::Error&) { CloseCustomLobby(); });
}

}  // namespace kestrune
