#include <gmock/gmock.h>

#include "carbuild/GarageCodec.h"
#include "carbuild/GarageSaves.h"
#include "core/MenuDriver.h"
#include "core/Overlays.h"
#include "platform/backend/Backend.h"
#include "platform/backend/Connection.h"
#include "platform/base/Strings.h"
#include "platform/device/Preferences.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"
#include "race/scene/Dashboard.h"
#include "support/GameTest.h"

namespace kestrune {
namespace {

using testing::HasSubstr;

constexpr char FirstGuest[] = "100001";  // the first account of a new server
constexpr std::int64_t Day = 24 * 3600;

/// Spends and credits that outlive the run that made them: an earlier run's are left on the device as a kill leaves
/// them, and the server's side is set while the game's look-up of what its garage names is held back.
class OpenSpends : public GameTest {
protected:
    /// What the server holds of the player: cars and cash.
    std::pair<int, int> Stored() {
        const auto data = Admin().PlayerKeys(Memory::Backend_UID, Server::Shelf::User);
        const auto garage = data.contains("Garage3") ? GarageCodec::ReadGarage(data.at("Garage3")) : nullptr;
        return {garage ? garage->CarCount() : 0, StoredBalances().cash};
    }

    std::string StoredKey(const std::string& key) {
        const auto data = Admin().PlayerKeys(Memory::Backend_UID, Server::Shelf::User);
        return data.contains(key) ? data.at(key) : "";
    }

    /// Logs in as a new guest while the look-up of `key` is held back, and gives the server `value` for it first.
    void PlayAsGuestWithStored(const std::string& key, const std::string& value) {
        Refuse(key, Backend::ErrorCode::ServiceUnavailable, 1000);
        PlayAsGuest();
        ASSERT_EQ(Memory::Backend_UID, FirstGuest);
        Admin().SetPlayerKey(Memory::Backend_UID, Server::Shelf::User, key, value);
        OwnServer().intercept = nullptr;
    }

    /// Until the device keeps nothing of this kind open and every answer is in.
    void WaitUntilClosed(const char* kept) {
        game.WaitFor(
            kept, [kept] { return Preferences::GetString(kept).empty() && !Backend::IsBusy(); }, 120);
    }

    void BuyTheTruck() {
        game.Play("tap \"DEALERSHIP\"\ntap \"TRUCKS\"\nexpect \"$8000 Cash\"");
        game.Tap("Buy With Cash");
    }

    /// The server is away for charges, and refuses for good every save of the garage while `refuseSaves` is set.
    void AwayForChargesAndRefusing(const bool& refuseSaves) {
        OwnServer().intercept = [&refuseSaves](const Backend::Request& request) -> std::optional<Backend::Answer> {
            if (request.call == "SubtractCurrency") return Backend::Answer::Unavailable();
            if (refuseSaves && request.body.find("\"Garage3\"") != std::string::npos)
                return Backend::Answer::Failure(Backend::ErrorCode::TooLarge, "Refused by the test.");
            return {};
        };
    }

    /// From the home screen, with gold granted for it.
    void BuyAPaintWithGold() {
        game.Play(R"(grant GO 5
            tap "GarageIcon"
            tap "PaintIcon"
            tap "PaintBodyIcon"
            tap "RightArrow" 1
            tap "Purchase"
            tap "Yes")");
    }

    static std::string MessageShown() {
        const auto box = World::FindComponent<InfoMessageHandler>();
        return box ? box->InfoText : "";
    }

    static std::string EarlierRun(const char* id, int price, std::optional<std::int64_t> sentDaysAgo = {}) {
        const std::string sent =
            sentDaysAgo ? fmt::format(R"(,"sent":{})", static_cast<std::int64_t>(Time::Unix()) - *sentDaysAgo * Day)
                        : "";
        return fmt::format(R"([{{"player":"{}","id":"{}","price":{}{}}}])", FirstGuest, id, price, sent);
    }
};

// The server has no room left for the player's data, so the garage with the truck is refused for good.
TEST_F(OpenSpends, APurchaseWhoseSaveIsRefusedForGoodIsTakenBackAndThePlayerTold) {
    PlayAsGuest();
    game.WaitFor("the new garage on the server", [] { return !GarageSaves::HasUnconfirmedChanges(); });
    Refuse("\"Garage3\"", Backend::ErrorCode::TooLarge, 1000);
    BuyTheTruck();
    game.WaitFor(
        "the player to be told", [] { return Contains(MessageShown(), "could not be kept"); }, 30);
    game.Wait(10);
    EXPECT_EQ(std::pair(Memory::VehicleCount, Memory::ModCash), std::pair(1, 10000));
    EXPECT_EQ(Stored(), std::pair(1, 10000));
    EXPECT_EQ(Preferences::GetString("OpenCashCharges"), "");
}

// Device A left a charge open, named in the server's garage. This device's saves must go on naming it.
TEST_F(OpenSpends, AnotherDevicesOpenChargeStaysNamedThroughThisDevicesSaves) {
    PlayAsGuestWithStored("CashChargesInGarage", R"(["of-device-a"])");
    BuyTheTruck();
    game.WaitFor(
        "the truck paid", [this] { return Stored() == std::pair(2, 2000); }, 60);
    WaitUntilClosed("OpenCashCharges");
    game.Wait(10);
    EXPECT_THAT(StoredKey("CashChargesInGarage"), HasSubstr(R"("of-device-a")"));
}

// The truck's save reached the server and only its charge did not. A paint bought next cannot be saved, which takes the
// paint back; the truck stays in the garage, so its charge must stay owed.
TEST_F(OpenSpends, ATakeBackLeavesOwedASpendWhoseGoodsTheServerAlreadyHolds) {
    PlayAsGuest();
    game.Play("grant CA 5000");
    game.WaitFor("the new garage on the server", [] { return !GarageSaves::HasUnconfirmedChanges(); });
    bool refuseSaves = false;
    AwayForChargesAndRefusing(refuseSaves);
    BuyTheTruck();
    game.WaitFor(
        "the truck on the server, unpaid", [this] { return Stored() == std::pair(2, 15000); }, 30);
    game.WaitFor(
        "its charge tried", [] { return Contains(Preferences::GetString("OpenCashCharges"), "\"sent\""); }, 30);
    refuseSaves = true;
    game.Play("tap \"PaintIcon\"\ntap \"PaintBodyIcon\"\ntap \"Purchase\"");
    game.WaitFor(
        "the player to be told", [] { return Contains(MessageShown(), "could not be kept"); }, 30);
    OwnServer().intercept = nullptr;
    WaitUntilClosed("OpenCashCharges");
    game.Wait(10);
    EXPECT_EQ(std::pair(Memory::VehicleCount, Memory::ModCash), std::pair(2, 7000));
    EXPECT_EQ(Stored(), std::pair(2, 7000));
}

// Device A left a gold spend open, named in the server's garage; this device buys with gold.
TEST_F(OpenSpends, AnotherDevicesOpenGoldSpendStaysNamedThroughThisDevicesSaves) {
    PlayAsGuestWithStored("GoldSpendsInGarage", R"(["of-device-a"])");
    BuyAPaintWithGold();
    game.WaitFor(
        "the gold taken", [this] { return StoredBalances().gold == 0; }, 30);
    WaitUntilClosed("OpenGoldSpends");
    game.Wait(10);
    EXPECT_THAT(StoredKey("GoldSpendsInGarage"), HasSubstr(R"("of-device-a")"));
}

// A paint bought with gold waits for a save that is refused; the truck bought next takes the garage back to the
// server's, without the paint.
TEST_F(OpenSpends, GoldWhoseGoodsATakeBackRemovesIsGivenBack) {
    PlayAsGuest();
    game.WaitFor("the new garage on the server", [] { return !GarageSaves::HasUnconfirmedChanges(); });
    const int gold = StoredBalances().gold;
    Refuse("\"Garage3\"", Backend::ErrorCode::TooLarge, 1000);
    BuyAPaintWithGold();
    game.WaitFor(
        "the gold taken", [&] { return StoredBalances().gold == gold; }, 30);
    MenuDriver::ActivateOther("Main");
    BuyTheTruck();
    game.WaitFor(
        "the player to be told", [] { return Contains(MessageShown(), "could not be kept"); }, 30);
    OwnServer().intercept = nullptr;
    WaitUntilClosed("OpenGoldSpends");
    EXPECT_EQ(StoredBalances().gold, gold + 5);
    EXPECT_THAT(MessageShown(), HasSubstr("gold"));
}

// The charge for the truck misses the server until a second client has spent the cash on a fee.
TEST_F(OpenSpends, AChargeRefusedForWantOfCashTakesBackWhatItBoughtAndThePlayerIsTold) {
    PlayAsGuest();
    Refuse("SubtractCurrency", Backend::ErrorCode::ServiceUnavailable, 1000);
    BuyTheTruck();
    game.WaitFor(
        "the truck on the server", [this] { return Stored().first == 2; }, 30);
    Admin().Grant(Memory::Backend_UID, Backend::Cash, -9000);
    OwnServer().intercept = nullptr;
    game.WaitFor(
        "the player to be told", [] { return Contains(MessageShown(), "taken back"); }, 30);
    WaitUntilClosed("OpenCashCharges");
    game.Wait(10);
    EXPECT_EQ(std::pair(Memory::VehicleCount, Memory::ModCash), std::pair(1, 1000));
    EXPECT_EQ(Stored(), std::pair(1, 1000));
}

// The charge's answer was lost and the game killed; the server has since swept the answer it kept.
TEST_F(OpenSpends, AChargeFirstSentLongerAgoThanTheServerKeepsItsAnswerIsNotTakenAgain) {
    Preferences::SetString("OpenCashCharges", EarlierRun("a-week-ago", 8000, 8));
    PlayAsGuestWithStored("CashChargesInGarage", R"(["a-week-ago"])");
    WaitUntilClosed("OpenCashCharges");
    EXPECT_EQ(StoredBalances().cash, 10000);
}

// The same for gold: the spend's goods are gone, so its gold comes back, and it is not taken a second time first.
TEST_F(OpenSpends, AGoldSpendFirstSentLongerAgoThanTheServerKeepsItsAnswerIsGivenBackOnce) {
    Preferences::SetString("OpenGoldSpends", EarlierRun("a-week-ago", 15, 8));
    PlayAsGuestWithStored("GoldSpendsInGarage", "[]");
    Admin().Grant(Memory::Backend_UID, Backend::Gold, 85 - StoredBalances().gold);  // 100, less the spend's arrival
    WaitUntilClosed("OpenGoldSpends");
    EXPECT_EQ(StoredBalances().gold, 100);
}

TEST_F(OpenSpends, WinningsThatMissedTheServerAreKeptOnTheDeviceAndSentByTheNextRun) {
    Preferences::SetString("OpenCashCredits", EarlierRun("won-before", 600));
    PlayAsGuest();
    WaitUntilClosed("OpenCashCredits");
    EXPECT_EQ(std::pair(StoredBalances().cash, Memory::ModCash), std::pair(10600, 10600));

    Refuse("AddCurrency", Backend::ErrorCode::ServiceUnavailable, 1000);
    Dashboard::bDashAwake = true;
    ASSERT_TRUE(Memory::AddCash(400));
    game.Wait(2);
    EXPECT_THAT(Preferences::GetString("OpenCashCredits"), HasSubstr(R"("price":400)"));
}

// A truck bought while an earlier run's look-up was held, then a kill: its save never reached the server.
TEST_F(OpenSpends, AnEarlierRunsPurchaseThatNeverReachedTheServerIsDroppedAndThePlayerTold) {
    Preferences::SetString("OpenCashCharges", EarlierRun("never-saved", 8000));
    PlayAsGuest();
    WaitUntilClosed("OpenCashCharges");
    game.WaitFor(
        "the player to be told", [] { return Contains(MessageShown(), "could not be kept"); }, 30);
    EXPECT_EQ(std::pair(Stored(), Memory::VehicleCount), std::pair(std::pair(1, 10000), 1));
}

}  // namespace
}  // namespace kestrune
