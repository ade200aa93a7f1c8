/*
 * Builds the texts of the rows in the room list. `GenerateRoomName` branches to one layout for
 * tournaments and one for ordinary rooms, whose optional pieces bring their own separator and are
 * empty when they have nothing to say. Names that players chose pass through `EscapeTags` before
 * they join the text.
 */
#include <fmt/format.h>

#include "online/rooms/RoomList.h"
#include "platform/base/Format.h"
#include "platform/text/RichText.h"

namespace kestrune::RoomList {
namespace {

/// "3K", "1.25M" or "100M".
std::string Abbreviated(int amount) {
    constexpr int Thousand = 1000, Million = 1'000'000;
    // Integer division would drop the fraction before `Format` sees it.
    const auto value = static_cast<float>(amount);
    if (amount < Million) return Format(value / Thousand, "0") + "K";
    // Two decimals stay below 100 million, so 2,500,000 gives "2.50M", while 150,000,000 gives
    // "150M".
    return Format(value / Million, amount < 100 * Million ? "0.00" : "0") + "M";
}

std::string RaceTypeString(LobbyViewableRestrictions restrictions) {
    switch (restrictions.TypeOfRace()) {
        case RaceType::Bracket: return "Bracket";
        case RaceType::Index: return "Index " + DialIn2String(restrictions.IndexDialIn());
        default: return "Heads Up";
    }
}

std::string TreeTypeString(LobbyViewableParameters options) {
    if (options.RoomType() != RoomType::BigWheel) return {};
    if (options.Tree() == TreeType::InstantGreen) return " | instant green";
    return options.Tree() == TreeType::Pro ? " | pro tree" : "";
}

std::string GenerateDefaultRoomName(const ListedRace& race) {
    return "  " + EscapeTags(race.HostName()) +
           GetVehicleTypeRestrictionsString(race.restrictions.VehicleRestriction()) + ShortFormatWager(race.wager) +
           TreeTypeString(race.options);
}

std::string GenerateCustomWarzoneRoomName(const ListedRace& race) {
    const std::string fee = race.wager == 0 ? "" : " | " + ShortFormatCustomWager(race.wager) + " Entry";
    // The 16 is fixed text and does not come from the room.
    return fmt::format(" {}/16 | {} | {}{}", race.playerCount, EscapeTags(race.TournamentName()),
                       RaceTypeString(race.restrictions), fee);
}

}  // namespace

std::string GenerateRoomName(const ListedRace& race) {
    return race.IsCustomTournament() ? GenerateCustomWarzoneRoomName(race) : GenerateDefaultRoomName(race);
}

std::string GenerateCustomTournamentRaceRoomName(const ListedRace& race) {
    // Gives, for example, "Index 9.50 1/4 Mile | Round 2". A distance other than the quarter mile
    // reads as "1/8".
    return fmt::format("{} {} Mile | Round {}", RaceTypeString(race.restrictions),
                       race.options.RaceDistance() == Distance::QuarterMile ? "1/4" : "1/8", race.RoundNumber());
}

std::string DialIn2String(const DialDigits& digits) { return Format(SecondsOf(digits), "0.00"); }

std::string GetVehicleTypeRestrictionsString(RaceVehicleTypeRestriction restriction) {
    using enum RaceVehicleTypeRestriction;
    switch (restriction) {
        case SteelBodyOnly: return " | Steel Body Only";
        case DragsterOnly: return " | Dragster Only";
        case ImportOnly: return " | Import Only";
        case PromodOnly: return " | Promod Only";
        case BigWheelOnly: return " | Big Wheel Only";
        default: return {};
    }
}

// A wager below 1000 leaves no trace in the row; 5000 gives " | Wager: $5K".
std::string ShortFormatWager(int wager) { return wager < 1000 ? "" : " | Wager: $" + Abbreviated(wager); }

std::string ShortFormatCustomWager(int wager) {
    if (wager <= 0) return {};
    // Smaller fees are written out in full, so 2500 reads "$2500" and not a rounded figure, while
    // 250,000 becomes "$250K".
    return "$" + (wager < 100'000 ? std::to_string(wager) : Abbreviated(wager));
}

}  // namespace kestrune::RoomList
