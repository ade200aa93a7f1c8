// How a mode names its tournament and its series.
#include <algorithm>
#include <bit>

#include "core/Memory.h"
#include "platform/backend/Backend.h"
#include "race/scene/TournamentClasses.h"
#include "race/timing/Options.h"

namespace kestrune {

// Any screen that is neither an official class nor the custom race gets the fallback key.
std::string TournamentMemory::GetTournamentKey(std::string_view gameSubScreen) {
    if (const TournamentClass* official = TournamentClassOf(gameSubScreen)) return std::string(official->key);
    return gameSubScreen == "Custom Race" ? "Custom" : "";
}

// Every key that is not an official one counts as custom, so the result alone does not show that a
// key was known.
TournamentSeries TournamentMemory::TournamentKey2Series(std::string_view key) {
    const auto official = std::ranges::find(TournamentClasses, key, &TournamentClass::key);
    if (official != TournamentClasses.end()) return official->series;
    return TournamentSeries::custom;
}

// The ID is the class's place in the table counted from 1, so reordering the table changes the
// IDs.
int TournamentMemory::GetRaceTournamentID(std::string_view name) {
    const TournamentClass* official = Options::IsQualifying(name) ? TournamentClassOf(name) : nullptr;
    return official ? static_cast<int>(IndexOf(*official)) + 1 : static_cast<int>(RaceTournament::Invalid);
}

/// A champion's four wins count as none.
int TournamentMemory::NumberOfRoundWins(const TournamentStatistic& stat) {
    // Counts wins in a row from the lowest bit: 0b0011 gives 2, 0b0101 gives 1, and 0b1111 gives 4
    // % 4 = 0.
    return std::countr_one(static_cast<unsigned>(stat.Wins() & 0xF)) % 4;
}

void TournamentMemory::TournamentPaid(std::string_view gameSubScreen) {
    // The series' number is the index here, so the order must match the values of
    // TournamentSeries.
    constexpr const char* Functions[] = {"paidLeft", "paidRight", "paidCustom"};
    const TournamentSeries series = TournamentKey2Series(GetTournamentKey(gameSubScreen));
    Backend::CallFunction(Functions[static_cast<int>(series)]);
    Series(series).paid = true;
}

}  // namespace kestrune
