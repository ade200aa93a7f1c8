/*
 * Turns rooms of the lobby list into checked races and cuts their names into parts. Read refuses a
 * room whose words, wager or name do not fit, and the name methods rely on that, as they do not
 * check lengths themselves.
 */
#include "online/rooms/ListedRace.h"

#include "platform/base/Strings.h"
#include "platform/rooms/RoomClient.h"

namespace kestrune {
namespace {

constexpr size_t HostSuffixLength = 2;
/// Both four digits with "C" and "Round".
constexpr size_t TournamentPrefixLength = 5;

// The least length that the cuts below need: two characters for the suffix, five for a
// tournament's prefix, and one more for the round's digit.
size_t ShortestName(const ListedRace& race) {
    if (race.IsCustomTournamentRace()) return TournamentPrefixLength + 1;
    return race.IsCustomTournament() ? TournamentPrefixLength : HostSuffixLength;
}

}  // namespace

std::optional<ListedRace> ListedRace::Read(const Room& room) {
    const auto options = LobbyOptionsOf(room.properties);
    const auto restrictions = LobbyRestrictionsOf(room.properties);
    const auto wager = room.properties.Get<int>(RoomKeys::RoomWager);
    if (!options || !restrictions || !wager || *wager < 0) return std::nullopt;

    const std::string tag = room.properties.Get<std::string>(RoomKeys::RoomTeamTag).value_or("");
    ListedRace race{room.name, room.playerCount, room.open, *options, *restrictions, *wager, tag, room.maxPlayers};
    if (options->RoomType() == RoomType::Grudge) {
        race.grudge = Grudge::RoomName::Parse(race.name);
        if (!race.grudge) return std::nullopt;
    }
    if (CharacterCount(race.name) < ShortestName(race)) return std::nullopt;
    return race;
}

std::string ListedRace::HostName() const { return grudge ? grudge->host : NameLessSuffix(); }

std::string ListedRace::NameLessSuffix() const {
    // A name under two characters would make this unsigned subtraction wrap round; Read lets none
    // through.
    return FirstCharacters(name, CharacterCount(name) - HostSuffixLength);
}

std::string ListedRace::TournamentName() const {
    // "1234CSpring" gives "Spring". For the round race "Round2Spring" the result is "2Spring",
    // from which RoundNumber takes the "2".
    return name.substr(FirstCharacters(name, TournamentPrefixLength).size());
}

std::string ListedRace::RoundNumber() const { return FirstCharacters(TournamentName(), 1); }

std::vector<ListedRace> ListedRaces(RoomType type) {
    std::vector<ListedRace> races;
    for (const Room& room : Rooms().RoomList()) {
        const auto options = LobbyOptionsOf(room.properties);
        // Tells the type from the options alone, so rooms of other types are passed over before
        // the full check.
        if (!options || options->RoomType() != type) continue;
        if (auto race = ListedRace::Read(room)) races.push_back(std::move(*race));
    }
    return races;
}

}  // namespace kestrune
