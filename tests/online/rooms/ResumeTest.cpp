/*
 * Sends the game into the background and back while the player's stored garage changes on the
 * server, and checks which garage wins. A readable garage from elsewhere replaces the one in
 * memory, unless local changes are unconfirmed, the record is damaged or the player is in a street
 * race. The remaining tests cover the save made by the pause itself and the return after a lost
 * connection.
 */
#include "carbuild/GarageCodec.h"
#include "carbuild/GarageSaves.h"
#include "core/MenuDriver.h"
#include "driver/RaceEntry.h"
#include "online/rooms/GameInBackground.h"
#include "platform/rooms/RoomClient.h"
#include "support/GameTest.h"

namespace kestrune {
namespace {

class Resume : public GameTest {
protected:
    void SetUp() override {
        PlayAsGuest();
        game.Wait(1);
    }

    /// While the game is in the background, another device stores a garage.
    void PauseWhileStoring(const std::string& garage) {
        // The pause saves the garage too, so the wait lets that save arrive first. Otherwise it
        // could overwrite the record stored next.
        GameInBackground::instance->OnPauseChanged(true);
        game.Wait(0.1);
        Admin().SetPlayerKey(Memory::Backend_UID, Server::Shelf::User, Memory::GarageSaveSlot, garage);
        GameInBackground::instance->OnPauseChanged(false);
        game.Wait(0.1);
    }

    static std::string RenamedGarage() {
        // Writing and reading back gives a separate copy. Renaming the car in Memory::Garage
        // itself would make the tests see the new name without any reload.
        const auto copy = GarageCodec::ReadGarage(GarageCodec::WriteGarage(*Memory::Garage));
        copy->At(0)->VehicleDescription = "Elsewhere";
        return GarageCodec::WriteGarage(*copy);
    }
};

TEST_F(Resume, ReloadsTheGarageAndKeepsTheScreen) {
    MenuDriver::ActivateRacing("Computer");
    PauseWhileStoring(RenamedGarage());
    EXPECT_EQ(Memory::VehicleDescription, "Elsewhere");
    game.Expect("$250 / Pass");
}

TEST_F(Resume, KeepsChangesThatTheBackendHasNotConfirmed) {
    // Taken before the dial-in changes, so loading this record would show in both values checked
    // below.
    const std::string stored = RenamedGarage();
    Refuse("UpdateUserData", Backend::ErrorCode::ServiceUnavailable, 100);
    Memory::DialIn = 12.34f;
    game.Wait(0.1);
    PauseWhileStoring(stored);
    EXPECT_EQ(Memory::DialIn, 12.34f);
    EXPECT_NE(Memory::VehicleDescription, "Elsewhere");
}

TEST_F(Resume, APauseSavesWhatTheAutosaveHasNotYet) {
    game.Wait(5);  // just after an autosave
    Memory::RearSticker = "Paused";
    GameInBackground::instance->OnPauseChanged(true);
    game.Wait(0.1);
    const auto stored = Admin().PlayerKeys(Memory::Backend_UID, Server::Shelf::User)[Memory::GarageSaveSlot];
    EXPECT_EQ(GarageCodec::ReadGarage(stored)->At(0)->RearSticker, "Paused");
}

// A record without a car is damaged too, since only an account's first may hold none.
TEST_F(Resume, CarriesOnPastAnUnreadableGarageOrOneWithoutACar) {
    // Holding the old garage as well keeps its address from being used again, so equal pointers
    // below mean that it was not replaced.
    const auto garage = Memory::Garage;
    for (const char* record : {"{broken", "{}", R"({"Vehicles":[]})", R"({"not":"a garage"})"}) {
        SCOPED_TRACE(record);
        PauseWhileStoring(record);
        EXPECT_EQ(Memory::Garage.get(), garage.get());
        EXPECT_EQ(Memory::VehicleCount, 1);
        EXPECT_NE(Admin().PlayerKeys(Memory::Backend_UID, Server::Shelf::User)["saveVersion"], "0");
    }
    // Checked after all four records, since a bad one must not reach the local save either.
    EXPECT_EQ(GarageSaves::GetLocalGarage()->CarCount(), 1) << "the device's copy";
}

TEST_F(Resume, TakesNoMoreCarsThanTheGarageHolds) {
    const auto copy = GarageCodec::ReadGarage(GarageCodec::WriteGarage(*Memory::Garage));
    copy->Vehicles.assign(VGarage::Capacity + 5, copy->Vehicles[0]);
    // The record carries its own count as text, which has to agree with the longer list.
    copy->Count = std::to_string(copy->Vehicles.size());
    copy->At(0)->VehicleDescription = "Elsewhere";
    PauseWhileStoring(GarageCodec::WriteGarage(*copy));
    // The new name shows that the oversized garage was taken over and cut to its capacity, not
    // refused as damaged.
    EXPECT_EQ(Memory::VehicleDescription, "Elsewhere");
    EXPECT_EQ(Memory::Garage->CarCount(), VGarage::Capacity);
}

TEST_F(Resume, WaitsInTheCity) {
    EnterRace(game, {.track = Location::street});
    PauseWhileStoring(RenamedGarage());
    EXPECT_NE(Memory::VehicleDescription, "Elsewhere");
}

TEST_F(Resume, ALostConnectionGoesOfflineAndComesBack) {
    Rooms().Disconnect();
    // Short enough to see the offline state before the game connects again, which it has to do
    // within the next four seconds.
    game.Wait(0.1);
    EXPECT_TRUE(Rooms().IsOffline());
    game.Wait(4);
    EXPECT_FALSE(Rooms().IsOffline());
    EXPECT_EQ(Rooms().State(), RoomState::InLobby);
}

}  // namespace
}  // namespace kestrune
