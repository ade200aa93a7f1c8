/*
 * Matches the published schedule value against the class list to tell which class of a series
 * qualifies or races. ScheduledClass builds the expected value for a candidate and compares,
 * rather than taking the value apart, and the other lookups by status go through it. The player's
 * own class also depends on the competitor flags. A value that matches nothing gives null or an
 * empty string.
 */
#include "tournaments/state/Schedule.h"

#include <fmt/format.h>

#include "tournaments/state/OfficialSeries.h"

namespace kestrune {
namespace {

using enum TournamentSeries;

const TournamentClass* ScheduledClass(std::string_view status, std::string_view phase, TournamentSeries series) {
    for (const TournamentClass& entry : TournamentClasses) {
        if (entry.series != series) continue;
        const TournamentClass& other = PairedClass(entry);
        // The left key comes first for both series: with keys L and R, the left and the right
        // class both match "LRRace".
        const auto keys = series == left ? std::pair(entry.key, other.key) : std::pair(other.key, entry.key);
        if (status == fmt::format("{}{}{}", keys.first, keys.second, phase)) return &entry;
        // Only the bracket class also runs alone.
        if (entry.key == "Bracket" && status == fmt::format("Bracket{}", phase)) return &entry;
    }
    return nullptr;
}

const TournamentClass* ClassCompetedIn(std::string_view status) {
    // Left is asked first, so it wins for a player who competes in both.
    for (const TournamentSeries series : {left, right})
        if (const TournamentClass* entry = RacingClass(status, series); entry && IsCompetitor(series)) return entry;
    return nullptr;
}

}  // namespace

const TournamentClass* QualifyingClass(std::string_view status, TournamentSeries series) {
    return ScheduledClass(status, "Qualifying", series);
}

const TournamentClass* RacingClass(std::string_view status, TournamentSeries series) {
    return ScheduledClass(status, "Race", series);
}

const TournamentClass& PairedClass(const TournamentClass& entry) {
    // Partners sit half a list apart, and the order of the list has to keep them so. With ten
    // entries, 2 leads to 7, and 7 leads back through 12 % 10 = 2.
    return TournamentClasses[(IndexOf(entry) + TournamentClasses.size() / 2) % TournamentClasses.size()];
}

std::string GetTournamentName(std::string_view status) {
    const TournamentClass* entry = ClassCompetedIn(status);
    if (!entry) return {};
    return entry->key == "Index" ? "6.0" : std::string(entry->key);
}

std::string GetWarzoneTypeFrom(std::string_view status) {
    const TournamentClass* entry = ClassCompetedIn(status);
    return entry ? entry->RaceScreen() : "";
}

}  // namespace kestrune
