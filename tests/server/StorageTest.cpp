/*
 * Starts real servers on temporary folders and checks the SQLite files they leave on disk: their
 * permissions, and the refusal of one that was cut to nothing.
 */
#include <sys/stat.h>

#include <gmock/gmock.h>

#include "platform/base/Files.h"
#include "server/LocalServer.h"
#include "server/storage/Database.h"

namespace kestrune::Server {
namespace {

namespace fs = std::filesystem;

TEST(Storage, OnlyTheServersUserMayReadTheDatabase) {
    // A mask of 022 alone would leave new files readable by group and others, so a strict mask of
    // whoever runs the test cannot hide a missing restriction.
    const mode_t usual = umask(022);
    const TemporaryFolder folder;
    for (const fs::path& data : {folder.Path(), folder.Path() / "new"}) {
        // The server has to be running during the checks, since SQLite normally deletes both side
        // files when the last connection closes.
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

TEST(Storage, AnEmptyFileIsADatabaseThatLostItsDataAndNotANewOne) {
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "backend.sqlite";
    { const LocalServer server(Config{.dataFolder = folder.Path(), .throwaway = true}); }
    EXPECT_GT(fs::file_size(file), 0u) << "a new database is written whole";
    fs::resize_file(file, 0);
    try {
        const LocalServer server(Config{.dataFolder = folder.Path(), .throwaway = true});
        ADD_FAILURE() << "an empty file was taken for a new database";
    } catch (const StorageFailure& failure) {
        EXPECT_TRUE(failure.InTheFile()) << failure.what();
        EXPECT_THAT(failure.what(), testing::HasSubstr("is empty"));
    }
    // The refusal must not have written to the file either.
    EXPECT_EQ(fs::file_size(file), 0u);
}

}  // namespace
}  // namespace kestrune::Server
