/*
 * Keeps key-value shelves, news and events in one SQLite database, which is created or checked
 * before the connection opens. Writes that belong together go through Transact, which can be
 * nested. The Title shelf is also held in memory as title_: writes to it and failed transactions
 * drop that map, and a commit by another connection makes the next read load it again.
 */
#include "server/storage/Storage.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/base/Format.h"

namespace kestrune::Server {
namespace {

// Must match the user_version that Schema sets. If Schema set 2 while this stayed 1, the
// constructor would refuse the file it had just created.
constexpr int SchemaVersion = 1;

// Runs in memory for a new file, and in the constructor for a file whose user_version is 0. The
// sqlite_sequence row makes the first account id 100001. Deleting an account also deletes its
// links, tokens, items, scores and members, but answers, shelves and events have no foreign key
// and stay. The table shelves keeps its rowid, so its primary key is a separate index without
// values, which GetMany relies on.
constexpr Sql Schema = R"(
    CREATE TABLE accounts (
        id INTEGER PRIMARY KEY AUTOINCREMENT, displayName TEXT COLLATE NOCASE, passwordHash TEXT,
        gold INTEGER NOT NULL DEFAULT 0, cash INTEGER NOT NULL DEFAULT 0, adCredits INTEGER NOT NULL DEFAULT 0);
    CREATE UNIQUE INDEX accountsByName ON accounts (displayName) WHERE displayName IS NOT NULL;
    INSERT INTO sqlite_sequence VALUES ('accounts', 100000);

    CREATE TABLE links (
        id INTEGER PRIMARY KEY, player INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        kind TEXT NOT NULL, key TEXT NOT NULL, UNIQUE (kind, key));
    CREATE INDEX linksByPlayer ON links (player, kind);

    CREATE TABLE tokens (
        player INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE, digest TEXT NOT NULL, purpose INTEGER NOT NULL,
        expires INTEGER NOT NULL, PRIMARY KEY (player, digest)) WITHOUT ROWID;

    CREATE TABLE answers (
        player INTEGER NOT NULL, requestId TEXT NOT NULL, answer TEXT NOT NULL, expires INTEGER NOT NULL,
        PRIMARY KEY (player, requestId)) WITHOUT ROWID;

    CREATE TABLE shelves (
        kind INTEGER NOT NULL, owner INTEGER NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL,
        PRIMARY KEY (owner, kind, key));
    CREATE INDEX shelvesByKind ON shelves (kind);

    CREATE TABLE items (
        id INTEGER PRIMARY KEY AUTOINCREMENT, player INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        product TEXT NOT NULL, credited INTEGER NOT NULL DEFAULT 0);
    CREATE INDEX itemsByPlayer ON items (player);

    CREATE TABLE news (id INTEGER PRIMARY KEY, title TEXT NOT NULL UNIQUE, body TEXT NOT NULL);
    -- So that the home screen's news box is not empty on a new server; the operator's news replaces it.
    INSERT INTO news (title, body)
        VALUES ('General', 'Welcome to Vivudevo! Tune your car in the garage, then take it to the strip.');

    CREATE TABLE events (
        id INTEGER PRIMARY KEY, time INTEGER NOT NULL, player INTEGER NOT NULL, name TEXT NOT NULL, body TEXT NOT NULL);
    CREATE INDEX eventsByTime ON events (time);
    CREATE INDEX eventsByPlayer ON events (player);

    CREATE TABLE scores (
        id INTEGER PRIMARY KEY, player INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        board TEXT NOT NULL, value INTEGER NOT NULL, UNIQUE (player, board));
    CREATE INDEX scoresByRank ON scores (board, value DESC, id);

    CREATE TABLE groups (
        id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL UNIQUE, version INTEGER NOT NULL DEFAULT 1,
        objects TEXT NOT NULL, expires INTEGER NOT NULL);
    CREATE INDEX groupsByExpiry ON groups (expires);

    CREATE TABLE members (
        id INTEGER PRIMARY KEY, player INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        groupId INTEGER NOT NULL REFERENCES groups ON DELETE CASCADE, device TEXT NOT NULL, UNIQUE (player, groupId));
    CREATE INDEX membersByGroup ON members (groupId);

    PRAGMA user_version = 1;
)";

/// Device ids and password hashes are in the file, so only the server's user may read it, whatever the umask. SQLite
/// gives the journal, the WAL and its index the mode of the database.
///
/// A new database is written whole, so an empty file is never one that this server began: it is one that lost its data,
/// and SQLite would take it for a new database.
std::filesystem::path Opened(const std::filesystem::path& file) {
    // True only when a folder was made, so the permissions of an existing one are left alone.
    if (std::filesystem::create_directories(file.parent_path()))
        std::filesystem::permissions(file.parent_path(), std::filesystem::perms::owner_all);
    // This has to come before the connection opens, since SQLITE_OPEN_CREATE would itself leave an
    // empty file.
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(file, missing);
    if (!missing && size == 0)
        throw StorageFailure(fmt::format("{} is empty: its data is lost, and it is left as it is", file.string()));
    // A failure other than a missing file is SQLite's to report.
    if (missing == std::errc::no_such_file_or_directory) Database::CreateWhole(file, Schema);
    return file;
}

}  // namespace

Storage::Storage(const std::filesystem::path& file, bool durable) : database_(Opened(file)) {
    database_.RunScript(durable ? Sql("PRAGMA synchronous = FULL") : Sql("PRAGMA synchronous = OFF"));
    // SQLite ignores foreign_keys inside a transaction, so this precedes Transact; without it the
    // cascades in Schema would not run. A negative cache_size counts KiB, here 64 MiB.
    database_.RunScript(R"(
        PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON;
        PRAGMA cache_size = -65536; PRAGMA temp_store = MEMORY; PRAGMA secure_delete = FAST)");
    // The write lock makes two servers that start together take turns, so the second sees the
    // version that the first has set.
    Transact([&] {
        const std::int64_t version = database_.Number("PRAGMA user_version").value();
        if (version == 0) database_.RunScript(Schema);
        if (version > SchemaVersion)
            throw WrittenByNewerVersion(fmt::format("{} was written by a newer version of the server", file.string()));
    });
}

// BEGIN IMMEDIATE takes the write lock up front, so the wait for another writer comes before
// `work` has done anything. A nested call uses a savepoint, so its failure undoes its own writes
// and the outer work can go on if it catches the exception. Each depth can reuse the name, as
// SQLite picks the latest savepoint.
void Storage::Transact(const std::function<void()>& work) {
    const bool nested = database_.InTransaction();
    database_.Run(nested ? Sql("SAVEPOINT inner") : Sql("BEGIN IMMEDIATE"));
    try {
        work();
        database_.Run(nested ? Sql("RELEASE inner") : Sql("COMMIT"));
    } catch (...) {
        // The map may have been loaded from writes that are now undone, and data_version would not
        // show it.
        title_.reset();
        // After some failures SQLite has rolled back by itself.
        if (database_.InTransaction())
            database_.RunScript(nested ? Sql("ROLLBACK TO inner; RELEASE inner") : Sql("ROLLBACK"));
        throw;
    }
}

const TextMap& Storage::Title() {
    // This changes only when another connection commits, so our own writes reset title_
    // themselves. It is read before the shelf: a commit in between costs one more load, not a
    // stale map.
    const std::int64_t version = database_.Number("PRAGMA data_version").value_or(0);
    if (!title_ || version != titleVersion_) {
        // GetAll returns Title() while title_ is set, so without this the two would call each
        // other endlessly.
        title_.reset();
        title_ = GetAll({Shelf::Title});
        titleVersion_ = version;
    }
    return *title_;
}

std::optional<std::string> Storage::Get(Shelf shelf, std::string_view key) {
    if (shelf.kind == Shelf::Title) {
        const TextMap& title = Title();
        const auto found = title.find(key);
        return found == title.end() ? std::nullopt : std::optional(found->second);
    }
    return database_.Text("SELECT value FROM shelves WHERE owner = ? AND kind = ? AND key = ?", shelf.owner, shelf.kind,
                          key);
}

std::int64_t Storage::GetNumber(Shelf shelf, std::string_view key) {
    // An unset key reads as 0, just like a stored 0.
    return ParseInt64(Get(shelf, key).value_or("")).value_or(0);
}

TextMap Storage::GetMany(Shelf shelf, const Keys& keys) {
    TextMap data;
    if (shelf.kind == Shelf::Title) {
        for (const TextMap& title = Title(); const std::string& key : keys)
            if (const auto found = title.find(key); found != title.end()) data.insert(*found);
        return data;
    }
    // Most of the keys that a login asks for are unset. The index lists those that are set without reading a value,
    // in one statement, which costs less than a statement for each key.
    auto rows = database_.Query("SELECT key FROM shelves WHERE owner = ? AND kind = ?", shelf.owner, shelf.kind);
    // Get has a SQL literal of its own, so it does not disturb the statement that `rows` is
    // stepping. Unset keys are left out of the result.
    while (rows.Next())
        if (std::string key = rows.Text(0); std::ranges::find(keys, key) != keys.end())
            data[key] = Get(shelf, key).value_or("");
    return data;
}

TextMap Storage::GetAll(Shelf shelf) {
    // Goes through Title() and not straight to title_, so that the version is checked.
    if (shelf.kind == Shelf::Title && title_) return Title();
    TextMap data;
    auto rows = database_.Query("SELECT key, value FROM shelves WHERE owner = ? AND kind = ?", shelf.owner, shelf.kind);
    while (rows.Next()) data[rows.Text(0)] = rows.Text(1);
    return data;
}

void Storage::Set(Shelf shelf, std::string_view key, std::string_view value) {
    if (shelf.kind == Shelf::Title) title_.reset();
    // The values follow the table's column order, with kind before owner, unlike in the queries.
    database_.Run("INSERT INTO shelves VALUES (?, ?, ?, ?) ON CONFLICT DO UPDATE SET value = excluded.value",
                  shelf.kind, shelf.owner, key, value);
}

// A cast to BLOB counts bytes where length() of a text would count characters.
std::int64_t Storage::Bytes(Shelf shelf) {
    // Each row adds RowBytes to its texts: key "car" with value "é1" counts 3 + 3 + RowBytes. A
    // sum over no rows is NULL, which coalesce turns into 0.
    return database_
        .Number(
            "SELECT coalesce(sum(length(CAST(key AS BLOB)) + length(CAST(value AS BLOB)) + ?), 0) FROM shelves "
            "WHERE owner = ? AND kind = ?",
            RowBytes, shelf.owner, shelf.kind)
        .value();
}

// An unset key counts 0, without RowBytes, so the keys of a shelf add up to its total.
std::int64_t Storage::Bytes(Shelf shelf, std::string_view key) {
    return database_
        .Number(
            "SELECT length(CAST(key AS BLOB)) + length(CAST(value AS BLOB)) + ? FROM shelves "
            "WHERE owner = ? AND kind = ? AND key = ?",
            RowBytes, shelf.owner, shelf.kind, key)
        .value_or(0);
}

void Storage::SetNumber(Shelf shelf, std::string_view key, std::int64_t value) {
    Set(shelf, key, std::to_string(value));
}

void Storage::Erase(Shelf shelf, std::string_view key) {
    if (shelf.kind == Shelf::Title) title_.reset();
    database_.Run("DELETE FROM shelves WHERE owner = ? AND kind = ? AND key = ?", shelf.owner, shelf.kind, key);
}

std::int64_t Storage::DatabaseBytes() {
    // Deleted rows leave free pages in the file for reuse. With 1000 pages of 4096 bytes, 200 of
    // them free, the result is 800 * 4096 = 3276800.
    const auto pages =
        database_.Number("PRAGMA page_count").value_or(0) - database_.Number("PRAGMA freelist_count").value_or(0);
    return pages * database_.Number("PRAGMA page_size").value_or(0);
}

// Clears the kind for every owner. The primary key starts with owner, so shelvesByKind serves
// this.
void Storage::ClearShelves(Shelf::Kind kind) {
    if (kind == Shelf::Title) title_.reset();
    database_.Run("DELETE FROM shelves WHERE kind = ?", kind);
}

std::vector<NewsItem> Storage::News() {
    return Database::Collect(database_.Query("SELECT title, body FROM news ORDER BY id DESC"), [](const auto& row) {
        return NewsItem{row.Text(0), row.Text(1)};
    });
}

void Storage::SetNews(const NewsItem& item) {
    // REPLACE deletes the row with this title and inserts one with a new id, so an edited item
    // moves to the front of News().
    database_.Run("REPLACE INTO news (title, body) VALUES (?, ?)", item.title, item.body);
}

void Storage::DeleteNews(std::string_view title) { database_.Run("DELETE FROM news WHERE title = ?", title); }

std::int64_t Storage::AddEvent(const Event& event) {
    const std::string body = ToText(event.body);
    database_.Run("INSERT INTO events (time, player, name, body) VALUES (?, ?, ?, ?)", event.time, event.player,
                  event.name, body);
    // The same measure as Bytes(): the sizes are in bytes, plus RowBytes for the row.
    return static_cast<std::int64_t>(event.name.size() + body.size()) + RowBytes;
}

std::vector<Event> Storage::Events(std::string_view name) {
    // The order is that of insertion, which can differ from that of `time`.
    return Database::Collect(
        database_.Query("SELECT time, player, name, body FROM events WHERE name = ? ORDER BY id", name),
        [](const auto& row) {
            return Event{row.Number(0), row.Number(1), row.Text(2), Json::parse(row.Text(3))};
        });
}

// The limits differ: a token that expires exactly at `now` goes, while an event exactly at
// `oldestEvent` stays. Outside Transact each DELETE commits by itself, so a failure keeps the
// earlier ones.
void Storage::Prune(Seconds now, Seconds oldestEvent) {
    database_.Run("DELETE FROM tokens WHERE expires <= ?", now);
    database_.Run("DELETE FROM answers WHERE expires <= ?", now);
    database_.Run("DELETE FROM events WHERE time < ?", oldestEvent);
}

}  // namespace kestrune::Server
