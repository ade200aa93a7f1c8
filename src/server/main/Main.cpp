#include <csignal>

#include <CLI/CLI.hpp>

#include "platform/base/Format.h"
#include "platform/base/Heap.h"
#include "platform/base/Log.h"
#include "server/http/HttpServer.h"
#include "server/main/Admin.h"
#include "server/main/DiskRoom.h"
#include "server/main/OptionRanges.h"
#include "server/rooms/RoomServer.h"

namespace kestrune::Server {
namespace {

/// The most that a budget or a quota may be: far beyond a machine's memory and disk, and far below what would wrap.
constexpr std::uint64_t MostBytes = std::uint64_t{1} << 40;
/// The least that a player's data or events may have: a garage of many cars, or the events of a day's races.
constexpr std::uint64_t LeastQuota = 1 << 20;
/// Connections, addresses' shares and rooms' handshakes beyond this are no limit on any machine.
constexpr int MostCount = 1 << 20;

struct Options {
    Config config{.dataFolder = "vivudevo-data", .publicUrl = ""};
    HttpOptions http{.port = DefaultPort};
    Limits limits;
    double speed = 1;
};

void ReadAddress(const std::string& address, HttpOptions& http) {
    const std::size_t colon = address.rfind(':');
    http.host = address.substr(0, colon);
    http.port = ParseInt(address.substr(colon + 1)).value_or(-1);
    if (colon == address.npos || http.host.empty() || http.port < 0 || http.port > UINT16_MAX)
        throw CLI::ValidationError("--listen", "give HOST:PORT");
}

/// An option that counts connections, requests or things kept, from `least` to beyond any machine's need.
struct Count {
    const char* name;
    int& value;
    const char* help;
    int least;
    const char* unit;
};

void AddCounts(CLI::App& app, std::initializer_list<Count> counts) {
    for (const Count& count : counts)
        app.add_option(count.name, count.value, count.help)->check(WholeNumber(count.least, MostCount, count.unit));
}

void AddLimits(CLI::App& app, Limits& limits) {
    app.add_option_function<std::size_t>(
           "--body-megabytes", [&limits](std::size_t megabytes) { limits.bodyBytes = megabytes << 20; },
           "Request bodies being read and answers being written, in all")
        ->default_str(std::to_string(limits.bodyBytes >> 20))
        ->check(WholeNumber(1, MostBytes >> 20, "MB"));
    AddCounts(
        app, {
                 {"--connections", limits.connections,
                  "Connections at once; 0 takes the descriptor limit less what the server needs beside them", 0,
                  "connections"},
                 {"--unfinished-per-address", limits.unfinishedPerAddress,
                  "Connections of one address that wait for a request or have not sent it whole", 1, "connections"},
                 {"--pending-connects-per-address", limits.pendingConnectsPerAddress,
                  "Connects of one address to the rooms that have not finished their handshake", 1, "connects"},
                 {"--slow-requests-per-address", limits.slowRequestsPerAddress,
                  "Password logins and other requests with slow work of one address, waiting or being served", 1,
                  "requests"},
                 {"--slow-requests", limits.slowRequests, "Requests with slow work, waiting or being served, in all", 1,
                  "requests"},
             });
}

void AddOptions(CLI::App& app, Options& options) {
    auto& [config, http, limits, speed] = options;
    app.option_defaults()->always_capture_default();
    app.add_option("--data", config.dataFolder, "Folder for the database")->type_name("DIR");
    app.add_option_function<std::string>(
           "--listen", [&options](const std::string& address) { ReadAddress(address, options.http); },
           fmt::format("TCP for the backend and UDP for the rooms; port 0 takes a free one ({}:{})", http.host,
                       http.port))
        ->type_name("HOST:PORT");
    auto* certificate =
        app.add_option("--tls-cert", http.certificateFile, "Serve HTTPS with this PEM certificate chain");
    auto* key = app.add_option("--tls-key", http.keyFile, "The certificate's private key");
    certificate->needs(key);
    key->needs(certificate);
    app.add_flag("--sandbox-store", config.sandboxStore, "Accept the stand-in store and ads, which give goods away");
    app.add_option("--mail-command", config.mailCommand, "Sends the mail on its input; else mail goes to DIR/outbox");
    app.add_option("--public-url", config.publicUrl, "The server's address in the links of recovery mails");
    app.add_option("--qualifying-minutes", config.qualifyingMinutes, "Length of a tournament's qualifying")
        ->check(WholeNumber(1, 35, "minutes"));
    app.add_option("--intermission-minutes", config.intermissionMinutes, "From the end of qualifying to the races")
        ->check(WholeNumber(0, 5, "minutes"));
    app.add_option("--user-data-quota", config.userDataBytes, "What one player's saved data may hold in all")
        ->transform(ByteSize(LeastQuota, MostBytes));
    app.add_option("--event-quota", config.eventBytesPerDay, "What one player's events of a day may hold")
        ->transform(ByteSize(LeastQuota, MostBytes));
    app.add_option("--data-budget", config.dataBytes, "What the database may hold before it takes no more data")
        ->transform(ByteSize(LeastQuota, MostBytes));
    AddCounts(app,
              {
                  {"--accounts-per-address-hour", config.accountsPerAddressHour,
                   "New accounts that one address may make in an hour; 0 leaves it open", 0, "accounts"},
                  {"--guesses-per-account-hour", config.strangersGuessesPerAccountHour,
                   "Tries at an account's password in an hour from addresses that never logged in to it, past which "
                   "each waits longer; 0 leaves it open",
                   0, "tries"},
                  {"--recovery-mails-per-account-hour", config.recoveryMailsPerAccountHour,
                   "Recovery mails to one e-mail address in an hour; 0 leaves it open", 0, "mails"},
                  {"--recovery-mails-per-address-hour", config.recoveryMailsPerAddressHour,
                   "Recovery mails that one address may ask for in an hour; 0 leaves it open", 0, "mails"},
                  {"--tickets-per-player", config.ticketsPerPlayer,
                   "Logins of one account that last; the oldest gives way to a new one", 1, "tickets"},
                  {"--answers-per-player", config.answersPerPlayer,
                   "Answers kept for one account's repeated request ids; the oldest gives way", 1, "answers"},
                  {"--devices-per-player", config.devicesPerPlayer,
                   "Device ids of each kind that log in to one account; the oldest gives way", 1, "devices"},
              });
    app.add_option("--patience", http.patienceSeconds, "Seconds after which a stalled or idle connection is closed")
        ->check(WholeNumber(1, 24 * 3600, "seconds"));
    app.add_option("--speed", speed, "Quickens the clocks, for tests")->check(Fraction(0.01, 1000));
    AddLimits(app, limits);
}

std::function<std::int64_t()> QuickenedClock(double speed) {
    return [speed, date = std::time(nullptr), start = std::chrono::steady_clock::now()] {
        const std::chrono::duration<double> passed = std::chrono::steady_clock::now() - start;
        return date + static_cast<std::int64_t>(passed.count() * speed);
    };
}

/// The signals that ask the server to stop. Threads that are started later inherit their blocking.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void Serve(Options options) {
    // A request body of a few megabytes then goes back to the system when it is freed. Left to itself, the C library
    // takes the largest block freed as the size above which blocks get pages of their own, and the bodies that follow
    // then stay in the heap: a second wave of stalled bodies was kept, whole or in part, after it had closed.
    Heap::GiveLargeBlocksPagesOfTheirOwn();
    const sigset_t stopSignals = BlockStopSignals();
    std::signal(SIGPIPE, SIG_IGN);

    // The service outlives the listener, but needs to be told the port that the listener got.
    std::optional<Service> service;
    HttpServer http(options.http, options.limits);
    const RoomServer rooms(options.http.host, http.Port(), options.speed, options.limits);
    const std::string url =
        fmt::format("http{}://{}:{}", options.http.certificateFile.empty() ? "" : "s", options.http.host, http.Port());
    if (options.config.publicUrl.empty()) options.config.publicUrl = url;
    if (options.speed != 1) options.config.clock = QuickenedClock(options.speed);
    http.Serve(service.emplace(options.config));
    WarnOfLittleRoom(options.config);

    fmt::print("Listening on {}\n", url);
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
    Log::Info("Stopping");
}

void Administer(Config config, const std::vector<std::string>& words) {
    if (!std::filesystem::exists(config.dataFolder))
        throw std::runtime_error(fmt::format("{} holds no server's data", config.dataFolder.string()));
    config.keepsTime = false;
    Service service(config);
    Operator admin(service);
    if (const Json shown = RunAdminCommand(admin, words); !shown.is_null())
        fmt::print("{}\n", shown.dump(2, ' ', false, Json::error_handler_t::replace));
}

}  // namespace
}  // namespace kestrune::Server

// What may still escape is a mistake in the options themselves, which should end the program as it does.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
    using namespace kestrune::Server;
    CLI::App app("The backend and the room service of Vivudevo.", "vivudevo-server");
    Options options;
    AddOptions(app, options);

    CLI::App* admin = app.add_subcommand("admin", "The operator's console; it also works while the server runs");
    admin->footer(DescribeAdminCommands())->prefix_command();
    admin->add_option("--data", options.config.dataFolder, "Folder of the database")->type_name("DIR");

    try {
        app.parse(argc, argv);
        admin->parsed() ? Administer(options.config, admin->remaining()) : Serve(options);
        return 0;
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? 0 : 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "vivudevo-server: {}\n", error.what());
        return 1;
    }
}
