/*
 * Reads and writes what belongs to one account: its name, password hash and money, the links that
 * lead to it, and its tokens, stored answers and items. Links and items have no time of their own,
 * so a higher row id stands for a later entry. Tokens and answers are trimmed as they are added:
 * the new row goes in, the player's rows are counted, and the soonest to expire are deleted, but
 * never the new one. Methods that run several statements open no transaction themselves, so a
 * caller who needs all or nothing wraps them in `Transact`.
 */
#include <algorithm>

#include "platform/base/Encoding.h"
#include "platform/base/Format.h"
#include "server/storage/Storage.h"

namespace kestrune::Server {
namespace {

// `IssueToken` stores this digest and `FindToken` looks for it, so both must compute it alike.
// Changing it would make the tokens already stored impossible to find.
std::string DigestOf(std::string_view token) { return ToBase64(Sha256(token)); }

}  // namespace

PlayerId Storage::CreateAccount() { return *database_.Number("INSERT INTO accounts DEFAULT VALUES RETURNING id"); }

bool Storage::HasAccount(PlayerId player) {
    return database_.Number("SELECT id FROM accounts WHERE id = ?", player).has_value();
}

void Storage::DeleteAccount(PlayerId player) {
    database_.Run("DELETE FROM shelves WHERE owner = ?", player);
    database_.Run("DELETE FROM events WHERE player = ?", player);
    database_.Run("DELETE FROM answers WHERE player = ?", player);
    database_.Run("DELETE FROM accounts WHERE id = ?", player);
}

std::optional<std::string> Storage::DisplayName(PlayerId player) {
    return database_.Text("SELECT displayName FROM accounts WHERE id = ?", player);
}

// The query compares with a plain `=`, so whether case matters is decided by how the column is
// declared, not here.
std::optional<PlayerId> Storage::FindDisplayName(std::string_view name) {
    return database_.Number("SELECT id FROM accounts WHERE displayName = ?", name);
}

void Storage::SetDisplayName(PlayerId player, std::string_view name) {
    database_.Run("UPDATE accounts SET displayName = ? WHERE id = ?", name, player);
}

std::optional<std::string> Storage::PasswordHash(PlayerId player) {
    return database_.Text("SELECT passwordHash FROM accounts WHERE id = ?", player);
}

void Storage::SetPasswordHash(PlayerId player, std::string_view hash) {
    database_.Run("UPDATE accounts SET passwordHash = ? WHERE id = ?", hash, player);
}

std::optional<PlayerId> Storage::FindLink(std::string_view kind, std::string_view key) {
    return database_.Number("SELECT player FROM links WHERE kind = ? AND key = ?", kind, key);
}

std::optional<std::string> Storage::LatestLink(PlayerId player, std::string_view kind) {
    return database_.Text("SELECT key FROM links WHERE player = ? AND kind = ? ORDER BY id DESC", player, kind);
}

// Within a kind the rows come oldest first, so each later key overwrites the one before it. With
// ids 3 and 8 of the same kind, the key of 8 remains.
TextMap Storage::LatestLinks(PlayerId player) {
    TextMap latest;
    // In the order of the index, which needs no sorting.
    auto rows = database_.Query("SELECT kind, key FROM links WHERE player = ? ORDER BY kind, id", player);
    while (rows.Next()) latest[rows.Text(0)] = rows.Text(1);
    return latest;
}

// REPLACE deletes the row that stands in the way and inserts a new one. As no id is given, the key
// gets a fresh one and so counts as the latest link, even if the same player held it before.
void Storage::SetLink(PlayerId player, std::string_view kind, std::string_view key) {
    database_.Run("REPLACE INTO links (player, kind, key) VALUES (?, ?, ?)", player, kind, key);
}

// With ids 2, 5 and 9 and a count of 2, the inner query keeps 9 and 5, and 2 goes. A count of 0
// deletes them all; SQLite takes a negative LIMIT as no limit, so that would delete none.
void Storage::KeepLatestLinks(PlayerId player, std::string_view kind, int count) {
    database_.Run(
        "DELETE FROM links WHERE player = ? AND kind = ? AND id NOT IN "
        "(SELECT id FROM links WHERE player = ? AND kind = ? ORDER BY id DESC LIMIT ?)",
        player, kind, player, kind, count);
}

// A token begins with its player's id, so that one index serves both finding it and revoking all of a player's.
// Counted first, as the answers are. Many tokens expire in the same second, so the new one is left out by its digest.
std::string Storage::IssueToken(TokenPurpose purpose, PlayerId player, Seconds expires, int keep) {
    // Player 42 gets "42-" and 32 hex digits. The caller must pass this text on, since it cannot
    // be recovered from the digest.
    std::string token = std::to_string(player) + "-" + ToHex(SecureRandomBytes(16));
    const std::string digest = DigestOf(token);
    const int kind = static_cast<int>(purpose);
    database_.Run("INSERT INTO tokens VALUES (?, ?, ?, ?)", player, digest, kind, expires);
    // The count includes the new token and those that have expired but are not yet pruned. With 6
    // rows and a `keep` of 5, one must go.
    const std::int64_t beyond =
        database_.Number("SELECT count(*) FROM tokens WHERE player = ? AND purpose = ?", player, kind).value() - keep;
    if (beyond > 0)
        database_.Run(
            "DELETE FROM tokens WHERE player = ? AND purpose = ? AND digest IN (SELECT digest FROM tokens "
            "WHERE player = ? AND purpose = ? AND digest != ? ORDER BY expires LIMIT ?)",
            player, kind, player, kind, digest, beyond);
    return token;
}

std::optional<PlayerId> Storage::FindToken(TokenPurpose purpose, std::string_view token, Seconds now) {
    // Without a '-' the whole text is parsed, and what is no number becomes player 0. A wrong id
    // finds nothing, because the digest covers the whole token, id included. A token stops working
    // in the very second that it expires.
    const PlayerId player = ParseInt64(token.substr(0, token.find('-'))).value_or(0);
    return database_.Number("SELECT player FROM tokens WHERE player = ? AND digest = ? AND purpose = ? AND expires > ?",
                            player, DigestOf(token), static_cast<int>(purpose), now);
}

void Storage::DeleteTokens(PlayerId player) { database_.Run("DELETE FROM tokens WHERE player = ?", player); }

// The expiry is not looked at, so an answer is found for as long as its row remains.
std::optional<std::string> Storage::FindAnswer(PlayerId player, std::string_view requestId) {
    return database_.Text("SELECT answer FROM answers WHERE player = ? AND requestId = ?", player, requestId);
}

// Counted first, as most players hold far fewer than they may, and counting reads only the keys of the player's rows.
// Many answers expire in the same second, so the new one is left out by its id. What is spared is asked for only when
// some must go, and only as many more of the soonest to expire are read.
void Storage::AddAnswer(PlayerId player, std::string_view requestId, std::string_view answer, Seconds expires, int keep,
                        const std::function<std::vector<std::string>()>& spared) {
    database_.Run("INSERT INTO answers VALUES (?, ?, ?, ?)", player, requestId, answer, expires);
    const std::int64_t beyond =
        database_.Number("SELECT count(*) FROM answers WHERE player = ?", player).value() - keep;
    if (beyond <= 0) return;
    const std::vector<std::string> kept = spared ? spared() : std::vector<std::string>();
    std::vector<std::string> going;
    {
        // With 2 to go and 3 spared, at most 5 ids are read: even if all the spared ones expire
        // soonest, two others are left to delete. The braces end this read before the loop below
        // deletes from the same table.
        auto rows = database_.Query(
            "SELECT requestId FROM answers WHERE player = ? AND requestId != ? ORDER BY expires LIMIT ?", player,
            requestId, beyond + static_cast<std::int64_t>(kept.size()));
        // The size is tested first, so no further row is fetched once enough ids are found.
        while (static_cast<std::int64_t>(going.size()) < beyond && rows.Next())
            if (std::string id = rows.Text(0); std::ranges::find(kept, id) == kept.end())
                going.push_back(std::move(id));
    }
    for (const std::string& id : going)
        database_.Run("DELETE FROM answers WHERE player = ? AND requestId = ?", player, id);
}

// A player without an account has zero of everything. The columns must stay in the order of the
// fields of `Balances`.
Balances Storage::GetBalances(PlayerId player) {
    auto row = database_.Query("SELECT gold, cash, adCredits FROM accounts WHERE id = ?", player);
    return row.Next() ? Balances{row.Int(0), row.Int(1), row.Int(2)} : Balances{};
}

// Writes all three amounts as they are given, not as differences, so a caller must start from
// fresh balances or he overwrites another change. Without an account nothing is written.
void Storage::SetBalances(PlayerId player, const Balances& balances) {
    database_.Run("UPDATE accounts SET gold = ?, cash = ?, adCredits = ? WHERE id = ?", balances.gold, balances.cash,
                  balances.adCredits, player);
}

std::vector<StoredItem> Storage::Items(PlayerId player) {
    return Database::Collect(
        database_.Query("SELECT id, product, credited FROM items WHERE player = ? ORDER BY id", player),
        [](const auto& row) {
            return StoredItem{row.Number(0), row.Text(1), row.Int(2) != 0};
        });
}

void Storage::AddItem(PlayerId player, std::string_view product) {
    database_.Run("INSERT INTO items (player, product) VALUES (?, ?)", player, product);
}

void Storage::MarkCredited(std::int64_t instance) {
    database_.Run("UPDATE items SET credited = 1 WHERE id = ?", instance);
}

// RETURNING yields a row only if one was deleted. Naming the player as well keeps him from
// deleting another player's item by its number.
bool Storage::DeleteItem(PlayerId player, std::int64_t instance) {
    return database_.Number("DELETE FROM items WHERE player = ? AND id = ? RETURNING id", player, instance).has_value();
}

}  // namespace kestrune::Server
