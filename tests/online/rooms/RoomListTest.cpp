/*
 * Checks how a listed room becomes a row of text, and which rooms are left out. Listed() builds a
 * room's properties with the same function that supplies standard room options, ListedRace::Read()
 * unpacks them, and RoomList turns the result into text whose markup RowText() strips. A room that
 * cannot be read gives an empty result instead of a row.
 */
#include "online/rooms/RoomList.h"

#include <gtest/gtest.h>

#include "platform/text/RichText.h"

namespace kestrune {
namespace {

Room Listed(std::string name, RoomType type, int wager = 0, LobbyViewableRestrictions restrictions = {}) {
    RaceRoomParameters race{.restrictions = restrictions, .Wager = wager};
    race.lobbyOptions.SetRoomType(type);
    race.lobbyOptions.SetTree(TreeType::Pro);
    return {.name = std::move(name), .playerCount = 3, .properties = GetStandardRoomOptions(race).properties};
}

// value() throws for an unreadable room, so a broken example fails its test.
std::string RowText(const Room& room) { return StripTags(RoomList::GenerateRoomName(ListedRace::Read(room).value())); }

TEST(RoomListTest, RowsReadAsTheirRooms) {
    LobbyViewableRestrictions index;
    index.SetTypeOfRace(RaceType::Index);
    index.SetIndexDialIn({0, 8, 5, 0});

    // The two characters at the end of the room's name are dropped, and this wager of 999 is not
    // mentioned.
    EXPECT_EQ(RowText(Listed("Alex42", RoomType::Bracket, 999)), "  Alex");
    // Tags typed into a name must come out as plain text, or a player could style the list.
    EXPECT_EQ(RowText(Listed("<b>Zoë</b>42", RoomType::Bracket)), "  <b>Zoë</b>");
    // 2500 is shown as $3K because the half thousand rounds up.
    EXPECT_EQ(RowText(Listed("Alex42", RoomType::BigWheel, 2500, {1})),
              "  Alex | Steel Body Only | Wager: $3K | pro tree");
    EXPECT_EQ(RowText(Listed("1234CFriday", RoomType::CustomWarzone, 5000, index)),
              " 3/16 | Friday | Index 8.50 | $5000 Entry");
    const auto round = ListedRace::Read(Listed("Round2P1Custom Race7", RoomType::CustomWarzone, 0, index));
    EXPECT_EQ(RoomList::GenerateCustomTournamentRaceRoomName(round.value()), "Index 8.50 1/8 Mile | Round 2");
}

TEST(RoomListTest, LargeWagersAreAbbreviated) {
    // The unit is chosen before rounding, so 999,999 becomes $1000K and not $1.00M.
    const std::pair<int, std::string> cases[] = {
        {999'999, "$1000K"}, {1'000'000, "$1.00M"}, {1'250'000, "$1.25M"}, {100'000'000, "$100M"}};
    for (const auto& [wager, text] : cases) {
        EXPECT_EQ(RoomList::ShortFormatWager(wager), " | Wager: " + text);
        EXPECT_EQ(RoomList::ShortFormatCustomWager(wager), text);
    }
}

TEST(RoomListTest, MalformedRoomsAreSkipped) {
    std::vector rooms{Listed("A", RoomType::Bracket), Listed("123C", RoomType::CustomWarzone),
                      Listed("Round", RoomType::CustomWarzone), Listed("Alex42", RoomType::Bracket, -5000)};
    // Two rooms for each key, one with a string in place of the value and one without the key.
    // With the four rooms above, a failure at index 7 means that a missing R was accepted.
    for (const char* key : {"O", "R", "W"}) {
        rooms.emplace_back(Listed("Alex42", RoomType::Bracket)).properties[key] = std::string("4");
        rooms.emplace_back(Listed("Alex42", RoomType::Bracket)).properties.erase(key);
    }
    for (size_t i = 0; i < rooms.size(); ++i) EXPECT_FALSE(ListedRace::Read(rooms[i])) << i;
}

}  // namespace
}  // namespace kestrune
