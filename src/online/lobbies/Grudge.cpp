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

// A room name holds the host's lane and settings in front of the host's name, and four random digits behind it. Of
// those characters only the round money must be digits; any other character reads as the list reads an unknown code.
constexpr Field NameLane{.position = 1}, NameSetup{.position = 2, .width = 12}, NameStanding{.position = 14};
constexpr size_t NamePrefix = 16;
constexpr size_t NameSuffix = 4;

// The join list's words, in the order of the characters that they stand for.
constexpr std::array<std::string_view, Types.size()> TypeLabels{
    "Bracket", "Heads Up", "U/S", "N/X", "x275", "ODR", "N/T", "OPM", "IPM", "RvW", "6.0", "8.50", "", ""};
constexpr std::array<std::string_view, 3> TrackLabels{" Rip Rap", " The Rock", " Street"};
constexpr std::array<std::string_view, 2> ConditionLabels{" No Prep", " Prepped"};

/// The word for a setting's character: its place among `codes` picks it, and a character outside them has none.
template <size_t Count>
std::string_view LabelOf(const Field& setting, std::string_view setup, std::string_view codes,
                         const std::array<std::string_view, Count>& labels) {
    const size_t found = setting.Text(setup).empty() ? codes.npos : codes.find(setting.Text(setup).front());
    return found < labels.size() ? labels[found] : "";
}

bool IsAscii(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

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

/// The distance that is raced, ending in a blank. A length that no game writes names none, unless the type fixes it.
std::string_view DistanceLabel(std::string_view setup) {
    const bool typeFixesIt = TypeOf(setup) == 'A' || TypeOf(setup) == 'B';
    if (!typeFixesIt && Length.Text(setup) != "0" && Length.Text(setup) != "1") return "";
    return GrudgeRulesOf(setup).distance == Distance::QuarterMile ? "1/4 " : "1/8 ";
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
    return fmt::format("{}{}{}{}{}", DistanceLabel(setup), LabelOf(Type, setup, Types, TypeLabels),
                       LabelOf(Track, setup, "012", TrackLabels), LabelOf(Condition, setup, "01", ConditionLabels),
                       StakeText(StakeOf(setup)));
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
    // Positions count characters, so those around the host's name must each be one byte.
    if (name.size() < NamePrefix + NameSuffix || !IsAscii(name.substr(0, NamePrefix)) ||
        !IsAscii(name.substr(name.size() - NameSuffix)) ||
        !IsAllDigits(RoundMoney.Shifted(NameSetup.position).Text(name))) {
        return std::nullopt;
    }
    return RoomName{.hostLane = NameLane.Text(name) == "L" ? Lane::Left : Lane::Right,
                    .setup = std::string(NameSetup.Text(name)),
                    .verified = NameStanding.Text(name) == "1",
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
