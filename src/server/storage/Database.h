#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace kestrune::Server {

/// The disk is full, the file is damaged, or the like. The open transaction is lost.
struct StorageFailure : std::runtime_error {
    explicit StorageFailure(const std::string& what, int status = 0) : std::runtime_error(what), status(status) {}

    /// Whether the file itself is at fault. A full disk, a folder that cannot be written, a lock or a read that the
    /// system failed leave the file as sound as it was.
    bool InTheFile() const;

    int status;  ///< SQLite's result code, 0 for a failure of our own
};

/// The file is sound, but only a newer version of the server can read it.
struct WrittenByNewerVersion : StorageFailure {
    using StorageFailure::StorageFailure;
};

/// A SQL text. Only a literal makes one, so every value has to be bound.
struct Sql {
    consteval Sql(const char* literal) : text(literal) {}
    const char* text;
};

/// One SQLite connection, for one thread at a time.
class Database {
public:
    /// A statement that is running, and its current row.
    class Rows {
    public:
        explicit Rows(sqlite3_stmt* statement) : statement_(statement) {}
        Rows(const Rows&) = delete;
        ~Rows();

        bool Next();
        std::int64_t Number(int column) const;
        int Int(int column) const { return static_cast<int>(Number(column)); }
        std::optional<std::string> OptionalText(int column) const;
        std::string Text(int column) const { return OptionalText(column).value_or(""); }

    private:
        sqlite3_stmt* statement_;
    };

    explicit Database(const std::filesystem::path& file);
    Database(const Database&) = delete;
    ~Database();

    /// Makes a database with `schema` in memory and writes it as the new file, whole or not at all.
    static void CreateWhole(const std::filesystem::path& file, Sql schema);

    /// Several statements, with no values.
    void RunScript(Sql script);

    template <class... Values>
    Rows Query(Sql sql, const Values&... values) {
        sqlite3_stmt* statement = Prepare(sql);
        [[maybe_unused]] int index = 0;
        (Bind(statement, ++index, values), ...);
        return Rows(statement);
    }

    template <class... Values>
    void Run(Sql sql, const Values&... values) {
        Query(sql, values...).Next();
    }

    /// The first column of the first row.
    template <class... Values>
    std::optional<std::int64_t> Number(Sql sql, const Values&... values) {
        Rows rows = Query(sql, values...);
        return rows.Next() ? std::optional(rows.Number(0)) : std::nullopt;
    }

    template <class... Values>
    std::optional<std::string> Text(Sql sql, const Values&... values) {
        Rows rows = Query(sql, values...);
        return rows.Next() ? rows.OptionalText(0) : std::nullopt;
    }

    /// What `make` makes of each row.
    template <class Make>
    static auto Collect(Rows rows, Make make) {
        std::vector<decltype(make(rows))> records;
        while (rows.Next()) records.push_back(make(rows));
        return records;
    }

    bool InTransaction() const;
    /// Rows written since the connection was opened.
    std::int64_t ChangeCount() const;

private:
    sqlite3_stmt* Prepare(Sql sql);
    static void Bind(sqlite3_stmt* statement, int index, std::int64_t number);
    static void Bind(sqlite3_stmt* statement, int index, std::string_view text);

    sqlite3* connection_ = nullptr;
    std::unordered_map<const char*, sqlite3_stmt*> statements_;  ///< by the address of their literal
};

}  // namespace kestrune::Server
