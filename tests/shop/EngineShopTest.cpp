#include "carbuild/Dyno.h"
#include "core/MenuDriver.h"
#include "store/GoldMenu.h"
#include "support/GameTest.h"

namespace kestrune {
namespace {

struct EngineShop : GameTest {
    EngineShop() { PlayAsGuest(); }

    void Open(const char* page, int level) {
        Memory::PartIndex = level;
        MenuDriver::ActivateSub(page);
        MenuDriver::ActivateHelperScript("Dyno");
        game.Wait(0.1);
    }
    static std::string SavedBuild() { return GoldMenu::GetLocalGarage()->At(0)->VehicleID; }
};

TEST_F(EngineShop, CashBuysTheNextLevelAndSavesItAtOnce) {
    Open("EngineExhaust", 1);
    Play(R"script(expect "Installed"
        expect "850 Ft-Lb (+0)"
        tap "RightArrow"
        expect "Zoomies"
        expect "1150 HP (+50)"
        expect "Add Gold"
        tap "Purchase"
        expect "1150 HP (+0)"
        expect " Horsepower 1150"
        expect "$9500 Cash")script");
    EXPECT_EQ(Build::Exhaust.Read(SavedBuild()), 2);
}

TEST_F(EngineShop, GoldBuysAnyLevelAfterAQuestionAndWithItAllBelow) {
    Play("grant GO 10");
    Open("EngineExhaust", 4);
    Play(R"(expect "Bull Horns"
        expect "Locked"
        tap "Purchase"
        tap "No"
        tap "Purchase"
        tap-at 0.1 0.5
        expect-not "Are you sure"
        expect "$10 Gold"
        tap "Purchase"
        tap "Yes"
        expect "$6 Gold"
        expect "Installed"
        tap "LeftArrow"
        expect "Inventory"
        tap "Install")");
    EXPECT_EQ(Build::Exhaust.Read(Memory::VehicleID), 3);
}

TEST_F(EngineShop, ShortOfCashNothingIsFitted) {
    Play("grant CA -5000");
    Open("EngineBlock", 3);
    Play("tap \"Purchase\"\nexpect \"Not Enough Cash. Would You Like To Add Gold Coins?\"\ntap \"Cancel\"");
    EXPECT_EQ(Build::EngineBlock.Read(Memory::VehicleID), 2);
}

TEST_F(EngineShop, ALevelLeftOverFromTheDealershipIsBroughtIntoRange) {
    for (const auto& [page, level] :
         {std::pair("EngineHeads", 3), {"EngineBoost", 1}, {"EngineCrate", 1}, {"EngineIntake", 2}}) {
        Open(page, 64);
        EXPECT_EQ(Memory::PartIndex, level) << page;
    }
}

TEST_F(EngineShop, EachInternalEditsItsOwnDigit) {
    Play("grant GO 3");
    Open("EngineInternal", 12);
    game.Expect("1000 HP (-100)");
    EXPECT_FALSE(game.FindButton("RightArrow"));
    Open("EngineInternal", 9);
    Play("tap \"Purchase\"\ntap \"Yes\"\nexpect \"Installed\"");
    EXPECT_EQ(EngineKey(Memory::VehicleID), "2232233210");
}

TEST_F(EngineShop, AddersAndCratesAreOwnedOnceBoughtAndReplaceEachOther) {
    Play("grant GO 100");
    Open("EngineBoost", 1);
    Play("expect \"$50 Multi Stage\"\ntap \"Install\"\nexpect \" Horsepower 1700\"\nexpect \"2130 HP (+430)\"");
    Open("EngineBoost", 5);
    Play("tap \"Purchase\"\ntap \"Yes\"\nexpect \" Horsepower 2310\"");
    Open("EngineCrate", 2);
    game.Expect("Locked");
    Open("EngineCrate", 4);
    Play("tap \"Install\"\nexpect \" Horsepower 1200\"");
    Open("EngineCrate", 8);
    Play("tap \"Purchase\" 2\ntap \"Yes\"\nexpect \" Horsepower 3500\"");
    EXPECT_EQ(Memory::PowerAdder, "100011000");
    EXPECT_EQ(Memory::Crate, "0001000001");
    EXPECT_EQ(StoredBalances().gold, 0);
}

}  // namespace
}  // namespace kestrune
