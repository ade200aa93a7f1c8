#pragma once

#include <array>
#include <string>
#include <string_view>

#include "online/rooms/RaceRoomParameters.h"

namespace kestrune {

/// A custom tournament's settings in words, translated.
struct SettingTexts {
    explicit SettingTexts(const RaceRoomParameters& settings);

    std::string raceType, location, tree, distance, condition, vehicle;
};

/// The six for an entrant: with the index's dial-in, and the vehicle rule in red if the current car fails it.
std::array<std::string, 6> SettingsForEntrant(const RaceRoomParameters& settings);

/// A caption and its value, each translated.
std::string SettingRow(std::string_view caption, std::string_view value);

/// In the colour of gold or of cash.
std::string InCurrencyColor(const RaceRoomParameters& settings, const std::string& text);
std::string CurrencyName(const RaceRoomParameters& settings);

bool CanAffordEntryFee(const RaceRoomParameters& settings);
/// "Entry Fee : $1,000" and `suffix`, in red if the player cannot afford it.
std::string EntryFeeLine(const RaceRoomParameters& settings, const std::string& suffix = "");

}  // namespace kestrune
