/*
 * Plays the tuning pages through their buttons and checks what reaches the car's build, the
 * inventory and the saved record. A test usually gives the car its parts, opens a page at a part
 * index, presses or plays its way through, and reads the result back with Fitted, SavedBuild or
 * straight from Memory. Memory is shared by the tests' setup and the pages, so most values are
 * written before the page is opened. Other tests compare the places and widths of widgets, and the
 * last fixture does so on a tablet's screen.
 */
#include <gmock/gmock.h>

#include "core/LangResolver.h"
#include "core/MenuDriver.h"
#include "garage/Garage.h"
#include "platform/gui/Gui.h"
#include "platform/gui/GuiSystem.h"
#include "platform/scene/Object.h"
#include "shop/Layout.h"
#include "shop/tuning/TuneTune.h"
#include "store/GoldMenu.h"
#include "store/RealRacerUtil.h"
#include "support/Places.h"
#include "support/ShopTest.h"
#include "vehicle/Vehicle.h"

namespace kestrune {
namespace {

struct TuneShop : ShopTest {
    TuneShop() : ShopTest("TuneMenu") {}

    // Walks the whole path from Options on each call, so TuneTune must already be open. Calls may
    // follow one another, as Save, Reset and Load do below.
    void CogOption(const char* option) {
        for (const char* button : {"Options", "COG", option}) Press(button);
    }
    // The number counts from one, so racer 16 is Tunes[15]. The car gets the racer's build with
    // pro tuning fitted, but a placeholder paint, which lets a test see whether a button really
    // wrote the racer's own. The page is opened last and left with its options showing.
    void BecomeRacer(int number) {
        const VData& tune = RealRacerUtil::Tunes[number - 1];
        Memory::SetExtendedVehicleID(Build::ProTune.With(tune.VehicleID, 1), tune.VehicleExtendedID);
        Memory::PaintID = Paint::Placeholder;
        Open("TuneTune", 1);
        Press("Options");
    }
};

// The buttons count from 1 and the build from 0. Button 2 sets compression and carries rebound to
// 1 with it; the second press, of 9, moves rebound to 8 and leaves compression at 1.
TEST_F(TuneShop, CompressionTakesReboundAlongButReboundMovesAlone) {
    Open("TuneShocks", 5);
    Press("2");
    EXPECT_EQ(Fitted(Build::ShockRebound), 1);
    Press("9", 2);
    EXPECT_EQ(Fitted(Build::ShockCompression), 1);
    EXPECT_EQ(Fitted(Build::ShockRebound), 8);
}

TEST_F(TuneShop, TheIgnitionControlIsSavedWithAllItsCurvesAndComesOffAsOne) {
    Open("TuneTiming", 3);
    Press("Purchase");
    // The control is bought at part 3, but the inventory records 9, above every curve used here.
    // That is why the next curve, 4, can be installed without a second purchase.
    EXPECT_EQ(Build::Electronics.Read(GoldMenu::GetLocalGarage()->At(0)->VehiclePartsInventory), 9);
    Press("SmallRight");
    Press("Install");
    EXPECT_EQ(Fitted(Build::Electronics), 4);
    Press("Remove");
    // Remove goes from curve 4 down to 2, below the control's first curve, instead of one step
    // back to 3. The page itself returns to part 3.
    EXPECT_EQ(Fitted(Build::Electronics), 2);
    EXPECT_EQ(Memory::PartIndex, 3);
}

TEST_F(TuneShop, GoldForTheIgnitionControlAlsoOwnsEveryCurve) {
    Play("grant GO 3");
    Open("TuneTiming", 3);
    // A purchase with gold asks for a Yes first. It fits the curve on show, 3, while the inventory
    // again gets 9.
    Play(R"(tap "Purchase"
        tap "Yes"
        expect "Timing Curve")");
    EXPECT_EQ(Fitted(Build::Electronics), 3);
    EXPECT_EQ(Build::Electronics.Read(Memory::VehiclePartsInventory), 9);
}

TEST_F(TuneShop, ADrumServesEveryLowerFuelAndAJugDoesNot) {
    Play("grant GO 3");
    Give(Build::Fuel, 0, 0);
    Memory::Fuel = 0;
    Open("TuneFuel", 5);
    Press("Purchase");
    // The jug bought at part 5 leaves Memory::Fuel at 0. The drum bought after the arrow raises it
    // to 6, and that value is what lets a lower fuel be installed unbought.
    EXPECT_EQ(Memory::Fuel, 0);
    Press("RightArrow");
    Play("tap \"Purchase\"\ntap \"Yes\"\nexpect \"Installed\"");
    EXPECT_EQ(Memory::Fuel, 6);
    // The index is changed under the open page, which uses it at the next Install. Part 1 is
    // fitted as 2.
    Memory::PartIndex = 1;
    Press("Install");
    EXPECT_EQ(Fitted(Build::Fuel), 2);
}

TEST_F(TuneShop, TheKitChangesTheBlowersPulleys) {
    Play("grant GO 25");
    Open("TuneControl", 3);
    // The labels agree with the ratio of the two pulleys: 63 to 50 is 1.26, shown as 26%
    // overdrive, and 50 to 63 is about 0.79, shown as 21% underdrive.
    Play(R"(tap "Purchase"
        tap "Yes"
        expect "Blower Over/Under Pulley Kit."
        tap "Purchase"
        expect "1:1 Drive Ratio"
        tap "63"
        expect "26% Overdrive"
        tap "63"
        tap "50"
        expect "21% Underdrive"
        tap "Remove"
        expect "Inventory")");
    // Each part has its own digit in this string, at its index counted from one. Part 3 stays
    // owned after Remove, hence the 1, and part 4 was not bought, hence the 0.
    EXPECT_EQ(Memory::PowerAdder.substr(2, 2), "10");
}

/// The setting, the adder and the controller.
constexpr Field ControllerDigits{.position = Build::AdderControl.position, .width = 4};

// The four digits are read in one piece because the three fields lie side by side. In 2734 the
// setting is 27, the adder 3 and the controller 4; only the adder's digit may change when another
// one is fitted.
TEST_F(TuneShop, FittingOrBuyingAnAdderKeepsTheControllersSetting) {
    Give(Build::AdderControl, 27, 0);
    Give(Build::NitrousController, 4, 0);
    Memory::PowerAdder = "001000000";
    Open("TuneControl", 3);
    Press("Install");
    EXPECT_EQ(ControllerDigits.Text(Memory::VehicleID), "2734");

    // Taking the adder off leaves the setting and the controller in the build, so the purchase of
    // part 5 must give 2754. This time the saved build is read, which shows that the purchase was
    // stored as well.
    Give(Build::PowerAdder, 0, 0);
    Play("grant GO 25");
    Open("TuneControl", 5);
    Play(R"(tap "Purchase"
        tap "Yes"
        expect "Turbo Boost Controller.")");
    EXPECT_EQ(ControllerDigits.Text(SavedBuild()), "2754");
}

TEST_F(TuneShop, TheAdderShopsDetailsFillTheLeftFrameUnderTheirTitle) {
    Open("TuneControl", 1);
    // The widget is found by its style alone, and the first match counts. Another MainBody drawn
    // earlier on the page would be measured in its place.
    const auto details =
        std::ranges::find(GuiSystem::Widgets(), "MainBody", [](const Widget& w) { return w.style->name; });
    ASSERT_NE(details, GuiSystem::Widgets().end());
    EXPECT_EQ(details->rect, Shop::AtLeft(0.025f, 0.12f, 0.175f, 0.6f));
}

TEST_F(TuneShop, TheLeftFramesLinesAndNamesStandInTheirOwnBoxes) {
    Give(Build::RearShocks, 1, 1);
    Open("TuneShocks", 1);
    ExpectPlaces(game, {{"MainTitle", "Damper Setting", {0.005f, 0.2725f, 0.195f, 0.05f}},
                        {"MainTitle", "Spring: Soft", {0.02f, 0.57f, 0.2f, 0.05f}}});
    // Higher up, the spring would lie across the grid's cells.
    const auto widgets = game.VisibleWidgets();
    // The iterator points into the list of widgets, so the list is held in a variable that
    // outlives it. Searching a temporary vector would give std::ranges::dangling instead.
    const auto spring = std::ranges::find(widgets, "Spring: Soft", &Widget::text);
    ASSERT_NE(spring, widgets.end());
    for (const Widget* cell : widgets) {
        if (!cell->style->name.starts_with("PartsButtonSmall")) continue;
        // An overlap with no height, or a negative one, means that the two boxes do not cross from
        // top to bottom. Boxes that merely touch pass.
        EXPECT_LE(Overlap(cell->ScreenRect(), (*spring)->ScreenRect()).height, 0) << cell->text;
    }
    // For part 5 the spring's line stands lower, at 0.66 instead of 0.57.
    Give(Build::RearShocks, 5, 5);
    Open("TuneShocks", 5);
    ExpectPlaces(game, {{"MainTitle", "Spring: Medium", {0.02f, 0.66f, 0.2f, 0.05f}}});

    // A curve's name, centred in a box that begins under the curve's picture, with or without the control.
    for (const int ignition : {3, 2}) {
        Give(Build::Electronics, ignition, 9);
        Open("TuneTiming", 4);
        ExpectPlaces(game, {{"MainBody", "", {0.025f, 0.21f, 0.175f, 0.6f}}});
    }

    Give(Build::PowerAdder, 6, 6);
    Give(Build::NitrousController, 1, 1);
    Open("TuneControl", 27);
    ExpectPlaces(game, {{"MainBodySmall", "", {0.025f, 0.2125f, 0.175f, 0.6f}}});
    Give(Build::PowerAdder, 3, 3);
    Open("TuneControl", 1);
    ExpectPlaces(game, {{"MainTitle", "1:1 Drive Ratio", {0.02f, 0.66f, 0.2f, 0.05f}}});
}

TEST_F(TuneShop, TheLeftOffsetNarrowsTheTextPanelsRulesAndTheAdderShopsDetails) {
    Memory::OffsetLeft = 40;
    const float w = ScreenSize().x;
    for (const char* page : {"TuneShocks", "TuneFuel", "TuneGearing"}) {
        Open(page, 1);
        std::vector<float> rules;
        for (const Widget* widget : game.VisibleWidgets())
            if (widget->style->name == "Underscore") rules.push_back(widget->rect.width);
        // Both rules lose the same 40, whatever their share of the width: on a screen 1000 wide
        // they would measure 160 and 240. The matcher also requires exactly two rules, in this
        // order.
        EXPECT_THAT(rules, testing::ElementsAre(testing::FloatEq(0.2f * w - 40), testing::FloatEq(0.28f * w - 40)))
            << page;
    }
    const auto rectOf = [&](std::string_view style, std::string_view text) {
        for (const Widget* widget : game.VisibleWidgets())
            if (widget->style->name == style && widget->text == text) return widget->rect;
        // A fatal assertion needs a function that returns void, so a miss is recorded here and an
        // empty rectangle returned. The test then goes on to its next check.
        ADD_FAILURE() << style << " " << text << " on\n" << game.DescribeWidgets();
        return Rect{};
    };
    Open("TuneControl", 1);
    EXPECT_EQ(rectOf("MainTitle", "Details"), Shop::AtLeftNarrowed(0.01f, 0.0925f, 0.195f, 0.05f));
    const auto widgets = game.VisibleWidgets();
    const auto details =
        std::ranges::find(widgets, "MainBody", [](const Widget* widget) { return widget->style->name; });
    ASSERT_NE(details, widgets.end());
    EXPECT_EQ((*details)->rect, Shop::AtLeftNarrowed(0.025f, 0.12f, 0.175f, 0.6f));

    // The double shock's first heading stays where it is.
    Give(Build::RearShocks, 4, 4);
    Open("TuneShocks", 4);
    EXPECT_EQ(rectOf("MainTitle", "Compression"), At(0.005f, 0.0925f, 0.195f, 0.05f));
}

// Setting 27 is the program here, and 0 means that none is fitted. Remove may clear only the
// setting; the controller, a field of its own, must still read 1.
TEST_F(TuneShop, RemovingATurbosProgramLeavesItsController) {
    Give(Build::PowerAdder, 6, 6);
    Give(Build::NitrousController, 1, 1);
    Open("TuneControl", 27);
    Play(R"(expect "1 Gear - RPM")");
    Press("Install");
    EXPECT_EQ(Fitted(Build::AdderControl), 27);
    Press("Remove");
    EXPECT_EQ(Fitted(Build::AdderControl), 0);
    EXPECT_EQ(Fitted(Build::NitrousController), 1);
}

/// The modes of the plates that are lit, from the top.
std::vector<int> LitPlates() {
    std::vector<int> lit;
    // The mode is the number after the nine letters of TuneLabel, so TuneLabel4 gives 4. A style
    // with that beginning and no number after it would make std::stoi throw.
    for (const Widget& widget : GuiSystem::Widgets())
        if (widget.style->name.starts_with("TuneLabel")) lit.push_back(std::stoi(widget.style->name.substr(9)));
    return lit;
}

TEST_F(TuneShop, ThePlatesOnOfferLightUpTheColumnAndDownAgain) {
    Open("TuneTune", 1);
    std::vector<int> seen;
    // Each plate is lit for one second and is looked at before the wait. Eleven looks therefore
    // cover the way from 1 up to 6 and back to 1.
    for (int second = 0; second < 11; ++second) {
        seen.push_back(LitPlates().at(0));
        ASSERT_EQ(LitPlates().size(), 1);
        game.Wait(1);
    }
    EXPECT_EQ(seen, (std::vector{1, 2, 3, 4, 5, 6, 5, 4, 3, 2, 1}));
}

TEST_F(TuneShop, TheProTuningOfferShowsItsOwnWordsAsWrittenAndASquareIcon) {
    // Each label checked below has a translation in this table, so one that still appears in
    // English is shown by the page as written. The price in gold changes sides: it reads "$1 Gold"
    // beside "Add Gold" while the player has none, and "$1 Stück Gold" once a gold is granted.
    LangResolver::lang = {{"Part Description", "Beschreibung"},
                          {"Technical Specifications", "Technische Daten"},
                          {"Professional Engine and Chassis Tuning.", "Profi-Abstimmung."},
                          {"Tune Your Race Car For Maximum Reliability or Extreme Performance.", "Stimme ab."},
                          {"Add Gold", "Gold holen"},
                          {" Gold", " Stück Gold"},
                          {" Cash", " Bargeld"},
                          {"Purchase", "Kaufen"}};
    Open("TuneTune", 1);
    const auto widgets = game.VisibleWidgets();
    const auto icon =
        std::ranges::find_if(widgets, [](const Widget* widget) { return widget->style->name == "TuneIcon"; });
    ASSERT_NE(icon, widgets.end());
    EXPECT_FLOAT_EQ((*icon)->rect.width, 0.12f * ScreenSize().x);
    // The height is compared with the width, not with a share of the screen's height, so the icon
    // must be square on any screen.
    EXPECT_FLOAT_EQ((*icon)->rect.height, (*icon)->rect.width);
    Play(R"(expect "Part Description"
        expect "Technical Specifications"
        expect "Professional Engine and Chassis Tuning."
        expect "Tune Your Race Car For Maximum Reliability or Extreme Performance."
        expect "$1 Gold"
        expect "Add Gold"
        expect "$5000 Bargeld"
        expect "Kaufen"
        grant GO 1
        expect "$1 Stück Gold")");
}

TEST_F(TuneShop, ProTuningIsSavedAtOnceAndItsModeSoonAfter) {
    Open("TuneTune", 1);
    Press("Purchase");
    EXPECT_EQ(Build::ProTune.Read(SavedBuild()), 1);
    // Owned in the saved record too, although the page keeps the car's own watch from raising the inventory.
    EXPECT_EQ(Build::ProTune.Read(GoldMenu::GetLocalGarage()->At(0)->VehiclePartsInventory), 1);
    // The mode is stored some time after its button is pressed, unlike the purchase, so the test
    // lets six seconds pass before it reads the saved build.
    Press("Kill");
    game.Wait(6);
    EXPECT_EQ(Build::ProTune.Read(SavedBuild()), 4);
}

TEST_F(TuneShop, TheSavedCentreOfGravityOutlastsAResetAndABrokenOneIsNeutral) {
    Give(Build::ProTune, 1, 1);
    Give(Build::CenterOfGravity, 175230, 0);
    Open("TuneTune", 1);
    CogOption("Save");
    CogOption("Reset");
    EXPECT_EQ(Fitted(Build::CenterOfGravity), 200200);
    CogOption("Load");
    EXPECT_EQ(Fitted(Build::CenterOfGravity), 175230);
    // A sound centre has six digits and this one has seven. The car still carries 175230 at this
    // point, so reading 200200 afterwards proves that Load writes the neutral centre and does not
    // just skip the broken text.
    Memory::CurrentRecord()->InstantCenter = "1752300";
    CogOption("Load");
    EXPECT_EQ(Fitted(Build::CenterOfGravity), 200200);
}

TEST_F(TuneShop, TheDraggedCentreIsSavedResetOnTheModelTooAndLoadedBack) {
    Give(Build::ProTune, 1, 1);
    Open("TuneTune", 1);
    game.Wait(3);  // the camera turns to the side
    Play("tap-at 0.34 0.47\nwait 0.5");
    const int dragged = Fitted(Build::CenterOfGravity);
    // If the tap had not moved the centre, the checks of Save, Reset and Load would compare
    // neutral with neutral and prove nothing, so the test stops here.
    ASSERT_NE(dragged, 200200);
    CogOption("Save");
    Play("expect \"  Saved\"\nwait 1.2\nexpect-not \"  Saved\"");
    EXPECT_EQ(Memory::CurrentRecord()->InstantCenter, std::to_string(dragged));

    // Reads the build from the vehicle in the scene, looked up anew on each call. Fitted reads the
    // player's own build, and after Reset and Load the two must agree.
    const auto model = [] {
        return Build::CenterOfGravity.Read(World::Find(Garage::CarName)->Get<Vehicle>()->VehicleID);
    };
    CogOption("Reset");
    EXPECT_EQ(Fitted(Build::CenterOfGravity), 200200);
    EXPECT_EQ(model(), 200200);
    EXPECT_FALSE(TuneTune::bReset);
    CogOption("Load");
    EXPECT_EQ(Fitted(Build::CenterOfGravity), dragged);
    EXPECT_EQ(model(), dragged);
}

TEST_F(TuneShop, RacersGetTheirOwnPaintBack) {
    BecomeRacer(23);
    Press("Reset  Paint");
    // The string holds 98 at each layer's texture, and the racer's real ids, 70 and 71, are in the
    // extended record. Only the two checks together show that the paint is back.
    EXPECT_EQ(Memory::PaintID,
              "0302004705189803530051038805000011001000980020010609100500001122100098035300510388050000110010009800"
              "200106091005000011221000980353005103880500001100100098002001060910050000112210000");
    EXPECT_EQ(Memory::VehicleExtendedID.texturesID, (ExtendedVehicleID::Textures{70, 70, 70, 71, 71, 71}));

    BecomeRacer(16);
    Press("Reset  Paint");
    Press("Primer");
    EXPECT_EQ(Memory::GetVehicleLettering1TextureID(Memory::PaintID, Memory::VehicleExtendedID), 84);
}

TEST_F(TuneShop, ResetAllPutsBackTheRacersWholeTune) {
    BecomeRacer(5);
    // The gear is changed so that the build, too, has something to put back; the paint already
    // differs through the placeholder.
    Give(Build::RearGear, 1, 1);
    Press("Reset  All");
    const VData& tune = RealRacerUtil::Tunes[4];
    EXPECT_EQ(Memory::VehicleID.substr(2), tune.VehicleID.substr(2));  // the body id moves to the extended record
    EXPECT_EQ(Memory::VehicleExtendedID.bodyID, std::stoi(tune.VehicleID.substr(0, 2)));
    EXPECT_EQ(Memory::PaintID, tune.PaintID);
    EXPECT_FALSE(TuneTune::bReset);
}

/// The paint as the quick paint installs it: every layer's texture id is "98", but for the one written afterwards.
std::string QuickPaint(std::string paint, int position, std::string_view texture) {
    // The six layers lie 28 digits apart, so their texture ids stand at 12, 40 and so on up to
    // 152. The single id is written after this loop because its position is one of the six and
    // would otherwise be overwritten with 98.
    for (const int id : {12, 40, 68, 96, 124, 152}) paint.replace(id, 2, "98");
    return paint.replace(position, 2, texture);
}

TEST_F(TuneShop, TheQuickPaintsOfTheRacerWithFourLiveries) {
    // Installing the paint moves its textures into the extended record; the id written afterwards is only in the
    // string.
    const struct {
        const char* button;
        std::string paint;
        ExtendedVehicleID::Textures textures;
    } cases[] = {
        {"Black",
         QuickPaint(
             "0021002400240010001000100010000011001000890878074107251000001100100000100010001000100000110010000008"
             "780741072510000011001000001000100010001000001100100000087807410725100000110010001",
             40, "89"),
         {0, 0, 0, 89, 0, 0}},
        {"White",
         QuickPaint(
             "0654065606560010001000100010000011001000860878074107251000001100100000100010001000100000110010000008"
             "780741072510000011001000001000100010001000001100100000087807410725100000110010001",
             40, "86"),
         {0, 0, 0, 86, 0, 0}},
        {"Primer",
         QuickPaint(
             "0021002400240010001000100010000011001000000878074107251000001100100000100010001000100000110010000008"
             "780741072510000011001000001000100010001000001100100000087807410725100000110010001",
             12, "84"),
         {}},
    };
    // The racer is set up again for each button, so no case starts from the paint that the one
    // before it left.
    for (const auto& [button, paint, textures] : cases) {
        SCOPED_TRACE(button);
        BecomeRacer(16);
        Press("Reset  Paint");
        Press(button);
        EXPECT_EQ(Memory::PaintID, paint);
        EXPECT_EQ(Memory::VehicleExtendedID.texturesID, textures);
        EXPECT_FALSE(TuneTune::bReset);
    }

    // Multi is laid over the paint as it is: the scoops keep their textures.
    BecomeRacer(16);
    // For this racer the button opens the quick paints and writes no paint itself. Multi therefore
    // meets the placeholder, and the expected string is the placeholder with five places replaced.
    Press("Reset  Paint");
    Press("Multi");
    std::string multi = Paint::Placeholder;
    for (const auto& [position, digits] :
         {std::pair{0, "002100240024"}, {12, "83"}, {40, "85"}, {124, "00"}, {152, "00"}})
        multi.replace(position, std::string_view(digits).size(), digits);
    EXPECT_EQ(Memory::PaintID, multi);

    // The quick paints and the centre's buttons take turns beside the options.
    BecomeRacer(16);
    Play(R"(tap "Reset  Paint"
        expect "Primer"
        expect "Reset  All"
        tap "Reset  Paint"
        expect-not "Primer"
        tap "Reset  Paint"
        tap "COG"
        expect "Load"
        expect-not "Primer")");
}

}  // namespace
}  // namespace kestrune

namespace kestrune {
namespace {

// Starts its own game at 1024 by 768, a ratio of 4 to 3, with a fixed seed, and signs in as a
// guest before a page is opened.
struct TabletShop : GameTest {
    TabletShop() : GameTest({.game = {.width = 1024, .height = 768, .seed = 1}}) { PlayAsGuest(); }
};

TEST_F(TabletShop, OnlyTheEnginePagesBackdropIsTallerOnATablet) {
    // Each backdrop begins at 0.044. The tuning pages' backdrops end at 0.764 and the engine
    // page's at 0.824. The hub is activated before the page that belongs to it.
    for (const auto& [hub, page, backdrop, height] : {std::tuple("TuneMenu", "TuneFuel", "Background", 0.72f),
                                                      {"TuneMenu", "TuneShocks", "Background", 0.72f},
                                                      {"EngineMenu2", "EngineExhaust", "EngineBackground", 0.78f}}) {
        SCOPED_TRACE(page);
        MenuDriver::ActivateMain(hub);
        Memory::PartIndex = 1;
        MenuDriver::ActivateSub(page);
        game.Wait(0.1);
        ExpectPlaces(game, {{backdrop, "", {0, 0.044f, 1, height}}});
    }
}

}  // namespace
}  // namespace kestrune
