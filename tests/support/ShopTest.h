/*
 * Puts a guest on a garage hub, then lets a test set which parts he has, open a page at a level,
 * press its buttons and read back what is fitted.
 */
#pragma once

#include "core/MenuDriver.h"
#include "store/GoldMenu.h"
#include "support/GameTest.h"

namespace kestrune {

/// A guest with the starter car, on one of the garage's hubs.
struct ShopTest : GameTest {
    explicit ShopTest(const char* hub) {
        PlayAsGuest();
        MenuDriver::ActivateMain(hub);
    }

    // Sets the field for the current car and, under a second key, for the parts inventory, so a
    // part can be owned without being installed.
    void Give(Field field, int installed, int owned) {
        field.Write(Memory::VehicleID, installed);
        field.Write(Memory::VehiclePartsInventory, owned);
        game.Wait(0.1);
    }
    void Open(const char* page, int level) {
        // Set before the page is activated, so that the page opens with this level already in
        // place.
        Memory::PartIndex = level;
        MenuDriver::ActivateSub(page);
        game.Wait(0.1);
    }
    void Press(const std::string& widget, int number = 1) {
        Play(fmt::format("tap \"{}\" {}\nwait 0.1", widget, number));
    }
    static int Fitted(Field field) { return field.Read(Memory::VehicleID); }
    static std::string SavedBuild() { return GoldMenu::GetLocalGarage()->At(0)->VehicleID; }
};

}  // namespace kestrune
