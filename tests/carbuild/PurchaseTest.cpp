/*
 * Buys with gold and checks what the answer leads to: the charge, the parts on the right car, the
 * saved garage and the logged event. Between the press and Settle many cases change the car, the
 * screen or the connection, because an answer can arrive when the game has moved on. Results are
 * read from the live fields in Memory, from the garage's slots and from the server's record, which
 * must agree.
 */
#include "carbuild/AdderKits.h"
#include "carbuild/Dyno.h"
#include "carbuild/GoldSpend.h"
#include "carbuild/PlayerFixture.h"

namespace kestrune {
namespace {

/// No menu scene is up here, as when an answer arrives during a race.
class Purchase : public PlayerFixture {
protected:
    // Buys for the car that is live now. No menu asks for confirmation here, so the flag is set
    // before each purchase. The build is left empty where the payload's kind decides what is
    // fitted.
    static void Buy(const std::string& build, int price, const PurchasePayload& payload = {}) {
        MainMenu::didConfirmGoldPurchase = true;
        Memory::PurchaseItem(Memory::VehicleID, Memory::VehicleExtendedID, build, price, payload);
    }

    static void BuyItem(GoldItemPurchaseParameters args) {
        MainMenu::didConfirmGoldPurchase = true;
        Memory::PurchaseGoldItem(args);
    }

    // The newest purchase event; there must be one, so call it only after a purchase has been
    // settled.
    Json LastLog() { return server.admin.Events("Player_Purchased_Item").back().body["PurchaseInfo"]; }
};

TEST_F(Purchase, TheFoggerIsChargedOnceFittedSavedAndLogged) {
    Buy("", 25, {.kind = PurchaseKind::NitrousFogger});
    // Pressed again before the first answer: the second press must neither charge nor log, so 100
    // gold becomes 75 and there is one event.
    Buy("", 25, {.kind = PurchaseKind::NitrousFogger});
    Settle();
    EXPECT_EQ(std::pair(Balances().gold, Memory::GetGold()), std::pair(75, 75));
    EXPECT_EQ(DynoOfBuild(Memory::VehicleID).horsepower, 2130);
    // The starter car has 100000000 without a kit; the fogger sets the second digit.
    EXPECT_EQ(Memory::PowerAdder, "110000000");
    EXPECT_EQ(BackendGarage()->At(0)->VehicleID, Memory::VehicleID);
    ASSERT_EQ(server.admin.Events("Player_Purchased_Item").size(), 1u);
    EXPECT_EQ(LastLog()["GoldPrice"], "25");
    EXPECT_EQ(LastLog()["PurchaseItem"], "Nitrous Fogger");
}

TEST_F(Purchase, EachKindWritesItsDigitsAndName) {
    struct Case {
        PurchasePayload payload;
        // What the press sends: these digits are written into the live build that is passed as the
        // new one.
        Field sentField;
        std::string_view sent;
        // Where the result is read. It differs from the sent field when the purchase itself writes
        // further digits: the transmission row sends a 4 but is judged by its RPM block.
        Field field;
        std::string_view expected, name;
    };
    using enum PurchaseKind;
    const Case cases[] = {
        {{}, Build::Intake, "5", Build::Intake, "5", "Induction"},
        {{}, Build::Headlights, "2", Build::Headlights, "2", "Undocumented"},
        {{.partIndex = 8, .fuel = 4}, Build::Fuel, "8", Build::Fuel, "8", "55 Gallon Drum of Racing Alcohol"},
        {{.powerAdder = "100010000"}, Build::PowerAdder, "5", Build::PowerAdder, "5", "Single Turbo"},
        {{Transmission, 4}, Build::Transmission, "4", Build::RpmBlock, "40369080", "Full Race Stall"},
        {{CrateEngine, 2}, Build::CrateBlock, "2121112161", {83, 13}, "2121112161000", "650 Horsepower"},
        {{EngineInternals, 3}, Build::Crankshaft, "3", Build::Crankshaft, "3", "Billet"},
        {{TwinTurboCrate}, {}, "", {83, 13}, "9333333363016", "Twin Turbo Crate"},
        {{ScrewBlower}, {}, "", {83, 13}, "9333333363804", "Screw Blower"},
    };
    // The rows run on one car and add up, so the checks after the loop see the whole series. Each
    // is settled before the next, because a press during an open purchase is ignored.
    for (const Case& each : cases) {
        Buy(each.sentField.With(Memory::VehicleID, each.sent), -1, each.payload);
        Settle();
        EXPECT_EQ(each.field.Text(Memory::VehicleID), each.expected) << each.name;
        EXPECT_EQ(LastLog()["PurchaseItem"], each.name);
    }
    // The fuel row's partIndex, not its fuel of 4.
    EXPECT_EQ(Memory::Fuel, 8);
    EXPECT_EQ(Memory::Crate, "0101000001");
    // The payload of the power adder row brought 100010000; the crate rows after it added the
    // fourth and sixth digits.
    EXPECT_EQ(Memory::PowerAdder, "100111000");
    // A price of -1 costs one gold, and there are nine rows: 100 - 9 = 91.
    EXPECT_EQ(Balances().gold, 91);
}

TEST_F(Purchase, ChangesMadeBeforeTheAnswerAreKept) {
    Buy(Build::Intake.With(Memory::VehicleID, 5), 3);
    Install(Build::Exhaust, 4);
    Settle();
    // The starter's parts are 222223321. The bought intake makes the eighth digit 5 and the
    // exhaust, fitted while waiting, makes the ninth 4. Writing back the whole build sent at the
    // press would have reset the exhaust to 1.
    EXPECT_EQ(Build::EngineParts.Text(Memory::VehicleID), "222223354");
    EXPECT_EQ(Build::EngineParts.Text(Car(0).VehiclePartsInventory), "222223354");
}

TEST_F(Purchase, ItGoesToTheCarItWasBoughtForWhereverThatIsNow) {
    GarageSaves::AddVehicle({});
    GarageSaves::AddVehicle({.VehicleDescription = "Buyer"});
    // An added car becomes the live one, so this is bought for the car in slot 2.
    Buy("", 25, {.kind = PurchaseKind::RootsBlower});
    GetIn(0);
    auto& cars = Memory::Garage->Vehicles;  // the car between them is sold
    // Moves the buyer from slot 2 to slot 1 and leaves slot 2 empty. An answer that went by the
    // slot number of the press would find no car there.
    cars[1] = std::exchange(cars[2], nullptr);
    Memory::VehicleCount = 2;
    GarageSaves::UpdateVehicle(0);
    Settle();
    // The live car is now the starter, which must not get the blower.
    EXPECT_EQ(Build::AdderOf(Memory::VehicleID), Adder::None);
    EXPECT_EQ(Memory::PowerAdder, "100000000");
    EXPECT_EQ(Build::AdderOf(BackendGarage()->At(1)->VehicleID), Adder::RootsBlower);
    EXPECT_EQ(Car(1).PowerAdder, "001000000");
}

TEST_F(Purchase, ACarIsGrantedAsItWasOnShowAtThePress) {
    const VData own = Car(0);
    // On this screen the live build is the car on show, not the player's own.
    Memory::GameScreen = "GarageNewCarAll";
    Memory::SetExtendedVehicleID(Build::Body.With(Build::Default, 35), {});
    MainMenu::Condition = "Turn Key";
    MainMenu::PremiumItems = {{EPremiumItem::PremiumWings, {4, 0, 0}}};
    Buy("", 0, {.kind = PurchaseKind::PremiumCar});
    // The show moves on before the answer. Body 35, wing 4 and the full crate text must come from
    // what was noted at the press.
    Memory::SetExtendedVehicleID(Build::Default, {});
    MainMenu::Condition = "Builder";
    MainMenu::PremiumItems.clear();
    Settle();
    // The price passed was 0, yet all 100 gold is taken: for a car the argument does not set the
    // charge.
    EXPECT_EQ(Balances().gold, 0);
    EXPECT_EQ(Car(0), own);
    EXPECT_EQ(std::tuple(Car(1).GetVehicleBodyID(), Car(1).wings[0], Car(1).Crate), std::tuple(35, 4, "1111111111"));
    EXPECT_EQ(BackendGarage()->Count, "2");
    EXPECT_EQ(LastLog()["PurchaseItem"], "Turn Key");
}

TEST_F(Purchase, PremiumItemsAreOwnedAndFittedByTheirOwnCar) {
    GarageSaves::AddVehicle({});
    BuyItem({.item = GoldItemPurchase::PremiumWheel,
             .price = 15,
             .newVehicleIDAfterPurchase = Build::RearWheel.With(Memory::VehicleID, 11),
             .carIndex = 1});
    // The same field is changed while the purchase waits. Here the bought wheel wins, 11 over 3,
    // whereas a change to another part would be kept.
    Install(Build::RearWheel, 3);
    // The buyer is no longer live when the answer comes, so the purchase has to be written to its
    // record in slot 1 and leave the live fields alone.
    GetIn(0);
    Settle();
    EXPECT_EQ(Build::RearWheel.Read(Car(1).VehicleID), 11);
    EXPECT_EQ(Car(1).PremiumWheels, "11111111111111");
    EXPECT_EQ(Memory::PremiumWheels, "0000000000000");

    BuyItem({.item = GoldItemPurchase::PremiumHood,
             .price = 15,
             .newVehicleIDAfterPurchase = Build::Hood.With(Memory::VehicleID, 9),
             .carIndex = 0,
             .partID = 12});
    Settle();
    // The hood shown is the premium part 12 from partID, not the 9 in the build.
    EXPECT_EQ(Memory::GetVehicleHoodID(), 12);
    EXPECT_TRUE(OwnsPremiumPart(BackendGarage()->At(0)->hoods, FirstPremiumID::Hood, 12));
    EXPECT_EQ(LastLog()["PartID"], "12");
}

TEST_F(Purchase, NothingIsGivenWithoutPayment) {
    // One more than the 100 gold owned: refused at the press, with no answer to wait for.
    Buy("", 101, {.kind = PurchaseKind::TwinTurbo});
    EXPECT_FALSE(Memory::PurchaseInProgress);

    Install(Build::Exhaust, 4);
    Buy("", 50, {.kind = PurchaseKind::TwinTurbo});
    // The connection goes after the press but before the answer is delivered, so the purchase is
    // already open when it fails.
    server.reachable = false;
    Settle();
    EXPECT_EQ(Build::AdderOf(Memory::VehicleID), Adder::None);
    EXPECT_EQ(Build::Exhaust.Read(Memory::VehicleID), 4) << "what was fitted just before is not lost";
    EXPECT_TRUE(Memory::BackendServiceNotAvail);
    EXPECT_FALSE(Memory::PurchaseInProgress);
    EXPECT_EQ(Balances().gold, 100);
}

TEST_F(Purchase, ASpendWhoseAnswerWasLostIsSettledOnceTheServerIsBack) {
    // The first spend is taken but its answer is lost; the second never arrives.
    for (const auto& [kind, arrives] :
         {std::pair{PurchaseKind::NitrousFogger, true}, {PurchaseKind::RootsBlower, false}}) {
        // An answer returned from here replaces the server's own. Handling the request first takes
        // the gold though the game hears of a failure; otherwise the server never sees the spend.
        server.intercept = [this, arrives](const Backend::Request& request) {
            if (arrives) server.service.Handle(request);
            return std::optional(Backend::Answer::Unavailable());
        };
        Buy("", 25, {.kind = kind});
        Settle();
        EXPECT_NE(Build::AdderOf(Memory::VehicleID), KitOf(kind)->adder) << "nothing is given before an answer";

        server.intercept = {};
        Memory::BackendServiceNotAvail = false;
        GoldSpend::AskAgain();
        GoldSpend::AskAgain();  // a second frame, before the answer
        Settle();
        // Both ways end alike: a spend already taken is not charged again, and one that never
        // arrived is charged now.
        EXPECT_EQ(Build::AdderOf(Memory::VehicleID), KitOf(kind)->adder);
    }
    // Two kits at 25 leave 50, although each spend was asked about twice.
    EXPECT_EQ(std::pair(Balances().gold, Memory::GetGold()), std::pair(50, 50));
    EXPECT_EQ(Memory::PowerAdder, "111000000");
    EXPECT_EQ(server.admin.Events("Player_Purchased_Item").size(), 2u);
}

TEST_F(Purchase, AnAccountItemLeavesNoSpendForALaterRunToGiveBack) {
    // Delivered by its own call, the colour is not in the garage: a run killed now must not pay its gold back.
    BuyItem({.item = GoldItemPurchase::TagColor,
             .goldItem = std::make_shared<GoldItemTeamTagColor>(TagColors::teal),
             .price = 10,
             .OnCompletedPurchase = Memory::ProcessGoldItemPurchase});
    Settle();
    EXPECT_EQ(Balances().gold, 90);
    EXPECT_EQ(UserData()["TeamColor"], "teal");
    EXPECT_EQ(Preferences::GetString("OpenGoldSpends"), "");
}

}  // namespace

}  // namespace kestrune
