#include "online/lobbies/Grudge.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/Memory.h"
#include "online/rooms/StartRace.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/scene/Random.h"
#include "race/timing/ModeRules.h"

namespace kestrune::Grudge {
namespace {

constexpr int Million = 1'000'000;

constexpr std::string_view Types = "0123456789ABCD";
constexpr std::string_view Digit = "0123456789";
constexpr std::string_view PinDigit = "0123456789-";

/// What may stand at each position of a room name in front of the host's name.
constexpr std::string_view NameLayout[] = {
    "K",      "LR",                          // the host's lane
    Types,    "012",    "01",     "01",      // the race
    Digit,    Digit,    Digit,    Digit,     // the round money
    PinDigit, PinDigit, PinDigit, PinDigit,  //
    Digit,    Digit,                         // the host's standing and licence class
};
constexpr Field NameLane{.position = 1}, NameSetup{.position = 2, .width = 12}, NameStanding{.position = 14};
constexpr size_t NamePrefix = std::size(NameLayout);
constexpr size_t NameSuffix = 4;

// The join list's words, in the order of the characters that they stand for.
constexpr std::array<std::string_view, Types.size()> TypeLabels{
    "Bracket", "Heads Up", "U/S", "N/X", "x275", "ODR", "N/T", "OPM", "IPM", "RvW", "6.0", "8.50", "", ""};
constexpr std::array TrackLabels{" Rip Rap", " The Rock", " Street"};
constexpr std::array ConditionLabels{" No Prep", " Prepped"};

std::string StakeText(int stake) {
    constexpr std::array RoundSums{5'000, 10'000, 50'000, 100'000, 250'000, 500'000};
    if (stake == Million) return " 1 Million";
    if (std::ranges::count(RoundSums, stake) > 0) return fmt::format(" {} Thousand", stake / 1000);
    return " $" + FormatGrouped(stake);
}

Location TrackOf(std::string_view setup) {
    if (Track.Text(setup) == "0") return Location::dragstrip;
    return Track.Text(setup) == "1" ? Location::theRock : Location::street;
}

/// Both lanes' dial-in, or 0.
float IndexOf(char type) {
    if (type == 'A') return StartRace::TournamentIndexDialIn;
    return type == 'B' ? StartRace::IndexDialIn : 0;
}

}  // namespace

char TypeOf(std::string_view setup) { return Type.FitsIn(setup) ? setup[Type.position] : '\0'; }

int StakeOf(std::string_view setup) {
    return RoundMoney.Text(setup) == "9999" ? Million : RoundMoney.Read(setup) * 100;
}

int ClassOf(char type) { return type >= '2' && type <= '9' ? type - '1' : 0; }

bool HasCarFor(char type) {
    const int racingClass = ClassOf(type);
    if (racingClass == 0 || racingClass == Memory::Class) return true;
    return Memory::Garage && *Memory::Garage->backupCarID.Slots()[racingClass - 1] != -1;
}

std::string Describe(std::string_view setup) {
    return fmt::format("{} {}{}{}{}", GrudgeRulesOf(setup).distance == Distance::QuarterMile ? "1/4" : "1/8",
                       TypeLabels.at(Types.find(TypeOf(setup))), TrackLabels.at(Track.Read(setup)),
                       ConditionLabels.at(Condition.Read(setup)), StakeText(StakeOf(setup)));
}

void PrepareRace(Lane lane) {
    const std::string& setup = Memory::BattleSetup;
    Memory::Lane = lane;
    StartRace::SetTrack(TrackOf(setup));
    StartRace::SetReplay(false);
    Memory::grudgeMoney = StakeOf(setup);
    Memory::DialLeft = Memory::DialRight = IndexOf(TypeOf(setup));
    if (TypeOf(setup) == AllBracket) Memory::Dial[lane] = Memory::DialIn;
}

std::string RoomName::Compose(Lane hostLane, std::string_view setup) {
    return fmt::format("K{}{}{}{}{}{}{}", LetterOf(hostLane), setup, Memory::verifiedPlayer, Memory::LicenseClass,
                       Memory::UserName, Memory::LicenseClassText, Random::Int(1000, 9999));
}

std::optional<RoomName> RoomName::Parse(std::string_view name) {
    const auto allowed = [](char character, std::string_view choices) {
        return choices.find(character) != choices.npos;
    };
    if (name.size() < NamePrefix + NameSuffix || !IsAllDigits(name.substr(name.size() - NameSuffix)) ||
        !std::ranges::equal(name.substr(0, NamePrefix), NameLayout, allowed)) {
        return std::nullopt;
    }
    return RoomName{.hostLane = NameLane.Text(name) == "L" ? Lane::Left : Lane::Right,
                    .setup = std::string(NameSetup.Text(name)),
                    .verified = NameStanding.Read(name) == 1,
                    .host = std::string(name.substr(NamePrefix, name.size() - NamePrefix - NameSuffix))};
}

std::string RoomName::SetupWithoutPin() const { return Pin.With(setup, NoPin); }

std::string RoomName::WithPinCovered(std::string name) {
    const Field pin = Pin.Shifted(NameSetup.position);
    if (!pin.FitsIn(name)) return name;
    std::ranges::replace_if(
        name.begin() + pin.position, name.begin() + pin.End(), [](char c) { return c != '-'; }, '*');
    return name;
}

}  // namespace kestrune::Grudge
