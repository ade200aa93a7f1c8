/*
 * Puts the backend server under load from a single thread and reports throughput, latency and
 * memory. Measure fills the server's data folder with accounts, then calls Load for device logins,
 * title data reads and currency writes in turn. Load is a closed loop: a connection sends its next
 * request only once its last answer is whole, so as many requests are under way as there are
 * connections. An account's number picks both the device name to log in with and the ticket to
 * send.
 */
#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <deque>
#include <random>

#include <fmt/format.h>

#include "Bench.h"
#include "platform/backend/wire/RecordsJson.h"
#include "platform/base/Settings.h"
#include "server/Service.h"
#include "support/RealServer.h"

namespace kestrune {
namespace {

using namespace Backend;
using Clock = std::chrono::steady_clock;

constexpr int Accounts = 100'000;
constexpr int Connections = 48;
constexpr auto PhaseLength = std::chrono::seconds(3);

// What the game asks for at a login, and every ten seconds.
const InfoRequest LoginInfo{
    {"RoomServiceRegionCode", "OnlineVersion", "NetworkMode", "RealRacerPrices", "SpecialtyWheelPrices",
     "VehicleGoldPrices", "RealRacerTunes9", "BuilderAssetsVersion", "LetteringAssetsVersion", "AdExchangeRate",
     "SalesExpirationTime", "CurrencyPurchasePrices", "TournamentVersion", "HiddenPurchases", "EasterEggs"},
    {"Garage3", "hadNullError", "saveVersion", "verifiedPlayer", "isBanned", "AutomaticShifting", "BackupTimes",
     "TeamColor"},
    {"isRestricted", "isBanned", "isDeviceIDBanned", "logDetailedException", "GodTier", "TeamTag",
     "AdminTournamentID"}};
const Keys PolledKeys{"TournamentStatus",     "mtc2",  "NetworkMode",           "RealRacerPrices", "VehicleGoldPrices",
                      "SpecialtyWheelPrices", "flags", "CurrencyPurchasePrices"};

/// Gives each account's ticket.
std::vector<std::string> CreateAccounts(const std::filesystem::path& dataFolder) {
    std::vector<std::string> tickets;
    // One transaction holds all the accounts. The Service is a temporary, so it is gone by the end
    // of this statement, before any load starts.
    Server::Service({.dataFolder = dataFolder}).Transact([&](Server::Call& call) {
        for (int i = 0; i < Accounts; ++i) {
            const Server::PlayerId player = call.storage.CreateAccount();
            // The login phase in Measure sends the same kind and name, so the two formats must
            // stay alike; its requests do not create accounts.
            call.storage.SetLink(player, "custom", fmt::format("device{}", i));
            call.storage.Set({Server::Shelf::User, player}, "Garage3", std::string(1250, 'g'));  // one car
            // Pushed in account order, so tickets[i] belongs to account i.
            tickets.push_back(call.storage.IssueToken(Server::TokenPurpose::Login, player, call.now + Server::Day, 1));
        }
    });
    return tickets;
}

/// A bare HTTP client, so that one thread can load the server without taking its processor time.
class Line {
public:
    explicit Line(int port) : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("cannot connect");
    }
    // The destructor closes the descriptor, so a copy would close it twice. This rules out moving
    // too, which is why Load keeps its lines in a deque: it grows without moving its elements.
    Line(const Line&) = delete;
    ~Line() { close(socket); }

    void Send(const Request& request) {
        const std::string text = fmt::format("POST {}{} HTTP/1.1\r\n{}: {}\r\n{}: {}\r\nContent-Length: {}\r\n\r\n{}",
                                             ApiPath, request.call, TicketHeader, request.ticket, RequestIdHeader,
                                             request.requestId, request.body.size(), request.body);
        answer_.clear();
        // Taken before the write, so the latency covers sending as well.
        sent = Clock::now();
        if (write(socket, text.data(), text.size()) != std::ssize(text)) throw std::runtime_error("cannot send");
    }

    /// Reads what has arrived, and tells whether the answer is whole.
    bool Receive() {
        char bytes[32 << 10];
        const ssize_t count = read(socket, bytes, sizeof bytes);
        if (count <= 0) throw std::runtime_error("the server has hung up");
        answer_.append(bytes, count);
        const std::size_t headEnd = answer_.find("\r\n\r\n");
        if (headEnd == answer_.npos) return false;
        // Any other status ends the benchmark, so the figures count successes only.
        if (!answer_.starts_with("HTTP/1.1 200")) throw std::runtime_error(answer_);
        // The blank line takes 4 bytes and the searched text 8. With the head ending at 120 and
        // 224 bytes received, 100 bytes of body have come, and the answer is whole if the header
        // says 100.
        return answer_.size() - headEnd - 4 == std::strtoul(&answer_[answer_.find("Length: ") + 8], nullptr, 10);
    }

    const int socket;
    Clock::time_point sent;

private:
    std::string answer_;
};

struct Figures {
    long perSecond;
    double p99;  ///< ms
};

/// Keeps every connection busy with requests for random accounts.
Figures Load(int port, const std::function<Request(int account)>& requestFor) {
    // The fixed seed gives each phase the same sequence of accounts.
    std::mt19937 random(1);
    std::deque<Line> lines;
    std::vector<pollfd> waiting;
    for (int i = 0; i < Connections; ++i) waiting.push_back({lines.emplace_back(port).socket, POLLIN});
    for (Line& line : lines) line.Send(requestFor(random() % Accounts));

    std::vector<double> latencies;
    for (const auto end = Clock::now() + PhaseLength; Clock::now() < end;) {
        // The timeout lets the loop check the clock even when no answer comes.
        poll(waiting.data(), waiting.size(), 100);
        for (int i = 0; i < Connections; ++i) {
            if (!waiting[i].revents || !lines[i].Receive()) continue;
            latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - lines[i].sent).count());
            lines[i].Send(requestFor(random() % Accounts));
        }
    }
    // The division is between whole numbers, so 30,500 answers in 3 seconds give 10,166. The
    // latency is rounded to a tenth: 4.26 becomes 4.3. Requests still under way at the end are not
    // counted.
    return {std::ssize(latencies) / PhaseLength.count(), std::round(Percentile(latencies, 0.99) * 10) / 10};
}

Json Measure() {
    RealServer server;
    const std::vector<std::string> tickets = CreateAccounts(server.DataFolder());

    Json login = {{"titleId", Settings::TitleId()}, {"kind", "custom"}, {"createAccount", false}, {"info", LoginInfo}};
    const Figures logins = Load(server.Port(), [&](int account) {
        login["id"] = fmt::format("device{}", account);
        return Request{"LoginWithDevice", ToText(login)};
    });
    const std::string poll = ToText({{"keys", PolledKeys}});
    const Figures reads = Load(server.Port(), [&](int account) {
        return Request{"GetTitleData", poll, tickets[account]};
    });
    // The captured id runs on through the phase, so no two writes share a request id.
    const Figures writes = Load(server.Port(), [&, id = 0](int account) mutable {
        return Request{"AddCurrency", R"({"currency":"CA","amount":500})", tickets[account], std::to_string(++id)};
    });
    return {{"logins_per_s", logins.perSecond},
            {"reads_per_s", reads.perSecond},
            {"writes_per_s", writes.perSecond},
            {"p99_ms", std::max({logins.p99, reads.p99, writes.p99})},
            {"p99_ms_each", {logins.p99, reads.p99, writes.p99}},
            {"server_mb", std::lround(ResidentMegabytes(server.Pid()))},
            {"accounts", Accounts},
            {"connections", Connections}};
}

const Benchmark backend("backend", "device logins, title polls and durable writes on a real server", Measure);

}  // namespace
}  // namespace kestrune
