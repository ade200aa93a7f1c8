#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "carbuild/GarageCodec.h"
#include "carbuild/GarageSaves.h"
#include "core/Memory.h"
#include "core/Overlays.h"
#include "driver/Driver.h"
#include "platform/backend/Connection.h"
#include "platform/base/Strings.h"
#include "platform/device/Preferences.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "server/LocalServer.h"
#include "server/storage/Database.h"
#include "store/Purchaser.h"
#include "support/RealServer.h"

namespace kestrune {
namespace {

/// The game's state is static, so each run of it is a child process that ends by being killed.
class SavedGame : public testing::Test {
protected:
    using Session = std::function<void(Driver&)>;

    /// `session` begins when the garage is up. With `killAfter` it is cut short that long afterwards.
    void Run(const std::string& server, const Session& session,
             std::optional<std::chrono::milliseconds> killAfter = {}) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        if (child == 0) Play(server, session, ready[1]);
        close(ready[1]);
        if (char byte; read(ready[0], &byte, 1) == 1 && killAfter) {
            std::this_thread::sleep_for(*killAfter);
            kill(child, SIGKILL);
        }
        close(ready[0]);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the session failed";
    }

    static void Install(Field part, int level) {
        Memory::SetExtendedVehicleID(part.With(Memory::VehicleID, level), Memory::VehicleExtendedID);
    }

    /// The text of the message box, if one is open.
    static std::string MessageShown() {
        const auto box = World::FindComponent<InfoMessageHandler>();
        return box ? box->InfoText : "";
    }

    static constexpr char Nowhere[] = "http://127.0.0.1:1";
    TemporaryFolder profile;
    /// What the message box said before the welcome page could be used.
    std::string toldFirst;

private:
    [[noreturn]] void Play(const std::string& server, const Session& session, int ready) {
        try {
            Driver game({.game = {.profile = profile.Path(), .server = server, .seed = 1, .speed = 10}});
            game.WaitFor(
                "a garage or the welcome page",
                [&] { return Memory::VehicleCount > 0 || game.FindButton("Play As Guest"); }, 120);
            if (server != Nowhere && game.FindButton("Play As Guest")) {
                if (game.FindButton("OK")) {
                    toldFirst = MessageShown();
                    game.Tap("OK");
                }
                game.Tap("Play As Guest");
            }
            game.WaitFor(
                "the garage", [&] { return Memory::VehicleCount > 0 && (server == Nowhere || Memory::LoggedIn == 1); },
                120);
            if (write(ready, "!", 1) == 1) session(game);
            if (!HasFailure()) raise(SIGKILL);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        fflush(stdout);
        _exit(1);
    }
};

TEST_F(SavedGame, OfflineProgressAndSettingsSurviveAKill) {
    Run(Nowhere, [](Driver& game) {
        EXPECT_EQ(std::tuple(Memory::VehicleDescription, Memory::ModCash, Memory::GetGold()),
                  std::tuple("Starter Car", 10000, 0));
        EXPECT_TRUE(Memory::SubtractModCash(1500));
        Install(Build::Exhaust, 2);
        Memory::MusicChoice = 3;
        Memory::CameraView = 4;
        Memory::SetIsBasicMenu(false);
        game.Wait(5.6);
    });
    Run(Nowhere, [](Driver&) {
        EXPECT_EQ(std::pair(Build::Exhaust.Read(Memory::VehicleID), Memory::ModCash), std::pair(2, 8500));
        EXPECT_EQ(std::tuple(Memory::MusicChoice, Memory::CameraView, Memory::isBasicMenu), std::tuple(3, 4, false));
    });
}

TEST_F(SavedGame, AKillInTheMiddleOfSavingLeavesAWholeGarage) {
    const Session fillGarage = [](Driver&) {
        // Each car costs 1, and is saved with the cash that it left.
        while (GarageSaves::AddVehicle({})) Memory::SubtractModCash(1);
    };
    for (const int milliseconds : {3, 11, 23, 37}) {
        Run(Nowhere, fillGarage, std::chrono::milliseconds(milliseconds));
        Run(Nowhere, [](Driver&) { EXPECT_EQ(Memory::VehicleCount + Memory::ModCash, 10001); });
    }
}

TEST_F(SavedGame, TheAccountOutlivesTheDevicesCopyAndTheServersAbsence) {
    RealServer server;
    Run(server.Url(), [&](Driver& game) {
        game.WaitFor(
            "the server time and the opening cash",
            [] { return Memory::ServerTime != Memory::UnknownServerTime && Memory::ModCash == 10000; }, 120);
        EXPECT_TRUE(Memory::SubtractModCash(1500));
        Install(Build::Exhaust, 2);
        game.Wait(11);
        game.WaitFor(
            "the save and its backup",
            [] { return !GarageSaves::HasUnconfirmedChanges() && !Memory::BackupTimes.empty(); }, 120);
        Preferences::DeleteKey("Garage");
        Preferences::DeleteKey("Cash");
        Preferences::Flush();
    });
    Run(server.Url(), [&](Driver& game) {
        EXPECT_EQ(std::pair(Build::Exhaust.Read(Memory::VehicleID), Memory::ModCash), std::pair(2, 8500));
        Memory::CipherGold(40);
        kill(server.Pid(), SIGKILL);
        Install(Build::Exhaust, 3);
        game.WaitFor(
            "a failed save", [] { return GarageSaves::updatesoffline_init; }, 120);
        EXPECT_EQ(Memory::GetGold(), 0);
        EXPECT_TRUE(Memory::SubtractModCash(500));
        game.WaitFor(
            "the cash to be booked", [] { return Memory::ModCash == 8000; }, 120);
    });
    Run(Nowhere, [](Driver&) {
        EXPECT_EQ(std::pair(Build::Exhaust.Read(Memory::VehicleID), Memory::ModCash), std::pair(3, 8000));
    });
}

/// Progress of the first session of the tests below: a part and the cash paid for it.
void BuyExhaust() {
    EXPECT_TRUE(Memory::SubtractModCash(1500));
    Memory::SetExtendedVehicleID(Build::Exhaust.With(Memory::VehicleID, 2), Memory::VehicleExtendedID);
}

/// The server then holds the exhaust in the account's save and in its newest backup.
void BuyExhaustAndWaitForItsBackup(Driver& game) {
    game.WaitFor(
        "the server time", [] { return Memory::ServerTime != Memory::UnknownServerTime; }, 120);
    BuyExhaust();
    game.Wait(11);
    game.WaitFor(
        "the save and its backup", [] { return !GarageSaves::HasUnconfirmedChanges() && !Memory::BackupTimes.empty(); },
        120);
}

bool HasTheExhaust() { return Build::Exhaust.Read(Memory::VehicleID) == 2 && Memory::ModCash == 8500; }

/// A different first character turns the text's opening brace into something else.
void ChangeFirstCharacter(const char* key) {
    std::string text = Preferences::GetString(key);
    text[0] = text[0] == 'A' ? 'B' : 'A';
    Preferences::SetString(key, text);
}

/// Ways in which the device's copy is damaged so that it no longer reads.
const struct {
    const char* name;
    void (*apply)();
} DeviceCopyDamage[] = {
    {"one character changed", [] { ChangeFirstCharacter("Garage"); }},
    {"a count that is a number",
     [] {
         const std::string text = GarageCodec::WriteGarage(*Memory::Garage);
         Preferences::SetString("Garage", ReplaceAll(text, R"("Count":"1")", R"("Count":1)"));
     }},
};

/// Kept for whoever may mend it, and not taken for the copy.
void ExpectTheDamagedCopyKept() {
    EXPECT_NE(Preferences::GetString("Garage.damaged"), "");
    EXPECT_NE(Preferences::GetString("Garage.damaged"), Preferences::GetString("Garage"));
}

TEST_F(SavedGame, APreferencesFileCutShortIsKeptAndThePlayerToldOfTheNewGarage) {
    Run(Nowhere, [](Driver& game) {
        BuyExhaust();
        game.Wait(5.6);
    });
    const std::filesystem::path file = profile.Path() / "preferences.json";
    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
    Run(Nowhere, [&](Driver& game) {
        game.WaitFor("the message", [] { return !MessageShown().empty(); });
        EXPECT_TRUE(Contains(MessageShown(), "new garage")) << MessageShown();
        // A device that never logged in has no account to take the garage from.
        EXPECT_FALSE(Contains(MessageShown(), "account")) << MessageShown();
        EXPECT_TRUE(std::filesystem::exists(profile.Path() / "preferences.json.damaged"));
    });
}

TEST_F(SavedGame, ADamagedDeviceCopyIsKeptWhenTheAccountsGarageTakesItsPlace) {
    const auto database = [this] { return profile.Path() / "server/backend.sqlite"; };
    const struct {
        const char* name;
        void (*damage)();
        bool accountsSaveLost;  ///< "Garage3" is gone too
        const char* source;
    } Cases[] = {
        {DeviceCopyDamage[0].name, DeviceCopyDamage[0].apply, false, "restored from your account"},
        {DeviceCopyDamage[1].name, DeviceCopyDamage[1].apply, false, "restored from your account"},
        {"one character changed, and the account's save gone", DeviceCopyDamage[0].apply, true,
         "the server's backup of"},
    };
    for (const auto& test : Cases) {
        SCOPED_TRACE(test.name);
        std::filesystem::remove_all(profile.Path());
        Run("", [&](Driver& game) {
            BuyExhaustAndWaitForItsBackup(game);
            test.damage();
            Preferences::Flush();
        });
        if (test.accountsSaveLost) Server::Database(database()).RunScript("DELETE FROM shelves WHERE key = 'Garage3'");
        Run("", [&](Driver& game) {
            game.WaitFor(
                "the restored garage", [] { return GarageSaves::conversion_successful && HasTheExhaust(); }, 60);
            game.WaitFor("the message", [] { return !MessageShown().empty(); });
            EXPECT_TRUE(Contains(MessageShown(), test.source)) << MessageShown();
            ExpectTheDamagedCopyKept();
        });
    }
}

TEST_F(SavedGame, OfflineADamagedDeviceCopyIsKeptUntilTheAccountsGarageComesBack) {
    for (const auto& damage : DeviceCopyDamage) {
        SCOPED_TRACE(damage.name);
        RealServer server;
        std::filesystem::remove_all(profile.Path());
        // An older version of the game kept a second copy of the garage, which is of no use now.
        Run(server.Url(), [&](Driver& game) {
            BuyExhaust();
            game.Wait(6);
            game.WaitFor(
                "the save", [] { return !GarageSaves::HasUnconfirmedChanges(); }, 60);
            Preferences::SetString("GarageSpare", Preferences::GetString("Garage"));
            damage.apply();
            Preferences::Flush();
        });
        const auto expectTheSecondCopyLeftAlone = [] {
            EXPECT_NE(Preferences::GetString("GarageSpare"), "");
            EXPECT_NE(Preferences::GetString("GarageSpare"), Preferences::GetString("Garage"));
        };
        Run(Nowhere, [&](Driver& game) {
            game.WaitFor("the message", [] { return !MessageShown().empty(); });
            EXPECT_FALSE(HasTheExhaust());
            EXPECT_EQ(Memory::VehicleCount, 1);
            EXPECT_TRUE(Contains(MessageShown(), "The damaged save is kept in the game's profile.")) << MessageShown();
            EXPECT_TRUE(
                Contains(MessageShown(), "Your account's garage comes back the next time the game reaches the server."))
                << MessageShown();
            ExpectTheDamagedCopyKept();
            expectTheSecondCopyLeftAlone();
            game.Wait(6);
        });
        Run(server.Url(), [&](Driver& game) {
            game.WaitFor(
                "the account's garage", [] { return GarageSaves::conversion_successful; }, 60);
            EXPECT_TRUE(HasTheExhaust());
            EXPECT_NE(Preferences::GetString("Garage.damaged"), "");
            expectTheSecondCopyLeftAlone();
        });
    }
}

TEST_F(SavedGame, AGarageThatTheServerLostIsRestoredFromItsNewestIntactCopy) {
    const struct {
        const char* loss;
        const char* record;  ///< what "Garage3" becomes; empty removes it
        bool deviceCopyKept;
        const char* source;
    } Cases[] = {
        {"removed", "", true, "the copy on this device"},
        {"a field of the wrong type", R"({"Vehicles":[],"Count":3})", false, "the server's backup of"},
        {"cut short", R"({"Vehicles":[{"VehicleID":"99)", true, "the copy on this device"},
        // Only an account's first record may hold no car.
        {"no keys", "{}", false, "the server's backup of"},
        {"no car", R"({"Vehicles":[]})", false, "the server's backup of"},
        {"no garage", R"({"not":"a garage"})", true, "the copy on this device"},
    };
    for (const auto& test : Cases) {
        SCOPED_TRACE(test.loss);
        RealServer server;
        std::filesystem::remove_all(profile.Path());
        Run(server.Url(), [&](Driver& game) {
            BuyExhaustAndWaitForItsBackup(game);
            server.Admin({"set-key", Memory::Backend_UID, "user", "Garage3", test.record});
            if (test.deviceCopyKept) return;
            Preferences::DeleteKey("Garage");
            Preferences::Flush();
        });
        Run(server.Url(), [&](Driver& game) {
            game.WaitFor(
                "the restored garage", [] { return GarageSaves::conversion_successful && HasTheExhaust(); }, 60);
            game.WaitFor("the message", [] { return !MessageShown().empty(); });
            EXPECT_TRUE(Contains(MessageShown(), test.source)) << MessageShown();
            game.Wait(6);
            game.WaitFor(
                "the restored garage to be stored", [] { return !GarageSaves::HasUnconfirmedChanges(); }, 60);
            const Json stored = server.Admin({"keys", Memory::Backend_UID, "user"});
            for (const char* key : {"Garage3", "GarageBackup1"}) {
                const auto garage = GarageCodec::ReadGarage(stored[key].get<std::string>());
                EXPECT_EQ(Build::Exhaust.Read(garage->At(0)->VehicleID), 2) << key;
            }
            EXPECT_EQ(Preferences::GetString("Garage3.damaged"), test.record);
        });
    }
}

TEST_F(SavedGame, AnAccountWhoseSavesTheServerLostAltogetherGetsTheDevicesGarage) {
    RealServer server;
    Run(server.Url(), [&](Driver& game) {
        BuyExhaust();
        game.Wait(11);
        game.WaitFor(
            "the save", [] { return !GarageSaves::HasUnconfirmedChanges(); }, 60);
        for (const char* key : {"Garage3", "saveVersion", "GarageBackup1", "BackupTimes"})
            server.Admin({"set-key", Memory::Backend_UID, "user", key, ""});
    });
    Run(server.Url(), [&](Driver& game) {
        game.WaitFor(
            "the restored garage", [] { return GarageSaves::conversion_successful && HasTheExhaust(); }, 60);
        game.WaitFor("the message", [] { return !MessageShown().empty(); });
        EXPECT_TRUE(Contains(MessageShown(), "the copy on this device")) << MessageShown();
        const Json stored = server.Admin({"keys", Memory::Backend_UID, "user"});
        EXPECT_EQ(Build::Exhaust.Read(GarageCodec::ReadGarage(stored["Garage3"].get<std::string>())->At(0)->VehicleID),
                  2);
    });
}

TEST_F(SavedGame, AGarageRestoredFromTheDeviceStaysTheNewestCopyThroughAKill) {
    RealServer server;
    Run(server.Url(), [&](Driver& game) {
        // The weekly backup is taken at the first save, before the exhaust.
        game.WaitFor(
            "the first save and its backup",
            [] { return !Memory::BackupTimes.empty() && !GarageSaves::HasUnconfirmedChanges(); }, 120);
        BuyExhaust();
        game.Wait(6);
        game.WaitFor(
            "the exhaust's save", [] { return !GarageSaves::HasUnconfirmedChanges(); }, 60);
        server.Admin({"set-key", Memory::Backend_UID, "user", "Garage3", ""});
    });
    // Killed as soon as the garage is back, before any autosave.
    Run(server.Url(), [](Driver& game) {
        game.WaitFor("the restored garage", [] { return GarageSaves::conversion_successful; });
        EXPECT_TRUE(HasTheExhaust());
    });
    Run(server.Url(), [](Driver& game) {
        game.WaitFor("the garage", [] { return GarageSaves::conversion_successful; });
        EXPECT_TRUE(HasTheExhaust()) << "an older backup took the place of the device's copy";
    });
}

constexpr int RealRacerBody = 65;

TEST_F(SavedGame, ADamagedDatabaseIsKeptAsideAndTheDevicesGarageGoesOn) {
    const auto database = [this] { return profile.Path() / "server/backend.sqlite"; };
    const struct {
        const char* damage;
        std::function<void()> apply;
    } Cases[] = {
        {"cut short", [&] { std::filesystem::resize_file(database(), 1000); }},
        {"emptied", [&] { std::filesystem::resize_file(database(), 0); }},
        {"random bytes", [&] { ReplaceFile(database(), std::string(100'000, '\x5a')); }},
        {"another schema",
         [&] {
             std::filesystem::remove_all(profile.Path() / "server");
             std::filesystem::create_directory(profile.Path() / "server");
             Server::Database(database()).RunScript("CREATE TABLE accounts (name TEXT);");
         }},
    };
    for (const auto& test : Cases) {
        SCOPED_TRACE(test.damage);
        std::filesystem::remove_all(profile.Path());
        Run("", [](Driver& game) {
            BuyExhaust();
            // A garage worth gold, which a new account takes only from a device whose server has lost its data.
            GarageSaves::AddVehicle({.VehicleID = Build::Body.With(Build::Default, RealRacerBody)}, false);
            game.Wait(5.6);
        });
        // Folded together with its journal, as a clean end leaves it: damage to the journal alone only loses the
        // last transactions.
        Server::Database(database()).RunScript("PRAGMA wal_checkpoint(TRUNCATE)");
        test.apply();
        Run("", [&](Driver&) {
            // The new account's opening cash is the more.
            EXPECT_EQ(Build::Exhaust.Read(Memory::VehicleID), 2);
            EXPECT_EQ(Memory::VehicleCount, 2);
            EXPECT_TRUE(Contains(toldFirst, "server.damaged")) << toldFirst;
            EXPECT_FALSE(Contains(toldFirst, profile.Path().string())) << "a whole path does not fit the box";
            EXPECT_TRUE(std::filesystem::exists(profile.Path() / "server.damaged/backend.sqlite"));
        });
    }
}

TEST_F(SavedGame, AFullDiskAtTheStartLeavesTheServersDataWhereItIs) {
    Run("", [](Driver& game) {
        BuyExhaust();
        game.Wait(5.6);
    });
    // A file size limit stands in for a full disk, as it fails every write alike.
    const pid_t child = fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit room{};
        getrlimit(RLIMIT_FSIZE, &room);
        room.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &room);
        try {
            Driver game({.game = {.profile = profile.Path(), .seed = 1, .speed = 10}});
        } catch (const std::exception&) {
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_FALSE(std::filesystem::exists(profile.Path() / "server.damaged"));
    Run("", [&](Driver&) {
        EXPECT_TRUE(HasTheExhaust()) << "the account's cash and garage";
        EXPECT_EQ(toldFirst, "");
    });
}

TEST_F(SavedGame, ADamagedDeviceIdKeepsItsAccountAndALostOneIsTold) {
    const std::filesystem::path id = profile.Path() / "device-id";
    Run("", [](Driver& game) { game.TheGame().OwnServer().admin.Grant(Memory::Backend_UID, Backend::Gold, 40); });
    const std::string damages[] = {"\x93\x01\xfe\x11\x7f\x80\xc3", "", std::string(1 << 20, 'a')};
    for (const std::string& damage : damages) {
        SCOPED_TRACE(damage.size());
        ReplaceFile(id, damage);
        Run("", [&](Driver& game) {
            game.WaitFor(
                "the account's gold, which a new account lacks", [] { return Memory::GetGold() == 40; }, 60);
            EXPECT_EQ(toldFirst, "");
        });
    }
    // Neither the id nor its copy can be read.
    for (const char* kept : {"device-id.damaged", "device-id.damaged.2"})
        std::filesystem::remove(profile.Path() / kept);
    for (const char* file : {"device-id", "credentials"}) ReplaceFile(profile.Path() / file, "\x93\x01\xfe");
    Run("", [&](Driver&) {
        EXPECT_TRUE(Contains(toldFirst, "This device's id")) << toldFirst;
        EXPECT_TRUE(Contains(toldFirst, "kept in the game's profile as device-id.damaged.")) << toldFirst;
        EXPECT_EQ(ReadFile(profile.Path() / "device-id.damaged"), "\x93\x01\xfe");
    });
}

int RacersOfBody(int body) {
    int count = 0;
    for (int slot = 0; slot < Memory::VehicleCount; ++slot)
        if (const VData* car = Memory::Garage->At(slot); car && car->GetVehicleBodyID() == body) ++count;
    return count;
}

TEST_F(SavedGame, BoughtGoldAndARacerArriveOnceAndStayAfterARestart) {
    constexpr int Gunmetal = 69;
    RealServer server({"--sandbox-store"});
    Run(server.Url(), [&](Driver& game) {
        game.WaitFor("the store", Purchaser::IsInitialized, 120);
        const int gold = Memory::GetGold();
        game.Play(R"(tap-at 0.9 0.03
tap "25 Gold - $4.99"
tap "Buy")");
        game.WaitFor(
            "the gold", [&] { return Memory::GetGold() == gold + 25; }, 120);
        game.Wait(60);
        EXPECT_EQ(Memory::GetGold(), gold + 25);

        game.Play(R"script(tap "HomeMainNew"
tap "DEALERSHIP"
tap "REAL RACERS"
tap "RightArrow"
tap "RightArrow"
tap "RightArrow"
tap "RightArrow"
tap "$9.99 Purchase"
tap "Buy"
expect "Vehicle (Gunmetal)")script");
        game.Wait(35);
        game.WaitFor(
            "the stored garage and the spent item",
            [&] {
                return !GarageSaves::HasUnconfirmedChanges() &&
                       server.Admin({"inventory", Memory::Backend_UID})["items"].empty();
            },
            120);
        EXPECT_EQ(RacersOfBody(Gunmetal), 1);
    });
    Run(server.Url(), [&](Driver& game) {
        game.Wait(35);
        EXPECT_EQ(Memory::GetGold(), 25);
        EXPECT_EQ(RacersOfBody(Gunmetal), 1);
    });
}

/// Kills its process in the first frame in which the condition holds, after the answers of that frame and before its
/// end, when the frame sends what it has left to send.
class KillSwitch : public Component {
public:
    explicit KillSwitch(std::function<bool()> condition) : condition_(std::move(condition)) {}

private:
    void OnFrame() override {
        if (condition_()) raise(SIGKILL);
    }
    std::function<bool()> condition_;
};

TEST_F(SavedGame, ACarWhoseSaveReachedTheServerBeforeAKillIsChargedAtTheNextStart) {
    RealServer server;
    Run(server.Url(), [](Driver& game) {
        game.Play("tap \"DEALERSHIP\"\ntap \"TRUCKS\"\nexpect \"$8000 Cash\"");
        // The server has confirmed the garage with the truck, and its charge has yet to leave.
        Object::Create("KillSwitch").Add<KillSwitch>([] {
            return Memory::VehicleCount == 2 && !GarageSaves::HasUnconfirmedChanges();
        });
        game.Tap("Buy With Cash");
        game.Wait(60);
        ADD_FAILURE() << "the save of the truck was not confirmed";
    });
    Run(server.Url(), [&](Driver& game) {
        game.WaitFor(
            "the charge to be settled and its answers taken",
            [] { return Preferences::GetString("OpenCashCharges").empty() && !Backend::IsBusy(); }, 120);
        const Json stored = server.Admin({"inventory", Memory::Backend_UID});
        EXPECT_EQ(std::tuple(Memory::VehicleCount, Memory::ModCash, stored["balances"]["cash"].get<int>()),
                  std::tuple(2, 2000, 2000));
    });
}

}  // namespace

}  // namespace kestrune
