/*
 * Turns a room's settings into translated text, coloured where a condition matters. The
 * SettingTexts constructor makes six plain texts, and SettingsForEntrant adds the dial-in and
 * marks the vehicle rule. RoomList judges the car and the funds, and no result is kept, so a text
 * has to be built again to follow a change in either. Colour goes on after translation, so that
 * the phrases looked up carry no tags.
 */
#include "tournaments/custom/SettingTexts.h"

#include "core/LangResolver.h"
#include "online/rooms/RoomList.h"
#include "platform/base/Format.h"
#include "platform/text/RichText.h"
#include "race/modes/RaceTexts.h"

namespace kestrune {
namespace {

std::string InRed(const std::string& text) { return Colored("#ff0000", text); }

// Gives the untranslated phrase, which SettingRow translates. Whatever is neither heads up nor
// bracket reads as "Index".
std::string_view RaceTypeName(RaceType type) {
    if (type == RaceType::HeadsUp) return "Heads Up";
    return type == RaceType::Bracket ? "Bracket" : "Index";
}

std::string_view VehicleRule(RaceVehicleTypeRestriction restriction) {
    using enum RaceVehicleTypeRestriction;
    switch (restriction) {
        case none: return "Any Vehicle";
        case SteelBodyOnly: return "Steel Body Only";
        case DragsterOnly: return "Dragster Only";
        case PromodOnly: return "Pro Mod Only";
        case BigWheelOnly: return "Big Wheel Only";
        default: return "";
    }
}

}  // namespace

SettingTexts::SettingTexts(const RaceRoomParameters& settings) {
    const LobbyViewableParameters& options = settings.lobbyOptions;
    raceType = SettingRow("Race Type", RaceTypeName(settings.restrictions.TypeOfRace()));
    // A tournament races on one of the two strips or in the city, so any other track reads as the city.
    const bool onStrip = options.Track() == Location::dragstrip || options.Track() == Location::theRock;
    location = Tr(LocationRow(onStrip ? options.Track() : Location::street));
    tree = Tr(TreeRow(options.Tree()));
    // Any distance but the eighth mile reads as a quarter mile.
    distance = SettingRow("Distance", options.RaceDistance() == Distance::EighthMile ? "1/8 Mile" : "1/4 Mile");
    condition = SettingRow("Condition", settings.restrictions.IsPrepped() ? "Prepped" : "No Prep");
    vehicle = Tr(VehicleRule(settings.restrictions.VehicleRestriction()));
}

std::array<std::string, 6> SettingsForEntrant(const RaceRoomParameters& settings) {
    SettingTexts texts(settings);
    // The comparison takes in Index and whatever ranks after it in the enumeration.
    if (settings.restrictions.TypeOfRace() >= RaceType::Index)
        texts.raceType += " " + RoomList::DialIn2String(settings.restrictions.IndexDialIn());
    if (!RoomList::CustomWarzoneRoomRequirements(settings)) texts.vehicle = InRed(texts.vehicle);
    // This order is the order of the rows in the info pop-up, from the top.
    return {texts.raceType, texts.location, texts.tree, texts.distance, texts.condition, texts.vehicle};
}

// Caption and value are looked up separately, so the translations need no entry for each pair of
// them.
std::string SettingRow(std::string_view caption, std::string_view value) { return Tr(caption) + "   " + Tr(value); }

std::string InCurrencyColor(const RaceRoomParameters& settings, const std::string& text) {
    return Colored(settings.restrictions.IsGoldWager() ? "#ffc72a" : "#29c72a", text);
}

// Returns the English word without passing it through Tr.
std::string CurrencyName(const RaceRoomParameters& settings) {
    return settings.restrictions.IsGoldWager() ? "Gold" : "Cash";
}

bool CanAffordEntryFee(const RaceRoomParameters& settings) {
    return RoomList::CheckAvailableCash(settings.Wager, settings.restrictions.IsGoldWager(), false);
}

// The suffix is inside the coloured part, so the whole line turns red or takes the currency's
// colour together.
std::string EntryFeeLine(const RaceRoomParameters& settings, const std::string& suffix) {
    const std::string line = Tr("Entry Fee") + " : $" + FormatGrouped(settings.Wager) + suffix;
    return CanAffordEntryFee(settings) ? InCurrencyColor(settings, line) : InRed(line);
}

}  // namespace kestrune
