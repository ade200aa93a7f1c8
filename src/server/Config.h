#pragma once

#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/backend/wire/Records.h"

namespace kestrune::Server {

inline constexpr int DefaultPort = 7350;

/// What clients that have not finished a request, or a connect to the rooms, may hold of the server at once. Past these
/// it closes the oldest or the slowest of them, or turns the newest away, so that a flood of them takes neither its
/// memory nor its descriptors and a new player is still served.
struct Limits {
    /// Bytes of request bodies, in all, from their header until their answer, and of answers until they have gone.
    std::size_t bodyBytes = 256 << 20;
    /// Connections at once. 0 takes the descriptor limit of the process, less what the database and the rooms need.
    int connections = 0;
    /// Connections of one address that have not finished a request. A connection that waits for its next one counts.
    int unfinishedPerAddress = 64;
    /// Connects of one address to the rooms whose handshake is not yet done.
    int pendingConnectsPerAddress = 16;
    /// Requests with slow work, such as hashing a password, that wait for their turn or are being served: of one
    /// address, and in all. Two are served at a time, some 30 ms each, so a newcomer waits a second at the most.
    int slowRequestsPerAddress = 8;
    int slowRequests = 64;
};

struct Config {
    /// Holds the database and the outbox. It is made if need be.
    std::filesystem::path dataFolder;

    /// Seconds since 1970.
    std::function<std::int64_t()> clock = [] { return std::time(nullptr); };
    /// Whether this process does what the clock makes due. The console leaves that to the server, whose clock and
    /// timetable it does not know.
    bool keepsTime = true;
    /// Makes the tournament codes repeat. Secrets never follow it.
    std::optional<std::uint64_t> seed;
    /// For data that will be thrown away: commits do not wait for the disk, and passwords are hashed cheaply.
    bool throwaway = false;

    /// Accept the stand-ins for the store and the ads, which give goods away.
    bool sandboxStore = false;

    /// Minutes from the opening of an hour's qualifying to its end, and from there to the races.
    int qualifyingMinutes = 28;
    int intermissionMinutes = 2;

    /// What one player may store, in bytes: his user and publisher data, keys and values together, and the names and
    /// bodies of his events in one day (UTC), which are kept for 30 days. The game's saves, a garage and its backups in
    /// requests of at most 4 MB each, stay below 8 MB.
    std::size_t userDataBytes = 16 << 20;
    std::size_t eventBytesPerDay = 8 << 20;
    /// Accounts that one address may make in an hour: enough for a household or a club behind one router, too few
    /// for one machine to fill the disk with full accounts. 0 leaves it open.
    int accountsPerAddressHour = 30;
    /// Tries at an account's password in an hour from addresses that have never logged in to it, past which each
    /// further one waits a second longer than the last, up to a minute: some 90 more an hour. Fewer than the slow
    /// requests that may wait, so that such tries cannot take every place of them. 0 leaves it open.
    int strangersGuessesPerAccountHour = 50;
    /// Bytes of the database and the outbox past which the server takes no new account, saved data or event that needs
    /// more room.
    std::uint64_t dataBytes = std::uint64_t{16} << 30;

    /// What one account keeps of what its requests leave behind. Past each, the oldest gives way to the new one: login
    /// tickets, which last 30 days and of which each device uses its latest; answers kept for repeated request ids, a
    /// busy player's day or two of races; and the device ids of each kind that log in to it.
    int ticketsPerPlayer = 32;
    int answersPerPlayer = 1000;
    int devicesPerPlayer = 16;

    /// Where the links in recovery mails point.
    std::string publicUrl = "http://127.0.0.1:" + std::to_string(DefaultPort);
    /// A shell command that takes a whole mail on its standard input. Without one, mails go to the outbox.
    std::string mailCommand;
    /// Recovery mails in an hour: to one e-mail address, counted whether it has an account or not, and asked for from
    /// one address. A player who lost the first mail can ask again; a flood fills neither an inbox nor the disk. 0
    /// leaves it open.
    int recoveryMailsPerAccountHour = 3;
    int recoveryMailsPerAddressHour = 5;

    /// Who a social token or game-services code belongs to, if it is genuine. Without a verifier none is.
    std::function<std::optional<std::string>(Backend::IdentityProvider, const std::string& token)> verifyIdentity;
};

}  // namespace kestrune::Server
