/*
 * Holds the SQL for score boards and for groups with their members. On a board the higher value
 * comes first, and among equal values the lower row id, which is the earlier entry; `SetScore`,
 * `Position` and `Scores` all rest on this order and must change together. Groups carry their
 * state as JSON text, while their members are rows of another table, read in the order of entry.
 */
#include "server/storage/Storage.h"

namespace kestrune::Server {
namespace {

// The columns are read by position from `SELECT *`, so the table must keep the order id, name,
// version, objects, expires. Text that is not JSON makes the parse throw.
Group GroupOf(const Database::Rows& row) {
    return {row.Number(0), row.Text(1), row.Number(2), Json::parse(row.Text(3)), row.Number(4)};
}

GroupId IdOf(const Database::Rows& row) { return row.Number(0); }

}  // namespace

std::optional<int> Storage::Score(std::string_view board, PlayerId player) {
    return database_.Number("SELECT value FROM scores WHERE player = ? AND board = ?", player, board);
}

// Replacing the row gives it a new, higher id, which is what puts the player behind his equals,
// even when his value has not changed.
void Storage::SetScore(std::string_view board, PlayerId player, int value) {
    database_.Run("REPLACE INTO scores (player, board, value) VALUES (?, ?, ?)", player, board, value);
}

// Counts those ahead, so the first place is 0. On a board of 90, 80 and 80, the later 80 has one
// higher value and one earlier equal before it, which makes 2. A player without a score gets no
// position.
std::optional<int> Storage::Position(std::string_view board, PlayerId player) {
    return database_.Number(R"(
        SELECT (SELECT count(*) FROM scores WHERE board = own.board AND value > own.value)
             + (SELECT count(*) FROM scores WHERE board = own.board AND value = own.value AND id < own.id)
        FROM scores AS own WHERE player = ? AND board = ?)",
                            player, board);
}

Leaderboard Storage::Scores(std::string_view board, int start, int count) {
    // The page is cut before the join, so names are looked up only for its rows. The order is
    // stated again outside, as a join need not keep that of its subquery.
    constexpr Sql Page = R"(
        SELECT displayName, player, value
        FROM (SELECT * FROM scores WHERE board = ? ORDER BY value DESC, id LIMIT ? OFFSET ?) AS page
        JOIN accounts ON accounts.id = player ORDER BY value DESC, page.id)";
    return Database::Collect(database_.Query(Page, board, count, start), [&](const auto& row) {
        // A page that starts at 10 numbers its rows 10, 11, 12, in agreement with `Position`.
        return LeaderboardRow{row.OptionalText(0), row.Text(1), start++, row.Int(2)};
    });
}

void Storage::ClearBoard(std::string_view board) { database_.Run("DELETE FROM scores WHERE board = ?", board); }

GroupId Storage::CreateGroup(std::string_view name, const Json& objects, Seconds expires) {
    return *database_.Number("INSERT INTO groups (name, objects, expires) VALUES (?, ?, ?) RETURNING id", name,
                             ToText(objects), expires);
}

std::optional<Group> Storage::GetGroup(GroupId group) {
    auto row = database_.Query("SELECT * FROM groups WHERE id = ?", group);
    return row.Next() ? std::optional(GroupOf(row)) : std::nullopt;
}

std::optional<GroupId> Storage::FindGroup(std::string_view name) {
    return database_.Number("SELECT id FROM groups WHERE name = ?", name);
}

// Finds names in the range from the prefix up to its successor: "1000" gives all from "1000" to
// just before "1001", such as "1000CCup". The prefix must not be empty, as its last character is
// raised.
std::vector<GroupId> Storage::GroupsBeginning(std::string_view prefix) {
    std::string end(prefix);
    ++end.back();
    return Database::Collect(database_.Query("SELECT id FROM groups WHERE name >= ? AND name < ?", prefix, end), IdOf);
}

// Starting at 1 leaves out the official groups, whose expiry is 0. A group that expires right now
// is included.
std::vector<GroupId> Storage::ExpiredGroups(Seconds now) {
    return Database::Collect(database_.Query("SELECT id FROM groups WHERE expires BETWEEN 1 AND ?", now), IdOf);
}

// The version rises in the database only, so the caller's copy still holds the old one. It is not
// compared either: the last save wins. A changed name is not written.
void Storage::SaveGroup(const Group& group) {
    database_.Run("UPDATE groups SET objects = ?, expires = ?, version = version + 1 WHERE id = ?",
                  ToText(group.objects), group.expires, group.id);
}

void Storage::DeleteGroup(GroupId group) { database_.Run("DELETE FROM groups WHERE id = ?", group); }

std::vector<GroupMember> Storage::Members(GroupId group) {
    return Database::Collect(database_.Query("SELECT player, device FROM members WHERE groupId = ? ORDER BY id", group),
                             [](const auto& row) {
                                 return GroupMember{row.Number(0), row.Text(1)};
                             });
}

std::vector<Group> Storage::GroupsOf(PlayerId player) {
    constexpr Sql Joined =
        "SELECT groups.* FROM members JOIN groups ON groups.id = groupId WHERE player = ? ORDER BY members.id";
    return Database::Collect(database_.Query(Joined, player), GroupOf);
}

void Storage::AddMember(GroupId group, const GroupMember& member) {
    database_.Run("INSERT INTO members (groupId, player, device) VALUES (?, ?, ?)", group, member.player,
                  member.device);
}

void Storage::DeleteMember(GroupId group, PlayerId player) {
    database_.Run("DELETE FROM members WHERE groupId = ? AND player = ?", group, player);
}

}  // namespace kestrune::Server
