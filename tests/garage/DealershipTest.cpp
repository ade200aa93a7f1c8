/*
 * Drives the dealership in a running game and checks which car is on show, what it costs, and what
 * a purchase or a way out leaves behind. Tests tap buttons, or write the model into
 * Memory::PartIndex, and let game time pass before they read the result. The car on show lives in
 * global strings of Memory, with the condition and the sale list in MainMenu. The player's own car
 * uses the same strings, so several tests note them before they go in and compare them after they
 * leave.
 */
#include <set>

#include "garage/LightBarController.h"
#include "garage/presets/Presets.h"
#include "mainmenu/MainMenu.h"
#include "mainmenu/dealership/Catalogue.h"
#include "platform/base/Strings.h"
#include "platform/scene/Random.h"
#include "platform/scene/World.h"
#include "shop/paint/Livery.h"
#include "store/RealRacerUtil.h"
#include "store/RealRacers.h"
#include "support/GameTest.h"

namespace kestrune {
namespace {

class Dealership : public GameTest {
protected:
    void Press(std::initializer_list<std::string_view> buttons) {
        for (const std::string_view button : buttons) game.Tap(button);
        game.Wait(0.1);
    }

    // The write alone changes no car: the wait gives the game frames in which to notice the new
    // index and put that model on show.
    void Show(int model) {
        Memory::PartIndex = model;
        game.Wait(0.1);
    }

    bool ShowsStyle(std::string_view style) {
        return std::ranges::any_of(game.VisibleWidgets(),
                                   [&](const Widget* widget) { return widget->style->name == style; });
    }
};

TEST_F(Dealership, TheCategoriesShowAllTheirPicturesBeforeTheirNames) {
    PlayAsGuest();
    Press({"DEALERSHIP"});
    std::string order;
    for (const Widget* widget : game.VisibleWidgets()) {
        // One letter for each widget in drawing order, so a single string holds both the counts
        // and the order. Pictures and names drawn in turn would give "ftft..." and fail.
        if (widget->style->name == "BasicButtonNewCar") order += 'f';
        if (widget->style->name == "PartsButton") order += 't';
    }
    EXPECT_EQ(order, std::string(10, 'f') + std::string(10, 't'));
}

TEST_F(Dealership, OnlyOneRacerHasItsTitleDrawnOverItsPicture) {
    PlayAsGuest();
    Press({"DEALERSHIP", "REAL RACERS"});
    for (const auto& [model, pictureFirst] : {std::pair(76, true), {65, false}, {72, false}}) {
        Show(model);
        const auto widgets = game.VisibleWidgets();
        const auto title = std::ranges::find(widgets, std::string("Tuned and Ready!"), &Widget::text);
        const auto picture = std::ranges::find_if(
            widgets, [](const Widget* widget) { return widget->style->name.starts_with("RacerPicture"); });
        // A missing widget gives end(), which compares as later than any real one. Without this
        // check, a lost title would pass for one drawn over its picture.
        ASSERT_TRUE(title != widgets.end() && picture != widgets.end()) << model;
        EXPECT_EQ(picture < title, pictureFirst) << model;
    }
}

// The garage button opens the car's page as a screen of its own: written in only as a name, nothing would draw it, and
// the player would stand before an empty garage.
TEST_F(Dealership, TheGarageButtonLeavesForTheCarsPage) {
    PlayAsGuest();
    Press({"DEALERSHIP", "TRUCKS", "GarageIcon"});
    EXPECT_EQ(Memory::GameScreen, "GarageMyCar");
    EXPECT_TRUE(ShowsStyle("EngineIcon"));
    EXPECT_TRUE(ShowsStyle("AllCarsNew"));
}

// Installs 300 cars, 100 models in three conditions, straight through InstallDealershipCar with no
// page open. The condition has to be set before each call.
TEST_F(Dealership, EveryModelHasASoundPresetInEveryCondition) {
    for (int model = 1; model <= 100; ++model) {
        for (const char* condition : {"Builder", "Restored", "Turn Key"}) {
            SCOPED_TRACE(std::to_string(model) + condition);
            MainMenu::Condition = condition;
            InstallDealershipCar(model);
            EXPECT_EQ(Memory::GetVehicleBodyId(), model);
            EXPECT_TRUE(Memory::VehicleID.size() == Build::Length && IsAllDigits(Memory::VehicleID));
            EXPECT_TRUE(IsSoundPaint(Memory::PaintID, Memory::VehicleExtendedID));
            EXPECT_EQ(Memory::PlateID == "BAD-BUS", model == 34);
            // The bool counts as 0 or 1: one premium item for models 98 to 100 sold Turn Key, none
            // for the rest. As model 99 as a Builder follows model 98 as Turn Key, an install also
            // has to clear what the last one left.
            EXPECT_EQ(MainMenu::PremiumItems.size(), model >= 98 && MainMenu::Condition == "Turn Key");
        }
    }
    // Reads what the loop's last install left behind, model 100 as Turn Key: bit 22 of the first
    // value and nothing in the other two.
    EXPECT_EQ(MainMenu::PremiumItems.at(EPremiumItem::PremiumTextures), (PremiumBits{1 << 22, 0, 0}));
    EXPECT_EQ(FindPreset(1, "Builder")->build, Build::Placeholder);
    EXPECT_FALSE(FindPreset(1, "Mint"));
}

TEST_F(Dealership, SellsExactlyTheTruckOnShowForCashOnce) {
    PlayAsGuest();
    Press({"DEALERSHIP", "TRUCKS"});
    Play("expect \"$15 Gold\"\nexpect \"$8000 Cash\"");
    std::set<int> seen;
    // A body met twice would leave the set smaller than eleven. The truck shown at the start is
    // not put in, so the walk may end on it.
    for (int i = 0; i < 11; ++i) {
        Press({"RightArrow"});
        seen.insert(Memory::GetVehicleBodyId());
    }
    EXPECT_EQ(seen.size(), 11u);
    EXPECT_EQ(Memory::GetVehicleBodyId(), 97);

    // Taken before and after the purchase, so that the car bought is the very one that was on
    // show, down to its plate.
    const auto shown = [] { return std::tuple(Memory::VehicleID, Memory::VehicleExtendedID, Memory::PlateID); };
    const auto offered = shown();
    Press({"Buy With Cash"});
    EXPECT_EQ(Memory::GameScreen, "GarageMyCar");
    EXPECT_EQ(shown(), offered);
    Play("expect \"Vehicle (New Car)\"\nexpect \"$2000 Cash\"");
    // The guest began with $10000 and the truck took $8000. The $2000 left cannot pay for a second
    // one, so the count stays at two: the first car and the truck.
    Press({"HomeMainNewSmall", "DEALERSHIP", "TRUCKS", "Buy With Cash"});
    game.Expect("Not Enough Cash. Would You Like To Add Gold Coins?");
    EXPECT_EQ(Memory::VehicleCount, 2);
}

TEST_F(Dealership, NeverOffersThePlayersOwnCarAndGivesItBackUnchanged) {
    PlayAsGuest();
    Memory::SetExtendedVehicleID(Build::Body.With(Memory::VehicleID, 1), {});
    const auto own = [] {
        return std::tuple(Memory::VehicleID, Memory::PaintID, Memory::PlateID, Memory::VehicleDescription);
    };
    // Taken after the body is changed above, so the comparison at the end also covers that change.
    const auto before = own();
    Press({"DealerMainNew"});
    EXPECT_EQ(Build::EngineBlock.Read(Memory::VehicleID), 0);
    Press({"PRO MODS"});
    Play("expect \"Mountain Motor\"\nexpect \"$125000 Cash\"");
    Press({"BoostedProMod", "Back", "REAL RACERS"});
    Play("expect \"Real Racer Series\"\nexpect \"Tuned and Ready!\"\nexpect \"$9.99 Purchase\"");
    // The bar opens the garage's current-car page: a name alone, with no page switched on, would show none.
    Press({"GarageIcon"});
    game.Expect("Class: None");
    EXPECT_EQ(own(), before);
    EXPECT_EQ(MainMenu::Condition, "Builder");
}

TEST_F(Dealership, ASaleOpensAsTurnKeyAndSurvivesItsListShrinking) {
    PlayAsGuest();
    Admin().SetTitleData("VehicleGoldPrices", R"([{"ID":70,"DefaultPrice":100,"CurrentPrice":80},
                                                  {"ID":5,"DefaultPrice":100,"CurrentPrice":80}])");
    Play("grant GO 80\nexpect \"VEHICLES\" 11");
    Press({"VEHICLES"});
    // The handle turns false if its object is destroyed, so it still holds after the wait only if
    // the car was not made anew in the meantime.
    const Handle<Object> racer = World::Find("Car");
    game.Wait(0.1);
    EXPECT_TRUE(racer) << "a racer that ignores the condition is made only once";

    Press({"RightArrow"});
    Play("expect \"$100 Gold\"");
    // Shrinks the list to one entry while the page is open and leaves the position at 7, where
    // only 0 is valid. The left arrow has to bring it back into range, so that the purchase is of
    // model 5.
    MainMenu::NewCarSales = {5};
    MainMenu::NewCarArrayPosition = 7;
    Press({"LeftArrow", "Purchase", "Yes"});
    game.Expect("Class: None");
    EXPECT_EQ(Memory::GetVehicleBodyId(), 5);
    EXPECT_EQ(StoredBalances().gold, 0);
}

TEST_F(Dealership, RacersFollowTheirOptionsAndTheServersTunes) {
    PlayAsGuest();
    Press({"DEALERSHIP", "REAL RACERS"});
    Show(69);
    EXPECT_EQ(Build::AdderOf(Memory::VehicleID), Adder::MultiStageNitrous);
    Press({"Twin Turbo"});
    EXPECT_EQ(Build::AdderOf(Memory::VehicleID), Adder::TwinTurbo);

    Show(82);
    Press({"Primer"});
    EXPECT_EQ(TextureOf(Paint::Lettering1, Memory::PaintID, Memory::VehicleExtendedID), 84);

    // Alters the first tune in place. Model 65 has to show that build to the last digit, and its
    // body still has to read 65.
    VData& tune = RealRacerUtil::Tunes[0];
    tune.SetExtendedVehicleID(Build::Fuel.With(tune.VehicleID, 2), {});
    Show(65);
    EXPECT_EQ(Memory::VehicleID, tune.VehicleID);
    EXPECT_EQ(Memory::GetVehicleBodyId(), 65);
    // A tuned paint, and the long-arm racer's own, are shown as they stand: their textures stay in the string.
    EXPECT_EQ(Memory::PaintID, tune.PaintID);
    EXPECT_FALSE(Memory::VehicleExtendedID.texturesID);
    Show(94);
    // The paint of model 94 stands at place 21 of RealRacers, so this line depends on the order of
    // that table.
    EXPECT_EQ(Memory::PaintID, RealRacers[21].paint);
    EXPECT_FALSE(Memory::VehicleExtendedID.texturesID);
}

TEST_F(Dealership, EachPatchworkLiveryPutsItsOwnTexturesBackOverTheInstalledPaint) {
    // The texture fields of the paint, in its order: the ones that a livery writes are its own, the others point into
    // the extended record.
    using Slots = std::array<std::string_view, 6>;
    const std::pair<int, Slots> cases[] = {
        {0, {"83", "85", "98", "98", "00", "00"}},
        {1, {"98", "89", "98", "98", "98", "98"}},
        {2, {"98", "86", "98", "98", "98", "98"}},
        {3, {"84", "98", "98", "98", "98", "98"}},
    };
    for (const auto& [option, slots] : cases) {
        // The livery option is MainMenu::PartIndex, not the Memory::PartIndex that other tests set
        // to a model. It has to be written before the install, which picks the livery by it.
        MainMenu::PartIndex = option;
        InstallDealershipCar(Patchwork::Body);
        Slots shown;
        std::ranges::transform(Paint::Layers, shown.begin(),
                               [](const Paint::Layer& layer) { return layer.Texture().Text(Memory::PaintID); });
        EXPECT_EQ(shown, slots) << "option " << option;
    }
    // The loop ends with option 3 installed, so option 0 is put back before its paint is read.
    MainMenu::PartIndex = 0;
    InstallDealershipCar(Patchwork::Body);
    EXPECT_TRUE(Memory::PaintID.starts_with("002100240024"));
}

TEST_F(Dealership, HiddenModelsLeaveEveryListAndAnEmptyOneDoesNotOpen) {
    PlayAsGuest();
    Memory::hiddenPurchases["Vehicles"] = {96, 53, 54, 55, 56, 57, 58, 59};
    // With these eight models withheld, FUEL ALTERED has nothing to list. Its button has to leave
    // the categories open, or REAL RACERS could not be tapped next. The full list falls from 100
    // models to 92.
    Press({"DEALERSHIP", "FUEL ALTERED", "REAL RACERS"});
    EXPECT_EQ(Memory::PartIndex, 65);
    EXPECT_EQ(Catalogue::ModelsOf("GarageNewCarAll").size(), 92u);
}

TEST_F(Dealership, ANitrousProModBoughtWithCashComesWithItsKit) {
    PlayAsGuest();
    // The $10000 that a guest starts with is far below the price of a pro mod, so the cash is
    // granted first.
    Play("grant CA 250000");
    Press({"DEALERSHIP", "PRO MODS", "NitrousProMod", "Buy With Cash"});
    EXPECT_EQ(Memory::GetVehicleBodyId(), 64);
    EXPECT_EQ(Memory::PowerAdder, "100000000");
}

// Cash is not what a gold purchase waits for, so it still buys while one is under way.
TEST_F(Dealership, CashBuysWhileAGoldPurchaseAwaitsItsAnswer) {
    PlayAsGuest();
    Press({"DEALERSHIP", "TRUCKS"});
    Memory::PurchaseInProgress = true;
    Press({"Buy With Cash"});
    EXPECT_EQ(Memory::GameScreen, "GarageMyCar");
    EXPECT_EQ(Memory::VehicleCount, 2);
}

TEST_F(Dealership, EachConditionShowsItsOwnCarAndTheBusKeepsItsPlate) {
    PlayAsGuest();
    const auto own = [] {
        return std::tuple(Memory::VehicleID, Memory::PaintID, Memory::PlateID, Memory::VehicleDescription);
    };
    const auto before = own();
    Press({"DEALERSHIP", "TRUCKS"});
    // A set drops repeats, so three entries after three conditions mean that no two of them share
    // a build, a paint or a plate.
    std::set<std::string> builds, paints, plates;
    for (const char* condition : {"Restored", "TurnKey", "Builder"}) {
        Press({condition});
        builds.insert(Memory::VehicleID);
        paints.insert(Memory::PaintID);
        plates.insert(Memory::PlateID);
    }
    EXPECT_EQ(builds.size(), 3u);
    EXPECT_EQ(paints.size(), 3u);
    EXPECT_EQ(plates.size(), 3u);

    Show(34);
    // On this model the three choices answer to other button names than on the truck above. The
    // plate has to outlast each of them.
    for (const char* condition : {"NitrousProMod", "BoostedProMod", "MountainProMod"}) {
        Press({condition});
        EXPECT_EQ(Memory::PlateID, "BAD-BUS") << condition;
    }
    Press({"HomeMainNew"});
    EXPECT_EQ(own(), before);
}

TEST_F(Dealership, TheWayInDrawsARudePlatesLettersAgainAndTheModelOnShowWritesABC) {
    PlayAsGuest();
    const auto letter = [] { return static_cast<char>('A' + Random::Int(0, 26)); };
    // The braces fix the order of the draws from left to right, which the arguments of a plain
    // call would not.
    const auto letters = [&] { return std::string{letter(), letter(), letter()}; };
    constexpr uint64_t SpellsIt = 36492;  // a seed whose first three letters spell it
    Random::Seed(SpellsIt);
    ASSERT_EQ(letters(), "ASS");
    // Works out beforehand the number that follows one set of letters; the next block does so for
    // two sets. Each draw moves the generator on, so the calls have to come in the same order as
    // the game makes them.
    const int shown = Random::Int(10, 999);
    Random::Seed(SpellsIt);
    letters();
    const std::string again = letters();
    const int entered = Random::Int(10, 999);

    Random::Seed(SpellsIt);
    MainMenu::EnterDealership(MainMenu::DealershipEntry::Button);
    EXPECT_EQ(Memory::PlateID, fmt::format("{}-{}", entered, again));
    // An install uses up one set of letters before its number, as the way in does, but writes ABC
    // instead of drawing again. Hence the plate holds the number kept in shown, not the one in
    // entered.
    Random::Seed(SpellsIt);
    InstallDealershipCar(5);
    EXPECT_EQ(Memory::PlateID, fmt::format("{}-ABC", shown));
}

TEST_F(Dealership, EachWayInStartsAtItsOwnModelAndPreview) {
    PlayAsGuest();
    Memory::hiddenPurchases["Vehicles"] = {100};
    const std::string own = Memory::VehicleID;
    MainMenu::Condition = "Restored";
    MainMenu::EnterDealership(MainMenu::DealershipEntry::Button);
    // The index and the car on show differ here: the index is 99 while the body is 1.
    EXPECT_EQ(Memory::PartIndex, 99) << "the withheld model is skipped";
    EXPECT_EQ(Memory::GetVehicleBodyId(), 1);
    // Compared from the third character on, so the first two may differ from the preset's; the
    // line above checks the body.
    EXPECT_EQ(Memory::VehicleID.substr(2), FindPreset(1, "Restored")->build.substr(2));
    // The preview overwrites VehicleID, so the player's own build waits in oldVID until the way
    // out puts it back.
    EXPECT_EQ(Memory::oldVID, own);
    Press({"HomeMainNew"});
    EXPECT_EQ(Memory::VehicleID, own);

    MainMenu::EnterDealership(MainMenu::DealershipEntry::Bar);
    EXPECT_EQ(Memory::PartIndex, 1);
    EXPECT_EQ(Memory::VehicleID, own) << "the bottom bar leaves the preview to the garage";
    EXPECT_EQ(Memory::GameScreen, "GarageNewCarMenu");
}

TEST_F(Dealership, ASaleShowsTheUsualPriceStruckOutOnlyToThoseWhoCanPay) {
    PlayAsGuest();
    Admin().SetTitleData("VehicleGoldPrices", R"([{"ID":12,"DefaultPrice":100,"CurrentPrice":80}])");
    Play("expect \"VEHICLES\" 11");
    Press({"VEHICLES"});
    EXPECT_EQ(Memory::GetVehicleBodyId(), 12);
    EXPECT_TRUE(ShowsStyle("TurnKeyLabel"));
    game.Expect("$80 Gold");
    EXPECT_FALSE(game.Shows("$100 Gold")) << "too little gold: no purchase, so no sale marks";
    EXPECT_TRUE(game.FindButton("Add Gold"));

    // The sale price is enough to bring the marks: 80 gold turns Add Gold into Purchase, though
    // the usual price is 100.
    Play("grant GO 80");
    game.Expect("$100 Gold");
    EXPECT_TRUE(ShowsStyle("GoldLine") && ShowsStyle("PartsButtonSale"));
    EXPECT_TRUE(game.FindButton("Purchase"));
}

TEST_F(Dealership, TheLightBarSwitchDrivesEveryBarOfThePoliceCar) {
    PlayAsGuest();
    Press({"DEALERSHIP", "TRUCKS"});
    EXPECT_FALSE(Memory::hasCustomLightsInstalled);
    EXPECT_FALSE(game.FindButton("PoliceLightsOff"));

    // The racers open at 65, the front of their list, so one step to the left comes round to 94.
    Press({"Back", "REAL RACERS", "LeftArrow"});
    ASSERT_EQ(Memory::GetVehicleBodyId(), 94);
    const auto bars = World::Find("Car")->GetAllBelow<LightBarController>();
    ASSERT_FALSE(bars.empty());
    const auto lit = [&] { return std::ranges::count_if(bars, [](const auto& bar) { return bar->lightStatus; }); };
    // The button is named for the present state and not for what it does: pressing PoliceLightsOff
    // lights the bars, and PoliceLightsOn puts them out.
    Press({"PoliceLightsOff"});
    EXPECT_EQ(lit(), std::ssize(bars));
    Press({"PoliceLightsOn"});
    EXPECT_EQ(lit(), 0);
    EXPECT_TRUE(game.FindButton("PoliceLightsOff"));
}

// A 4:3 screen, where a width wrongly measured in shares of the screen's width would show.
struct DealershipOnATablet : GameTest {
    DealershipOnATablet() : GameTest({.game = {.width = 1024, .height = 768, .seed = 1}}) {}
};

// The twin-turbo racer's crest is a square measured in screen heights, on every screen.
TEST_F(DealershipOnATablet, TheTwinTurboRacersCrestIsSquare) {
    PlayAsGuest();
    game.Tap("DEALERSHIP");
    game.Tap("REAL RACERS");
    Memory::PartIndex = 81;
    game.Wait(0.1);
    const auto widgets = game.VisibleWidgets();
    const auto logo = std::ranges::find_if(
        widgets, [](const Widget* widget) { return widget->style->name.starts_with("RacerLogo"); });
    ASSERT_NE(logo, widgets.end());
    const Rect place = (*logo)->ScreenRect();
    // A third of the height is 0.33 x 768 = 253.44 pixels, give or take one. The same share of the
    // width would be 337.92.
    EXPECT_NEAR(place.height, 0.33f * 768, 1);
    EXPECT_FLOAT_EQ(place.width, place.height);
}

}  // namespace
}  // namespace kestrune
