/*
 * Drives the chassis pages of the shop as a player would, pressing arrows and buttons in a running
 * game, and checks the texts, widget places and build strings that result. Ownership and trial
 * parts are set up where a test needs them before the page is opened, so that the page starts from
 * them. Three views of the build are told apart: the one being tried on in the menu, the one
 * fitted and the one saved in the garage. The tests of axles and chip slots need no running game
 * and call their functions directly on build strings.
 */
#include <gmock/gmock.h>

#include "carbuild/Transmissions.h"
#include "core/LangResolver.h"
#include "core/MenuDriver.h"
#include "garage/hubs/Hubs.h"
#include "platform/gui/Gui.h"
#include "platform/gui/GuiSystem.h"
#include "shop/chassis/Axle.h"
#include "shop/chassis/ChassisTrans.h"
#include "shop/chassis/ChipSlots.h"
#include "store/GoldMenu.h"
#include "support/Places.h"
#include "support/ShopTest.h"
#include "vehicle/Vehicle.h"

namespace kestrune {
namespace {

struct ChassisShop : ShopTest {
    ChassisShop() : ShopTest("ChassisMenu") {}

    // Reads the build the chassis menu is trying on, which can hold a wheel that is neither bought
    // nor fitted.
    static int Previewed(Field field) { return field.Read(ChassisMenu::VehicleID); }
};

TEST_F(ChassisShop, SuspensionIsBoughtInOrderAndThenAdjustedForFree) {
    Give(Build::RearSuspension, 1, 1);
    Open("ChassisSuspension", 37);
    Play(R"(expect "Slapper Bars")");
    Press("RightArrow");
    Press("Hard Hit (Slicks)");
    // This kind is not owned yet, so choosing a setting only previews it and the fitted level
    // stays at 1 until Purchase.
    EXPECT_EQ(Fitted(Build::RearSuspension), 1);
    Press("RightArrow");
    Play(R"(expect "Locked")");
    Press("LeftArrow");
    Press("Soft Hit (Radial)");
    Press("Purchase");
    EXPECT_EQ(Build::RearSuspension.Read(SavedBuild()), 3);
    // The soft setting was saved as 3 and the hard one of the same kind is 4, which is now fitted
    // at once. The $7500 left is the starting $10000 less a single $2500, so the second setting
    // cost nothing.
    Press("Hard Hit (Slicks)");
    EXPECT_EQ(Fitted(Build::RearSuspension), 4);
    Play(R"(expect "$7500 Cash")");
}

TEST_F(ChassisShop, OneFinishOfACageOwnsTheWholeTypeAndCashReachesOnlyTheNextType) {
    // The rows fit types of three finishes each: levels 1 to 3, 4 to 6 and 7 to 9. Owning 5 puts 3
    // and 4 in the inventory and opens 9 to cash, although 6 was never bought. Owning 3 leaves 7
    // locked, because the type from 4 to 6 lies between.
    const struct {
        int installed, owned, shown;
        const char* script;
    } cases[] = {
        {0, 0, 2, "expect-not \"Locked\"\nexpect \"$1500 Cash\""},
        {0, 0, 4, "expect \"Locked\""},
        {5, 5, 4, "expect \"Inventory\"\nexpect-not \"Purchase\""},
        {5, 5, 3, "expect \"Inventory\""},
        {5, 5, 5, "expect \"Installed\"\nexpect \"Remove\""},
        {5, 5, 9, "expect \"$20000 Cash\"\nexpect-not \"Locked\""},
        {0, 3, 7, "expect \"Locked\""},
    };
    for (const auto& [installed, owned, shown, script] : cases) {
        SCOPED_TRACE(fmt::format("installed {}, owned {}, shown {}", installed, owned, shown));
        Give(Build::RollCage, installed, owned);
        Open("ChassisCage", shown);
        Play(script);
    }
}

TEST_F(ChassisShop, BarsOpenAtTheirInstalledHeightAndStayOwnedWhenRemoved) {
    Give(Build::WheelieBars, 2, 2);
    Open("ChassisBars", 4);
    // Level 4 was asked for, but the fitted 2 wins: the arrow moves six levels, so 2 becomes 8,
    // where a start from 4 would give 10.
    Press("RightArrow");
    EXPECT_EQ(Memory::PartIndex, 8);
    Play(R"(expect-not "Locked")");
    Press("LeftArrow");
    EXPECT_EQ(Memory::PartIndex, 2);
    Press("Remove");
    EXPECT_EQ(Fitted(Build::WheelieBars), 0);
    // The button reads Install and not Purchase, and it brings back level 2: removal changed what
    // is fitted, not what is owned.
    Press("Install");
    EXPECT_EQ(Fitted(Build::WheelieBars), 2);
}

TEST_F(ChassisShop, ACarWithParachutesHasTheBestBrakes) {
    Give(Build::Brakes, 5, 5);
    Open("ChassisBrakes", 5);
    Play("expect \"Dual Caliper\"\nexpect \"Installed\"");
    Press("RightArrow");
    // Level 5 is the parachute on top of the best brakes, so taking it off falls back to 4 and not
    // to 0.
    Press("Remove");
    EXPECT_EQ(Fitted(Build::Brakes), 4);
}

TEST_F(ChassisShop, TheGoldQuestionIsShownOnlyBesideTheGoldPurchase) {
    Play("grant GO 10");
    Give(Build::RollCage, 0, 0);
    Open("ChassisCage", 4);
    // Running out of gold hides the question without cancelling it. When the 10 gold are back, the
    // question returns without another tap on Purchase.
    Play(R"(tap "Purchase"
        expect "Are you sure"
        grant GO -10
        expect "Add Gold"
        expect-not "Are you sure"
        grant GO 10
        expect "Are you sure")");
}

// A specialty wheel's offer shows the question before it looks at the gold, so it stays up on "Add Gold" too.
TEST_F(ChassisShop, ASpecialtyWheelKeepsTheGoldQuestionUpWhenTheGoldRunsShort) {
    Play("grant GO 50");
    // The wheel on trial is written straight into the menu's build, and the inventory is emptied
    // before the page opens. Three presses from 22 then reach a wheel that is sold for gold.
    Build::RearWheel.Write(ChassisMenu::VehicleID, 22);
    Memory::VehiclePartsInventory = Build::EmptyInventory();
    Open("ChassisTires", 0);
    Press("SmallRightArrow", 3);
    Play(R"(tap "Purchase"
        expect "Are you sure"
        grant GO -10
        expect "Add Gold"
        expect "Are you sure")");
}

TEST_F(ChassisShop, TheParachutesRowsStandInTheLeftFrame) {
    Give(Build::Brakes, 0, 0);
    Open("ChassisBrakes", 1);
    const float w = ScreenSize().x;
    // The positions are shares of the screen's width, so at 1280 pixels 0.033 is 42.24 and 0.043
    // is 55.04. The first entry is spelled out as a pair because the braced ones after it take
    // their type from it.
    for (const auto& [text, x] : {std::pair("$5 Gold", 0.033f), {"$2500 Cash", 0.033f}, {"Add Gold", 0.043f}}) {
        const auto widgets = game.VisibleWidgets();
        const auto first = std::ranges::find_if(widgets, [&](const Widget* widget) { return widget->text == text; });
        // This has to be an ASSERT: the next line dereferences the iterator, which must not be the
        // end.
        ASSERT_NE(first, widgets.end()) << text;
        EXPECT_FLOAT_EQ((*first)->rect.x, x * w) << text;
    }
}

// A parachute's prices are translated whole, the packages' as "$", the number and the unit.
TEST_F(ChassisShop, TheParachutesPricesAreTranslatedAsTheyStand) {
    // The entries for whole prices move the dollar sign to the end, which tells the two ways of
    // building a price apart: a parachute's price put together from pieces would read "$5 Oro".
    for (const auto& [english, shown] : {std::pair(" Gold", " Oro"),
                                         {" Cash", " Efectivo"},
                                         {"$5 Gold", "5 Oro $"},
                                         {"$2500 Cash", "2500 Efectivo $"}})
        LangResolver::lang[english] = shown;
    Play("grant GO 5");
    Give(Build::Brakes, 0, 0);
    Open("ChassisBrakes", 1);
    for (const char* text : {"5 Oro $", "2500 Efectivo $", "$1 Oro", "$500 Efectivo"})
        EXPECT_TRUE(game.Shows(text)) << text;
}

TEST_F(ChassisShop, TheLeftOffsetNarrowsTheTransmissionsRules) {
    Memory::OffsetLeft = 40;
    const float w = ScreenSize().x;
    for (const auto& [level, lower] : {std::pair(1, 0.225f), {2, 0.21f}}) {
        Open("ChassisTrans", level);
        std::vector<float> rules;
        for (const Widget* widget : game.VisibleWidgets())
            if (widget->style->name == "Underscore") rules.push_back(widget->rect.width);
        // The 40 pixels come off after scaling. At a width of 1280 the upper rule is 256 - 40 =
        // 216, and the lower one is 288 - 40 = 248 on level 1 and 268.8 - 40 = 228.8 on level 2.
        EXPECT_THAT(rules, testing::ElementsAre(testing::FloatEq(0.2f * w - 40), testing::FloatEq(lower * w - 40)))
            << level;
    }
}

TEST_F(ChassisShop, GearModulesCostOnlyWhatIsMissingAndComeOffFromTheTop) {
    Play("grant GO 3");
    Give(Build::Transmission, 5, 5);
    Open("ChassisTrans", 8);
    Play(R"(expect "Add 3rd, 4th and 5th Gear Modules."
        expect "$3000 Cash"
        expect "Locked"
        tap "Purchase"
        tap "Yes"
        expect "5th"
        expect "Remove")");
    // After two leading digits the block holds six ratios in hundredths, three digits each: 2.66,
    // 2.08, 1.50, 1.22, 1.00 and 1.00.
    EXPECT_EQ(Build::TransmissionBlock.Text(SavedBuild()), "85266208150122100100");
    EXPECT_EQ(Build::RpmBlock.Text(SavedBuild()), "40369080");
    // The arrow steps back one level, and removing there also takes off the module above it. The
    // car is left at level 6 with 2.52, 1.52 and then 1.00 in the remaining places.
    Press("LeftArrow");
    Press("Remove");
    EXPECT_EQ(Build::TransmissionBlock.Text(Memory::VehicleID), "63252152100100100100");
    EXPECT_EQ(Memory::PartIndex, 6);
}

TEST_F(ChassisShop, TheChipSlotsGiveWayToTheGoldQuestion) {
    Play("grant GO 3");
    Give(Build::Transmission, 5, 5);
    Open("ChassisTrans", 8);
    Play(R"(tap "Purchase"
        expect "Yes")");
    const Rect yes = game.FindButton("Yes")->ScreenRect();
    for (const Widget* widget : game.VisibleWidgets()) {
        if (!widget->style->name.starts_with("Chip")) continue;
        EXPECT_LE(Overlap(widget->ScreenRect(), yes).width, 0) << widget->text;
    }
}

TEST_F(ChassisShop, ASpreadOfExactlyOneGivesNoWarning) {
    // 2.43 less 1.43 is a spread of exactly 1.00, the largest that passes. With 2.44 it becomes
    // 1.01 and the warning appears.
    Give(Build::GearRatio(1), 243, 0);
    Give(Build::GearRatio(2), 143, 0);
    Open("ChassisTrans", 3);
    Play(R"(expect-not "WARNING"
        tap "Chip"
        type "2.44"
        expect "WARNING")");
}

TEST_F(ChassisShop, TheChipsComeAndGoWithTheirPage) {
    Open("ChassisTrans", 5);
    Press("CageIcon");
    Play(R"(expect-not "3.83")");
    Press("TransIcon");
    Play(R"(expect "2200")");
}

TEST_F(ChassisShop, ChipsAndSlotsSitOnWholePixelsOfTheScreen) {
    // At 1280 by 720 the design's 73, 155 and 85 pixels become 48, 103 and 56, and the slots' pitch 166: truncated
    // once each, and not carried along in fractions.
    Open("ChassisTrans", 4);
    std::vector<Rect> squares;
    for (const Widget& widget : GuiSystem::Widgets())
        if (widget.style->name.starts_with("Chip")) squares.push_back(widget.rect);
    // Ten loose chips come first and the four slots after them; the indices below rely on that
    // order.
    ASSERT_EQ(squares.size(), 14u);
    EXPECT_EQ(squares[0], (Rect{48, 200, 83, 83}));
    // This chip stands in the second column and the fifth row: x is 48 + 103 = 151 and y is 200 +
    // 4 * 56 = 424. Carrying the fractions along would give 152 and about 426.7.
    EXPECT_EQ(squares[9], (Rect{151, 424, 83, 83}));
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(squares[10 + slot], (Rect{341.f + 166 * slot, 430, 100, 100}));
}

TEST_F(ChassisShop, TheLeftFramesTextsStandInTheirOwnBoxes) {
    Open("ChassisTrans", 3);
    ExpectPlaces(game, {{"MainTitle", "Close Ratio\nGear Sets", {0.012f, 0.18f, 0.2f, 0.05f}}});
    // Tall boxes that begin under the title.
    Open("ChassisBars", 1);
    ExpectPlaces(game, {{"MainTitle", "Wheelie Bar Height Adjustment Setting.", {0.025f, 0.23f, 0.175f, 0.6f}}});
    Give(Build::RearSuspension, 2, 2);
    Open("ChassisSuspension", 2);
    // Both texts have the same style, so each place is matched by its text too. The boxes are x,
    // y, width and height as shares of the screen.
    ExpectPlaces(
        game,
        {{"MainTitle", "Basic Weld In Rear Suspension System. Simple Yet Effective.", {0.025f, 0.17f, 0.175f, 0.6f}},
         {"MainTitle", "Limited Tuning and Adjustability.", {0.025f, 0.365f, 0.175f, 0.6f}}});
    Open("ChassisSuspension", 5);
    ExpectPlaces(game, {{"MainTitle", "Advanced Rear Suspension System.", {0.025f, 0.185f, 0.175f, 0.6f}},
                        {"MainTitle", "(W : Wheelie Bars)", {0.025f, 0.64f, 0.175f, 0.05f}}});
}

TEST_F(ChassisShop, AChipIsTakenWhereItsPictureIsDrawnAndNotWhereTheSquareAboveReaches) {
    // At 1280 by 720 the chips' squares are 83 pixels high on rows 56 apart: the top of the second row's picture lies
    // in the first row's square.
    Give(Build::Transmission, 2, 2);
    ChassisTrans::PartIndex = 1;
    Open("ChassisTrans", 2);
    const Vec2 screen = ScreenSize(), launch{391, 480};
    ASSERT_EQ(Fitted(Build::LaunchRpm), 30);
    // At y 275 the first row's square, 200 to 283, and the second's, 256 to 339, overlap. The drop
    // point (391, 480) is the middle of the first slot, a square of 100 pixels that starts at
    // (341, 430). Drag takes shares of the screen, hence the divisions.
    game.Drag(Vec2(89, 275) / screen, launch / screen);
    game.Wait(0.1);
    EXPECT_EQ(Fitted(Build::LaunchRpm), 24) << "the 2400 chip, not the 2000 one whose square reaches there";
}

// Sets its own screen size, 2340 by 1080, and therefore builds on GameTest and opens the main menu
// itself.
struct WideChassisShop : GameTest {
    WideChassisShop() : GameTest({.game = {.width = 2340, .height = 1080, .seed = 1}}) {
        PlayAsGuest();
        MenuDriver::ActivateMain("ChassisMenu");
    }
};

TEST_F(WideChassisShop, TheSlotsCaptionsRiseByAShareOfTheHeight) {
    Memory::PartIndex = 3;
    MenuDriver::ActivateSub("ChassisTrans");
    game.Wait(0.1);
    // Gives the top edge of the first widget with this style and text. A missing one is reported
    // with ADD_FAILURE, since the fatal ASSERT macros only work in functions that return void. The
    // fallback is written 0.f because both returns must deduce the same type.
    const auto top = [&](std::string_view style, std::string_view text) {
        for (const Widget* widget : game.VisibleWidgets())
            if (widget->style->name == style && widget->VisibleText() == text) return widget->ScreenRect().y;
        ADD_FAILURE() << style << " " << text << " on\n" << game.DescribeWidgets();
        return 0.f;
    };
    EXPECT_EQ(top("Chip", "2.52") - top("Text", "1st"), 70);
}

TEST_F(ChassisShop, ATyreThatWasOnlyTriedComesOffAgain) {
    // Looks the vehicle up anew on each call and reads the tyre on the car in the world, not the
    // one in a build string.
    const auto worn = [] { return World::FindComponent<Vehicle>()->RearTireID; };
    Open("ChassisTires", 0);
    Press("SmallRightArrow");
    EXPECT_EQ(worn(), 5);
    Press("CageIcon");
    game.Wait(0.5);
    EXPECT_EQ(worn(), 4);
}

TEST_F(ChassisShop, ASpecialtyWheelIsBoughtForOneAxleWithItsOwnTyre) {
    Play("grant GO 50");
    const int front = Fitted(Build::FrontWheel);
    Build::RearWheel.Write(ChassisMenu::VehicleID, 22);
    Memory::VehiclePartsInventory = Build::EmptyInventory();
    Open("ChassisTires", 0);
    Press("SmallRightArrow", 3);
    EXPECT_EQ(Previewed(Build::RearWheel), 32) << "30 and 31 are one racer's own";
    Play(R"(tap "Purchase"
        tap "Yes"
        expect "Installed"
        expect "$0 Gold")");
    EXPECT_EQ(Build::RearWheel.Read(SavedBuild()), 32);
    // The new wheel brings tyre 2 to its own axle, as in the first row of the axle test below,
    // while the front wheel stays as it was.
    EXPECT_EQ(Fitted(Build::RearTire), 2);
    EXPECT_EQ(Fitted(Build::FrontWheel), front);
    Press("BackButton");
    Play(R"(expect "Front Tires")");
}

TEST_F(ChassisShop, OneStandardWheelBringsAllSixAndAnUnknownWheelBecomesStock) {
    Give(Build::FrontWheel, 0, 0);
    Give(Build::RearWheel, 0, 0);
    // Wheel 8 is written only to the build on trial, and opening the page turns it back into the
    // stock wheel 0.
    Build::FrontWheel.Write(ChassisMenu::VehicleID, 8);
    Open("ChassisTires", 0);
    EXPECT_EQ(Previewed(Build::FrontWheel), 0);
    Press("SmallRightArrow", 2);
    Play(R"(expect "Standard Wheels $500 Cash")");
    Press("Purchase");
    Press("SmallRightArrow", 2);
    Press("Install");
    EXPECT_EQ(Fitted(Build::FrontWheel), 1);
    EXPECT_EQ(Fitted(Build::RearWheel), 1);
    // Of the starting $10000 only one price of $500 is gone, although a second wheel was installed
    // after the purchase and both axles carry it.
    Play(R"(expect "$9500 Cash")");
}

TEST(Axle, AWheelOfAnotherSizeBringsTheTyreThatFitsIt) {
    // The car has tyre 5 and the preview tyre 7, so the result shows where the tyre came from.
    // From 1 to 39 the size stays the same and the previewed 7 is kept, as from 32 to 33. From 32
    // to 39 the size changes back to that of the installed wheel 1, so the car's own 5 returns.
    // Where neither the shown nor the installed wheel has the new size, a tyre that fits is
    // chosen: 2 for wheel 32, and 0 for wheels 34 and 1.
    const struct {
        int installed, shown, next, tire;
    } cases[] = {{1, 1, 32, 2}, {1, 1, 34, 0}, {1, 1, 39, 7}, {1, 32, 39, 5}, {32, 32, 1, 0}, {1, 32, 33, 7}};
    for (const auto& [installed, shown, next, tire] : cases) {
        const std::string car = Build::RearTire.With(Build::RearWheel.With(Build::Default, installed), 5);
        const std::string preview = Build::RearTire.With(Build::RearWheel.With(car, shown), 7);
        EXPECT_EQ(Build::RearTire.Read(RearAxle.WithWheel(car, preview, next)), tire) << shown << " to " << next;
    }
}

TEST(ChipSlots, TypedValuesAreClampedAndNonsenseGivesTheDefault) {
    const std::string build = Transmissions::Fitted(Build::Default, 9);
    const ChipSlot first = SlotsOf(9, build)[0], stall = SlotsOf(4, build)[1];
    // Ratios are kept in hundredths and clamped to the range from 50 to 350. Text that is no
    // number gives the slot's default, 274.
    for (const auto& [text, value] : {std::pair{"2.6", 260}, {"3.92", 350}, {"0.3", 50}, {"nan", 274}, {"", 274}})
        EXPECT_EQ(ParseChip(first, text), value) << text;
    // Speeds are kept in hundreds and rounded, so 4550 is 45.5 and becomes 46, while 500 is 5 and
    // is raised to 10. A huge finite number is clamped to 98, but infinity counts as nonsense and
    // gives the default 40.
    for (const auto& [text, value] : {std::pair{"4550", 46}, {"500", 10}, {"1e9", 98}, {"inf", 40}})
        EXPECT_EQ(ParseChip(stall, text), value) << text;
}

TEST(ChipSlots, ALargerGearboxShowsStandardRatiosAndTakesChipsOnlyForGearsInTheCar) {
    std::string shown;
    // The level 7 gearbox in the car has four gears, so only the first four slots of level 9 take
    // chips, marked with a plus. The last two show their ratios all the same.
    for (const ChipSlot& slot : SlotsOf(9, Transmissions::Fitted(Build::Default, 7)))
        shown += ChipText(slot.kind, slot.shown) + (slot.takesChips ? "+ " : "- ");
    EXPECT_EQ(shown, "2.74+ 2.12+ 1.73+ 1.45+ 1.27- 1.00- ");
    EXPECT_EQ(SlotsOf(7, Transmissions::Fitted(Build::Default, 9)).size(), 6u);
}

}  // namespace
}  // namespace kestrune
