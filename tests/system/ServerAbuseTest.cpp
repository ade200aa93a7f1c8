#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

#include "platform/backend/HttpTransport.h"
#include "platform/base/Strings.h"
#include "server/storage/Storage.h"
#include "support/BackendPlayer.h"
#include "support/RealServer.h"

namespace kestrune {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// What a new player may wait for an answer while the server is under attack.
constexpr auto AnswerPatience = 5s;

/// Whether `read` holds a whole answer, header and body.
bool IsWholeAnswer(const std::string& read) {
    const std::size_t header = read.find("\r\n\r\n"), length = read.find("Content-Length: ");
    return header != read.npos && length < header && read.size() >= header + 4 + std::stoul(read.substr(length + 16));
}

/// A connection of the test's own, which never blocks once it is made.
class Line {
public:
    /// `receiveBytes` narrows what the system takes in for the test, so that it reads none of a large answer. `from` is
    /// a loopback address of 127.0.0.0/8, which stands for another client's.
    explicit Line(int port, int receiveBytes = 0, const char* from = "127.0.0.1")
        : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        if (receiveBytes > 0) setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &receiveBytes, sizeof receiveBytes);
        sockaddr_in source{AF_INET, 0, {}};
        inet_pton(AF_INET, from, &source.sin_addr);
        const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        if (bind(socket_, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0 ||
            connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("cannot connect to the server");
        fcntl(socket_, F_SETFL, O_NONBLOCK);
    }
    Line(Line&& other) noexcept
        : socket_(std::exchange(other.socket_, -1)), sent_(other.sent_), received_(std::move(other.received_)) {}
    Line& operator=(Line&& other) noexcept {
        std::swap(socket_, other.socket_);
        std::swap(sent_, other.sent_);
        std::swap(received_, other.received_);
        return *this;
    }
    ~Line() {
        if (socket_ >= 0) close(socket_);
    }

    /// Sends what the connection takes now of the rest of `bytes`, and answers whether any is left.
    bool Offer(std::string_view bytes) {
        if (sent_ < bytes.size()) {
            const ssize_t count = send(socket_, bytes.data() + sent_, bytes.size() - sent_, MSG_NOSIGNAL);
            if (count > 0) sent_ += count;
        }
        return sent_ < bytes.size() && !IsClosed();
    }

    /// Sends `bytes` as the next request on a connection that has been answered.
    void Next(std::string_view bytes) {
        sent_ = 0;
        received_.clear();
        Offer(bytes);
    }

    /// Whether the server has closed it.
    bool IsClosed() const {
        pollfd state{.fd = socket_, .events = POLLIN | POLLRDHUP};
        return poll(&state, 1, 0) > 0 && (state.revents & (POLLIN | POLLRDHUP | POLLHUP | POLLERR));
    }

    /// The answer's first line, if one comes by `deadline`.
    std::optional<std::string> StatusBy(Clock::time_point deadline) const {
        const std::optional<std::string> answer =
            ReadUntil(deadline, [](const std::string& read) { return Contains(read, "\r\n"); });
        return answer ? std::optional(answer->substr(0, answer->find("\r\n"))) : std::nullopt;
    }

    /// The whole answer, header and body, if it comes by `deadline`.
    std::optional<std::string> AnswerBy(Clock::time_point deadline) const { return ReadUntil(deadline, IsWholeAnswer); }

    /// Takes what has come, without waiting: the whole answer once it is there, or "closed" if the server closed
    /// the connection before it.
    std::optional<std::string> AnswerSoFar() {
        char chunk[4096];
        ssize_t count = 0;
        while ((count = read(socket_, chunk, sizeof chunk)) > 0) received_.append(chunk, count);
        if (IsWholeAnswer(received_)) return received_;
        return count == 0 ? std::optional<std::string>("closed") : std::nullopt;
    }

    /// Reads until `enough` bytes have come or `deadline` has passed, and gives how many came.
    std::size_t ReadBy(Clock::time_point deadline, std::size_t enough) const {
        std::size_t read = 0;
        std::vector<char> chunk(1 << 20);
        while (read < enough) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            pollfd state{.fd = socket_, .events = POLLIN};
            if (left <= 0ms || poll(&state, 1, static_cast<int>(left.count())) <= 0) break;
            const ssize_t count = ::read(socket_, chunk.data(), chunk.size());
            if (count <= 0) break;
            read += count;
        }
        return read;
    }

private:
    std::optional<std::string> ReadUntil(Clock::time_point deadline,
                                         const std::function<bool(const std::string&)>& whole) const {
        std::string answer;
        while (!whole(answer)) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            pollfd state{.fd = socket_, .events = POLLIN};
            if (left <= 0ms || poll(&state, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
            char chunk[4096];
            const ssize_t count = read(socket_, chunk, sizeof chunk);
            if (count <= 0) return std::nullopt;
            answer.append(chunk, count);
        }
        return answer;
    }

    int socket_;
    std::size_t sent_ = 0;
    std::string received_;
};

std::string Post(std::string_view call, std::string_view body, std::string_view ticket = "") {
    return fmt::format("POST /api/{} HTTP/1.1\r\nHost: test\r\nX-Ticket: {}\r\nContent-Length: {}\r\n\r\n{}", call,
                       ticket, body.size(), body);
}

/// Whether the server keeps the connection open for the next request after `answer`, as it does unless it has said
/// otherwise. A client that opens a connection for each request leaves it in the system's wait after closing: tens of
/// thousands of them left no port of 127.0.0.1 to connect from for a minute.
bool KeepsOpen(const std::string& answer) {
    return IsWholeAnswer(answer) && Contains(answer.substr(0, answer.find("\r\n\r\n")), "Connection: keep-alive");
}

/// Whether a new device's login is answered within the patience.
bool AnswersANewPlayer(const RealServer& server) {
    Line line(server.Port());
    line.Offer(Post("LoginWithDevice", R"({"titleId":"VIVU","kind":"custom","id":"newcomer","createAccount":true})"));
    const std::optional<std::string> status = line.StatusBy(Clock::now() + AnswerPatience);
    EXPECT_EQ(status.value_or("no answer"), "HTTP/1.1 200 OK");
    return status.has_value();
}

/// A figure of the process's memory from its status, such as "VmRSS:" or "VmHWM:", the most that it has held.
double StatusMegabytes(int pid, std::string_view field) {
    std::ifstream status(fmt::format("/proc/{}/status", pid));
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    throw std::runtime_error(fmt::format("the server's status has no {}", field));
}

double ResidentMegabytes(int pid) { return StatusMegabytes(pid, "VmRSS:"); }

/// A server whose descriptors are limited to `descriptors`, which the process otherwise inherits from the test.
RealServer ServerWithDescriptors(rlim_t descriptors, std::vector<std::string> options) {
    rlimit ours{};
    getrlimit(RLIMIT_NOFILE, &ours);
    rlimit lowered = ours;
    lowered.rlim_cur = std::min(descriptors, ours.rlim_cur);
    setrlimit(RLIMIT_NOFILE, &lowered);
    struct Restore {
        rlimit limit;
        ~Restore() { setrlimit(RLIMIT_NOFILE, &limit); }
    } restore{ours};
    return RealServer(std::move(options));
}

int LinesOpen(const std::vector<Line>& lines) {
    return static_cast<int>(std::ranges::count_if(lines, [](const Line& line) { return !line.IsClosed(); }));
}

/// Opens `count` connections that each declare a body of 4 MB and send 3.9 of it as fast as the server takes it, and
/// gives the most that the server held meanwhile.
double StallBodies(const RealServer& server, int count) {
    const std::string request = Post("UpdateUserData", std::string(4'000'000, ' ')).substr(0, 3'900'000);
    std::vector<Line> lines;
    for (int i = 0; i < count; ++i) lines.emplace_back(server.Port());
    double most = 0;
    for (const auto until = Clock::now() + 10s; Clock::now() < until;) {
        bool unsent = false;
        for (Line& line : lines) unsent |= line.Offer(request);
        most = std::max(most, ResidentMegabytes(server.Pid()));
        if (!unsent) break;
        std::this_thread::sleep_for(1ms);
    }
    std::this_thread::sleep_for(500ms);
    EXPECT_TRUE(AnswersANewPlayer(server));
    return std::max(most, ResidentMegabytes(server.Pid()));
}

/// Megabytes that the server holds once its memory has settled, within `patience`.
double SettledMegabytes(const RealServer& server, double enough, Clock::duration patience = 5s) {
    double held = ResidentMegabytes(server.Pid());
    for (const auto until = Clock::now() + patience; held > enough && Clock::now() < until;
         std::this_thread::sleep_for(50ms))
        held = ResidentMegabytes(server.Pid());
    return held;
}

TEST(ServerAbuse, StalledBodiesHoldNoMoreThanTheirBudgetAndGiveItBack) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's heap holds freed blocks back on purpose";
#endif
    constexpr int Budget = 24, Stallers = 40;  // megabytes, and 156 of them without a budget
    const RealServer server({"--body-megabytes", std::to_string(Budget)});
    const double before = ResidentMegabytes(server.Pid());
    // The second wave finds the heap as the first left it: a heap that takes the largest block freed as the size from
    // which blocks get pages of their own kept some of the second wave's bodies after they had closed. Each heap may
    // keep a few megabytes free at its top.
    for (int wave = 1; wave <= 2; ++wave) {
        EXPECT_LT(StallBodies(server, Stallers) - before, Budget + 16) << "megabytes in wave " << wave;
        EXPECT_LT(SettledMegabytes(server, before + 16) - before, 16) << "megabytes after wave " << wave << " closed";
    }
}

/// The same for answers: connections that ask for a player's 15.6 MB of data and never read it. Without a budget 40 of
/// them held 650 MB until their patience ran out.
TEST(ServerAbuse, AnswersHoldNoMoreThanTheBudgetUnreadAndNothingOnceRead) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's heap holds freed blocks back on purpose";
#endif
    constexpr int Budget = 24, Readers = 40;
    const RealServer server({"--body-megabytes", std::to_string(Budget)});
    Server::BackendPlayer hoarder(Backend::MakeHttpTransport(server.Url()), "hoarder");
    for (int key = 0; key < 4; ++key)
        hoarder.Do("UpdateUserData", {{"data", {{std::to_string(key), std::string(3'900'000, 'x')}}}});
    std::this_thread::sleep_for(2s);  // for the bodies to go back
    const double before = ResidentMegabytes(server.Pid());

    const std::string request = Post("GetUserData", R"({"keys":[]})", hoarder.ticket);
    std::vector<Line> lines;
    for (int i = 0; i < Readers; ++i) lines.emplace_back(server.Port(), 4096).Offer(request);
    // Each answer is made whole before it is written, and the answers made meanwhile wait for the network's threads.
    for (const auto until = Clock::now() + 30s; LinesOpen(lines) > 0 && Clock::now() < until;)
        std::this_thread::sleep_for(10ms);
    ASSERT_EQ(LinesOpen(lines), 0) << "readers that have heard nothing yet";
    // The answers made and not yet taken by their connections count too: made all at once, 40 of them took 720 MB. The
    // budget bounds what waits, and the threads what is being made and written, about 240 MB for 40 or 120 readers.
    constexpr double Most = 400;
    EXPECT_LT(StatusMegabytes(server.Pid(), "VmHWM:") - before, Most) << "megabytes at the most";
    EXPECT_LT(SettledMegabytes(server, before + Budget + 16) - before, Budget + 16) << "megabytes, still unread";
    EXPECT_TRUE(AnswersANewPlayer(server));
    lines.clear();
    // Far less than an answer stays: the heaps keep little of such large blocks.
    constexpr double Left = 8;
    EXPECT_LT(SettledMegabytes(server, before + Left) - before, Left) << "megabytes after they closed";

    // Read whole, on connections that wait for their next request.
    for (int i = 0; i < 10; ++i) {
        lines.emplace_back(server.Port()).Offer(request);
        ASSERT_GT(lines.back().ReadBy(Clock::now() + 30s, 15'600'000), 15'600'000);
    }
    EXPECT_LT(SettledMegabytes(server, before + Left) - before, Left) << "megabytes, their answers read";
}

/// A crowd of connections that each send half a header and wait.
struct Crowd {
    rlim_t descriptors;
    std::vector<std::string> options;
    int connections;
    int mostLeftOpen;
};

class UnfinishedHeaders : public testing::TestWithParam<Crowd> {};

TEST_P(UnfinishedHeaders, LeaveRoomForANewPlayer) {
    const Crowd& crowd = GetParam();
    const RealServer server = ServerWithDescriptors(crowd.descriptors, crowd.options);
    std::vector<Line> lines;
    for (int i = 0; i < crowd.connections; ++i) {
        lines.emplace_back(server.Port()).Offer("POST /api/GetNews HTTP/1.1\r\nHost: test\r\n");
    }
    ASSERT_TRUE(AnswersANewPlayer(server)) << "within " << AnswerPatience.count() << " s";

    for (const auto until = Clock::now() + 5s; LinesOpen(lines) > crowd.mostLeftOpen && Clock::now() < until;)
        std::this_thread::sleep_for(10ms);
    EXPECT_LE(LinesOpen(lines), crowd.mostLeftOpen);
    EXPECT_THAT(Split(server.Log(), '\n'), testing::Contains(testing::HasSubstr("closing the oldest")).Times(1));
}

INSTANTIATE_TEST_SUITE_P(Crowds, UnfinishedHeaders,
                         testing::Values(  // more than the descriptors allow, and more than one address may keep
                             Crowd{256, {"--unfinished-per-address", "100000"}, 400, 256},
                             Crowd{20000, {"--unfinished-per-address", "50"}, 300, 50}));

std::string PasswordLogin(std::string_view userName) {
    return Post("LoginWithPassword",
                fmt::format(R"({{"titleId":"VIVU","userName":"{}","password":"secret-{}"}})", userName, userName));
}

/// The whole answer to one request from `from`, or "no answer" within the patience.
std::string Exchange(const RealServer& server, const std::string& request, const char* from = "127.0.0.1") {
    Line line(server.Port(), 0, from);
    line.Offer(request);
    return line.AnswerBy(Clock::now() + AnswerPatience).value_or("no answer");
}

/// An account whose password is "secret-" and its name.
void Register(const RealServer& server, std::string_view name) {
    const std::string registration =
        fmt::format(R"({{"titleId":"VIVU","userName":"{0}","email":"{0}@example.com","password":"secret-{0}"}})", name);
    ASSERT_THAT(Exchange(server, Post("Register", registration)), testing::HasSubstr(R"("ticket")"));
}

int Descriptors(int pid) {
    const std::filesystem::directory_iterator open(fmt::format("/proc/{}/fd", pid));
    return static_cast<int>(std::distance(begin(open), end(open)));
}

/// Complete password logins with the right password, 3,000 of them, which a flooder sends as fast as he can.
struct LoginFlood {
    int addresses;  ///< of 127.0.1.0/24, that share them
    bool hangUp;    ///< whether each connection closes once its request is sent
    std::vector<std::string> options;
    int mostDescriptorsKept;  ///< by the server, beyond those that it had before
    bool mayTurnAway;         ///< the newcomer, with a clear answer, as the queue is full of others
};

class PasswordLoginFloods : public testing::TestWithParam<LoginFlood> {};

TEST_P(PasswordLoginFloods, LeaveANewcomersPasswordLoginAnswered) {
    const LoginFlood& flood = GetParam();
    const RealServer server(flood.options);
    for (const char* name : {"owner", "flooder"}) Register(server, name);
    const int descriptorsBefore = Descriptors(server.Pid());

    std::vector<Line> lines;
    const std::string request = PasswordLogin("flooder");
    for (int i = 0; i < 3000; ++i) {
        Line line(server.Port(), 0, fmt::format("127.0.1.{}", 1 + i % flood.addresses).c_str());
        line.Offer(request);
        if (!flood.hangUp) lines.push_back(std::move(line));
    }
    const testing::Matcher<std::string> loggedIn = testing::HasSubstr(R"("ticket")");
    EXPECT_THAT(Exchange(server, PasswordLogin("owner")),
                flood.mayTurnAway ? testing::AnyOf(loggedIn, testing::HasSubstr("The server is busy.")) : loggedIn)
        << "within " << AnswerPatience.count() << " s";

    int kept = Descriptors(server.Pid()) - descriptorsBefore;
    for (const auto until = Clock::now() + 5s; kept > flood.mostDescriptorsKept && Clock::now() < until;
         std::this_thread::sleep_for(50ms))
        kept = Descriptors(server.Pid()) - descriptorsBefore;
    EXPECT_LE(kept, flood.mostDescriptorsKept);
}

INSTANTIATE_TEST_SUITE_P(
    Floods, PasswordLoginFloods,
    testing::Values(  // closed at once: their work is dropped, however many may wait
        LoginFlood{1, true, {"--slow-requests-per-address", "100000", "--slow-requests", "100000"}, 16, false},
        // kept open: the address may have only so many waiting, and the rest wait for the next request, as many
        // as an address may keep unfinished
        LoginFlood{1, false, {}, 64 + 16, false},
        // from many addresses, which keep all of their connections: only so many may wait in all, and the
        // newcomer is served or told at once that the server is busy
        LoginFlood{100, false, {}, 3000 + 16, true}));

/// A stranger who guesses the owner's password from another address is made to wait, and the owner is not.
TEST(ServerAbuse, AGuesserLocksOutOnlyHisOwnAddress) {
    const RealServer server;
    Register(server, "owner");
    const std::string guess =
        Post("LoginWithPassword", R"({"titleId":"VIVU","userName":"owner","password":"guessed"})");
    constexpr const char* Stranger = "127.0.0.2";
    for (int i = 0; i < 5; ++i) EXPECT_THAT(Exchange(server, guess, Stranger), testing::HasSubstr("WrongPassword"));
    EXPECT_THAT(Exchange(server, PasswordLogin("owner"), Stranger), testing::HasSubstr("TooManyAttempts"));
    EXPECT_THAT(Exchange(server, PasswordLogin("owner")), testing::HasSubstr(R"("ticket")"));
    EXPECT_THAT(Exchange(server, guess, Stranger), testing::HasSubstr("TooManyAttempts"));
}

/// The owner asks for the recovery mail from `address` and sets the password "secret-owner" through its link there.
void ResetOwnersPassword(const RealServer& server, const char* address) {
    const std::string mail = R"({"titleId":"VIVU","email":"owner@example.com"})";
    ASSERT_THAT(Exchange(server, Post("SendRecoveryEmail", mail), address), testing::HasSubstr("200 OK"));
    const std::string sent = *ReadFile(*std::filesystem::directory_iterator(server.DataFolder() / "outbox"));
    const std::string token = Split(Split(sent, '#').at(1), '\n').front();
    const std::string reset = fmt::format(R"({{"token":"{}","password":"secret-owner"}})", token);
    ASSERT_THAT(Exchange(server, Post("ResetPassword", reset), address), testing::HasSubstr("200 OK"));
}

/// An owner who forgot his password and tried too often at home may open the recovery link on his phone, at another
/// address: the new password then lets him in at home at once.
TEST(ServerAbuse, APasswordResetEndsTheWaitAtEveryAddress) {
    const RealServer server;
    Register(server, "owner");
    constexpr const char *Home = "127.0.0.2", *Phone = "127.0.0.3";
    const std::string guess =
        Post("LoginWithPassword", R"({"titleId":"VIVU","userName":"owner","password":"forgotten"})");
    for (int i = 0; i < 6; ++i) Exchange(server, guess, Home);
    ASSERT_THAT(Exchange(server, PasswordLogin("owner"), Home), testing::HasSubstr("TooManyAttempts"));

    ResetOwnersPassword(server, Phone);
    EXPECT_THAT(Exchange(server, PasswordLogin("owner"), Home), testing::HasSubstr(R"("ticket")"));
}

/// Keeps `inFlight` requests under way from each of `addresses` addresses of 127.0.2.0 and above, on a thread of its
/// own, each on a connection of its own and sent again as soon as it is answered, and counts the answers by the first
/// of `kinds` that each contains. Each request is asked of `request` as it is sent, with the number of its line among
/// those of its address.
class Flood {
public:
    Flood(const RealServer& server, int addresses, int inFlight, std::function<std::string(int)> request,
          std::vector<std::string> kinds)
        : kinds_(std::move(kinds)), counts_(kinds_.size() + 1) {
        thread_ = std::jthread([=, this, port = server.Port()](std::stop_token stop) {
            const auto open = [&](std::size_t i) {
                Line line(port, 0,
                          fmt::format("127.0.{}.{}", 2 + i % addresses / 250, 1 + i % addresses % 250).c_str());
                line.Offer(request(static_cast<int>(i) / addresses));
                return line;
            };
            std::vector<Line> lines;
            for (int i = 0; i < addresses * inFlight; ++i) lines.push_back(open(i));
            while (!stop.stop_requested()) {
                for (std::size_t i = 0; i < lines.size(); ++i) {
                    if (const std::optional<std::string> answer = lines[i].AnswerSoFar()) {
                        Count(*answer);
                        if (KeepsOpen(*answer))
                            lines[i].Next(request(static_cast<int>(i) / addresses));
                        else
                            lines[i] = open(i);
                    }
                }
                std::this_thread::sleep_for(1ms);
            }
        });
    }

    /// Stops it, and gives how many answers were of each kind, and last those of none.
    std::vector<int> Stop() {
        thread_ = {};
        return counts_;
    }

private:
    void Count(const std::string& answer) {
        const auto kind = std::ranges::find_if(kinds_, [&](const std::string& kind) { return Contains(answer, kind); });
        ++counts_[kind - kinds_.begin()];
    }

    std::vector<std::string> kinds_;
    std::vector<int> counts_;
    std::jthread thread_;
};

/// Requests with slow work that some addresses keep sending, some at a time each.
struct SlowFlood {
    std::string name;
    std::function<std::string(int)> request;
    int addresses = 16;
    int inFlight = 8;
};

class SlowFloods : public testing::TestWithParam<SlowFlood> {};

/// Made-up reset tokens each cost a hash and kept the queue of slow requests full, and so did logins of 16 addresses
/// together: an honest password login from elsewhere got in 0 to 2 times in 16 to 25 tries.
TEST_P(SlowFloods, DelayOnlyTheirOwnAddresses) {
    // Strangers to the accounts that they log in to, whose tries would soon be held back before any hash.
    const RealServer server({"--guesses-per-account-hour", "0"});
    Register(server, "owner");
    for (int i = 0; i < 8; ++i) Register(server, fmt::format("flooder{}", i));
    Flood flood(server, GetParam().addresses, GetParam().inFlight, GetParam().request, {"The server is busy"});
    std::this_thread::sleep_for(1s);

    Clock::duration slowest{};
    for (int i = 0; i < 10; ++i) {
        const auto start = Clock::now();
        EXPECT_THAT(Exchange(server, PasswordLogin("owner")), testing::HasSubstr(R"("ticket")"))
            << "login " << i << " within " << AnswerPatience.count() << " s";
        slowest = std::max(slowest, Clock::now() - start);
    }
    const std::vector<int> counts = flood.Stop();
    std::cout << fmt::format(
        "The slowest of 10 logins took {:.2f} s, while the flood had {} answers, {} of them busy\n",
        std::chrono::duration<double>(slowest).count(), counts[0] + counts[1], counts[0]);
}

INSTANTIATE_TEST_SUITE_P(
    Floods, SlowFloods,
    testing::Values(
        SlowFlood{"MadeUpResetTokens",
                  [](int) { return Post("ResetPassword", R"({"token":"made-up","password":"new-secret"})"); }},
        // from more addresses than there are places for slow requests, one at a time each
        SlowFlood{"MadeUpResetTokensOfManyAddresses",
                  [](int) { return Post("ResetPassword", R"({"token":"made-up","password":"new-secret"})"); }, 96, 1},
        // to 8 accounts, one at a time each from each address, so that each costs a hash
        SlowFlood{"RightPasswords", [](int i) { return PasswordLogin(fmt::format("flooder{}", i)); }}),
    [](const testing::TestParamInfo<SlowFlood>& info) { return info.param.name; });

/// A registration from an address that has made the accounts it may this hour cannot succeed, and once cost a hash
/// all the same, so that addresses past their limit kept every place of the slow requests.
TEST(ServerAbuse, RegistrationsPastTheirAddressesLimitTakeNoSlowPlace) {
    constexpr int Addresses = 96;
    const RealServer server({"--accounts-per-address-hour", "1"});
    Register(server, "owner");
    int made = 0;
    const auto registration = [&made](int) {
        return Post("Register", fmt::format(R"({{"titleId":"VIVU","userName":"late{0}","email":"late{0}@example.com",)"
                                            R"("password":"secret-late"}})",
                                            made++));
    };
    // Each of the flood's addresses makes its one account first.
    for (int i = 0; i < Addresses; ++i)
        ASSERT_THAT(Exchange(server, registration(0), fmt::format("127.0.2.{}", 1 + i).c_str()),
                    testing::HasSubstr(R"("ticket")"));
    Flood flood(server, Addresses, 1, registration, {"ClientRateLimit", "The server is busy"});
    std::this_thread::sleep_for(1s);
    for (int i = 0; i < 10; ++i)
        EXPECT_THAT(Exchange(server, PasswordLogin("owner")), testing::HasSubstr(R"("ticket")")) << "login " << i;
    const std::vector<int> counts = flood.Stop();
    EXPECT_GT(counts[0], 0) << "registrations past the limit";
}

/// 2,048 addresses once checked 23,196 wrong passwords against one account in an hour, some 14 each, and the owner got
/// in once in 119 tries. An hour of the quickened clock takes 30 s.
TEST(ServerAbuse, ManyAddressesGuessLittleAndTheOwnerGetsIn) {
    RealServer server({"--speed", "120"});
    const std::string registered =
        Exchange(server, Post("Register", R"({"titleId":"VIVU","userName":"owner",)"
                                          R"("email":"owner@example.com","password":"secret-owner"})"));
    ASSERT_THAT(registered, testing::HasSubstr(R"("ticket")"));
    const Json registration = *ParseJson(registered.substr(registered.find("\r\n\r\n") + 4));
    const Server::PlayerId owner = std::stoll(registration.at("result").at("playerId").get<std::string>());

    const std::string guess =
        Post("LoginWithPassword", R"({"titleId":"VIVU","userName":"owner","password":"guessed"})");
    Flood flood(server, 256, 1, [&](int) { return guess; }, {"WrongPassword", "TooManyAttempts", "The server is busy"});
    int ownerIn = 0, ownerTries = 0;
    for (const auto until = Clock::now() + 30s; Clock::now() < until; std::this_thread::sleep_for(1s)) {
        ++ownerTries;
        ownerIn += Contains(Exchange(server, PasswordLogin("owner")), R"("ticket")");
    }
    const std::vector<int> counts = flood.Stop();
    std::cout << fmt::format("In an hour: {} guesses checked, {} told to wait, {} busy; the owner in {} of {}\n",
                             counts[0], counts[1], counts[2], ownerIn, ownerTries);
    EXPECT_LE(counts[0], 1000) << "guesses checked";
    EXPECT_EQ(ownerIn, ownerTries);

    // The account keeps the counts of only so many addresses.
    server.Stop();
    Server::Storage storage(server.DataFolder() / "backend.sqlite", false);
    EXPECT_LT(storage.GetAll({Server::Shelf::PlayerNotes, owner}).size(), 40u);
}

/// The owner, at an address that has never logged in to his account, is held back with the strangers who guess its
/// password, and resets it through the recovery mail's link. The link shows the mailbox his, and the address that set
/// the new password counts as his. Before, the reset cleared the counts, the strangers took the free tries again at
/// once and the owner was still held back.
TEST(ServerAbuse, TheOwnerWhoResetsHisPasswordIsNotHeldBackWithTheStrangers) {
    const RealServer server({"--speed", "120"});
    Register(server, "owner");
    const std::string guess =
        Post("LoginWithPassword", R"({"titleId":"VIVU","userName":"owner","password":"guessed"})");
    Flood flood(server, 256, 1, [&](int) { return guess; }, {"WrongPassword", "TooManyAttempts"});
    std::this_thread::sleep_for(2s);
    constexpr const char* Away = "127.0.0.5";
    ASSERT_THAT(Exchange(server, PasswordLogin("owner"), Away), testing::HasSubstr("TooManyAttempts"));

    ResetOwnersPassword(server, Away);
    constexpr int Tries = 10;
    int in = 0;
    for (int i = 0; i < Tries; ++i, std::this_thread::sleep_for(500ms))
        in += Contains(Exchange(server, PasswordLogin("owner"), Away), R"("ticket")");
    const std::vector<int> counts = flood.Stop();
    std::cout << fmt::format("After the reset the owner got in {} times in {}; the flood had {} answers\n", in, Tries,
                             counts[0] + counts[1] + counts[2]);
    EXPECT_EQ(in, Tries);
}

std::string DeviceLogin(std::string_view device) {
    return Post("LoginWithDevice",
                fmt::format(R"({{"titleId":"VIVU","kind":"custom","id":"{}","createAccount":true}})", device));
}

/// One address once made 3,000 accounts in 1.3 s. An hour later it may make more again. The hour is the quickened
/// clock's, which turns every 6 s, anywhere in a burst; so the burst begins as an hour does.
TEST(ServerAbuse, OneAddressMakesOnlySoManyAccountsAnHour) {
    const RealServer server({"--speed", "600"});
    const auto makes = [&](const std::string& device, const char* from = "127.0.0.1") {
        return Contains(Exchange(server, DeviceLogin(device), from), "ticket");
    };
    constexpr const char* Earlier = "127.0.0.3";
    for (int i = 0; i < 100 && makes(fmt::format("e{}", i), Earlier);) ++i;
    bool again = false;
    for (const auto until = Clock::now() + 30s; !again && Clock::now() < until; std::this_thread::sleep_for(50ms))
        again = makes("an hour later", Earlier);
    ASSERT_TRUE(again);

    int made = 0;
    for (int i = 0; i < 100; ++i) made += makes(fmt::format("d{}", i));
    EXPECT_EQ(made, 30);
    EXPECT_THAT(Exchange(server, DeviceLogin("refused")), testing::HasSubstr("No more than 30 new accounts an hour"));
    EXPECT_TRUE(makes("d7")) << "the accounts made still log in";
    EXPECT_TRUE(makes("neighbour", "127.0.0.2"));
    const std::string log = server.Log();
    EXPECT_EQ(log.find("new accounts it may"), log.rfind("new accounts it may")) << log;
}

/// 60 full accounts once added 1.3 GB in 35 s. Past its budget the database takes no more, and says so once.
TEST(ServerAbuse, TheDatabaseTakesNoMoreThanItsBudget) {
    constexpr std::uintmax_t Budget = 24 << 20, Upload = 3'900'000;
    const RealServer server({"--data-budget", "24MiB", "--accounts-per-address-hour", "0"});
    std::deque<Server::BackendPlayer> players;
    std::optional<Backend::Answer> refused;
    for (int i = 0; i < 20 && !refused; ++i) {
        players.emplace_back(Backend::MakeHttpTransport(server.Url()), fmt::format("filler{}", i));
        for (int key = 0; key < 4 && !refused; ++key)
            if (Backend::Answer answer = players.back().Ask(
                    "UpdateUserData", {{"data", {{fmt::format("k{}", key), std::string(Upload, 'x')}}}});
                answer.error)
                refused = std::move(answer);
    }
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->error->code, Backend::ErrorCode::TooLarge);
    EXPECT_EQ(refused->error->message, "This server has no room for more data at the moment. Please try again later.");
    EXPECT_FALSE(players.front().Ask("GetUserData").error) << "what is stored can still be read";

    std::uintmax_t disk = 0;
    for (const auto& file : std::filesystem::directory_iterator(server.DataFolder()))
        if (file.is_regular_file()) disk += file.file_size();
    EXPECT_LT(disk, Budget + 3 * Upload) << "the database, and a journal of the last writes";
    const std::string log = server.Log();
    EXPECT_EQ(log.find("[data] The database holds its budget"), log.rfind("[data] The database holds its budget"));
}

std::string RecoveryMail(std::string_view email) {
    return Post("SendRecoveryEmail", fmt::format(R"({{"titleId":"VIVU","email":"{}"}})", email));
}

/// The body of an answer.
std::string BodyOf(const std::string& answer) { return answer.substr(answer.find("\r\n\r\n") + 4); }

/// Eight at a time from one address once made up to 1,006 recovery mails a second for a player's address. An address
/// may ask for a few an hour, and so may an e-mail address have; the hour may turn meanwhile, which doubles them.
TEST(ServerAbuse, RecoveryMailsAreFewAnHourAndTheirRefusalTellsNoAddress) {
    const RealServer server;
    const std::vector<std::string> players = {"ann", "bob", "cid", "dan"};
    for (const std::string& name : players) Register(server, name);
    const auto until = Clock::now() + 20s;
    {
        std::vector<std::jthread> flooders;
        for (int line = 0; line < 8; ++line)
            flooders.emplace_back([&, line] {
                // Each on a connection of its own, which it keeps while the server does.
                std::optional<Line> open;
                for (int i = line; Clock::now() < until; i += 8) {
                    if (!open) open.emplace(server.Port());
                    open->Next(RecoveryMail(players[i % players.size()] + "@example.com"));
                    const std::optional<std::string> answer = open->AnswerBy(Clock::now() + AnswerPatience);
                    if (!answer || !KeepsOpen(*answer)) open.reset();
                }
            });
    }
    const std::filesystem::directory_iterator outbox(server.DataFolder() / "outbox");
    const auto mails = std::distance(begin(outbox), end(outbox));
    RecordProperty("RecoveryMailsIn20s", std::to_string(mails));
    EXPECT_LE(mails, 2 * 5) << "in 20 s";
    EXPECT_THAT(Exchange(server, RecoveryMail("ann@example.com")),
                testing::HasSubstr("No more than 5 recovery mails an hour can be asked for from one address."));

    // Each from an address of its own: an e-mail address that has had its mails is refused as one with no account.
    int from = 1;
    const auto refusal = [&](std::string_view email, int mostSent) {
        for (int sent = 0; sent <= mostSent; ++sent) {
            const std::string answer = Exchange(server, RecoveryMail(email), fmt::format("127.0.2.{}", from++).c_str());
            if (Contains(answer, "ClientRateLimit")) return BodyOf(answer);
        }
        return std::string("no refusal");
    };
    Register(server, "eve");
    const std::string known = refusal("eve@example.com", 2 * 3);
    EXPECT_THAT(known, testing::HasSubstr("No more than 3 recovery mails an hour can be sent to one e-mail address."));
    EXPECT_EQ(refusal("nobody@example.com", 2 * 3), known);
    const std::string log = server.Log();
    EXPECT_EQ(log.find("[mail] An address has asked"), log.rfind("[mail] An address has asked")) << log;
}

std::uintmax_t FolderBytes(const std::filesystem::path& folder) {
    std::uintmax_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder))
        if (file.is_regular_file()) bytes += file.file_size();
    return bytes;
}

/// Past a full budget of 2 MB, 5,000 each of logins, refused charges under new request ids and new device ids of one
/// account once took the database to 6.2 MB. An account keeps only so many of each, and the oldest give way.
TEST(ServerAbuse, AnAccountsLoginsKeptAnswersAndDevicesStayNearTheBudget) {
    constexpr std::uintmax_t Budget = 2 << 20;
    constexpr int Writes = 2000;
    RealServer server({"--data-budget", "2MiB"});
    Server::BackendPlayer filler(Backend::MakeHttpTransport(server.Url()), "filler");
    for (int key = 0;
         !filler.Ask("UpdateUserData", {{"data", {{fmt::format("k{}", key), std::string(50'000, 'x')}}}}).error;)
        ++key;
    // One line, so that each request has the latest ticket: an account keeps the latest few.
    Server::BackendPlayer abuser(Backend::MakeHttpTransport(server.Url()), "abuser");
    const Json login = {{"titleId", "VIVU"}, {"kind", "custom"}, {"id", "abuser"}, {"createAccount", false}};
    const Json charge = {{"currency", "CA"}, {"amount", 1}};
    for (int i = 0; i < Writes; ++i) {
        abuser.ticket = abuser.Do("LoginWithDevice", login).at("ticket");
        EXPECT_THAT(abuser.Ask("SubtractCurrency", charge, fmt::format("{:064}", i)),
                    Server::FailsWith(Backend::ErrorCode::InsufficientFunds));
        EXPECT_FALSE(
            abuser.Ask("LinkDevice", {{"kind", "android"}, {"id", fmt::format("{:0254}", i)}, {"force", false}}).error);
    }
    // The latest of each stay, and the oldest have given way.
    abuser.Do("AddCurrency", charge);
    EXPECT_THAT(abuser.Ask("SubtractCurrency", charge, fmt::format("{:064}", Writes - 1)),
                Server::FailsWith(Backend::ErrorCode::InsufficientFunds));
    EXPECT_EQ(abuser.Ask("SubtractCurrency", charge, fmt::format("{:064}", 0)).result, 0);
    const auto deviceLogin = [&](int device) {
        return abuser.Ask("LoginWithDevice", {{"titleId", "VIVU"},
                                              {"kind", "android"},
                                              {"id", fmt::format("{:0254}", device)},
                                              {"createAccount", false}});
    };
    EXPECT_EQ(deviceLogin(Writes - 1).result.value("playerId", ""), abuser.id);
    EXPECT_THAT(deviceLogin(0), Server::FailsWith(Backend::ErrorCode::UnknownAccount));

    ASSERT_EQ(server.Stop(), 0);
    const std::uintmax_t held = FolderBytes(server.DataFolder());
    RecordProperty("DataFolderBytes", std::to_string(held));
    EXPECT_LE(held, Budget + Budget / 4);
}

/// A device whose charge was taken but whose answer was lost sends it again under its id once it runs again. Meanwhile
/// the account's other devices may make more requests than it keeps answers for: the soonest to expire gave way, and
/// the resent charge of $8,000 was taken again. A charge that the stored garage names keeps its answer.
TEST(ServerAbuse, AChargeThatTheGarageNamesIsAnsweredAgainPastTheKeptAnswers) {
    constexpr int Kept = 1000;
    const RealServer server;
    for (const char* list : {"CashChargesInGarage", "GoldSpendsInGarage"}) {
        SCOPED_TRACE(list);
        const std::string device = fmt::format("device of {}", list);
        Server::BackendPlayer killed(Backend::MakeHttpTransport(server.Url()), device);
        Server::BackendPlayer other(Backend::MakeHttpTransport(server.Url()), device);  // a copy of the profile
        killed.Do("AddCurrency", {{"currency", "CA"}, {"amount", 20'000}});
        const std::string charge = fmt::format("charge of {}", list);
        killed.Do("UpdateUserData", {{"data", {{list, ToText(Json::array({"an older one", charge}))}}}});
        const Json price = {{"currency", "CA"}, {"amount", 8'000}};
        ASSERT_EQ(killed.Ask("SubtractCurrency", price, charge).result, 12'000);

        const Json tooMuch = {{"currency", "CA"}, {"amount", 1'000'000}};
        for (int i = 0; i < Kept + 100; ++i)
            ASSERT_THAT(other.Ask("SubtractCurrency", tooMuch, fmt::format("other {}", i)),
                        Server::FailsWith(Backend::ErrorCode::InsufficientFunds));
        EXPECT_EQ(killed.Ask("SubtractCurrency", price, charge).result, 12'000) << "the charge sent again";
        EXPECT_EQ(killed.Money().cash, 12'000);
        // The others still give way, the soonest to expire first.
        EXPECT_EQ(other.Ask("SubtractCurrency", {{"currency", "CA"}, {"amount", 1}}, "other 0").result, 11'999);
    }
}

}  // namespace
}  // namespace kestrune
