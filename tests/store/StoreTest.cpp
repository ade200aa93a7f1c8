/*
 * Plays purchases and gifts through the store against a server that the tests can inspect and make
 * fail. Items wait in the player's server inventory until a currency refresh grants them and
 * consumes them, so each test compares three things: what is still owed, the stored balances, and
 * the game's own copy in Memory. Much of it deals with a grant cut off halfway, which a later read
 * must finish without losing or doubling anything.
 */
#include "core/MenuDriver.h"
#include "header/Header.h"
#include "platform/backend/wire/Catalogue.h"
#include "store/GoldMenu.h"
#include "support/GameTest.h"

namespace kestrune {
namespace {

class Store : public GameTest {
protected:
    // The balances are noted only after the guest has signed in and a second has passed, so that
    // whatever the sign-in changes does not count as a gain.
    Store() {
        PlayAsGuest();
        Play("wait 1");
        before = StoredBalances();
    }

    void Give(std::string_view product) { Admin().GiveItem(Memory::Backend_UID, product); }
    std::size_t ItemsOwed() { return Admin().InventoryOf(Memory::Backend_UID).items.size(); }
    /// Twice at once, as when a purchase meets the header's refresh.
    void ReadInventory() {
        Header::UpdateUserCurrency();
        Header::UpdateUserCurrency();
        Play("wait 1");
    }
    // Gains are always counted from the start of the test. Repeating the call with the same
    // numbers after another refresh therefore shows that nothing was paid twice. Memory must match
    // the server as well.
    void ExpectGained(int gold, int cash) {
        EXPECT_EQ(StoredBalances().gold - before.gold, gold);
        EXPECT_EQ(StoredBalances().cash - before.cash, cash);
        EXPECT_EQ(Memory::GetGold(), StoredBalances().gold);
        EXPECT_EQ(Memory::ModCash, StoredBalances().cash);
    }

    int SaleMarkers() {
        return static_cast<int>(std::ranges::count(game.VisibleWidgets(), std::string_view("PartsButtonSale"),
                                                   [](const Widget* widget) { return widget->style->name; }));
    }

    Backend::Balances before;
};

TEST_F(Store, APackIsBoughtAtItsSalePriceAndPaidOutOnce) {
    // The price is set before the page opens. Pack 2, the one with 150 gold, then costs 7.99 in
    // place of 9.99, and the other packs keep their prices.
    Admin().SetTitleData("CurrencyPurchasePrices", R"([{"ID":2,"DefaultPrice":9.99,"CurrentPrice":7.99}])");
    MenuDriver::ActivateOther("Gold");
    Play(R"(expect "150 Gold - $7.99" 10
expect "10 Gold - $1.99"
expect "300 Gold - $14.99"
expect "500 Gold - $19.99")");
    EXPECT_EQ(SaleMarkers(), 2);
    MenuDriver::ActivateOther("Cash");
    Play(R"(expect "$1.99"
expect "$4.99"
expect "$9.99"
expect "$14.99"
expect "$19.99")");
    EXPECT_EQ(SaleMarkers(), 0);
    MenuDriver::ActivateOther("Gold");
    // The cancelled purchase must leave nothing behind: only one pack of 25 is paid out, even
    // though the inventory is read twice more.
    Play(R"(tap "25 Gold - $4.99"
tap "Cancel"
tap "25 Gold - $4.99"
tap "Buy"
wait 1)");
    ReadInventory();
    ExpectGained(25, 0);
    EXPECT_EQ(ItemsOwed(), 0u);
}

TEST_F(Store, AnItemGivenOnTheServerIsGrantedByTheNextCurrencyRefresh) {
    Give("10gold");
    Give("25kcash");
    // The wait is long enough for the header to refresh by itself. The second one lets a further
    // refresh pass, which must find nothing left to grant.
    Play("wait 31");
    ExpectGained(10, 25'000);
    EXPECT_EQ(ItemsOwed(), 0u);
    Play("wait 31");
    ExpectGained(10, 25'000);
}

class InterruptedGrant : public Store, public testing::WithParamInterface<const char*> {};

// The parameter names the server call that is refused. The two products differ only in the case of
// one letter, and together they must pay 500,000 cash and 100 gold, whichever step was cut off.
TEST_P(InterruptedGrant, IsFinishedByALaterReadWithNothingLostOrDoubled) {
    Give("250kcash");
    Give("250kCash");
    Refuse(GetParam(), Backend::ErrorCode::FunctionRequestFailed);
    ReadInventory();
    EXPECT_GT(ItemsOwed(), 0u);
    ReadInventory();
    ExpectGained(100, 500'000);
    EXPECT_EQ(ItemsOwed(), 0u);
}

INSTANTIATE_TEST_SUITE_P(At, InterruptedGrant, testing::Values("AddGold", "AddCurrency", "ConsumeItem"));

TEST_F(Store, ARacerIsConsumedOnlyOnceItsGarageIsStored) {
    const int cars = Memory::VehicleCount;
    Give(Backend::RacerProductId(3));
    // The refusal is repeated often enough to outlast the retries. The car is already on screen
    // and in Memory, but its item stays owed until the garage is stored.
    Refuse("UpdateUserData", Backend::ErrorCode::RequestLimit, 1000);
    ReadInventory();
    EXPECT_EQ(Memory::GameScreen, "GarageMyCar");
    EXPECT_EQ(Memory::VehicleID[95], '9');
    EXPECT_EQ(ItemsOwed(), 1u);

    // With the refusal lifted, the next read stores the garage and consumes the item. The count
    // rises by one and not two, so the car already delivered is not added again.
    OwnServer().intercept = {};
    ReadInventory();
    EXPECT_EQ(ItemsOwed(), 0u);
    EXPECT_EQ(Memory::VehicleCount, cars + 1);
    EXPECT_EQ(Memory::CurrentRecord()->PowerAdder, "111111111");
    EXPECT_EQ(Admin().Events("realracer_999_racer4").size(), 1u);
}

TEST_F(Store, ARacerStoredByARunThatEndedBeforeTheConsumeIsNotGivenAgain) {
    const int cars = Memory::VehicleCount;
    Give(Backend::RacerProductId(3));
    Refuse("ConsumeItem", Backend::ErrorCode::FunctionRequestFailed);
    ReadInventory();
    ASSERT_EQ(ItemsOwed(), 1u);
    const std::string saved = Admin().InventoryOf(Memory::Backend_UID).items.at(0).instanceId;
    EXPECT_EQ(Admin().PlayerKeys(Memory::Backend_UID, Server::Shelf::User)["DeliveredRacers"],
              ToText(Json::array({saved})));

    // The next run meets the same item with a fresh memory: so does this one, for an item that it never met.
    Give(Backend::RacerProductId(14));
    const auto items = Admin().InventoryOf(Memory::Backend_UID).items;
    // The order of the items on the server is not relied on: the new one is whichever differs from
    // the id already saved.
    const std::string other = items.at(0).instanceId == saved ? items.at(1).instanceId : items.at(0).instanceId;
    // The stored list now names only the item that this run has not met, as if an earlier run had
    // delivered it. Both items must be consumed without another car, so the count stays at one
    // more than at the start.
    Admin().SetPlayerKey(Memory::Backend_UID, Server::Shelf::User, "DeliveredRacers", ToText(Json::array({other})));
    ReadInventory();
    EXPECT_EQ(ItemsOwed(), 0u);
    EXPECT_EQ(Memory::VehicleCount, cars + 1);
}

TEST_F(Store, ARacerWaitsForRoomInAFullGarage) {
    while (Memory::VehicleCount < 199) GoldMenu::AddVehicle({}, false);
    Give(Backend::RacerProductId(0));
    // A garage of 199 cars takes no more, so the item must stay owed and not be consumed without a
    // delivery.
    ReadInventory();
    EXPECT_EQ(Memory::VehicleCount, 199);
    EXPECT_EQ(ItemsOwed(), 1u);
}

TEST_F(Store, AWatchedAdEarnsCreditsThatBecomeGold) {
    MenuDriver::ActivateOther("Gold");
    Play(R"(tap "Watch Ad"
expect "Ad Break"
expect "Earned Ad Credits: 100" 30
tap "Watch Ad"
expect "Next ad available in")");
    // The ad earned 100 credits and the grant adds 500. Converting takes 500 of the 600 for one
    // gold and leaves 100.
    Admin().Grant(Memory::Backend_UID, Backend::AdCredits, 500);
    Play("expect \"500 AC = 1 Gold\"\ntap \"Convert To Gold\"\nwait 1");
    ExpectGained(1, 0);
    EXPECT_EQ(Memory::adCredits, 100);
}

TEST_F(Store, ALoggedOutPlayerIsSentToTheAccountPages) {
    Header::EndExpiredLogin();
    MenuDriver::ActivateOther("Cash");
    Play("expect \"Store Not Loaded\"\ntap \"Sign Up or Log In\"");
    EXPECT_EQ(Memory::GameScreen, "AccountsMain");
}

}  // namespace
}  // namespace kestrune
