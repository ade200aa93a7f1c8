/*
 * Follows a garage through its stored form, the copy on the device, the account's record and the
 * backups, and checks that damage, old versions and lost connections do not cost the player cars.
 * Tests without the fixture use the codec, the device's preferences or plain records; those built
 * on Saves log in and break or replace records on the server directly. A load that must restore
 * returns false and finishes during Settle, so its result can be checked only afterwards. The live
 * fields, the garage's slots, the preference "Garage" and the server's Garage3 are separate
 * copies, and many checks compare two of them.
 */
#include <random>

#include <gmock/gmock.h>

#include "carbuild/PlayerFixture.h"
#include "platform/base/Json.h"

namespace kestrune {
namespace {

/// Every field differs from a new record's, and from the next car's.
VData UnusualCar(int n) {
    const std::string text = std::to_string(n);
    // Quotes, accents and an emoji test both the escaping and the UTF-8 of the stored text.
    VData car{.VehicleDescription = "Zoë's \"№" + text + "\" 🏁",
              .PremiumWheels = "11111111111111",
              .SpecialtyWheels = {n, 0, -1},
              .PowerAdder = "101000000",
              .Crate = "0100000000",
              .Horsepower = text,
              .VehiclePartsInventory = std::string(100, '9'),
              .Class = "3",
              .RearSticker = "<b>r</b>",
              .RearStickerSimple = "r",
              .SideWindowSticker = "<i>s</i>",
              .SideWindowStickerSimple = "s",
              .RearStickerSize = 30,
              .SideWindowStickerSize = 50,
              .OldIndex = n,
              .DialIn = 7.11f,
              .DelayBox = 1.013f,
              .Plate = "P-" + text,
              .InstantCenter = "123456",
              .hoods = {1, 2, n},
              .textures = {3, n, 4},
              .wings = {n, 5, 6},
              .accessories = {7, 8, n},
              .exhausts = {9, n, 0}};
    // Keeps the body between 1 and 98 for every n: 97 gives 98, and 98 starts again at 1.
    car.SetExtendedVehicleID(Build::Body.With(Build::Placeholder, n % 98 + 1),
                             {0, 12, 13, {{101, 102, 0, 0, 134, n}}, {5, 300}});
    return car;
}

// Copies the cars in slot order and skips empty slots, so garages padded to different lengths can
// be compared.
std::vector<VData> CarsOf(const VGarage& garage) {
    std::vector<VData> cars;
    for (const auto& car : garage.Vehicles)
        if (car) cars.push_back(*car);
    return cars;
}

TEST(GarageCodec, KeepsTheStoredForm) {
    const Json entry = GarageCodec::EncodeVehicleData(
        {.SpecialtyWheels = {1, 0, 0}, .VehicleExtendedID = {.texturesID = {{101, 102, 0, 0, 134, 7}}}});
    // Fields that were not set are written too, so the entry has its full number of keys.
    EXPECT_EQ(entry.size(), 31u);
    // Three ints of four bytes are twelve bytes, or sixteen characters of Base64.
    EXPECT_EQ(entry["SpecialtyWheels"], "AQAAAAAAAAAAAAAA");
    // Two texture ids share an int, the first in the lower half: 101 + 102 * 65536 = 6684773, and
    // 134 + 7 * 65536 = 458886.
    EXPECT_EQ(GarageCodec::Decode(entry["textureIDs"].get<std::string>()), (std::vector{6684773, 0, 458886}));
    EXPECT_TRUE(entry["accessoryIDs"].is_null());
    // Pins the exact text of a garage without cars: the order of the keys, the counts written as
    // text, and no entries for empty slots.
    EXPECT_EQ(GarageCodec::WriteGarage({}, GarageCodec::EmptySlots::Omit),
              R"({"Vehicles":[],"Count":"0","VehicleLimit":"200","BackupCar":"","backupCarID":{"UltraStreet":-1,)"
              R"("NitrousX":-1,"X275":-1,"Odr":-1,"NoTime":-1,"Opm":-1,"Ipm":-1,"Rvw":-1},"SelectedVehicle":"-1",)"
              R"("loginname":null,"GameVersion":"3.10","GarageVersion":0})");
}

TEST(GarageCodec, FillsGapsInAnEntryAndRefusesDamage) {
    // A missing or null field takes a new record's value, except that OldIndex and DialIn are read
    // as 0.
    EXPECT_EQ(GarageCodec::DecodeVehicleData({{"Plate", nullptr}}), (VData{.OldIndex = 0, .DialIn = 0}));
    // Among these are a list too short for a whole int, a list that is not Base64, and a count
    // given as a number where text is expected.
    for (const char* damaged :
         {"", "[]", R"({"Vehicles":null})", R"({"Vehicles":[7]})", R"({"Vehicles":[{"hoods":"AQ=="}]})",
          R"({"Vehicles":[{"wings":"?"}]})", R"({"Count":3})"})
        EXPECT_THROW(GarageCodec::ReadGarage(damaged), std::exception) << damaged;
    // A gap between two cars is accepted, while a lone car between two gaps is not.
    EXPECT_TRUE(GarageCodec::GarageIsValid(*GarageCodec::ReadGarage(R"({"Vehicles":[{},null,{}]})")));
    EXPECT_FALSE(GarageCodec::GarageIsValid(*GarageCodec::ReadGarage(R"({"Vehicles":[null,{},null]})")));
}

TEST(GarageCodec, RefusesAnAccessoryIdThatTwoBytesCannotHold) {
    const auto written = [](int id) {
        return GarageCodec::EncodeVehicleData({.VehicleExtendedID = {.accessoriesID = {{7, id}}}})["accessoryIDs"];
    };
    // Two bytes hold 0 to 65535. Cutting a larger or negative id to fit would silently name
    // another accessory, so writing throws.
    for (const int id : {65536, 70000, -1}) EXPECT_THROW(written(id), std::out_of_range) << id;
    const Json kept = written(65535);
    const VData read = GarageCodec::DecodeVehicleData({{"accessoryIDs", kept}});
    // The highest id comes back as 65535, so the two bytes are read without a sign.
    EXPECT_EQ(read.VehicleExtendedID.accessoriesID, (std::vector{7, 65535}));
}

TEST(LocalGarage, AGarageThatCannotBeEncodedLeavesTheSavedCopyAlone) {
    std::vector<std::string> errors;
    Log::SetSink([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors.emplace_back(line);
    });
    GarageSaves::LoadLocal();
    const std::string saved = Preferences::GetString("Garage");
    // Cannot be encoded, as it needs more than two bytes, so both saves below fail before they may
    // touch the stored text.
    Memory::Garage->At(0)->VehicleExtendedID.accessoriesID = {70000};
    GarageSaves::SaveLocal();
    GarageSaves::SaveData(1);
    EXPECT_TRUE(Preferences::GetString("Garage") == saved);
    // The failed save must stay pending, or the change would be taken for stored.
    EXPECT_TRUE(GarageSaves::HasUnconfirmedChanges());
    EXPECT_EQ(errors.size(), 1u) << "one line for the failures that follow it";
}

TEST(LocalGarage, ANewDeviceStartsWithTheStarterCar) {
    GarageSaves::LoadLocal();
    EXPECT_EQ(Memory::VehicleDescription, "Starter Car");
    EXPECT_EQ(Memory::ModCash, 10000);
    // Gold belongs to the account, so it stays 0 until the server's balances are taken over; the
    // starting cash needs no login.
    EXPECT_EQ(Memory::GetGold(), 0);
    EXPECT_EQ(Build::EngineParts.Text(Memory::VehiclePartsInventory), "222223321") << "it owns what is fitted";
    EXPECT_EQ(GarageSaves::GetLocalGarage()->Count, "1");
}

TEST(LocalGarage, AShortPlainCopyIsPaddedAndLosesItsJugOnce) {
    const Json car{{"VehicleID", Build::Fuel.With(Build::Default, 5)}};
    // The count of 5 is wrong on purpose: the cars found decide, which are two.
    Preferences::SetString("Garage", ToText({{"Vehicles", {car, car}}, {"Count", "5"}, {"loginname", "Guest"}}));
    GarageSaves::LoadLocal();
    EXPECT_EQ(Memory::Garage->Vehicles.size(), 200u);
    EXPECT_EQ(Memory::VehicleCount, 2);
    // Only the car loaded at the start loses its fuel value of 5. The second car, loaded later by
    // Loadvehicle, keeps it.
    EXPECT_EQ(Build::Fuel.Read(Memory::VehicleID), 0);
    EXPECT_EQ(Memory::VehicleID, Memory::VehicleIDOld);
    Memory::CarIndex = 1;
    GarageSaves::Loadvehicle();
    EXPECT_EQ(Build::Fuel.Read(Memory::VehicleID), 5);
}

TEST(LocalGarage, AnotherPlayersCopyIsKeptOnlyWhileTheBackendIsAway) {
    for (const bool away : {true, false}) {
        // Copy and id are set anew for each round, because the first one changes Garage_ID to A.
        Preferences::SetString("Garage", R"({"Vehicles":[{}],"Count":"1","loginname":"A"})");
        Memory::Garage_ID = "B";
        Memory::BackendServiceNotAvail = away;
        // The copy is refused as B's in both rounds. Only LoadLocal makes the exception, and then
        // it also takes over the owner's id, so that the cars stay under A.
        EXPECT_FALSE(GarageSaves::GetLocalGarage());
        GarageSaves::LoadLocal();
        EXPECT_EQ(Memory::VehicleCount, away ? 1 : 0);
        EXPECT_EQ(Memory::Garage_ID, away ? "A" : "B");
    }
}

TEST(LocalGarage, DamagedTextAlwaysLeavesAReadableGarage) {
    Log::SetSink([](auto, auto) {});
    GarageSaves::LoadLocal();
    // Both stored forms are damaged in turn: the device's own text, and the one that omits empty
    // slots.
    const std::string copies[] = {Preferences::GetString("Garage"),
                                  GarageCodec::WriteGarage(*Memory::Garage, GarageCodec::EmptySlots::Omit)};
    // A fixed seed, so that a failing round can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 200; ++round) {
        std::string text = copies[round % 2];
        // Replaces up to 39 characters at a random place with none, one or two copies of a
        // character, most of which mean something in JSON.
        text.replace(random() % text.size(), random() % 40, random() % 3, "0\"-{A,"[random() % 6]);
        Preferences::SetString("Garage", text);
        GarageSaves::LoadLocal();
        GarageSaves::SaveLocal();
        // Whether the load could use the text or had to start afresh, the save after it must leave
        // a copy that can be read.
        ASSERT_TRUE(GarageSaves::GetLocalGarage()) << text;
    }
}

TEST(LocalGarage, ALostCopyPromisesTheAccountsGarageOnlyWhileTheServerKeepsIt) {
    std::string told;
    Log::SetSink([&told](auto, std::string_view line) {
        if (line.starts_with("Told the player")) told = line;
    });
    // The device knows an account, whose garage the message can refer to.
    Preferences::SetString("ID", "A");
    for (const bool serverDataLost : {false, true}) {
        GarageSaves::serverDataLost = serverDataLost;
        Preferences::SetString("Garage", "damaged");
        GarageSaves::LoadLocal();
        EXPECT_NE(Preferences::GetString("Garage.damaged"), "");
        // The text is not cleared between rounds, so a second round that told the player nothing
        // would fail on the first one's promise.
        EXPECT_EQ(told.find("comes back") != std::string::npos, !serverDataLost) << told;
    }
}

TEST(LocalGarage, TheFirstWriteOfARunKeepsADamagedCopyThatNothingHadRead) {
    Log::SetSink([](auto, auto) {});
    Preferences::SetString("Garage", "damaged");
    // Makes a garage without looking at the stored copy, so the save is the first to meet the
    // damaged text and has to set it aside before writing.
    GarageSaves::CreateData();
    GarageSaves::SaveLocal();
    EXPECT_EQ(Preferences::GetString("Garage.damaged"), "damaged");
    EXPECT_TRUE(GarageSaves::GetLocalGarage());
}

struct Saves : PlayerFixture {
    // Leaves cylinder heads of 1 in GarageBackup1 and an unreadable Garage3. The backup is copied
    // before the damage. The device still has its own copy, which a test must delete or replace if
    // the backup is to be used.
    void SaveHeadsThenDamageTheRecordButNotItsBackup() {
        Install(Build::CylinderHeads, 1);
        GarageSaves::SaveVehicleChanges(0, 1);
        Settle();
        Store("GarageBackup1", UserData()["Garage3"]);
        Store("Garage3", "{broken");
    }
};

TEST_F(Saves, AFullGarageComesBackTheSameFromBothCopies) {
    // With the starter car these 199 fill all 200 slots, so the next one is refused.
    for (int n = 1; n < 200; ++n) ASSERT_TRUE(GarageSaves::AddVehicle(UnusualCar(n)));
    EXPECT_FALSE(GarageSaves::AddVehicle({}));
    const auto cars = CarsOf(*Memory::Garage);
    GarageSaves::SaveData();
    Settle();
    EXPECT_EQ(CarsOf(*GarageSaves::GetLocalGarage()), cars);

    Preferences::DeleteKey("Garage");
    // Empties the live garage as well, so the cars compared below can have come only from the
    // server's record.
    GarageSaves::CreateData();
    ASSERT_TRUE(GarageSaves::LoadAccountData3({.userData = UserData(), .inventory = {Balances()}}));
    EXPECT_EQ(CarsOf(*Memory::Garage), cars);
    EXPECT_EQ(Memory::CarIndex, 199);
    // Comes from the inventory passed to the load.
    EXPECT_EQ(Memory::GetGold(), 100);
}

TEST_F(Saves, OnlyChangesAreSentButEveryChangeIs) {
    int saves = 0;
    server.intercept = [&saves](const Backend::Request& request) {
        // Adds one for each save request. The comma then yields nullopt, which lets the request go
        // on to the server.
        return saves += request.call == "UpdateUserData", std::nullopt;
    };
    const auto savesAfter = [&](auto change) {
        change();
        GarageSaves::SaveVehicleChanges(0, 0);
        Settle();
        // Returns the count and sets it back to 0, so each check sees only its own saves.
        return std::exchange(saves, 0);
    };
    // The first save is sent although nothing was changed; from then on only a difference is.
    EXPECT_EQ(savesAfter([] {}), 1);
    EXPECT_EQ(UserData()["saveVersion"], "3");
    EXPECT_EQ(savesAfter([] {}), 0);
    EXPECT_EQ(savesAfter([] { Install(Build::CylinderHeads, 1); }), 1);
    Memory::GameScreen = "GarageMyCars";
    // The name is changed in the slot, not in the live fields. Copying the live fields over the
    // slot first would undo it, and nothing would be sent.
    EXPECT_EQ(savesAfter([] { Car(0).VehicleDescription = "Renamed"; }), 1);
    EXPECT_EQ(savesAfter([] { Memory::Garage->backupCarID.X275 = 0; }), 1);
    Memory::GameScreen = "GarageNewCarAll";
    EXPECT_EQ(savesAfter([] { Install(Build::CylinderHeads, 2); }), 0) << "the car on show is not the player's";

    // The account's record omits the empty slots.
    ASSERT_EQ(BackendGarage()->Vehicles.size(), 1u);
    EXPECT_EQ(*BackendGarage()->At(0), Car(0));
    // Still 1: the 2 was fitted to the car on show.
    EXPECT_EQ(Build::CylinderHeads.Read(Car(0).VehicleID), 1);
    EXPECT_FALSE(GarageSaves::HasUnconfirmedChanges());
}

TEST_F(Saves, AFailedSaveHidesTheGoldAndIsRepeated) {
    server.reachable = false;
    Install(Build::CylinderHeads, 1);
    GarageSaves::SaveVehicleChanges(0, 0);
    Settle();
    // The gold is hidden while the backend is away; it has not been spent.
    EXPECT_EQ(Memory::GetGold(), 0);
    EXPECT_TRUE(GarageSaves::HasUnconfirmedChanges());
    // The device's copy is written even when the server cannot be reached.
    EXPECT_EQ(*GarageSaves::GetLocalGarage()->At(0), Car(0));

    server.reachable = true;
    Memory::BackendServiceNotAvail = false;  // as a poll of the header would find
    // Nothing has changed since the failed save, so it is sent only because that one was never
    // confirmed.
    GarageSaves::SaveVehicleChanges(0, 0);
    Settle();
    EXPECT_EQ(*BackendGarage()->At(0), Car(0));
}

TEST_F(Saves, ALoadClosesGapsAndNeverOverwritesWhatItCannotRead) {
    ASSERT_TRUE(GarageSaves::LoadBackendGarage(
        R"({"Vehicles":[{},{},null,{"Plate":"LAST"}],"Count":"4","SelectedVehicle":"3"})"));
    Settle();
    EXPECT_EQ(Memory::VehicleCount, 3);
    // Closing the gap leaves slots 0 to 2, so the selected slot 3 no longer exists and the first
    // car is loaded.
    EXPECT_EQ(Memory::CarIndex, 0);
    // Moved down from slot 3.
    EXPECT_EQ(Car(2).Plate, "LAST");
    EXPECT_EQ(UserData()["hadNullVehicles"], "Had: 1 null vehicles");

    Store("Garage3", "{broken");
    std::vector<std::string> warnings;
    Log::SetSink([&warnings](Log::Level level, std::string_view line) {
        if (level == Log::Level::Warning) warnings.emplace_back(line);
    });
    // False because the record could not be used as it is; the restore it starts is still under
    // way.
    EXPECT_FALSE(GarageSaves::LoadAccountData3({.userData = UserData()}));
    Log::SetSink({});
    std::string reason;
    try {
        // Gets the parser's own words for this text, so the check below does not depend on how
        // they are phrased.
        GarageCodec::ReadGarage("{broken");
    } catch (const std::exception& error) {
        reason = error.what();
    }
    EXPECT_THAT(warnings, testing::Contains("NULL_E1 : " + reason));
    EXPECT_TRUE(GarageSaves::restoring);
    // Until the restore ends the live garage is a stand-in, which is saved nowhere.
    Memory::Garage->At(2)->Plate = "STAND-IN";
    GarageSaves::SaveData(1);
    Settle();
    EXPECT_EQ(UserData()["hadNullError"], "true");
    EXPECT_EQ(Preferences::GetString("Garage3.damaged"), "{broken");
    // The device's copy was written by the load above, and takes the damaged record's place at once.
    EXPECT_TRUE(GarageSaves::conversion_successful);
    EXPECT_EQ(Car(2).Plate, "LAST");
    EXPECT_EQ(BackendGarage()->At(2)->Plate, "LAST");
}

TEST_F(Saves, ALostGarageIsSavedNowhereWhileItsBackupsCannotBeFetched) {
    SaveHeadsThenDamageTheRecordButNotItsBackup();
    Preferences::DeleteKey("Garage");

    server.reachable = false;
    // The admin reads the server's data directly, so the record is available here while the game's
    // own requests for the backups fail.
    EXPECT_FALSE(GarageSaves::LoadAccountData3({.userData = UserData()}));
    Settle();
    server.reachable = true;
    // Even with the server back and a new car reported, the save must hold off, because the cars
    // are still only in the backup.
    GarageSaves::bNewCar = true;
    GarageSaves::SaveData(1);
    Settle();
    EXPECT_EQ(UserData()["Garage3"], "{broken") << "a new garage took the place of the backup's cars";

    // The second load reaches the backup, and the restored garage then replaces the damaged
    // record.
    EXPECT_FALSE(GarageSaves::LoadAccountData3({.userData = UserData()}));
    Settle();
    EXPECT_EQ(Build::CylinderHeads.Read(Car(0).VehicleID), 1);
    EXPECT_EQ(Build::CylinderHeads.Read(BackendGarage()->At(0)->VehicleID), 1);
}

TEST_F(Saves, ADeviceCopyThatAnyPlayerMayTakeComesAfterTheAccountsBackups) {
    SaveHeadsThenDamageTheRecordButNotItsBackup();
    // As another account's load on this device leaves it.
    Preferences::SetString("Garage", R"({"Vehicles":[{"Plate":"OTHER"}],"Count":"1","loginname":"Guest"})");
    EXPECT_FALSE(GarageSaves::LoadAccountData3({.userData = UserData()}));
    Settle();
    // Heads of 1 exist only in the account's backup here, so they show which copy was chosen.
    EXPECT_EQ(Build::CylinderHeads.Read(Car(0).VehicleID), 1);
    EXPECT_NE(Car(0).Plate, "OTHER");
}

TEST_F(Saves, ANewGarageInThePlaceOfOneWithoutAnIntactCopyIsStoredAtOnce) {
    Store("Garage3", "{broken");
    // With no backup stored either, there is nothing to restore from.
    Preferences::DeleteKey("Garage");
    EXPECT_FALSE(GarageSaves::LoadAccountData3({.userData = UserData()}));
    Settle();
    EXPECT_EQ(Memory::VehicleDescription, "Starter Car");
    EXPECT_EQ(Preferences::GetString("Garage3.damaged"), "{broken");
    // Left unsaved, the damaged record would be found again, and the player told again, at every start.
    ASSERT_NE(UserData()["Garage3"], "{broken");
    EXPECT_EQ(BackendGarage()->At(0)->VehicleDescription, "Starter Car");
    EXPECT_EQ(GarageSaves::GetLocalGarage()->At(0)->VehicleDescription, "Starter Car");
}

TEST_F(Saves, ARecordWithoutACarIsDamagedUnlessItIsTheAccountsFirst) {
    std::string told;
    Log::SetSink([&told](auto, std::string_view line) {
        if (line.starts_with("Told the player")) told = line;
    });
    // A version-0 account that had no car keys is converted to a garage without a car.
    ASSERT_TRUE(GarageSaves::LoadBackendGarage(R"({"Vehicles":[],"Count":"0"})"));
    Settle();
    EXPECT_EQ(Memory::VehicleCount, 0);
    EXPECT_FALSE(Preferences::HasKey("Garage3.damaged"));
    EXPECT_EQ(told, "");

    // The cases below need a car to fit and to save.
    MainMenu::GetInitialBuilderCar();
    const struct {
        const char* record;
        bool backedUp;  ///< else only this device's copy of the account holds the cars
    } Cases[] = {{"{}", true}, {R"({"Vehicles":[]})", false}, {R"({"Vehicles":[{}],"Count":"0"})", true}};
    // Each round saves a car with heads of 1, replaces the record by one that lists no car or
    // counts none, and expects the heads back from the one copy it left.
    for (const auto& test : Cases) {
        SCOPED_TRACE(test.record);
        Install(Build::CylinderHeads, 1);
        GarageSaves::SaveVehicleChanges(0, 1);
        Settle();
        Memory::BackupTimes.clear();
        if (test.backedUp) {
            Store("GarageBackup1", UserData()["Garage3"]);
            // Lists a time for the backup just stored. The device's copy is then removed, so the
            // restore has to use the backup.
            Memory::BackupTimes = {1'700'000'000};
            Preferences::DeleteKey("Garage");
        }
        Store("Garage3", test.record);
        // The live car now differs from the saved one, so a 1 after the load must come from a
        // restored copy.
        Install(Build::CylinderHeads, 0);
        EXPECT_FALSE(GarageSaves::LoadAccountData3({.userData = UserData()}));
        Settle();
        EXPECT_EQ(Build::CylinderHeads.Read(Memory::VehicleID), 1);
        EXPECT_EQ(Build::CylinderHeads.Read(BackendGarage()->At(0)->VehicleID), 1);
        EXPECT_EQ(Preferences::GetString("Garage3.damaged"), test.record);
        EXPECT_THAT(told, testing::HasSubstr(test.backedUp ? "backup" : "the copy on this device"));
        told.clear();
        // Removed so that the next round can find only its own record here.
        Preferences::DeleteKey("Garage3.damaged");
    }
    // The sink writes to a local string, which is gone when the fixture is taken down.
    Log::SetSink({});
}

TEST_F(Saves, BackupsRotateWeeklyAndKeepOneForTheLongTerm) {
    // One second more than a week, the shortest gap after which a new backup is made.
    constexpr std::int64_t Start = 1'700'000'000, Week = GarageSaves::oneWeekInSeconds + 1;
    const auto backupsAfter = [this](std::int64_t time, const std::string& record) {
        Memory::ServerTime = time;
        GarageSaves::CheckBackupData(record);
        Settle();
        std::string slots;
        // An unused slot adds nothing, so the text shows the newest backup first and how many
        // there are.
        for (const char slot : std::string("12345")) slots += UserData()[std::string("GarageBackup") + slot];
        return slots;
    };
    // Without a known server time the age of a backup cannot be judged, so none is made.
    EXPECT_EQ(backupsAfter(Memory::UnknownServerTime, "x"), "");
    EXPECT_EQ(backupsAfter(Start, "a"), "a");
    // Exactly one week after the first backup, which is not yet enough.
    EXPECT_EQ(backupsAfter(Start + Week - 1, "x"), "a");
    // Week 4 drops a, which leaves b as the oldest. In week 6 it is c that goes, while b keeps the
    // last slot as the long-term backup.
    const char* expected[] = {"ba", "cba", "dcba", "edcb", "fedcb", "gfedb"};
    for (int week = 1; week <= 6; ++week)
        EXPECT_EQ(backupsAfter(Start + week * Week, std::string(1, 'a' + week)), expected[week - 1]);
    // The times move with their backups: g, f, e and d are from weeks 6 to 3, and b is from week
    // 1.
    EXPECT_EQ(UserData()["BackupTimes"],
              ToText({Start + 6 * Week, Start + 5 * Week, Start + 4 * Week, Start + 3 * Week, Start + Week}));
}

TEST_F(Saves, Version0JoinsFieldsByCarNumberAndSurvivesTheNextAutosave) {
    // The old form has one key for each field of each car, joined by the number at its end. Car 3
    // must come before car 10, although as text "10" sorts before "3".
    Store("VehicleID3", Build::Body.With(Build::Default, 3));
    Store("VehicleID10", Build::Body.With(Build::Default, 10));
    Store("VehicleDescription10", "Ten");  // car 3 has lost its name
    Store("Class3", "2");
    Store("Crate7", "1111111111");  // and car 7 its build
    GarageSaves::ConvertPlayerdata();
    Settle();
    // The conversion itself writes version 2; the save after it brings the record into Garage3.
    EXPECT_EQ(UserData()["saveVersion"], "2");
    GarageSaves::SaveVehicleChanges(0, 0);
    Settle();

    const auto cars = CarsOf(*BackendGarage());
    // Car 7 has a crate but no build, so it is left out, while a missing name or class is filled
    // with a default.
    ASSERT_EQ(cars.size(), 2u);
    EXPECT_EQ(std::tuple(cars[0].GetVehicleBodyID(), cars[0].VehicleDescription, cars[0].Class),
              std::tuple(3, "New Car", "2"));
    EXPECT_EQ(std::tuple(cars[1].GetVehicleBodyID(), cars[1].VehicleDescription, cars[1].Class),
              std::tuple(10, "Ten", "0"));
    EXPECT_EQ(server.admin.Events("player_converted_save").at(0).body["Car count"], "2");
}

TEST(OldSaves, NameACarsNineKeysInTheOrderOfTheirForm) {
    EXPECT_EQ(GarageSaves::LoadOldDataKeys(3),
              (std::vector<std::string>{"VehicleID3", "PaintID3", "VehicleDescription3", "PremiumWheels3",
                                        "PowerAdder3", "Crate3", "Horsepower3", "VehiclePartsInventory3", "Class3"}));
}

TEST_F(Saves, Versions1And2BecomeTheCurrentFormAtTheNextSave) {
    // Each old record carries its own key as the car's name, so the last check shows which one was
    // converted.
    for (const std::string key : {"Garage", "Garage2"}) {
        Store(key, ToText({{"Vehicles", Json::array({{{"VehicleDescription", key}}})},
                           {"Count", "1"},
                           {"SelectedVehicle", "0"}}));
        key == "Garage" ? GarageSaves::ConvertPlayerData2() : GarageSaves::ConvertPlayerData3({});
        Settle();
        GarageSaves::SaveVehicleChanges(0, 0);
        Settle();
        EXPECT_EQ(BackendGarage()->At(0)->VehicleDescription, key);
    }
}

TEST(AccountValue, CountsRacersAndAdders) {
    VGarage garage;
    int slot = 0;
    for (const auto& [body, adder] : {std::pair{1, 3}, {65, 0}, {35, 1}})
        garage.Vehicles[slot++] =
            VData{.VehicleID = Build::PowerAdder.With(Build::Body.With(Build::Default, body), adder)}.Clone();
    EXPECT_EQ(GarageSaves::AccountValue(garage), 10010);
}

}  // namespace

}  // namespace kestrune
