/*
 * Checks what a profile leaves on disk and how it recovers from damage. A ProfileFolder opened on
 * a temporary folder puts Preferences, Device and Credentials to work on the files there, and
 * closing it at the end of a scope and opening another plays a restart. Between such runs the
 * tests damage, replace or inspect the files directly. Preferences and the device id are reached
 * through static calls, so they are used only while a ProfileFolder is alive.
 */
#include <sys/resource.h>
#include <unistd.h>
#include <csignal>
#include <fstream>
#include <map>

#include <gmock/gmock.h>

#include "platform/base/Files.h"
#include "platform/base/Json.h"
#include "platform/device/Device.h"
#include "platform/device/Preferences.h"
#include "platform/device/ProfileFolder.h"
#include "platform/device/SecretStore.h"

namespace kestrune {
namespace {

namespace fs = std::filesystem;

constexpr uid_t Nobody = 65534;

void ChangeOwner(const fs::path& path) {
    // Code 2 marks a failed preparation, apart from the 1 that the test expects. _exit ends the
    // child process without running the exit handlers it inherited from the test program.
    if (chown(path.c_str(), Nobody, Nobody) != 0) _exit(2);
}

struct ProfileFiles : testing::Test {
    // Declared before the path below, which is built from it.
    TemporaryFolder folder;
    fs::path preferences = folder.Path() / "preferences.json";
};

TEST_F(ProfileFiles, KeepTypedValuesAndTheDeviceIdAcrossARestart) {
    std::string id;
    {
        const ProfileFolder profile(folder.Path());
        id = Device::Id();
        Preferences::SetInt("gone", 1);
        // The deleted key must stay gone after the restart too, not just in memory.
        Preferences::DeleteAll();
        Preferences::SetInt("Cash", 10000);
        Preferences::SetFloat("LowET", 8);
        // A folder that is already open refuses a second owner.
        EXPECT_THROW(ProfileFolder second(folder.Path()), std::runtime_error);
    }
    const ProfileFolder profile(folder.Path());
    EXPECT_EQ(Device::Id(), id);
    EXPECT_EQ(Preferences::GetInt("Cash"), 10000);
    EXPECT_EQ(Preferences::GetFloat("LowET"), 8);
    // A key that holds a number counts as absent when asked for as text, so the fallback comes
    // back.
    EXPECT_EQ(Preferences::GetString("Cash", "none"), "none");
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(ProfileFiles, ADamagedDeviceIdIsRestoredFromItsCopyAndOneWithoutACopyIsKnownLost) {
    const fs::path file = folder.Path() / "device-id";
    std::string id;
    {
        const ProfileFolder profile(folder.Path());
        id = Device::Id();
        EXPECT_FALSE(profile.DeviceIdLost()) << "a new profile has lost nothing";
    }
    const struct {
        const char* name;
        std::string text;
    } Damage[] = {
        {"random bytes", "\x93\x01\xfe\x11\x7f\x80\xc3"}, {"empty", ""}, {"a megabyte", std::string(1 << 20, 'a')}};
    for (const auto& damage : Damage) {
        SCOPED_TRACE(damage.name);
        // Damages the id while the profile is closed; the next opening must bring back the same id
        // and also repair the file.
        ReplaceFile(file, damage.text);
        const ProfileFolder profile(folder.Path());
        EXPECT_EQ(Device::Id(), id);
        EXPECT_EQ(ReadFile(file), id);
        EXPECT_FALSE(profile.DeviceIdLost());
    }
    // An empty file leaves nothing to keep.
    EXPECT_EQ(ReadFile(file.string() + ".damaged"), Damage[0].text);
    // Names are given in the order of keeping: the random bytes took ".damaged", the empty file
    // took none, so the megabyte comes second.
    EXPECT_EQ(ReadFile(file.string() + ".damaged.2"), Damage[2].text);

    ReplaceFile(folder.Path() / "credentials", "damaged");
    {
        const ProfileFolder profile(folder.Path());
        EXPECT_EQ(Device::Id(), id) << "a readable id needs no copy";
    }
    // The copy of the id needs both the credentials and their key, so spoiling either one along
    // with the id itself loses it.
    for (const char* lost : {"credentials", "secret.key"}) {
        SCOPED_TRACE(lost);
        ReplaceFile(file, Damage[0].text);
        ReplaceFile(folder.Path() / lost, "damaged");
        const ProfileFolder profile(folder.Path());
        EXPECT_NE(Device::Id(), id);
        EXPECT_TRUE(profile.DeviceIdLost());
        EXPECT_EQ(ReadFile(profile.DamagedDeviceId()), Damage[0].text);
        // The newly made id is what the next round must differ from.
        id = Device::Id();
    }
}

TEST_F(ProfileFiles, TextsThatNeedEscapesAreWrittenAsTheJsonWriterWould) {
    // Covers quotes, backslashes, control characters, multi-byte UTF-8, an empty text and DEL. The
    // keys are built from the same texts, so they need escapes as well.
    const std::string texts[] = {"plain", R"(say "hi")", "back\\slash", "tab\tand line\n", "Zoë 🏁", "", "\x7f"};
    {
        const ProfileFolder profile(folder.Path());
        for (const std::string& text : texts) Preferences::SetString(text + "key", text);
        Preferences::SetFloat("LowET", 8.5f);
    }
    // In the order of the keys, as the store keeps them.
    std::map<std::string, std::string> sorted;
    for (const std::string& text : texts) sorted[text + "key"] = text;
    // "LowET" may go in first because the other keys begin with bytes above 'L', the lowest being
    // 'Z'.
    Json expected = {{"LowET", 8.5f}};
    for (const auto& [key, text] : sorted) expected[key] = text;
    EXPECT_EQ(ReadFile(preferences), ToText(expected));
    const ProfileFolder profile(folder.Path());
    for (const std::string& text : texts) EXPECT_EQ(Preferences::GetString(text + "key"), text);
}

TEST_F(ProfileFiles, AFolderThatCannotBeWrittenIsRefusedAtOnce) {
    { const ProfileFolder earlier(folder.Path()); }
    // Runs in a child process, because giving up the super-user's rights cannot be undone. Exit
    // code 1 means the folder was refused, 0 that it was opened and 2 that the preparation failed.
    EXPECT_EXIT(
        {
            // The super-user may write anywhere, so the check runs as nobody, who owns the earlier run's files.
            if (geteuid() == 0) {
                // Ownership has to change before setuid, since an ordinary user may not give files
                // away.
                for (const auto& file : fs::directory_iterator(folder.Path())) ChangeOwner(file.path());
                ChangeOwner(folder.Path());
                if (setuid(Nobody) != 0) _exit(2);
            }
            fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
            try {
                const ProfileFolder profile(folder.Path());
            } catch (const std::runtime_error& error) {
                // EXPECT_EXIT matches its pattern against what the child writes to stderr.
                std::fputs(error.what(), stderr);
                _exit(1);
            }
            _exit(0);
        },
        testing::ExitedWithCode(1), "cannot be written");
}

TEST_F(ProfileFiles, DamagedPreferencesAreKeptAsideAndNeverInThePlaceOfOnesKeptBefore) {
    // Both texts lack the closing brace, and their numbers differ so that the kept files can be
    // told apart.
    for (const char* damaged : {R"({"Cash": 10)", R"({"Cash": 20)"}) {
        ReplaceFile(preferences, damaged);
        const ProfileFolder profile(folder.Path());
        EXPECT_FALSE(Preferences::HasKey("Cash"));
    }
    EXPECT_EQ(ReadFile(preferences.string() + ".damaged"), R"({"Cash": 10)");
    EXPECT_EQ(ReadFile(preferences.string() + ".damaged.2"), R"({"Cash": 20)");

    const ProfileFolder profile(folder.Path());
    // The repeated text finds itself already kept as the second copy, so no third one appears.
    for (const char* damaged : {"first", "second", "second"}) {
        Preferences::SetString("Garage", damaged);
        Preferences::KeepAside("Garage");
    }
    EXPECT_EQ(Preferences::GetString("Garage.damaged"), "first");
    EXPECT_EQ(Preferences::GetString("Garage.damaged.2"), "second");
    EXPECT_FALSE(Preferences::HasKey("Garage.damaged.3")) << "the same text is kept once";
}

TEST_F(ProfileFiles, AFullDiskLeavesTheLastGoodFileAndTheNextFlushCatchesUp) {
    const ProfileFolder profile(folder.Path());
    Preferences::SetString("Garage", "small");
    Preferences::Flush();

    // Writing past the size limit raises this signal, which would end the process; when it is
    // ignored, the write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit room{};
    getrlimit(RLIMIT_FSIZE, &room);
    // Lowers only the soft limit. A process without privileges could not raise the hard limit
    // again.
    const rlimit full{1000, room.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    // 5000 characters cannot fit under the limit of 1000 bytes, so this flush must fail and leave
    // the old file whole.
    Preferences::SetString("Garage", std::string(5000, 'x'));
    Preferences::Flush();
    setrlimit(RLIMIT_FSIZE, &room);
    EXPECT_EQ(ReadFile(preferences), R"({"Garage":"small"})");
    EXPECT_TRUE(Preferences::LacksSpace());

    // Nothing was set in between: the failed flush must have left the value marked as still to be
    // written.
    Preferences::Flush();
    EXPECT_GT(fs::file_size(preferences), 5000u);
    EXPECT_FALSE(Preferences::LacksSpace());
}

TEST_F(ProfileFiles, ThePasswordIsSealedWithAPrivateKey) {
    // A draft that a killed run left behind, readable by all.
    std::ofstream(folder.Path() / "secret.key.new") << "draft";
    // The key written later must not inherit these wider permissions from the leftover draft.
    fs::permissions(folder.Path() / "secret.key.new", fs::perms::owner_all | fs::perms::others_read);
    {
        const ProfileFolder profile(folder.Path());
        Credentials().Set("passwordField", "holeshot");
    }
    for (const auto& file : fs::directory_iterator(folder.Path())) {
        EXPECT_THAT(*ReadFile(file), testing::Not(testing::HasSubstr("holeshot")));
        // Compared as a whole, so any right beyond reading and writing by the owner fails.
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write);
    }
    // Opens the same files without a profile, which shows that the two files alone are enough to
    // recover the password.
    SecretStore store;
    store.Open(folder.Path() / "credentials", folder.Path() / "secret.key");
    EXPECT_EQ(store.Get("passwordField"), "holeshot");
    // With a different key file the sealed value cannot be read and comes back empty, not garbled.
    store.Open(folder.Path() / "credentials", folder.Path() / "another.key");
    EXPECT_FALSE(store.Get("passwordField"));
}

}  // namespace
}  // namespace kestrune
