/*
 * Brings up a local server, logs one device in, grants it fixed balances and loads the garage, so
 * that tests begin from a known account. Answers reach the game when Settle delivers them, so a
 * test acts, settles, and then compares the live state in Memory with what the server holds.
 */
#pragma once

#include <gtest/gtest.h>

#include "carbuild/GarageCodec.h"
#include "carbuild/GarageSaves.h"
#include "core/Memory.h"
#include "mainmenu/MainMenu.h"
#include "platform/backend/Connection.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/device/Preferences.h"
#include "platform/scene/Loop.h"
#include "server/LocalServer.h"

namespace kestrune {

/// A logged-in player with the starter car, 10000 cash and 100 gold, on a real server but without scenes or screens.
class PlayerFixture : public testing::Test {
protected:
    PlayerFixture() {
        Backend::Connect(server.Connect(), Backend::Pacing::NextFrame);
        Backend::LoginWithDevice(Backend::DeviceIdKind::Custom, "device-under-test", true, {},
                                 [](const Backend::LoginResult& login) {
                                     Memory::Backend_UID = Memory::Garage_ID = login.playerId;
                                     Preferences::SetString("ID", login.playerId);
                                 });
        // Backend_UID is set by the login's answer, and the grants below need it.
        Settle();
        // Grants only the difference, so the sum is 10000 whatever a new account is given.
        server.admin.Grant(Memory::Backend_UID, Backend::Cash, 10000 - Balances().cash);
        server.admin.Grant(Memory::Backend_UID, Backend::Gold, 100 - Balances().gold);
        GarageSaves::LoadLocal();
        GarageSaves::TakeOverBalances(Balances());
        Memory::LoggedIn = 1;
        Memory::BackendServiceNotAvail = false;
    }

    ~PlayerFixture() override {
        // Fails a test that logged a defect even if its own checks passed.
        EXPECT_EQ(Log::DefectCount(), 0);
        Backend::Disconnect();
    }

    /// Until every call has been answered.
    static void Settle() {
        while (Backend::IsBusy()) Backend::DeliverAnswers();
    }

    Backend::Balances Balances() { return server.admin.InventoryOf(Memory::Backend_UID).balances; }
    Backend::TextMap UserData() { return server.admin.PlayerKeys(Memory::Backend_UID, Server::Shelf::User); }
    void Store(std::string_view key, std::string_view value) {
        server.admin.SetPlayerKey(Memory::Backend_UID, Server::Shelf::User, key, value);
    }
    std::shared_ptr<VGarage> BackendGarage() { return GarageCodec::ReadGarage(UserData()["Garage3"]); }

    static VData& Car(int slot) { return *Memory::Garage->Vehicles.at(slot); }

    static void GetIn(int slot) {
        // Puts the car being left back in its slot first, or its unsaved fittings would be lost
        // when the other car is loaded.
        GarageSaves::UpdateVehicle(Memory::CarIndex);
        Memory::CarIndex = slot;
        GarageSaves::Loadvehicle();
    }

    // Changes the live build only; the garage's record and the server follow at a later update or
    // save.
    static void Install(Field part, int level) {
        Memory::SetExtendedVehicleID(part.With(Memory::VehicleID, level), Memory::VehicleExtendedID);
    }

    // Declared before the server, so it is made first and removed last, and the data folder
    // outlives its user.
    TemporaryFolder folder;
    Server::LocalServer server{{.dataFolder = folder.Path(), .throwaway = true}};
};

}  // namespace kestrune
