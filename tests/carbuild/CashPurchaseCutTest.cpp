#include "carbuild/GarageCodec.h"
#include "platform/device/Preferences.h"
#include "support/GameTest.h"

namespace kestrune {
namespace {

/// A moment of a purchase at which the line to the server goes down for a while: as the first request of that call
/// whose body holds that text sets out, or once the server has acted on it and before its answer is back.
struct Cut {
    const char* name;
    const char* call;
    const char* holding;
    bool acted;
};

void PrintTo(const Cut& cut, std::ostream* out) { *out << cut.name; }

class CashPurchaseCut : public GameTest, public testing::WithParamInterface<Cut> {
protected:
    /// What the server holds of the player: cars and cash.
    std::pair<int, int> Stored() {
        const auto data = Admin().PlayerKeys(Memory::Backend_UID, Server::Shelf::User);
        const auto garage = data.contains("Garage3") ? GarageCodec::ReadGarage(data.at("Garage3")) : nullptr;
        return {garage ? garage->CarCount() : 0, StoredBalances().cash};
    }

    /// From the tap on, the line goes down at the moment, and comes back after `outage` seconds.
    void CutAt(const Cut& cut, double outage) {
        OwnServer().intercept =
            [this, cut, done = false](const Backend::Request& request) mutable -> std::optional<Backend::Answer> {
            if (done || request.call != cut.call || request.body.find(cut.holding) == std::string::npos) return {};
            done = true;
            if (cut.acted) OwnServer().service.Handle(request);
            OwnServer().reachable = false;
            return Backend::Answer::Unavailable();
        };
        game.Tap("Buy With Cash");
        game.WaitFor("the cut", [this] { return !OwnServer().reachable; });
        game.Wait(outage);
        OwnServer().reachable = true;
    }
};

// The player stays on the page of the new car, where nothing else looks for the server.
TEST_P(CashPurchaseCut, TheServerEndsWithTheCarAndItsPriceOrNeither) {
    PlayAsGuest();
    game.Play("tap \"DEALERSHIP\"\ntap \"TRUCKS\"\nexpect \"$8000 Cash\"");
    CutAt(GetParam(), 2);
    game.WaitFor(
        "the car and its price on the server", [this] { return Stored() == std::pair(2, 2000); }, 60);
    EXPECT_EQ(std::pair(Memory::VehicleCount, Memory::ModCash), std::pair(2, 2000));
}

// A run that ended with a spend open left it on the device. Until the server's garage has told whether it names that
// spend, a save cannot name this run's, and a kill after a save without the name would leave the truck unpaid.
TEST_F(CashPurchaseCut, MadeWhileAnEarlierRunsSpendsAreLookedUpReachesTheServerOnlyWithItsName) {
    constexpr char FirstGuest[] = "100001";  // the first account of a new server
    Preferences::SetString("OpenCashCharges",
                           fmt::format(R"([{{"player":"{}","id":"earlier","price":500}}])", FirstGuest));
    Refuse("CashChargesInGarage", Backend::ErrorCode::ServiceUnavailable, 1000);
    PlayAsGuest();
    ASSERT_EQ(Memory::Backend_UID, FirstGuest);
    game.Play("tap \"DEALERSHIP\"\ntap \"TRUCKS\"\nexpect \"$8000 Cash\"");
    game.Tap("Buy With Cash");
    game.Wait(15);
    EXPECT_EQ(Stored(), std::pair(1, 10000)) << "the truck reached the server without its charge";

    OwnServer().intercept = nullptr;
    game.WaitFor(
        "the car and its price on the server", [this] { return Stored() == std::pair(2, 2000); }, 60);
    EXPECT_EQ(std::pair(Memory::VehicleCount, Memory::ModCash), std::pair(2, 2000));
}

INSTANTIATE_TEST_SUITE_P(EachMoment, CashPurchaseCut,
                         testing::Values(Cut{"BackupsRead", "GetUserData", "GarageBackup1", false},
                                         Cut{"SaveLost", "UpdateUserData", "\"Garage3\"", false},
                                         Cut{"SaveAnswerLost", "UpdateUserData", "\"Garage3\"", true},
                                         Cut{"BackupLost", "UpdateUserData", "\"BackupTimes\"", false},
                                         Cut{"BackupAnswerLost", "UpdateUserData", "\"BackupTimes\"", true},
                                         Cut{"ChargeLost", "SubtractCurrency", "\"CA\"", false},
                                         Cut{"ChargeAnswerLost", "SubtractCurrency", "\"CA\"", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kestrune
