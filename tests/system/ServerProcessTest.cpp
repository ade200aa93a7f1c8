/*
 * These tests run the real server as a separate process and judge it from outside: by its answers
 * over HTTP, its exit code, its log and the files it leaves. Most go through a BackendPlayer or a
 * bare transport; Converse writes raw bytes to a socket where a request must be malformed or cut
 * short. Tests about stored data stop and start the same RealServer object, so state has to
 * survive in its data folder.
 */
#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "platform/backend/HttpTransport.h"
#include "platform/base/Strings.h"
#include "support/BackendPlayer.h"
#include "support/RealServer.h"

namespace kestrune::Server {
namespace {

using namespace testing;

/// Sends bytes to the server and gives all that comes back until it closes the connection.
std::string Converse(const RealServer& server, std::string_view bytes) {
    const sockaddr_in address{AF_INET, htons(server.Port()), {htonl(INADDR_LOOPBACK)}};
    const int line = socket(AF_INET, SOCK_STREAM, 0);
    EXPECT_EQ(connect(line, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(write(line, bytes.data(), bytes.size()), std::ssize(bytes));
    std::string answer;
    char chunk[4096];
    // The loop ends at 0, when the server closes, or at a negative count, when the read fails;
    // whatever arrived before is still returned. Nothing here limits the wait, so use requests
    // after which the server closes the connection.
    for (ssize_t count; (count = read(line, chunk, sizeof chunk)) > 0;) answer.append(chunk, count);
    close(line);
    return answer;
}

// Each writer has one request under way at a time, so a kill can leave at most one write per
// player in doubt.
TEST(ServerProcess, KeepsEveryAnsweredWriteThroughFiftyKills) {
    RealServer server;
    struct Writer {
        BackendPlayer player;
        // The main thread reads this to time the kill while the writer's thread counts up.
        std::atomic<int> answered = 0;
    };
    // A deque never moves its elements when it grows at the end; a Writer can't be moved because
    // of its atomic, and the threads hold references to it.
    std::deque<Writer> writers;
    for (const char* name : {"ann", "bob", "cat", "dan"})
        writers.emplace_back(BackendPlayer(MakeHttpTransport(server.Url()), name));

    for (int round = 0; round < 50; ++round) {
        // The kill comes 2 to 8 answers later, changing from round to round: with 40 answered in
        // round 9 it waits for 40 + 2 + 2 = 44.
        const int killAt = writers[0].answered + 2 + round % 7;
        std::vector<std::jthread> streams;
        // The write that the kill leaves unanswered is sent again with its id, so the count must come out exact.
        for (Writer& writer : writers)
            streams.emplace_back([&writer] {
                // The count is also the id of the next write. A failed Ask ends the loop without
                // raising it, so the next round repeats that id.
                const Json one = {{"currency", Cash}, {"amount", 1}};
                while (!writer.player.Ask("AddCurrency", one, std::to_string(writer.answered)).error) ++writer.answered;
            });
        while (writers[0].answered < killAt) std::this_thread::sleep_for(std::chrono::microseconds(100));
        server.Stop(SIGKILL);
        // Clearing joins the threads, whose calls fail once the server is gone. It must come
        // before Start, or they could go on writing to the new process and change the counts
        // compared below.
        streams.clear();
        server.Start();
        // A difference of 1 is a write that was stored but whose answer was lost. It may not grow
        // over the rounds, since the repeated id must not pay twice.
        for (Writer& writer : writers)
            ASSERT_THAT(writer.player.Money().cash - writer.answered, AnyOf(0, 1)) << "round " << round;
    }
}

TEST(ServerProcess, AnswersOrClosesBadConnections) {
    const RealServer server({"--patience", "1"});
    // Only one of the ten announced body bytes is sent, so the one second of patience has to end
    // the exchange.
    EXPECT_EQ(Converse(server, "POST /api/GetNews HTTP/1.1\r\nContent-Length: 10\r\n\r\n{"), "");
    EXPECT_THAT(Converse(server, "\x01\x02 nonsense\r\n\r\n"), StartsWith("HTTP/1.1 400"));
    // The refusal must come from the announced length alone, as no body follows.
    EXPECT_THAT(Converse(server, "POST /api/GetNews HTTP/1.1\r\nContent-Length: 99999999\r\n\r\n"),
                StartsWith("HTTP/1.1 413"));
    // HTTP/1.0 has the server close after its answer, which Converse needs in order to return.
    EXPECT_THAT(Converse(server, "GET /../backend.sqlite HTTP/1.0\r\n\r\n"), StartsWith("HTTP/1.1 404"));
    EXPECT_THAT(Converse(server, "GET /reset HTTP/1.0\r\n\r\n"), HasSubstr("Choose a new password"));
}

TEST(ServerProcess, IsNotTrustedWithAnUnknownCertificate) {
    const RealServer server({}, RealServer::Security::Tls);
    const Request request{"GetNews", "{}"};
    EXPECT_THAT(MakeHttpTransport(server.Url())->Exchange(request), FailsWith(ErrorCode::ServiceUnavailable));
    // The same request now fails with another error, one that shows the server was reached once
    // its certificate was known.
    EXPECT_THAT(MakeHttpTransport(server.Url(), server.Certificate())->Exchange(request),
                FailsWith(ErrorCode::TicketExpired));
}

TEST(ServerProcess, KeepsSecretsOutOfItsLogAndFiles) {
    const TemporaryFolder folder;
    const std::filesystem::path mailFile = folder.Path() / "mail";
    RealServer server({"--mail-command", "cat > " + mailFile.string()});
    BackendPlayer ann(MakeHttpTransport(server.Url()), "device4711");
    ann.SignUp();
    ann.Do("SendRecoveryEmail", {{"titleId", Settings::TitleId()}, {"email", "device4711@example.com"}});
    EXPECT_THAT(*ReadFile(mailFile), AllOf(StartsWith("To: device4711@"), HasSubstr(server.Url() + "/reset#")));
    ASSERT_EQ(server.Stop(), 0);

    const std::string database = *ReadFile(server.DataFolder() / "backend.sqlite");
    // Value gives a plain bool, so a failure doesn't print the whole database as EXPECT_THAT
    // would.
    EXPECT_TRUE(Value(database, AllOf(HasSubstr("$argon2id$"), Not(HasSubstr("secret-")), Not(HasSubstr(ann.ticket)))));
    EXPECT_THAT(server.Log(), Not(AnyOf(HasSubstr("device4711"), HasSubstr(ann.ticket))));
}

TEST(ServerProcess, ObeysItsConsoleWhileRunning) {
    const RealServer server;
    BackendPlayer ann(MakeHttpTransport(server.Url()), "ann");
    ann.SignUp();
    server.Admin({"grant", "ann", "GO", "70"});
    // A player can be named by name or by id, and a negative grant subtracts: 70 - 20 = 50.
    EXPECT_EQ(server.Admin({"grant", ann.id, "GO", "-20"}), 50);
    EXPECT_THROW(server.Admin({"grant", "nobody", "GO", "1"}), std::runtime_error);
    server.Admin({"give", "ann", "999_racer3"});
    server.Admin({"set-key", "ann", "read-only", "isRestricted", "1"});
    server.Admin({"set-title", "RealRacerTunes9", "[1,2]"});
    server.Admin({"set-news", "General", "Welcome, racers"});
    server.Admin({"set-news", "Warzone", "Soon"});
    server.Admin({"set-news", "Warzone", ""});
    server.Admin({"phase", "USRvWQualifying"});

    EXPECT_THAT(ann.Do("GetInventory").get<Inventory>(), FieldsAre(FieldsAre(50, 0, 0), SizeIs(1)));
    EXPECT_EQ(ann.Run("convertedOldGarage"), true);
    EXPECT_EQ(ann.Title("RealRacerTunes9"), "[1,2]");
    EXPECT_EQ(ann.Title("TournamentStatus"), "USRvWQualifying");
    EXPECT_EQ(ToText(ann.Do("GetNews")), R"([{"title":"General","body":"Welcome, racers"}])");
}

struct BadOption {
    std::vector<std::string> words;
    const char* told;
};

// Each of these once started a server that then hung on every request or refused every save.
TEST(ServerProcess, RefusesAtTheStartOptionsThatWouldBreakIt) {
    // The large values probe 64-bit limits: 17592186044416 is 2^44, which times 2^20 wraps to 0;
    // 8EiB is 2^63, one more than a signed number holds; 99EiB fits in no 64-bit number.
    const BadOption Cases[] = {
        {{"--body-megabytes", "17592186044416"}, "--body-megabytes: give a whole number from 1 to 1048576 MB"},
        {{"--body-megabytes", "0"}, "--body-megabytes: give a whole number from 1 to 1048576 MB"},
        {{"--user-data-quota", "-1"}, "--user-data-quota: give a size from 1 MiB to 1 TiB"},
        {{"--user-data-quota", "8EiB"}, "--user-data-quota: give a size from 1 MiB to 1 TiB"},
        {{"--user-data-quota", "15EiB"}, "--user-data-quota: give a size from 1 MiB to 1 TiB"},
        {{"--user-data-quota", "0"}, "--user-data-quota: give a size from 1 MiB to 1 TiB"},
        {{"--event-quota", "8EiB"}, "--event-quota: give a size from 1 MiB to 1 TiB"},
        {{"--event-quota", "99EiB"}, "--event-quota: give a size from 1 MiB to 1 TiB"},
        {{"--connections", "-1"}, "--connections: give a whole number from 0 to 1048576 connections"},
        {{"--patience", "0"}, "--patience: give a whole number from 1 to 86400 seconds"},
    };
    const TemporaryFolder folder;
    for (const auto& [words, told] : Cases) {
        SCOPED_TRACE(words[0] + " " + words[1]);
        // Port 0 lets the system pick a free one.
        std::vector<std::string> arguments = {"--data", folder.Path() / "data", "--listen", "127.0.0.1:0"};
        arguments.insert(arguments.end(), words.begin(), words.end());
        ChildProcess server("vivudevo-server", arguments, folder.Path() / "log");
        // One that starts says where it listens; it is then killed with its object.
        if (const auto listening = server.ReadLine()) {
            ADD_FAILURE() << *listening;
            continue;
        }
        EXPECT_EQ(server.Wait(), 2);
        EXPECT_THAT(*ReadFile(folder.Path() / "log"), HasSubstr(told));
        // Several cases expect the same message, so a log left behind could satisfy the next one.
        std::filesystem::remove(folder.Path() / "log");
    }
    // Sizes in their units are still taken.
    RealServer server({"--user-data-quota", "16MiB", "--event-quota", "2MB"});
    BackendPlayer ann(MakeHttpTransport(server.Url()), "ann");
    ann.SignUp();
    EXPECT_FALSE(ann.Ask("UpdateUserData", {{"data", {{"Garage3", std::string(1'500'000, 'x')}}}}).error);
}

// Asked for more connections than its descriptors allow, the server names the limit that holds.
TEST(ServerProcess, NamesTheConnectionsThatItsDescriptorsAllow) {
    const TemporaryFolder folder;
    // The shell lowers its own limit and then becomes the server through exec, so the ChildProcess
    // holds the server itself. All connections come from one address and send nothing, hence the
    // raised allowance per address.
    ChildProcess server("sh",
                        {"-c", "ulimit -n 256 && exec \"$0\" \"$@\"", (ProgramFolder() / "vivudevo-server").string(),
                         "--data", folder.Path() / "data", "--listen", "127.0.0.1:0", "--connections", "1000000",
                         "--unfinished-per-address", "1000"},
                        folder.Path() / "log");
    const std::string url = server.ReadLine().value_or("");
    // The port follows the last colon, as the scheme has one too.
    const int port = std::stoi(url.substr(url.rfind(':') + 1));
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    std::vector<int> lines;
    // 200 connections go past the expected 192 by eight.
    for (int i = 0; i < 200; ++i) {
        lines.push_back(socket(AF_INET, SOCK_STREAM, 0));
        connect(lines.back(), reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }
    const auto log = [&] { return ReadFile(folder.Path() / "log").value_or(""); };
    // Waits up to 30 seconds, with the sockets still open so that the places stay taken.
    for (int wait = 0; wait < 300 && !Contains(log(), "At the limit"); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    for (const int line : lines) close(line);
    EXPECT_THAT(log(), HasSubstr("1000000 connections were asked for, but the descriptor limit of 256 leaves room "
                                 "for 192"));
    EXPECT_THAT(log(), AllOf(HasSubstr("At the limit of 192 connections"), Not(HasSubstr("At the limit of 1000000"))));
}

// A new data folder has news to show; once the operator has changed it, a restart brings it no news of its own.
TEST(ServerProcess, SeedsItsNewsOnlyWhenItCreatesItsData) {
    RealServer server;
    const Json seeded = server.Admin({"news"});
    ASSERT_EQ(seeded.size(), 1u);
    EXPECT_EQ(seeded[0].at("title"), "General");
    server.Admin({"set-news", "General", ""});
    server.Stop();
    server.Start();
    // An empty list is the telling case: a server that seeded whenever it found no news would show
    // General again.
    EXPECT_EQ(server.Admin({"news"}), Json::array());
}

}  // namespace
}  // namespace kestrune::Server
