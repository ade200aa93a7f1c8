#include <gmock/gmock.h>

#include "carbuild/GarageCodec.h"
#include "carbuild/GarageSaves.h"
#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "core/Overlays.h"
#include "garage/pages/CarSale.h"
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
using testing::Not;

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

    /// Sets `refusing`, which the test's interception reads, waits until the open charges are refused for good and what
    /// that sets off has settled, and lets the server answer as usual again.
    void RefuseTheOpenCharges(bool& refusing) {
        refusing = true;
        WaitUntilClosed("OpenCashCharges");
        game.Wait(10);
        OwnServer().intercept = nullptr;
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

    /// The server's record of the car in a slot.
    VData StoredCar(int slot) {
        const auto data = Admin().PlayerKeys(Memory::Backend_UID, Server::Shelf::User);
        const auto garage = data.contains("Garage3") ? GarageCodec::ReadGarage(data.at("Garage3")) : nullptr;
        const VData* car = garage ? garage->At(slot) : nullptr;
        return car ? *car : VData{};
    }

    static Json Record(const VData& car) { return GarageCodec::EncodeVehicleData(car); }

    /// Waits until the server's record of the current car is no longer `before`, and gives it.
    VData StoredChangeOf(const VData& before) {
        game.WaitFor(
            "the car's change on the server", [&] { return StoredCar(Memory::CarIndex) != before; }, 30);
        return StoredCar(Memory::CarIndex);
    }

    /// Fits the current car with dual quads, from the home screen.
    void BuyAnIntake() {
        game.Play(R"(tap "GarageIcon"
            tap "EngineIcon"
            tap "EngineNextIcon"
            tap "IntakeIcon"
            tap "RightArrow"
            expect "Dual Quads"
            tap "Purchase")");
        MenuDriver::ActivateOther("Main");
    }

    /// Fits the current car with a ride height, the one after its own or after that, from the home screen.
    void BuyARideHeight(int steps = 0) {
        std::string script = "tap \"GarageIcon\"\ntap \"PaintIcon\"\ntap \"BodyIcon\"\n";
        for (int step = 0; step < steps; ++step) script += "tap \"RightArrow\"\n";
        game.Play(script + "tap \"Purchase\"");
        MenuDriver::ActivateOther("Main");
    }

    /// Charges miss the server; once `refusing` is set, the first `refused` of them are refused for want of cash and
    /// the rest go through.
    void AwayForChargesThenRefusing(const bool& refusing, int refused) {
        OwnServer().intercept = [&refusing, refused,
                                 seen = 0](const Backend::Request& request) mutable -> std::optional<Backend::Answer> {
            if (request.call != "SubtractCurrency") return {};
            if (!refusing) return Backend::Answer::Unavailable();
            if (seen++ < refused)
                return Backend::Answer::Failure(Backend::ErrorCode::InsufficientFunds, "By the test.");
            return {};
        };
    }

    /// Two parts for the starter while charges miss the server: an intake and a ride height, or two ride heights, the
    /// second in place of the first. Then the first `refused` of the two charges are refused for want of cash.
    void PartsBoughtAndRefused(int refused, bool secondReplacesFirst = false) {
        const auto buyFirst = [&] { secondReplacesFirst ? BuyARideHeight() : BuyAnIntake(); };
        const auto buySecond = [&] { secondReplacesFirst ? BuyARideHeight(1) : BuyARideHeight(); };
        PlayAsGuest();
        game.WaitFor("the new garage on the server", [] { return !GarageSaves::HasUnconfirmedChanges(); });
        const VData starter = StoredCar(0);
        bool refusing = false;
        AwayForChargesThenRefusing(refusing, refused);
        buyFirst();
        const VData withFirst = StoredChangeOf(starter);
        buySecond();
        const VData withBoth = StoredChangeOf(withFirst);
        const int cashWithBoth = Memory::ModCash;
        RefuseTheOpenCharges(refusing);

        // What the first part changed goes back to the starter's; the rest stays as the second part left it.
        VData expected = refused == 2 ? starter : withBoth;
        for (const auto digits : {&VData::VehicleID, &VData::VehiclePartsInventory})
            for (std::size_t i = 0; i < (expected.*digits).size(); ++i)
                if ((starter.*digits)[i] != (withFirst.*digits)[i]) (expected.*digits)[i] = (starter.*digits)[i];
        const VData stored = StoredCar(0);
        EXPECT_EQ(stored.VehicleID, expected.VehicleID);
        EXPECT_EQ(stored.VehiclePartsInventory, expected.VehiclePartsInventory);
        EXPECT_EQ(Memory::Garage->At(0)->VehicleID, stored.VehicleID);
        const int cash = refused == 2 ? 10000 : cashWithBoth + 2000;
        EXPECT_EQ(std::pair(Stored().second, Memory::ModCash), std::pair(cash, cash));
    }

    /// Until the player has been told that a refused charge took back what it bought, and the charges are settled.
    void WaitForTheTakeBack() {
        game.WaitFor(
            "the player to be told", [] { return Contains(MessageShown(), "taken back"); }, 30);
        WaitUntilClosed("OpenCashCharges");
        game.Wait(10);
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

// The server has no room for the garage with a paint bought with gold, which takes the garage back to the server's.
TEST_F(OpenSpends, GoldWhoseGoodsATakeBackRemovesIsGivenBack) {
    PlayAsGuest();
    game.WaitFor("the new garage on the server", [] { return !GarageSaves::HasUnconfirmedChanges(); });
    const int gold = StoredBalances().gold;
    const Json starter = Record(StoredCar(0));
    Refuse("\"Garage3\"", Backend::ErrorCode::TooLarge, 1000);
    BuyAPaintWithGold();
    game.WaitFor(
        "the player to be told", [] { return Contains(MessageShown(), "could not be kept"); }, 30);
    OwnServer().intercept = nullptr;
    WaitUntilClosed("OpenGoldSpends");
    EXPECT_EQ(StoredBalances().gold, gold + 5);
    EXPECT_EQ(Record(*Memory::Garage->At(0)), starter);
    EXPECT_THAT(MessageShown(), HasSubstr("gold"));
}

// A paint bought with gold is on its way to the server with its save when a truck is bought with cash; the save with
// the truck is refused, which takes the garage back to the server's. That holds the paint, so its gold stays paid.
TEST_F(OpenSpends, GoldWhoseGoodsTheServerHoldsStaysPaidThroughATakeBack) {
    PlayAsGuest();
    game.WaitFor("the new garage on the server", [] { return !GarageSaves::HasUnconfirmedChanges(); });
    const int gold = StoredBalances().gold;
    const Json starter = Record(StoredCar(0));
    bool refusing = false;
    OwnServer().intercept = [&refusing](const Backend::Request& request) -> std::optional<Backend::Answer> {
        if (request.body.find("\"Garage3\"") == std::string::npos) return {};
        if (refusing) return Backend::Answer::Failure(Backend::ErrorCode::TooLarge, "Refused by the test.");
        // The save with the paint names its spend; the truck is bought before its answer is in.
        const Json open = ParseJson(Preferences::GetString("OpenGoldSpends")).value_or(Json::array());
        if (open.empty() || request.body.find(open[0].value("id", "?")) == std::string::npos) return {};
        VData truck = *Memory::Garage->At(0);
        truck.VehicleDescription = "Truck";
        EXPECT_TRUE(Memory::SubtractModCash(8000));
        EXPECT_TRUE(GarageSaves::AddVehicle(truck, false));
        GarageSaves::bNewCar = true;
        refusing = true;
        return {};
    };
    BuyAPaintWithGold();
    game.WaitFor(
        "the player to be told", [] { return Contains(MessageShown(), "could not be kept"); }, 30);
    OwnServer().intercept = nullptr;
    WaitUntilClosed("OpenGoldSpends");
    game.Wait(10);
    EXPECT_EQ(StoredBalances().gold, gold);
    EXPECT_NE(Record(StoredCar(0)), starter);
    EXPECT_EQ(std::pair(Memory::VehicleCount, Memory::ModCash), std::pair(1, 10000));
    EXPECT_THAT(MessageShown(), Not(HasSubstr("gold")));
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
    WaitForTheTakeBack();
    EXPECT_EQ(std::pair(Memory::VehicleCount, Memory::ModCash), std::pair(1, 1000));
    EXPECT_EQ(Stored(), std::pair(1, 1000));
}

// Two trucks are bought while charges miss the server, which then has too little cash for either.
TEST_F(OpenSpends, TwoCarsWhoseChargesAreBothRefusedBothLeaveTheGarage) {
    PlayAsGuest();
    game.Play("grant CA 6000");
    game.WaitFor("the new garage on the server", [] { return !GarageSaves::HasUnconfirmedChanges(); });
    const VData starter = StoredCar(0);
    Refuse("SubtractCurrency", Backend::ErrorCode::ServiceUnavailable, 1000);
    BuyTheTruck();
    MenuDriver::ActivateOther("Main");
    BuyTheTruck();
    game.WaitFor(
        "both trucks on the server", [this] { return Stored().first == 3; }, 30);
    Admin().Grant(Memory::Backend_UID, Backend::Cash, -15000);
    OwnServer().intercept = nullptr;
    WaitUntilClosed("OpenCashCharges");
    game.Wait(10);
    EXPECT_EQ(std::pair(Memory::VehicleCount, Memory::ModCash), std::pair(1, 1000));
    EXPECT_EQ(Stored(), std::pair(1, 1000));
    EXPECT_EQ(Record(StoredCar(0)), Record(starter));
}

// Two parts are fitted to the starter while charges miss the server; then both charges are refused, or the first only.
// Each refusal takes off its own part and leaves the other as it stands.
TEST_F(OpenSpends, BothChargesForPartsRefusedTakeOffBothParts) { PartsBoughtAndRefused(2); }

TEST_F(OpenSpends, TheFirstOfTwoChargesForPartsRefusedLeavesThePaidSecondPart) { PartsBoughtAndRefused(1); }

// The second ride height replaces the first: with both refused, the car has its own again.
TEST_F(OpenSpends, BothChargesForAPartAndTheOneThatReplacedItRefusedTakeBothOff) { PartsBoughtAndRefused(2, true); }

// A part is fitted to the starter while charges miss the server, and the starter is sold before the charge is refused:
// the truck that is left keeps its own record, and the player is told that nothing was taken back.
TEST_F(OpenSpends, AChargeRefusedAfterItsCarWasSoldTakesNothingFromAnotherCar) {
    PlayAsGuest();
    game.Play("grant CA 5000");
    BuyTheTruck();
    game.WaitFor(
        "the truck paid", [this] { return Stored() == std::pair(2, 7000); }, 30);
    WaitUntilClosed("OpenCashCharges");
    const VData truck = StoredCar(1);
    MenuDriver::ActivateOther("Main");
    Memory::CarIndex = 0;
    GarageSaves::Loadvehicle();
    bool refusing = false;
    AwayForChargesThenRefusing(refusing, 1);
    BuyAnIntake();
    StoredChangeOf(StoredCar(0));
    Dashboard::bDashAwake = true;
    SellCurrentCar(1000);
    game.WaitFor(
        "the starter sold on the server", [this] { return Stored().first == 1; }, 30);
    RefuseTheOpenCharges(refusing);
    EXPECT_EQ(Memory::VehicleCount, 1);
    EXPECT_EQ(Record(*Memory::Garage->At(0)), Record(truck));
    EXPECT_EQ(Record(StoredCar(0)), Record(truck));
    EXPECT_THAT(MessageShown(), HasSubstr("nothing was taken back"));
}

// The second truck's save reached the server and its charge did not. The first truck is sold and a save refused for
// good takes the garage back to the server's, which still holds both trucks; then the second truck's charge is refused.
// The slot that the charge followed through the sale is the first truck's in the server's garage, which must stay.
TEST_F(OpenSpends, AChargeRefusedAfterTheGarageWentBackToTheServersTakesNothingFromAnotherCar) {
    PlayAsGuest();
    game.Play("grant CA 20000");
    BuyTheTruck();
    MenuDriver::ActivateOther("Main");
    Memory::CarIndex = 1;
    GarageSaves::Loadvehicle();
    BuyARideHeight();
    game.WaitFor(
        "the first truck and its ride height paid",
        [this] { return Stored().first == 2 && !GarageSaves::HasUnconfirmedChanges(); }, 30);
    WaitUntilClosed("OpenCashCharges");
    const VData firstTruck = StoredCar(1);

    bool refuseSaves = false, refuseCharges = false;
    OwnServer().intercept = [&](const Backend::Request& request) -> std::optional<Backend::Answer> {
        if (request.call == "SubtractCurrency")
            return refuseCharges ? Backend::Answer::Failure(Backend::ErrorCode::InsufficientFunds, "By the test.")
                                 : Backend::Answer::Unavailable();
        if (refuseSaves && request.body.find("\"Garage3\"") != std::string::npos)
            return Backend::Answer::Failure(Backend::ErrorCode::TooLarge, "Refused by the test.");
        return {};
    };
    MenuDriver::ActivateOther("Main");
    BuyTheTruck();
    game.WaitFor(
        "the second truck on the server, unpaid", [this] { return Stored().first == 3; }, 30);
    game.WaitFor(
        "its charge tried", [] { return Contains(Preferences::GetString("OpenCashCharges"), "\"sent\""); }, 30);
    const VData secondTruck = StoredCar(2);

    refuseSaves = true;
    MenuDriver::ActivateOther("Main");
    Memory::CarIndex = 1;
    GarageSaves::Loadvehicle();
    Dashboard::bDashAwake = true;
    SellCurrentCar(1000);
    ASSERT_EQ(Memory::VehicleCount, 2);
    game.Tap("Get In ");
    MenuDriver::ActivateOther("Main");
    BuyARideHeight();
    game.WaitFor(
        "the player to be told", [] { return Contains(MessageShown(), "could not be kept"); }, 30);
    ASSERT_EQ(Memory::VehicleCount, 3);
    game.Tap("OK");

    RefuseTheOpenCharges(refuseCharges);
    EXPECT_EQ(Memory::VehicleCount, 3);
    EXPECT_EQ(Record(*Memory::Garage->At(1)), Record(firstTruck));
    EXPECT_EQ(Memory::Garage->At(2)->Plate, secondTruck.Plate);
    EXPECT_THAT(MessageShown(), HasSubstr("nothing was taken back"));
}

// An earlier run bought a truck and was killed before its charge went through; this run's look-up finds it named, and
// the server then refuses it. The truck is known only from what the device kept.
TEST_F(OpenSpends, AnEarlierRunsChargeRefusedTakesBackTheCarThatTheDeviceKept) {
    Refuse("CashChargesInGarage", Backend::ErrorCode::ServiceUnavailable, 1000);
    PlayAsGuest();
    game.WaitFor("the new garage on the server", [] { return !GarageSaves::HasUnconfirmedChanges(); });
    const VData starter = *Memory::Garage->At(0);
    VData truck = starter;
    truck.VehicleDescription = "Earlier Truck";
    ASSERT_TRUE(GarageSaves::AddVehicle(truck, false));
    GarageSaves::SaveData();
    game.WaitFor(
        "the earlier run's truck on the server", [this] { return Stored().first == 2; }, 30);
    const Json charge = {{"player", FirstGuest},
                         {"id", "earlier-truck"},
                         {"price", 8000},
                         {"goods",
                          {{"cars", 1},
                           {"car", 1},
                           {"added", true},
                           {"record", GarageCodec::EncodeVehicleData(starter)},
                           {"after", GarageCodec::EncodeVehicleData(truck)}}}};
    Preferences::SetString("OpenCashCharges", ToText(Json::array({charge})));
    Admin().SetPlayerKey(Memory::Backend_UID, Server::Shelf::User, "CashChargesInGarage", R"(["earlier-truck"])");
    Admin().Grant(Memory::Backend_UID, Backend::Cash, -9500);
    OwnServer().intercept = nullptr;
    WaitForTheTakeBack();
    EXPECT_EQ(std::pair(Memory::VehicleCount, Memory::ModCash), std::pair(1, 500));
    EXPECT_EQ(Stored(), std::pair(1, 500));
    EXPECT_EQ(Record(*Memory::Garage->At(0)), Record(starter));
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
