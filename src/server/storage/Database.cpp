/*
 * Turns SQLite's C calls into a connection whose checked failures are thrown as StorageFailure
 * with the result code. A statement is prepared once for each literal and kept until the
 * destructor; a query binds values to it, Rows steps it, and the end of Rows makes it ready for
 * reuse. Two Rows of the same literal must therefore not be alive at once, as they would step one
 * shared statement.
 */
#include "server/storage/Database.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include <fmt/format.h>
#include <sqlite3.h>

#include "platform/base/Files.h"

namespace kestrune::Server {
namespace {

/// How long to wait for another process, such as the operator's console, to finish its transaction.
constexpr int BusyMilliseconds = 10'000;

void Check(int status) {
    if (status != SQLITE_OK) throw StorageFailure(sqlite3_errstr(status), status);
}

}  // namespace

bool StorageFailure::InTheFile() const {
    // An extended code keeps its primary code in the low byte: SQLITE_IOERR_READ is 266, and 266 &
    // 0xff is 10, SQLITE_IOERR. Code 0 falls to the default and counts against the file.
    switch (status & 0xff) {
        case SQLITE_FULL:
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN:
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_INTERRUPT: return false;
        default: return true;
    }
}

Database::Database(const std::filesystem::path& file) {
    constexpr int Flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (const int status = sqlite3_open_v2(file.c_str(), &connection_, Flags, nullptr); status != SQLITE_OK) {
        // A failed open can still hand back a connection, and the destructor does not run after a
        // constructor that throws.
        sqlite3_close(connection_);
        throw StorageFailure(fmt::format("{}: {}", file.string(), sqlite3_errstr(status)), status);
    }
    sqlite3_busy_timeout(connection_, BusyMilliseconds);
}

void Database::CreateWhole(const std::filesystem::path& file, Sql schema) {
    Database memory(":memory:");
    memory.RunScript(schema);
    sqlite3_int64 size = 0;
    const std::unique_ptr<unsigned char, decltype(&sqlite3_free)> image(
        sqlite3_serialize(memory.connection_, "main", &size, 0), sqlite3_free);
    if (!image) throw StorageFailure("No memory for a new database", SQLITE_NOMEM);
    // Linked rather than renamed into place, so that a database that another server made meanwhile stays.
    const std::filesystem::path draft = file.string() + ".made";
    const bool made = ReplaceFile(draft, {reinterpret_cast<const char*>(image.get()), static_cast<size_t>(size)}) &&
                      (link(draft.c_str(), file.c_str()) == 0 || errno == EEXIST);
    // Saved at once, because unlink may overwrite errno.
    const int reason = errno;
    unlink(draft.c_str());
    if (!made)
        throw StorageFailure(fmt::format("Cannot create {}: {}", file.string(), std::strerror(reason)),
                             reason == ENOSPC || reason == EDQUOT || reason == EFBIG ? SQLITE_FULL : SQLITE_CANTOPEN);
}

Database::~Database() {
    // SQLite refuses to close a connection that still has statements, so they go first.
    for (const auto& [sql, statement] : statements_) sqlite3_finalize(statement);
    sqlite3_close(connection_);
}

void Database::RunScript(Sql script) { Check(sqlite3_exec(connection_, script.text, nullptr, nullptr, nullptr)); }

bool Database::InTransaction() const { return !sqlite3_get_autocommit(connection_); }

std::int64_t Database::ChangeCount() const { return sqlite3_total_changes64(connection_); }

sqlite3_stmt* Database::Prepare(Sql sql) {
    // A failed prepare leaves the slot null, so the next call tries again.
    sqlite3_stmt*& statement = statements_[sql.text];
    if (!statement && sqlite3_prepare_v3(connection_, sql.text, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr))
        throw StorageFailure(sqlite3_errmsg(connection_), sqlite3_errcode(connection_));
    return statement;
}

void Database::Bind(sqlite3_stmt* statement, int index, std::int64_t number) {
    Check(sqlite3_bind_int64(statement, index, number));
}

void Database::Bind(sqlite3_stmt* statement, int index, std::string_view text) {
    // An empty view may hold a null pointer, which SQLite would bind as NULL. SQLITE_TRANSIENT
    // makes SQLite copy the text, so it need not outlive the call.
    Check(sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_TRANSIENT,
                              SQLITE_UTF8));
}

Database::Rows::~Rows() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

// Stop at the first false: another step would run the statement again from the start.
bool Database::Rows::Next() {
    const int status = sqlite3_step(statement_);
    if (status != SQLITE_ROW && status != SQLITE_DONE) Check(status);
    return status == SQLITE_ROW;
}

std::int64_t Database::Rows::Number(int column) const { return sqlite3_column_int64(statement_, column); }

std::optional<std::string> Database::Rows::OptionalText(int column) const {
    // Asked for before the length, since converting to text can change the byte count.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    if (!text) return std::nullopt;
    return std::string(text, sqlite3_column_bytes(statement_, column));
}

}  // namespace kestrune::Server
