// Finding the player's tournaments among the backend's groups, and keeping their clocks between two polls.
#include "platform/backend/Backend.h"
#include "platform/base/Log.h"
#include "platform/scene/Time.h"
#include "tournaments/state/OfficialSeries.h"
#include "tournaments/state/Series.h"

namespace kestrune {
namespace {

using enum TournamentSeries;

constexpr std::array AllSeries{left, right, custom};

/// An official group is named "Official", its class's key, "Race" and anything else; every other group is a custom
/// tournament. Empty for an official group of no class the game knows, which is not the player's custom tournament.
std::optional<TournamentSeries> SeriesOfGroup(std::string_view name) {
    constexpr std::string_view Official = "Official";
    if (!name.starts_with(Official)) return custom;
    name.remove_prefix(Official.size());
    // For "OfficialIndexRace2" the key is "Index", the text between the prefix and the first
    // "Race".
    const size_t race = name.find("Race");
    if (race == std::string_view::npos) return std::nullopt;
    const TournamentSeries series = Memory::TournamentKey2Series(name.substr(0, race));
    if (series == custom) return std::nullopt;
    return series;
}

// Leaves roundNumberOld alone, so that reading the same round again after ClearTournamentState
// does not count as a round change and restart its clock.
void ForgetRound(SeriesState& series) {
    series.roundNumber = series.roundEndWarning = 0;
    series.roundEndTime = 0;
    series.statistic.reset();
}

/// The player has no group in this series any more.
void ResetSeries(TournamentSeries which) {
    SeriesState& series = Memory::Series(which);
    ForgetRound(series);
    series.newStatistic.reset();
    // With 0 here, the round read from a later group counts as new even if its number equals the
    // last one seen.
    series.roundNumberOld = 0;
    series.timerNew = series.roundEndRealtime = 0;
    // prizeClaimed is left as it is, since a request may still be under way and its answer clears
    // the flag.
    series.paid = series.prizeWasDue = false;
    (which == custom ? Memory::ActivateCustomTournamentStatusHeader : IsCompetitor(which)) = false;
}

void TakeMemberships(const std::vector<Backend::Membership>& groups) {
    for (const Backend::Membership& membership : groups) {
        const std::optional<TournamentSeries> series = SeriesOfGroup(membership.name);
        if (!series) continue;
        Memory::ReadRoundStatus(membership.group, *series,
                                std::ranges::count(membership.roles, Backend::CompetitorRole) > 0);
    }
    // A series with no group in the answer is reset, so an empty answer resets all three. A failed
    // request does not get here and leaves the state as it was.
    for (const TournamentSeries series : AllSeries) {
        if (std::ranges::none_of(groups, [&](const auto& group) { return SeriesOfGroup(group.name) == series; }))
            ResetSeries(series);
    }
}

}  // namespace

void TournamentMemory::ReadRoundNumber() {
    if (MayTakePartInTournaments()) ProcessGroupMemberships();
}

void TournamentMemory::ProcessGroupMemberships() {
    if (!Memory::Title_UID) return;
    Backend::ListMemberships(*Memory::Title_UID, TakeMemberships,
                             [](const Backend::Error&) { Log::Warning("Unable to retrieve group memberships"); });
}

void TournamentMemory::ReadRoundStatus(const Backend::EntityKey& group, TournamentSeries series, bool isCompetitor) {
    // Captures by copy, because the membership list that group refers to may be gone when the
    // answer arrives.
    const auto onObjects = [=](const Backend::GroupObjects& response) {
        const Json& status = Member(response.objects, "status");
        // Without a status object the last known state stays.
        if (!status.is_object()) return;
        if (series == custom) return UpdateCustomTournamentState(status, group, response, isCompetitor);
        UpdateOfficialTournamentState(series, status, response, isCompetitor);
    };
    Backend::GetGroupObjects(group, onObjects,
                             [](const Backend::Error&) { Log::Warning("Unable to read round status"); });
}

void TournamentMemory::UpdateGeneralTournamentStatuses() {
    for (SeriesState* series : {&customSeries, &leftSeries, &rightSeries})
        UpdateTournamentTimers(series->timerOld, series->timerNew, series->serverTimeTracked);

    // Above 0 a poll is being counted down, below 0 it is due, and 0 means that none is planned.
    // Going back to 0 before polling gives one poll per countdown: from 0.01 a frame of 0.02
    // seconds leaves -0.01, and the next frame polls.
    if (roundStatusRefreshTimer > 0) {
        roundStatusRefreshTimer -= Time::Delta();
    } else if (roundStatusRefreshTimer < 0) {
        roundStatusRefreshTimer = 0;
        ProcessGroupMemberships();
    }
    for (SeriesState* series : {&leftSeries, &rightSeries})
        UpdateTournamentStatistic(series->statistic, series->newStatistic);
}

void TournamentMemory::UpdateTournamentTimers(double& old, double& fresh, double& tracked) {
    // A new reading replaces the clock outright, and until the next one it runs on by frame time.
    // If fresh goes from 700 to 1000 in a frame of 0.02 seconds, tracked becomes 1000.02. Reading
    // the same value again does not set it back.
    if (fresh != old) tracked = old = fresh;
    tracked += Time::Delta();
}

/// A win seen on either side survives, and so does an elimination, which makes an entry negative.
void TournamentMemory::UpdateTournamentStatistic(std::optional<TournamentStatistic>& old,
                                                 const std::optional<TournamentStatistic>& fresh) {
    if (!fresh) return;
    // A first reading is copied whole, after which the merge below changes nothing.
    if (!old) old = fresh;
    // If just one side is out, the smaller value is taken, which is the one with the negative
    // entry. If they agree, the larger is taken, which keeps a win that the other side lacks.
    const bool agree = old->Eliminated() == fresh->Eliminated();
    old->stat = agree ? std::max(old->stat, fresh->stat) : std::min(old->stat, fresh->stat);
}

void TournamentMemory::ClearTournamentState() {
    createdTournamentRace = createdCustomTournamentRace = false;
    customTournament.reset();
    customTournamentData.reset();
    // The ladders go together with the round, while paid stays, so that a prize already marked as
    // paid is not claimed again.
    for (const TournamentSeries which : AllSeries) {
        SeriesState& series = Series(which);
        ForgetRound(series);
        series.roundPlacements.clear();
        series.roundPosition.clear();
    }
}

}  // namespace kestrune
