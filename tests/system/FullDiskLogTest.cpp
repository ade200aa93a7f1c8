#include <gmock/gmock.h>

#include "platform/base/Files.h"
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

}  // namespace
}  // namespace kestrune
