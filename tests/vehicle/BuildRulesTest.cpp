/*
 * Checks the rules that turn a build string into figures, model names, class verdicts and network
 * values. They are called directly on values made here, with no game running. A stock build with a
 * few changed digits is the usual input, so each expectation can be traced to the digits named
 * beside it.
 */
#include <gtest/gtest.h>

#include "support/Builds.h"
#include "vehicle/assembly/ClassCheck.h"
#include "vehicle/assembly/EngineBay.h"

namespace kestrune {
namespace {

// Clears three fields of the placeholder and then applies the given digits, in that order, so that
// a test can still set those three itself.
std::string StockWith(Digits digits) {
    std::string build = Build::Placeholder;
    for (const Field& field : {Build::RearTire, Build::RearWheel, Build::Hood}) field.Write(build, 0);
    return WithDigits(build, digits);
}

TEST(CarSetup, ClampsRatiosAndRpmButNotTheDrops) {
    CarSetup setup{.Tune = 1.08f};
    setup.ReadSetup(StockWith({{Build::GearRatio(1), 400},
                               {Build::GearRatio(2), 20},
                               {Build::StallRpm, 5},
                               {Build::RevLimit, 0},
                               {Build::ProTune, 8}}));
    EXPECT_EQ(setup.GearRatios[0], 3.92f);
    EXPECT_EQ(setup.GearRatios[1], 0.5f);
    // The drop comes from the ratios as written, 4.00 less 0.20. The limited ones would give 3.92
    // less 0.5, which is 3.42.
    EXPECT_FLOAT_EQ(setup.GearDrops[0], 3.8f);
    EXPECT_EQ(setup.StallRPM, 1000);
    // A rev limit of 0 stays 0, while the low stall speed above comes out as 1000.
    EXPECT_EQ(setup.LimitRPM, 0);
    EXPECT_EQ(setup.Tune, 1.08f);
}

TEST(CarSetup, ASuspensionHelpsOnlyWithTheTyresAndBarsThatItIsSetFor) {
    const auto gain = [](int suspension, int tire, int bars) {
        const std::string build = StockWith({{Build::RearTire, tire}, {Build::WheelieBars, bars}});
        // The same build is measured with and without the suspension, so what the tyres and bars
        // add by themselves cancels out.
        return TractionCapacity(Build::RearSuspension.With(build, suspension)) - TractionCapacity(build);
    };
    EXPECT_EQ(TractionCapacity(StockWith({})), 500);
    EXPECT_EQ(gain(3, 3, 0), 1000);
    EXPECT_EQ(gain(3, 4, 0), 0);
    EXPECT_EQ(gain(4, 9, 0), 0);
    EXPECT_EQ(gain(6, 2, 1), 0);
    EXPECT_EQ(gain(7, 2, 1), 1500);
    EXPECT_EQ(gain(8, 8, 0), 2500);
    EXPECT_EQ(gain(9, 8, 0), 0);
}

TEST(EngineBay, ShowsWhatStandsThroughTheHood) {
    using enum Adder;
    // An empty engine name means that no engine model is shown, and an empty hood name that there
    // is no hood. Hood 12 appears three times because its own flags decide: without them it stays
    // closed even over a screw blower, and with them it opens flat or fully.
    const struct {
        BayBuild build;
        const char *engine, *hood;
    } cases[]{
        {{7, 2, RootsBlower}, "Engine07RootsCowlGarage", "Hood2Open"},
        {{7, 0, None, 6}, "Engine02Garage", "Hood0Open"},
        {{7, 0, NitrousPlate, 4}, "", "Hood0"},
        {{7, 5, ScrewBlower}, "", "Hood5"},
        {{7, 12, ScrewBlower, 0, {.hasOpenFlatHood = true}}, "Engine07ScrewGarage", "Hood12OpenFlat"},
        {{7, 12, NitrousFogger, 3, {.hasOpenHood = true}}, "LexanCowl", "Hood12Open"},
        {{7, 12, ScrewBlower}, "", "Hood12"},
        {{66, 1, TwinTurbo, 6, {}, true}, "Engine08Garage", "Hood1OpenReal"},
        {{90, 0, NitrousPlate, 3}, "", "Hood0"},
        {{69, 3, None, 1}, "Engine08Garage", "Hood3"},
        {{77, 0, None, 0}, "", "Hood0"},
        {{85, 0, TwinTurbo}, "EngineFullTwins", "Hood0"},
        {{85, 0, NitrousPlate, 6}, "Engine08GarageFull", "Hood0Open"},
        {{82, 0, NitrousPlate, 3}, "", "Hood0"},
        {{84, 0, NitrousPlate, 3}, "LexanCowl", "Hood0Open"},
        {{84, 1, NitrousPlate, 6}, "", "Hood1"},
        {{54, 2, None, 0}, "Engine01", ""},
    };
    for (const auto& [build, engine, hood] : cases) {
        const BayModels models = ChooseBayModels(build);
        EXPECT_EQ(models.engine.name, engine) << build.body << hood;
        EXPECT_EQ(models.hood, hood) << build.body;
    }
    EXPECT_EQ(ChooseBayModels({80, 4, BeltSupercharger}).scoop, (PartModel{"SmallBoost_2", Facing::Straight}));
    EXPECT_EQ(ChooseBayModels({1, 0}).scoop.name, "");
}

TEST(ClassCheck, DependsOnWhoAsks) {
    using enum RuleSet;
    EXPECT_EQ(ChooseClassCheck("x275 Race", "", 3), (ClassCheck{3, OwnClass}));
    // The page decides here: a car set to class 5 is still checked for class 3.
    EXPECT_EQ(ChooseClassCheck("x275 Qualifying", "", 5), (ClassCheck{3, Tournament}));
    EXPECT_EQ(ChooseClassCheck("Battle", "4011", 0), (ClassCheck{3, Grudge}));
    // With this code no check is made, even though a class is given.
    EXPECT_EQ(ChooseClassCheck("Battle", "A011", 9), ClassCheck{});

    const std::string stock = StockWith({});
    // The two figures lie on either side of the 1200 that class 3 allows. The car's own class goes
    // by the stated 1300 and fails it; the tournament goes by the measured 1150 and lets it pass.
    const InspectedCar strong{.build = stock, .statedHorsepower = 1300, .dynoHorsepower = 1150};
    EXPECT_FALSE(Passes({3, OwnClass}, strong));
    EXPECT_TRUE(Passes({3, Tournament}, strong));
    EXPECT_TRUE(Passes({2, OwnClass}, strong));
    EXPECT_FALSE(Passes({2, Tournament}, strong)) << "it has no nitrous plate";
    EXPECT_FALSE(Passes({7, Grudge}, strong)) << "it is no pro mod";
    EXPECT_FALSE(Passes({8, Grudge}, {.build = StockWith({{Build::WheelieBars, 2}})}));
}

TEST(CarData, TravelsWholeAndIsRepairedWhenDamaged) {
    // Registered before anything is packed, as the values include the extended record.
    ExtendedVehicleID::RegisterCustomType();
    // The body field stops at 99, so the true number 100 travels in the extended record, and the
    // model path must use that.
    const CarData sent{.VehicleID = StockWith({{Build::Body, 99}}),
                       .PaintID = Paint::Placeholder,
                       .UserName = "Ace",
                       .DialIn = 9.5f,
                       .Horsepower = 900,
                       .VehicleExtendedID = {.bodyID = 100}};
    NetValues values = PackCarData(sent);
    // Compares the packed forms, which covers every packed value at once.
    EXPECT_EQ(PackCarData(UnpackCarData(values)), values);
    EXPECT_EQ(BodyModelPath(sent), "Vehicles/100/BaseLow");

    NetValues tooLong = values;
    // One digit too many. The build is replaced by a repaired one, but the paint beside it is
    // kept.
    tooLong[0] = sent.VehicleID + "0";
    EXPECT_EQ(UnpackCarData(tooLong).VehicleID, Build::Repaired("01"));
    EXPECT_EQ(UnpackCarData(tooLong).PaintID, sent.PaintID);

    // Marks the texture as listed in the extended record, which is removed two lines below, so the
    // paint falls back to the initial one.
    values[1] = Paint::Wing1.Texture().With(sent.PaintID, Paint::ExtendedTextureMarker);
    values[8] = std::string("many");
    values.pop_back();  // the record, with the body id and any texture list
    // The empty list checks that a value which is absent altogether is replaced just like a
    // damaged one.
    for (const NetValues& damaged : {values, NetValues{}}) {
        const CarData car = UnpackCarData(damaged);
        EXPECT_EQ(car.VehicleID, Build::Repaired("01"));
        EXPECT_EQ(car.PaintID, Paint::Initial);
        EXPECT_EQ(car.Horsepower, 250);
    }
}

}  // namespace
}  // namespace kestrune
