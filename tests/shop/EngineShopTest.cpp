/*
 * Runs the engine pages of the shop in a live game and checks prices, ownership, previews, layout
 * and the stored build. Most of the work goes through Open, which sets a level and starts a page
 * together with the Dyno; a test then taps through a script or reads the visible widgets.
 * Memory::VehicleID is the car as it stands now, and the first car in the garage is what has been
 * saved. Ownership of crates and power adders is kept beside the build, in strings with one
 * character for each item, so a test can set it by writing such a string.
 */
#include <gmock/gmock.h>

#include "carbuild/Dyno.h"
#include "core/LangResolver.h"
#include "core/MenuDriver.h"
#include "mainmenu/MainMenu.h"
#include "platform/gui/Gui.h"
#include "store/GoldMenu.h"
#include "support/GameTest.h"
#include "support/Places.h"

namespace kestrune {
namespace {

struct EngineShop : GameTest {
    EngineShop() { PlayAsGuest(); }

    // The level is stored before the page is activated, because a page brings a level outside its
    // range back into it on opening. A test that needs such a level to stay must write it after
    // this call. The wait gives the page and the Dyno time to run before anything is checked.
    void Open(const char* page, int level) {
        Memory::PartIndex = level;
        MenuDriver::ActivateSub(page);
        MenuDriver::ActivateHelperScript("Dyno");
        game.Wait(0.1);
    }
    // Reads the garage and not the current car, so that a purchase that was saved can be told from
    // one that only changed Memory.
    static std::string SavedBuild() { return GoldMenu::GetLocalGarage()->At(0)->VehicleID; }

    /// What the buttons of the right frame say, from the top.
    std::vector<std::string> Actions() const {
        std::vector<std::string> texts;
        for (const Widget* widget : game.VisibleWidgets())
            if (widget->style->name == "PartsButton") texts.push_back(widget->text);
        return texts;
    }
};

TEST_F(EngineShop, TheSecondHubRunsTheDynoWhenItIsOpenedFirst) {
    // Activates the hub directly: Open would start the Dyno itself, and the test would no longer
    // show that the hub does so.
    MenuDriver::ActivateMain("EngineMenu2");
    Play("expect \"Horsepower: 1100 HP\"");
}

TEST_F(EngineShop, TheMetersFillBoxesAQuarterOfTheScreenHigh) {
    Open("EngineExhaust", 1);
    // The boxes are 0.25 high but start only 0.09 apart, so they overlap; the height of a box is
    // not the distance between the meters.
    ExpectPlaces(game, {{"MeterTrack", "", {0.041f, 0.495f, 0.15f, 0.25f}},
                        {"MeterHorsepower", "", {0.041f, 0.495f, 0.15f, 0.25f}},
                        {"MeterTorque", "", {0.041f, 0.585f, 0.15f, 0.25f}},
                        {"MeterRpm", "", {0.041f, 0.675f, 0.15f, 0.25f}}});
}

TEST_F(EngineShop, CashBuysTheNextLevelAndSavesItAtOnce) {
    Open("EngineExhaust", 1);
    // The +50 compares the shown part with the fitted one, which gives 1100 HP. Once the part is
    // bought it is compared with itself, hence +0, and $10000 less $500 leaves $9500.
    Play(R"script(expect "Installed"
        expect "850 Ft-Lb (+0)"
        tap "RightArrow"
        expect "Zoomies"
        expect "1150 HP (+50)"
        expect "$2 Gold"
        expect "$500 Cash"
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
    // Both "No" and a tap outside the question close it without spending anything, so the balance
    // is still 10 until "Yes" takes 4. Level 3 is then in the inventory without having been paid
    // for separately.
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

TEST_F(EngineShop, AQuestionLeftOpenIsNotAskedAgainOnTheNextPage) {
    Play("grant GO 10");
    Open("EngineExhaust", 4);
    Play("tap \"Purchase\"\nexpect \"Are you sure\"");
    Open("EngineHeads", 3);
    EXPECT_FALSE(game.Shows("Are you sure"));
    // The flag is checked beside the text, since the question could be out of sight while the flag
    // is still set.
    EXPECT_FALSE(MainMenu::isDisplayingConfirmGoldPurchaseDialog);
}

TEST_F(EngineShop, TheLastExhaustIsBullHornsExceptOnThePoliceCar) {
    // The whole list is built before the loop body first runs, so the second entry holds the body
    // the car came with, and the second pass puts it back.
    for (const auto& [body, name, picture] : {std::tuple(94, "Rear Exhaust", "Rear_Exhaust"),
                                              {Memory::VehicleExtendedID.bodyID, "Bull Horns", "Exhaust4"}}) {
        ExtendedVehicleID extended = Memory::VehicleExtendedID;
        extended.bodyID = body;
        Memory::SetExtendedVehicleID(Build::Exhaust.With(Memory::VehicleID, 4), extended);
        MenuDriver::ActivateMain("EngineMenu1");
        game.Expect(fmt::format("Exhaust: {}\n", name));
        Open("EngineExhaust", 4);
        game.Expect(fmt::format("{}.", name));
        EXPECT_TRUE(std::ranges::any_of(game.VisibleWidgets(), [&](const Widget* widget) {
            return widget->style->name == picture;
        })) << picture;
    }
}

// No such exhaust is sold, but the picture of the last one goes for every level above it.
TEST_F(EngineShop, AboveTheLastExhaustItsPictureStaysInItsPlace) {
    // Heights are shares of the screen's height, so a width is multiplied by 1.78, about 16:9, to
    // get an equal length: 0.18 wide and 0.18 * 1.78 = 0.3204 high is a square picture on such a
    // screen.
    for (const auto& [body, picture] :
         {std::pair(94, Place{"Rear_Exhaust", "", {0.798f, 0.065f, 0.18f, 0.18f * 1.78f}}),
          {Memory::VehicleExtendedID.bodyID, Place{"Exhaust4", "", {0.83f, 0.15f, 0.116f, 0.11f * 1.78f}}}}) {
        ExtendedVehicleID extended = Memory::VehicleExtendedID;
        extended.bodyID = body;
        Memory::SetExtendedVehicleID(Memory::VehicleID, extended);
        Open("EngineExhaust", 4);
        // Level 5 is written after Open, which would have brought it back into range. The ASSERT
        // makes sure that it held while the page ran.
        Memory::PartIndex = 5;
        game.Wait(0.1);
        ASSERT_EQ(Memory::PartIndex, 5);
        ExpectPlaces(game, {picture});
    }
}

TEST_F(EngineShop, TheRearExhaustIsDescribedByItsTranslatedNameAndAFullStop) {
    LangResolver::lang["Rear Exhaust"] = "Auspuff hinten";
    // This entry must stay unused. If the name were looked up with its full stop, the description
    // would show this text; the stop is added after the translation.
    LangResolver::lang["Rear Exhaust."] = "not looked up";
    ExtendedVehicleID extended = Memory::VehicleExtendedID;
    extended.bodyID = 94;
    Memory::SetExtendedVehicleID(Memory::VehicleID, extended);
    Open("EngineExhaust", 4);
    EXPECT_EQ(Dyno::PartName, "Auspuff hinten");
    EXPECT_EQ(Dyno::PartDescription, "Auspuff hinten.");
}

TEST_F(EngineShop, TheSheetLeavesOutALineWhoseCharacterIsNoDigit) {
    std::string build = Memory::VehicleID;
    build[Build::Crankshaft.position] = 'x';
    build[Build::PowerAdder.position] = '-';
    Memory::SetExtendedVehicleID(build, Memory::VehicleExtendedID);
    MenuDriver::ActivateMain("EngineMenu1");
    // The sheet has to be on the screen first, because the checks for missing lines would also
    // pass on an empty page.
    game.Expect("Block: ");
    for (const char* line : {"Crank:", "Boost:"}) EXPECT_FALSE(game.Shows(line)) << line;
    EXPECT_TRUE(game.Shows("Pistons: ") && game.Shows("Intake: "));
}

// Such a level is not for sale: there is no part of that level to fit.
TEST_F(EngineShop, ALevelOutsideTheCatalogueKeepsTheLastEntryAndIsOnlyPreviewed) {
    Open("EngineIntake", 3);
    game.Expect("Dual Quads");
    Memory::PartIndex = 7;
    game.Wait(0.1);
    EXPECT_EQ(Memory::PartIndex, 7);
    // The level on trial reaches the Dyno's key unchanged, in its eighth character, while the name
    // and description stay those shown for level 3.
    EXPECT_EQ(Dyno::DynoID.substr(7, 1), "7");
    EXPECT_EQ(Dyno::PartName, "Dual Quads");
    EXPECT_TRUE(game.Shows("Full race intake and carburetors"));
    EXPECT_EQ(Actions(), std::vector<std::string>{});
    EXPECT_FALSE(game.FindButton("RightArrow"));
    Play("tap \"LeftArrow\"\nexpect \"Electronic Injection\"");
    // The fitted intake is still 2, so trying out levels wrote nothing to the current build.
    EXPECT_EQ(Build::Intake.Read(Memory::VehicleID), 2);
}

// The pages that offer their part also under a hub's name would draw it over the engine's sheet.
TEST_F(EngineShop, UnderAHubsNameAPageShowsTheSheetAlone) {
    for (const char* page : {"EngineIgnition", "EngineBoost", "EngineBlock", "EngineCrate"}) {
        Open(page, 1);
        // Only the name of the screen changes. The page opened above is still active, which is the
        // state in which it could draw over the sheet.
        Memory::GameScreen = "EngineMenu2";
        game.Wait(0.1);
        std::vector<Rect> sheet;
        for (const Widget* widget : game.VisibleWidgets())
            if (widget->text.starts_with("Block: ") || widget->text.starts_with("Intake: "))
                sheet.push_back(widget->ScreenRect());
        ASSERT_EQ(sheet.size(), 4u) << page;  // two columns, each over its shadow
        for (const Widget* widget : game.VisibleWidgets()) {
            // The sheet's own widgets are recognised by an equal rectangle and skipped together
            // with the background. For the others a shared area of zero passes, so edges may
            // touch.
            if (widget->style->name == "EngineBackground" || std::ranges::count(sheet, widget->ScreenRect())) continue;
            for (const Rect& column : sheet) {
                const Rect shared = Overlap(widget->ScreenRect(), column);
                EXPECT_EQ(shared.width * shared.height, 0)
                    << page << ": " << widget->style->name << " \"" << widget->text << "\"";
            }
        }
    }
}

TEST_F(EngineShop, TheLeftOffsetNarrowsOnlyTheLowerHeadingAndItsRule) {
    Memory::OffsetLeft = 40;
    Open("EngineIgnition", 1);
    std::vector<float> headings, rules;
    for (const Widget* widget : game.VisibleWidgets()) {
        if (widget->style->name == "Title") headings.push_back(widget->rect.width);
        if (widget->style->name == "Underscore") rules.push_back(widget->rect.width);
    }
    const float w = ScreenSize().x;
    // The upper heading and rule come first in the list. At a width of 1280 the headings are 704
    // and 704 - 40 = 664 wide, the rules 256 and 358.4 - 40 = 318.4.
    EXPECT_THAT(headings, testing::ElementsAre(testing::FloatEq(0.55f * w), testing::FloatEq(0.55f * w - 40)));
    EXPECT_THAT(rules, testing::ElementsAre(testing::FloatEq(0.2f * w), testing::FloatEq(0.28f * w - 40)));
}

TEST_F(EngineShop, ShortOfCashNothingIsFitted) {
    // This leaves $5000 of the starting $10000, which is less than the block costs.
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
    // Left at an even value, the power adders' arrows, which step by two, would never reach an entry to buy.
    Open("EngineBoost", 4);
    Play("expect \"Nitrous Plate\"\nexpect \"Add Gold\"\nexpect \"Nitrous System Package\"");
}

TEST_F(EngineShop, EachInternalEditsItsOwnDigit) {
    Play("grant GO 3");
    Open("EngineInternal", 12);
    // The car gives 1100 HP as it comes, so a weaker part is previewed with 1000 and -100. Level
    // 12 is the last one, hence no right arrow.
    game.Expect("1000 HP (-100)");
    EXPECT_FALSE(game.FindButton("RightArrow"));
    Open("EngineInternal", 9);
    Play("tap \"Purchase\"\ntap \"Yes\"\nexpect \"Installed\"");
    // The whole key is compared, so a purchase that also changed another part's digit would fail
    // here.
    EXPECT_EQ(EngineKey(Memory::VehicleID), "2232233210");
}

TEST_F(EngineShop, TheTurboEnginesAreToldApartByTheirAdders) {
    struct Case {
        std::string_view engine, crates;
        int adder, gold;
        std::vector<std::string> rows;  ///< single turbo, twin turbos
    };
    // In order of gold, which can only be granted.
    const Case cases[] = {
        // Twin turbos on another crate engine are not the twin-turbo engine.
        {"3122223221", "0000000001", 6, 0, {"Add Gold", "Install"}},
        // A single turbo swapped onto the owned twin-turbo engine: fitted, but for sale to whoever can pay.
        {"9333333363", "0000000001", 5, 0, {"Installed", "Install"}},
        {"9333333363", "0000000001", 6, 0, {"Add Gold", "Installed"}},
        {"9333333363", "0000000000", 6, 0, {"Add Gold", "Add Gold"}},
        {"9333333363", "0000000001", 5, 50, {"Purchase", "Install"}},
        {"9333333363", "0000000010", 5, 50, {"Installed", "Add Gold"}},
    };
    int granted = 0;
    for (const Case& c : cases) {
        // Grants only the difference and remembers the new total: 50 - 0 = 50 at the first case
        // with 50 gold, and nothing at the next, whose 50 is no longer greater.
        if (c.gold > granted) Play(fmt::format("grant GO {}", c.gold - std::exchange(granted, c.gold)));
        Memory::SetExtendedVehicleID(
            Build::PowerAdder.With(Build::CrateBlock.With(Memory::VehicleID, c.engine), c.adder),
            Memory::VehicleExtendedID);
        Memory::Crate = c.crates;
        Open("EngineCrate", 8);
        EXPECT_EQ(Actions(), c.rows) << c.engine << " " << c.crates << " adder " << c.adder;
    }
}

// The twin-turbo engine's row shows the question before it looks at the gold, so it stays up on "Add Gold" too.
TEST_F(EngineShop, TheTwinTurboRowKeepsTheGoldQuestionUpWhenTheGoldRunsShort) {
    Play("grant GO 75");
    Memory::Crate = "0000000000";
    Open("EngineCrate", 8);
    // The 2 picks the second Purchase button, that of the twin turbos. Taking 30 away leaves 45
    // gold, too little for either engine.
    Play(R"(tap "Purchase" 2
        expect "Are you sure"
        grant GO -30
        expect "Add Gold"
        expect "Are you sure")");
    EXPECT_EQ(std::ranges::count(Actions(), std::string("Purchase")), 0) << "neither row can be paid for";
}

TEST_F(EngineShop, ACrateBoughtWithCashIsOwnedAlsoOnACarFromAnOlderSave) {
    // The empty string stands for a save without any record of crates. Buying level 1 extends it
    // just far enough to hold that level, giving "1" in memory and in the garage.
    Memory::Crate.clear();
    Open("EngineCrate", 1);
    Play("tap \"Purchase\"\nexpect \" Horsepower 500\"");
    EXPECT_EQ(Memory::Crate, "1");
    EXPECT_EQ(GoldMenu::GetLocalGarage()->At(0)->Crate, "1");
}

TEST_F(EngineShop, AddersAndCratesAreOwnedOnceBoughtAndReplaceEachOther) {
    Play("grant GO 100");
    Open("EngineBoost", 1);
    Play("expect \"$50 Multi Stage\"\ntap \"Install\"\nexpect \" Horsepower 1700\"\nexpect \"2130 HP (+430)\"");
    Open("EngineBoost", 5);
    Play("tap \"Purchase\"\ntap \"Yes\"\nexpect \" Horsepower 2310\"");
    Open("EngineBoost", 1);
    // The single turbo has replaced the first adder, which is still owned and can be installed
    // again without paying.
    EXPECT_EQ(Actions(), (std::vector<std::string>{"Install", "Purchase", "Purchase"}));

    Open("EngineCrate", 2);
    game.Expect("Locked");
    Open("EngineCrate", 4);
    Play("tap \"Install\"\nexpect \" Horsepower 1200\"");
    Open("EngineCrate", 8);
    Play("tap \"Purchase\" 2\ntap \"Yes\"\nexpect \" Horsepower 3500\"");
    // The characters count from level 1, so adders 1, 5 and 6 are owned, and crates 4 and 10.
    // Adder 6 was not bought by itself but came with the twin-turbo engine. The gold went as 100 -
    // 25 - 75 = 0.
    EXPECT_EQ(Memory::PowerAdder, "100011000");
    EXPECT_EQ(Memory::Crate, "0001000001");
    EXPECT_EQ(StoredBalances().gold, 0);

    // What one car has bought, another has not.
    Play("grant GO 25");
    // The new car is given no ownership strings, so the single turbo bought above is for sale
    // again. The 25 gold just granted cover its price but not that of the row below.
    GoldMenu::AddVehicle(
        {.VehicleID = Build::PowerAdder.With(Memory::VehicleID, 0), .VehicleExtendedID = Memory::VehicleExtendedID});
    Open("EngineBoost", 5);
    game.Expect("$25 Single Turbo");
    EXPECT_EQ(Actions(), (std::vector<std::string>{"Purchase", "Add Gold"}));
}

}  // namespace
}  // namespace kestrune
