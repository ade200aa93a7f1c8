/*
 * Checks the strings that describe a car, in which each part has a fixed place and width, and what
 * is worked out from them: inventory, power, class rules and price. Some functions take the string
 * as an argument, while others judge the current vehicle held in Memory. Tests of the latter
 * install a vehicle first, since that state is shared by the whole program.
 */
#include <gtest/gtest.h>

#include "carbuild/Dyno.h"
#include "carbuild/TechCard.h"
#include "carbuild/VehiclePrice.h"
#include "core/Memory.h"
#include "mainmenu/MainMenu.h"

namespace kestrune {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(Field, NeverLeavesItsString) {
    EXPECT_EQ(Build::StallRpm.Read(Build::Default), 15);
    // A value too wide for its field leaves the string as it was: 250 does not fit the two digits
    // of the stall speed. Narrower numbers are padded, so 7 is stored as 07.
    EXPECT_EQ(Build::StallRpm.With(Build::Default, 250), Build::Default);
    EXPECT_EQ(Build::StallRpm.Text(Build::StallRpm.With(Build::Default, 7)), "07");
    EXPECT_EQ(Build::StallRpm.With(Build::Default, "123"), Build::Default);
    // The string ends before the fuel field begins, so writing changes nothing and reading gives
    // no value.
    EXPECT_EQ(Build::Fuel.With("00", 3), "00");
    EXPECT_EQ(Build::Fuel.TryRead("00"), std::nullopt);
    EXPECT_EQ(Build::Body.TryRead("-1"), std::nullopt);
    EXPECT_EQ(Build::Repaired("07123").size(), 100u);
}

TEST(Build, InstallersMoveIdsIntoTheExtendedRecord) {
    // The string names body 7 and the record names body 50: the string wins, and its number moves
    // into the record. What stays in the string is the marker 99, which sends readers to the
    // record, so the second call takes body 100 from there.
    Memory::SetExtendedVehicleID(Build::Body.With(Build::Default, 7), {.bodyID = 50});
    EXPECT_TRUE(Memory::VehicleID.starts_with("99"));
    EXPECT_EQ(Memory::GetVehicleBodyId(), 7);
    Memory::SetExtendedVehicleID(Memory::VehicleID, {.bodyID = 100});
    EXPECT_EQ(Memory::GetVehicleBodyId(), 100);

    // For textures the marker is 98. Only Scoop1 carries it beforehand, so only its entry in the
    // record, 130, survives; the others are overwritten with the numbers from the paint string.
    // Afterwards every layer holds the marker.
    const std::string paint = Paint::Scoop1.Texture().With(Paint::Initial, 98);
    Memory::SetExtendedPaintID(paint, {.texturesID = {{1, 130, 3, 4, 5, 6}}});
    EXPECT_EQ(Memory::VehicleExtendedID.texturesID, (ExtendedVehicleID::Textures{0, 130, 0, 52, 52, 52}));
    for (const auto& layer : Paint::Layers) EXPECT_EQ(layer.Texture().Read(Memory::PaintID), 98);
    // With the marker set but an empty record, the texture reads as 0.
    EXPECT_EQ(Memory::GetVehicleScoop1TextureID(paint, {}), 0);
}

TEST(Build, InventoryRisesDigitByDigitExceptUnderSpecialtyWheels) {
    std::string inventory = Build::StallRpm.With(Build::EmptyInventory(), 19);
    std::string build = Build::StallRpm.With(Build::Default, 25);
    Build::FrontWheel.Write(build, 31);
    Build::RearWheel.Write(build, 5);
    Build::RaiseInventory(inventory, build);
    // Each digit keeps the higher of the two: 19 and 25 give 2 from the build and 9 from the
    // inventory, hence 29, which neither of them held.
    EXPECT_EQ(Build::StallRpm.Read(inventory), 29);
    // Front wheel 31 is a specialty wheel and does not raise the inventory; the ordinary rear
    // wheel 5 does.
    EXPECT_EQ(Build::FrontWheel.Read(inventory), 0);
    EXPECT_EQ(Build::RearWheel.Read(inventory), 5);
}

TEST(Build, RacersAreKnownByBodyAndLivery) {
    // The result is a number, with 0 for a body that belongs to no racer.
    EXPECT_EQ(Memory::IsRealRacer(96), 23);
    EXPECT_EQ(Memory::IsRealRacer(78), 0);
    EXPECT_FALSE(Memory::IsSteelBody(0));
    EXPECT_EQ(Memory::HasCustomPaint(82, Paint::Lettering2.Texture().With(Paint::Initial, 84), {}), 16);
    EXPECT_EQ(Memory::HasCustomPaint(88, Paint::Lettering2.Texture().With(Paint::Initial, 76), {}), 0);
    // The order of the last two arguments matters: 80 in the first of them means RS, in the second
    // Top.
    EXPECT_TRUE(Memory::HasRS(79, 80, 0) && !Memory::HasRS(79, 0, 80));
    EXPECT_TRUE(Memory::HasTop(79, 0, 80) && !Memory::HasTop(79, 80, 0));
}

TEST(ExtendedVehicleID, HasAFixedByteForm) {
    const std::pair<ExtendedVehicleID, Bytes> cases[] = {
        {{}, {0, 0, 0, 0, 0, 0}},
        {{100, 12, 3, {{0, 0, 0, 98, 0, 0}}}, {1, 0, 100, 0, 12, 3, 0, 0, 0, 0, 0, 0, 98, 0, 0, 0, 0, 0}},
        {{.accessoriesID = {5, 300}}, {0, 2, 0, 0, 0, 0, 5, 0, 0x2C, 1}},
    };
    // Both directions are held against the same bytes. A round trip alone would still pass if
    // reading and writing changed together.
    for (const auto& [record, bytes] : cases) {
        EXPECT_EQ(ExtendedVehicleID::Serialize(record), bytes);
        EXPECT_EQ(ExtendedVehicleID::Deserialize(bytes), record);
    }
    // Input that ends too early gives an empty record, not one filled halfway.
    for (const Bytes& cut : {Bytes{}, Bytes{0, 0, 7}, Bytes{1, 0, 7, 0, 0, 0, 1, 2}})
        EXPECT_EQ(ExtendedVehicleID::Deserialize(cut), ExtendedVehicleID());
}

TEST(PremiumBits, SpanThreeWordsAndNoMore) {
    PremiumBits bits{};
    // Bits count from the base, 10, over three words of 32. Id 41 is bit 31, the sign bit of the
    // first word, and 75 is bit 65, which is bit 1 of the third. Ids 9 and 106 would be bits -1
    // and 96, just outside, and are ignored.
    for (const int id : {9, 41, 75, 106}) SetPremiumPart(bits, 10, id);
    EXPECT_EQ(bits, (PremiumBits{INT32_MIN, 0, 2}));
    EXPECT_TRUE(OwnsPremiumPart(bits, 10, 41));
    EXPECT_FALSE(OwnsPremiumPart(bits, 10, 106));
}

TEST(Dyno, GivesTheKnownFigures) {
    const std::pair<const char*, DynoFigures> cases[] = {
        {"0000000000", {250, 350, 5000}},   {"0000000001", {390, 580, 5500}},   {"1011111110", {500, 480, 6000}},
        {"1211121610", {650, 540, 6500}},   {"1222232210", {850, 600, 7000}},   {"2222233210", {1100, 850, 7300}},
        {"3322233420", {1500, 1200, 8000}}, {"3333333324", {3790, 2910, 9500}}, {"3333333323", {2500, 2000, 9500}},
        {"3333333636", {3500, 2500, 9500}}, {"9x", {250, 350, 5000}},
    };
    // A key that is not understood, such as 9x, gets the same figures as the key of all zeros.
    for (const auto& [key, figures] : cases) EXPECT_EQ(DynoOfKey(key), figures) << key;
    // The last digit alone lifts this engine from 1100 to 1700 horsepower.
    EXPECT_EQ(DynoOfKey("2222233211").horsepower, 1700);
    EXPECT_EQ(EngineKey(MainMenu::GetRandomBuilderVehicle()), "2222233210");
}

TEST(TechCard, JudgesTheCurrentBuild) {
    // Installs a default build with one body and one changed part, then strings together the
    // numbers of the checks it passes: "13458" means that 2 refuses it, as do 0, 6, 7 and 9.
    const auto legalClasses = [](int body, Field part, auto value) {
        Memory::SetExtendedVehicleID(part.With(Build::Body.With(Build::Default, body), value), {});
        std::string classes;
        for (int number = 0; number <= 9; ++number)
            if (TechCard::RunCheck(number)) classes += std::to_string(number);
        return classes;
    };
    EXPECT_EQ(legalClasses(1, Build::PowerAdder, 1), "123458");
    EXPECT_EQ(legalClasses(1, Build::PowerAdder, 2), "13458");
    EXPECT_EQ(legalClasses(1, Build::WheelieBars, 1), "5");
    EXPECT_EQ(legalClasses(1, Build::RollCage, 7), "58");
    EXPECT_EQ(legalClasses(35, Build::Fuel, 6), "678");
    EXPECT_EQ(legalClasses(35, Build::Fuel, 7), "78");
    EXPECT_EQ(legalClasses(53, Build::Fuel, 0), "");
    // Nitrous X refuses blocks 2 and 3 only.
    EXPECT_EQ(legalClasses(1, Build::EngineBlock, 1), "123458");
    EXPECT_EQ(legalClasses(1, Build::EngineBlock, 3), "13458");
    EXPECT_EQ(legalClasses(1, Build::EngineBlock, 4), "123458");
}

TEST(TechCard, FailsAStepWhoseDigitsAreNotDigits) {
    // What a step reads as a number fails on anything else; a digit compared as text only fails if it is refused.
    const std::tuple<int, Field, std::string_view, std::string> cases[] = {
        {1, Build::WheelieBars, "x", "5"},   {1, Build::StallRpm, "1x", "58"},
        {1, Build::GearCount, "x", "13458"}, {1, Build::Fuel, "x", "2458"},
        {35, Build::Fuel, "x", "78"},        {1, Build::PowerAdder, "x", "13458"},
        {1, Build::RollCage, "x", "123458"}, {1, Build::EngineBlock, "x", "123458"},
    };
    for (const auto& [body, part, text, classes] : cases) {
        Memory::SetExtendedVehicleID(part.With(Build::Body.With(Build::Default, body), text), {});
        // With returns the string unchanged when a text does not fit, so this confirms that the
        // odd text really is in the build before the classes are judged.
        ASSERT_EQ(part.Text(Memory::VehicleID), text);
        std::string legal;
        for (int number = 1; number <= 8; ++number)
            if (TechCard::RunCheck(number)) legal += std::to_string(number);
        EXPECT_EQ(legal, classes) << "\"" << text << "\" at " << part.position;
    }
}

TEST(TechCard, WeighsThePowerThatTheHeaderAndTheDynoLastGave) {
    // x275 goes by the header's figure, Ultra Street and Outlaw Drag Radial by the dyno's; the build's own power,
    // here far above every limit, is not looked at.
    const std::string engine = Build::EngineParts.With(Build::Body.With(Build::Default, 1), "333333332");
    Memory::SetExtendedVehicleID(Build::PowerAdder.With(engine, 4), {});
    // Guards the premise: if the build's own power were not above the highest limit, the rows
    // below could not show that it is ignored.
    ASSERT_GT(DynoOfBuild(Memory::VehicleID).horsepower, 2100);
    // Each limit is tested at its value and one above, and passing it drops one class: 1201 by the
    // header drops 3, while 1001 by the dyno drops 1 and 2101 drops 4. The header's limit is
    // therefore 1200, the dyno's 1000 and 2100.
    const std::tuple<int, int, std::string> cases[] = {
        {1200, 1000, "13458"}, {1201, 1000, "1458"}, {250, 1001, "3458"}, {250, 2100, "3458"}, {250, 2101, "358"},
    };
    for (const auto& [header, dyno, classes] : cases) {
        Memory::Horsepower = header;
        Dyno::hpnew = dyno;
        std::string legal;
        for (int number = 1; number <= 8; ++number)
            if (TechCard::RunCheck(number)) legal += std::to_string(number);
        EXPECT_EQ(legal, classes) << header << " hp by the header, " << dyno << " by the dyno";
    }
}

TEST(VehiclePrice, NoPartOrBodySellsAtAProfit) {
    EXPECT_EQ(VehiclePrice::DetermineVehiclePrice(Build::Placeholder), 7150);
    // The placeholder with one part changed; its hood 3 is worth 150.
    const std::tuple<Field, int, int> parts[] = {
        {Build::RollCage, 2, 7900},   {Build::RollCage, 3, 14650},  {Build::RollCage, 4, 7150},
        {Build::RollCage, 9, 7150},   {Build::RearWheel, 10, 7150}, {Build::RearWheel, 5, 7400},
        {Build::Hood, 1, 7000},       {Build::Hood, 9, 7000},       {Build::PowerAdder, 6, 10150},
        {Build::PowerAdder, 8, 7150}, {Build::Intake, 6, 7150},     {Build::Body, 55, 6150},
        {Build::Body, 16, 6150},      {Build::Body, 60, 7150},      {Build::Body, 99, 7150},
    };
    // The difference from 7150 is what the part adds or takes. Roll cage 3 adds 7500, hood 1 loses
    // the 150 of hood 3, and body 55 takes off 1000. Levels without a price, such as roll cage 9,
    // change nothing.
    for (const auto& [part, level, value] : parts)
        EXPECT_EQ(VehiclePrice::DetermineVehiclePrice(part.With(Build::Placeholder, level)), value)
            << part.position << " at " << level;
    // The installer moves the body into the extended record and leaves its marker, which takes no deduction.
    Memory::SetExtendedVehicleID(Build::Body.With(Build::Placeholder, 55), {});
    ASSERT_EQ(Memory::GetVehicleBodyId(), 55);
    // The same body 55 cost 1000 above while its number was still in the string; here only the
    // string is passed, and it holds the marker.
    EXPECT_EQ(VehiclePrice::DetermineVehiclePrice(Memory::VehicleID), 7150);
}

TEST(VehiclePrice, SalesComeFromTheTitleData) {
    EXPECT_EQ(VehiclePrice::VehicleGoldPrices.size(), 77u);
    // Car 3 is discounted just like car 2 but hidden from sale, so it must not be listed. Car 1 is
    // at its default price and is no sale either.
    Memory::hiddenPurchases["Vehicles"] = {3};
    VehiclePrice::GetVehicleGoldPrices(R"([{"ID":1,"DefaultPrice":100,"CurrentPrice":100},
        {"ID":2,"DefaultPrice":100,"CurrentPrice":80}, {"ID":3,"DefaultPrice":100,"CurrentPrice":80}])");
    VehiclePrice::LoadVehicleSales();
    EXPECT_EQ(MainMenu::NewCarSales, std::vector{2});
    VehiclePrice::GetVehicleGoldPrices("{oops");
    // After unreadable text the table has 77 entries, as many as before any prices were loaded.
    EXPECT_EQ(VehiclePrice::VehicleGoldPrices.size(), 77u);
}

}  // namespace

}  // namespace kestrune
