/*
 * Plays purchases, payouts and paid items through the game's wallet calls against a test backend
 * that can be cut off or made to answer wrongly. The tests then compare the balance in memory, the
 * one stored in Preferences and the one the backend holds. A cash spend is first only counted
 * against the balance, and Ledger::ResendOwed, called here as the end of a frame, sends it. Settle
 * has to run before a result is read, since answers arrive later than the calls. The fixture
 * starts with 10000 cash and 100 gold.
 */
#include "carbuild/Build.h"
#include "carbuild/Ledger.h"
#include "carbuild/LocalGarage.h"
#include "carbuild/PlayerFixture.h"
#include "race/scene/Dashboard.h"

namespace kestrune {
namespace {

using Backend::Answer;

class Wallet : public PlayerFixture {
protected:
    /// The backend holds the garage as the game has it, and the payout permit is up as at start-up.
    Wallet() {
        // AddCash uses this permit up, so a test gets a single payout unless it raises the permit
        // again.
        Dashboard::bDashAwake = true;
        GarageSaves::SaveData(1);
        Settle();
    }

    // Undoes both ways in which a test breaks the link, the switch and the intercept, and clears
    // the flag that a failed call leaves set.
    void BackendReturns() {
        server.reachable = true;
        server.intercept = {};
        Memory::BackendServiceNotAvail = false;
        // The first round asks what the backend's garage names, before a spend can go.
        for (int round = 0; round < 2; ++round) {
            Ledger::ResendOwed();
            Ledger::ResendOwed();  // a second frame, before the answers
            Settle();
        }
    }

    // Settles after each round, so the answers to one retry are in before the next retry starts.
    void RunRetryTimer(int times) {
        while (times-- > 0) {
            Memory::ExecuteAPICallBacklog();
            Settle();
        }
    }
};

TEST_F(Wallet, OfflineCashIsKeptOnTheDevice) {
    Memory::LoggedIn = 0;
    // The sign is ignored and 300 is spent, leaving 9700. That is why 9701 is refused next, and
    // why the payout of 100 ends at 9800.
    EXPECT_TRUE(Memory::SubtractModCash(-300));
    EXPECT_FALSE(Memory::SubtractModCash(9701));
    EXPECT_TRUE(Memory::AddCash(100));
    EXPECT_FALSE(Memory::AddCash(100)) << "one permit pays once";
    EXPECT_EQ(Preferences::GetInt("Cash"), 9800);
    EXPECT_EQ(Memory::ModCashOld, 10000) << "a credit is stored at once, and leaves the frame's copy alone";
    EXPECT_FALSE(Memory::SubtractGold(1));
}

// The intercept only listens: returning nullopt passes the request on to the server. A true result
// from AddGold means that the call was accepted for sending, not that gold has moved.
TEST_F(Wallet, GoldIsAskedForWhateverItsSignAndARefusalMovesNothing) {
    std::vector<std::pair<std::string, int>> asked;
    server.intercept = [&](const Backend::Request& request) -> std::optional<Answer> {
        if (request.call.ends_with("Currency")) asked.emplace_back(request.call, Json::parse(request.body)["amount"]);
        return std::nullopt;
    };
    EXPECT_TRUE(Memory::AddGold(0));
    EXPECT_TRUE(Memory::SubtractGold(0));
    Settle();
    EXPECT_FALSE(Memory::BackendServiceNotAvail);
    EXPECT_TRUE(Memory::AddGold(-5));
    Settle();
    EXPECT_TRUE(Memory::BackendServiceNotAvail) << "the server refuses a negative amount";
    EXPECT_EQ(asked, (std::vector<std::pair<std::string, int>>{
                         {"AddCurrency", 0}, {"SubtractCurrency", 0}, {"AddCurrency", -5}}));
    EXPECT_EQ(std::pair(Balances().gold, Memory::GetGold()), std::pair(100, 100));
}

TEST_F(Wallet, OfflineAPriceIsStoredOnlyWithWhatItBought) {
    Memory::LoggedIn = 0;
    // Gives a level from 1 to 5 that differs from the present one, for example 5 becomes 1 and 2
    // becomes 3, so the later comparison can't pass by accident.
    const int level = Build::Exhaust.Read(Memory::VehicleID) % 5 + 1;
    ASSERT_TRUE(Memory::SubtractModCash(1500));
    EXPECT_EQ(Preferences::GetInt("Cash"), 10000) << "a kill before the part is in the garage keeps the cash";
    Install(Build::Exhaust, level);
    GarageSaves::UpdateVehicle(Memory::CarIndex);
    Ledger::StoreDeviceCash();  // the next frame
    EXPECT_EQ(Preferences::GetInt("Cash"), 8500);
    EXPECT_EQ(Build::Exhaust.Read(ReadLocalCopy().garage->At(Memory::CarIndex)->VehicleID), level);
}

// The first 6000 leaves 4000 free although ModCash still shows 10000, so a second 6000 is refused
// while exactly 4000 still fits.
TEST_F(Wallet, SpendsInFlightCountAgainstTheBalance) {
    EXPECT_TRUE(Memory::SubtractModCash(6000));
    EXPECT_EQ(Memory::ModCash, 10000);
    EXPECT_FALSE(Memory::SubtractModCash(6000));
    EXPECT_TRUE(Memory::SubtractModCash(4000));
    Ledger::ResendOwed();  // the next frame sends the spends
    Settle();
    EXPECT_EQ(Memory::ModCash, 0);
    EXPECT_EQ(Balances().cash, 0);
}

// Cash ends at 10000 + 500 - 2000 = 8500. Gold ends at 107 and not 110, because the 3 were refused
// and never became owed.
TEST_F(Wallet, WhatMissedTheServerIsSentWhenItIsBack) {
    server.reachable = false;
    Memory::AddCash(500);
    Memory::SubtractModCash(2000);
    Ledger::ResendOwed();  // the next frame sends the spend
    Memory::AddGold(7);
    Settle();
    EXPECT_FALSE(Memory::AddGold(3)) << "refused, so the caller claims it again";
    EXPECT_EQ(Memory::ModCash, 8500);
    // Hands in the balance as the backend still knows it; the amounts owed must be applied on top
    // of it.
    Ledger::TakeCashBalance(10000);
    EXPECT_EQ(Memory::ModCash, 8500) << "a refresh does not undo them";

    BackendReturns();
    EXPECT_EQ(std::pair(Balances().cash, Balances().gold), std::pair(8500, 107));
    EXPECT_EQ(std::pair(Memory::ModCash, Memory::GetGold()), std::pair(8500, 107));
}

TEST_F(Wallet, AChargeWaitsUntilTheBackendHoldsWhatItBought) {
    // The server is down for the save of the part and back for its charge.
    server.intercept = [](const Backend::Request& request) -> std::optional<Answer> {
        if (request.call == "UpdateUserData") return Answer::Unavailable();
        return std::nullopt;
    };
    const int level = Build::Exhaust.Read(Memory::VehicleID) % 5 + 1;
    ASSERT_TRUE(Memory::SubtractModCash(500));
    Install(Build::Exhaust, level);
    GarageSaves::UpdateVehicle(Memory::CarIndex);
    GarageSaves::bNewCar = true;
    // The next frame saves, and its end would send the charge.
    GarageSaves::SaveData();
    Ledger::ResendOwed();
    Settle();
    EXPECT_EQ(Balances().cash, 10000) << "a kill now would restart with the backend's garage, without the part";
    Ledger::ResendOwed();  // a frame with the backend away
    EXPECT_EQ(Balances().cash, 10000);
    EXPECT_EQ(std::pair(Memory::ModCash, Preferences::GetInt("Cash")), std::pair(9500, 9500)) << "paid on the device";

    server.intercept = {};
    // The save needs its answer before ResendOwed runs, because the charge is released only once
    // the backend holds the part.
    GarageSaves::SaveData();  // the autosave repeats a failed save
    Settle();
    Ledger::ResendOwed();
    Settle();
    EXPECT_EQ(Build::Exhaust.Read(BackendGarage()->At(Memory::CarIndex)->VehicleID), level);
    EXPECT_EQ(Balances().cash, 9500);
    EXPECT_EQ(Memory::ModCash, 9500);
}

TEST_F(Wallet, ALostAnswerCountsOnce) {
    // The comma runs the request on the real service and then discards the result, so the backend
    // has acted while the game hears that it is unavailable.
    server.intercept = [this](const Backend::Request& request) {
        return server.service.Handle(request), Answer::Unavailable();
    };
    Memory::SubtractModCash(2000);
    Settle();
    BackendReturns();
    // One charge of 2000 leaves 8000; a repeat taken for a new spend would leave 6000.
    EXPECT_EQ(Balances().cash, 8000);
    EXPECT_EQ(Memory::ModCash, 8000);
}

TEST_F(Wallet, ARefusalIsNotRepeated) {
    // A refusal is an answer, unlike Unavailable, so the call is finished and must not be owed:
    // gold stays at 100 instead of reaching 107.
    server.intercept = [](const Backend::Request&) { return Answer::Failure(Backend::ErrorCode::Refused, "no"); };
    Memory::AddGold(7);
    Settle();
    BackendReturns();
    EXPECT_EQ(Balances().gold, 100);
}

TEST_F(Wallet, TheRetryLimitDropsCallsButNotPaidItems) {
    int calls = 0;
    // Puts itself back on the backlog at each run, so only the retry limit can end it. It captures
    // itself by reference and must outlive the queued copies.
    std::function<void()> failing = [&] { ++calls, Memory::CloudAPICallBacklog.push_back(failing); };
    Memory::CloudAPICallBacklog.push_back(failing);
    server.reachable = false;
    std::make_shared<GoldItemGodTier>()->ProcessPurchase();
    std::make_shared<GoldItemTeamTag>("ABC")->ProcessPurchase();
    Settle();
    RunRetryTimer(9);
    // Nine rounds run the plain call three times, while both paid items are still waiting.
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(Memory::queuedGoldItemPurchaseBacklog.size(), 2u);

    server.reachable = true;
    std::make_shared<GoldItemTeamTagColor>(TagColors::teal)->ProcessPurchase();
    // Delivery must not depend on the order in which the items were queued.
    std::swap(Memory::queuedGoldItemPurchaseBacklog.front(), Memory::queuedGoldItemPurchaseBacklog.back());
    RunRetryTimer(4);
    EXPECT_TRUE(Memory::queuedGoldItemPurchaseBacklog.empty());
    EXPECT_TRUE(Memory::GodTierPurchased);
    EXPECT_EQ(Memory::TeamTag, "ABC");
    EXPECT_EQ(UserData()["TeamColor"], "teal");
}

// Teal fails and is queued, then red goes through at once. The retry of teal comes after red, so
// it has to leave the queue without changing the colour on the device or the backend.
TEST_F(Wallet, ANewerPaidColourIsNotUndoneByTheLateDeliveryOfAnOlderOne) {
    const auto buy = [](TagColors color) {
        Memory::ProcessGoldItemPurchase(
            {.item = GoldItemPurchase::TagColor, .goldItem = std::make_shared<GoldItemTeamTagColor>(color)});
        Settle();
    };
    server.reachable = false;
    buy(TagColors::teal);
    server.reachable = true;
    buy(TagColors::red);
    RunRetryTimer(4);
    EXPECT_EQ(std::pair(UserData()["TeamColor"], Memory::TeamTagColor), std::pair(std::string("red"), TagColors::red));
    EXPECT_TRUE(Memory::queuedGoldItemPurchaseBacklog.empty());
}

}  // namespace

}  // namespace kestrune
