#include <sys/resource.h>

#include <gmock/gmock.h>

#include <csignal>

#include "platform/backend/HttpTransport.h"
#include "platform/base/Files.h"
#include "support/BackendPlayer.h"
#include "support/ChildProcess.h"
#include "support/RealServer.h"

namespace kestrune {
namespace {

/// Plays `script` with the real game on `server` and gives all that it logged. With `full`, every file it writes fails
/// as on a full disk: a file size limit of 0 does that to every write alike, and the log still goes down a pipe.
std::string Play(const RealServer& server, const std::filesystem::path& profile, const std::string& script, bool full) {
    const std::string limit = full ? "trap '' XFSZ && ulimit -f 0 && " : "";
    ChildProcess game("sh", {"-c", limit + "exec \"$0\" \"$@\" 2>&1", (ProgramFolder() / "vivudevo-drive").string(),
                             "--server", server.Url(), "--profile", profile, "--verbose", "-"});
    game.WriteLine(script);
    game.CloseInput();
    return game.ReadToEnd();
}

TEST(FullDiskLog, TellsOnceThatThePreferencesCannotBeWritten) {
    const RealServer server;
    const TemporaryFolder profile;
    Play(server, profile.Path(), "tap \"Play As Guest\"\nwait 5", false);
    const std::string log =
        Play(server, profile.Path(), "tap \"GarageIcon\"\nwait 2\ntap \"EngineIcon\"\nwait 20", true);
    const std::string failure = "Cannot write " + (profile.Path() / "preferences.json").string();
    int told = 0;
    for (std::size_t at = log.find(failure); at != log.npos; at = log.find(failure, at + 1)) ++told;
    EXPECT_EQ(told, 1) << log;
}

/// How often `text` is in `log`.
int Count(const std::string& log, const std::string& text) {
    int count = 0;
    for (std::size_t at = log.find(text); at != log.npos; at = log.find(text, at + 1)) ++count;
    return count;
}

/// A server whose files may each grow to `bytes`, as if its disk had only that much room. It inherits the limit, and
/// the signal that the system sends at the limit ignored, so that a write there fails.
RealServer ServerWithRoomFor(rlim_t bytes) {
    rlimit ours{};
    getrlimit(RLIMIT_FSIZE, &ours);
    rlimit lowered = ours;
    lowered.rlim_cur = bytes;
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &lowered);
    struct Restore {
        rlimit limit;
        decltype(signal) handler;
        ~Restore() {
            setrlimit(RLIMIT_FSIZE, &limit);
            std::signal(SIGXFSZ, handler);
        }
    } restore{ours, signal};
    return RealServer();
}

/// Once a line for every refused request: 1,000 for 1,000 writes.
TEST(FullDiskLog, TheServerTellsOfAFullDiskAtTheStartAndThenOnceAMinute) {
    const RealServer server = ServerWithRoomFor(3 << 20);
    Server::BackendPlayer player(Backend::MakeHttpTransport(server.Url()), "filler");
    int failed = 0;
    for (int key = 0; key < 1000; ++key) {
        const auto answer =
            player.Ask("UpdateUserData", {{"data", {{fmt::format("k{}", key), std::string(50'000, 'x')}}}});
        failed += answer.error && answer.error->code == Backend::ErrorCode::ServiceUnavailable;
    }
    ASSERT_GE(failed, 800);
    const std::string log = server.Log();
    EXPECT_THAT(log, testing::HasSubstr("[data] The disk is nearly full"));
    // The limit fails a write as an error of the disk; a disk with no room left, as one that is full.
    EXPECT_EQ(Count(log, "A request could not be served"), 1) << log;
}

}  // namespace
}  // namespace kestrune
