#pragma once

#include <array>
#include <string_view>

#include "core/Memory.h"

namespace kestrune {

/// One page of the race hub.
struct RaceMode {
    const char* key;     ///< for `MenuDriver::ActivateRacing`
    const char* screen;  ///< its set-up screen or lobby
    const char* style;   ///< of its cell in the bar
    const char* activeStyle;
    const int* count;          ///< of its live races
    std::string_view counted;  ///< what the count line counts
    std::string_view place;
    bool countsOnlyInLobby = false;  ///< elsewhere the line is just `place`
};

// The pages on which the hub's three groups begin, and the licence test's.
inline constexpr int FirstSinglePlayerPage = 0;
inline constexpr int LicensePage = 2;
inline constexpr int FirstMultiPlayerPage = 4;
inline constexpr int CustomTournamentPage = 10;

// clang-format off
inline constexpr std::array<RaceMode, CustomTournamentPage + 1> RaceModes{{
    {"TandT",          "RacePractice", "PracticeIcon",   "Active_Practice",    &Memory::TandTCount,            "Racer",  "Test and Tune", true},
    {"Computer",       "RacePractice", "VsComputer",     "Active_VsComputer",  &Memory::ComputerCount,         "Race",   "Vs Computer",   true},
    {"License",        "RaceCareer",   "LicenseTest",    "Active_LicenseTest", &Memory::LicenseCount},
    {"Career",         "RaceCareer",   "CareerIcon",     "Active_Career",      &Memory::CareerCount,           "Race",   "Career",        true},
    {"Bracket",        "BracketRace",  "BracketLabel",   "Active_Bracket",     &Memory::BracketCount,          "Race",   "Bracket"},
    {"BigWheelRacing", "RacePro",      "ProBracket",     "Active_ProBracket",  &Memory::BigWheelRacingCount,   "Race",   "Big Wheel Heads Up"},
    {"HeadsUp",        "RacePro",      "ProLabel",       "Active_HeadsUp",     &Memory::HeadsUpCount,          "Race",   "Heads Up"},
    {"Index",          "RaceIndex",    "IndexRaceLabel", "Active_Index",       &Memory::IndexCount,            "Race",   "Index"},
    {"ProHeadsUp",     "RaceGrudge",   "DragRadial",     "Active_DragRadial",  &Memory::DragRadial,            "Race",   "Drag Radial"},
    {"Battle",         "RaceGrudge",   "GrudgeRaceIcon", "Active_Grudge",      &Memory::BattleCount,           "Race",   "Grudge"},
    {"",               "",             "",               "",                   &Memory::CustomTournamentCount, "Player", "Custom Tournaments"},
}};
// clang-format on

}  // namespace kestrune
