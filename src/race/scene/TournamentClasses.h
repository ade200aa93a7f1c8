#pragma once

#include <array>
#include <string_view>

#include "core/Memory.h"

namespace kestrune {

struct Prize {
    int cash = 0;
    int gold = 0;
};

/// What a class's pages say of it. None of it decides a race.
struct ClassTexts {
    std::string_view fullName;
    std::string_view qualifyingTitle;
    std::string_view miles;
    int entryFee;                  ///< cash; it is not charged
    bool spellsRoundsOut = false;  ///< "Semi Finals!" rather than "Semis!"
};

/// How the schedule, the ladder and the standings name a class.
struct ClassLabels {
    std::string_view title, onButton;
    std::string_view pointsTitle, pointsSubtitle;
};

/// One of the ten classes of the official tournaments.
struct TournamentClass {
    std::string_view name;  ///< its mode keys are this with " Qualifying" or " Race"
    std::string_view key;   ///< in the names of its statistics
    std::string_view eventKey;
    std::string_view pointsStatistic;
    TournamentSeries series;
    int racingClass;  ///< the `Memory::Class` that a car needs; 0 when any car may enter
    int* points;
    int* pointsOld;               ///< the points last uploaded
    std::array<Prize, 5> prizes;  ///< by place - 1
    ClassTexts shown;
    ClassLabels listed;

    bool TakesAnyCar() const { return racingClass == 0; }
    std::string RaceScreen() const { return std::string(name) + " Race"; }
};

/// In the order of their qualifying ids, from 1.
extern const std::array<TournamentClass, 10> TournamentClasses;

inline size_t IndexOf(const TournamentClass& entry) { return &entry - TournamentClasses.data(); }

/// Null for a mode that is no class's qualifying run or race.
const TournamentClass* TournamentClassOf(std::string_view mode);
/// The series to which a tournament round belongs.
SeriesState& SeriesOfRound(std::string_view mode);
/// The racing class that the current tournament or grudge race is run in, or 0.
int RequiredRacingClass();

}  // namespace kestrune
