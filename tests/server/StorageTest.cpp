#include <sys/stat.h>

#include <gmock/gmock.h>

#include "platform/base/Files.h"
#include "server/LocalServer.h"

namespace kestrune::Server {
namespace {

namespace fs = std::filesystem;

TEST(Storage, OnlyTheServersUserMayReadTheDatabase) {
    const mode_t usual = umask(022);
    const TemporaryFolder folder;
    for (const fs::path& data : {folder.Path(), folder.Path() / "new"}) {
        const LocalServer server(Config{.dataFolder = data, .throwaway = true});
        for (const char* suffix : {"", "-wal", "-shm"}) {
            const fs::path file = data / (std::string("backend.sqlite") + suffix);
            ASSERT_TRUE(fs::exists(file)) << file;
            EXPECT_EQ(fs::status(file).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none)
                << file;
        }
    }
    umask(usual);
}

}  // namespace
}  // namespace kestrune::Server
