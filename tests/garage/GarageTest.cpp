/*
 * Tests the garage's pages, class sheets, sales, names and camera, mostly by tapping through a
 * running game; the limits of the racing classes are also checked directly, with no game. Each
 * GaragePages test starts as a guest on the page behind the garage icon. A car's build is a string
 * of part levels, which tests compose with Field's With and Write and hand to Memory or to the
 * garage. Memory holds the current car and screen, MainMenu the class sheet on show and TBOrbit
 * the camera's flags; tests write these globals to set up a case.
 */
#include "garage/Garage.h"

#include <map>

#include "core/LangResolver.h"
#include "core/MenuDriver.h"
#include "core/ScreenNames.h"
#include "garage/TBOrbit.h"
#include "garage/pages/ClassRules.h"
#include "garage/scene/GarageCameraControl.h"
#include "mainmenu/MainMenu.h"
#include "platform/device/Screen.h"
#include "platform/input/ScreenKeyboard.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"
#include "store/GoldMenu.h"
#include "support/Builds.h"
#include "support/GameTest.h"
#include "vehicle/Previews.h"
#include "vehicle/Vehicle.h"

namespace kestrune {
namespace {

class GaragePages : public GameTest {
protected:
    void SetUp() override {
        PlayAsGuest();
        game.Tap("GarageIcon");
    }

    void AddCars(int count) {
        while (count-- > 0) GoldMenu::AddVehicle({.VehicleID = Build::Placeholder}, false);
    }

    // Steps right until the sheet is on show, which reaches a lower number only because the sheets
    // come round again. A number that no sheet has would keep this looping for ever.
    void TurnToSheet(int number) {
        while (MainMenu::Class != number) game.Tap("SmallRight");
    }
};

TEST(ClassRules, EachLimitLiesWhereItsLineSays) {
    // The two levels lie on either side of a limit, and the failing one is not always the higher.
    // In class 1 a rear tire of 4 passes and 3 fails; in class 2 a power adder of 1 passes and 0
    // fails.
    const struct {
        int number;
        Field part;
        int passing, failing;
    } Cases[] = {
        {1, Build::StallRpm, 60, 61}, {1, Build::Fuel, 2, 3},        {1, Build::RearSuspension, 1, 2},
        {1, Build::PowerAdder, 0, 1}, {1, Build::RearTire, 4, 3},    {2, Build::PowerAdder, 1, 0},
        {2, Build::GearCount, 3, 4},  {2, Build::EngineBlock, 1, 2}, {2, Build::WeightReduction, 0, 1},
        {3, Build::Fuel, 4, 5},       {3, Build::RearTire, 2, 4},    {3, Build::RollCage, 6, 7},
        {4, Build::StallRpm, 80, 81}, {4, Build::RearTire, 5, 6},    {6, Build::Fuel, 6, 7},
        {8, Build::RearTire, 7, 8},   {8, Build::WheelieBars, 0, 1},
    };
    for (const auto& [number, part, passing, failing] : Cases) {
        // Starts from a build that keeps the class's other limits, so that only the part under
        // test decides. Class 8 gets rear tire 3 and the others 2; class 2 alone gets a power
        // adder, as it refuses a car without one.
        std::string build = Build::RearTire.With(Build::Placeholder, number == 8 ? 3 : 2);
        Build::PowerAdder.Write(build, number == 2);
        const auto admits = [&](int level) {
            return FindRacingClass(number)->Admits({part.With(build, level), 1000, number != 6, number == 6});
        };
        EXPECT_TRUE(admits(passing)) << number << " at " << part.position;
        EXPECT_FALSE(admits(failing)) << number << " at " << part.position;
    }
    for (int number = 1; number <= RacingClassCount; ++number)
        EXPECT_FALSE(FindRacingClass(number)->Admits({Build::Placeholder})) << "an open body has no class";
}

TEST_F(GaragePages, TheCarIsShownAndOrbitedButNotUnderTheList) {
    Play("expect \"Class: None\"\nexpect \"Not For Sale\"");
    EXPECT_TRUE(World::Find(Garage::CarName));
    const Handle<TBOrbit> orbit = Camera::Main()->Owner().Get<TBOrbit>();
    // Noted before the gestures, because the checks below are relative. Yaw and Distance are where
    // the camera is now, not its goal, so it needs the second of game time to get there.
    const float yaw = orbit->Yaw(), distance = orbit->Distance();
    Play("drag 0.4 0.5 0.6 0.5");
    orbit->OnPinch(50);
    game.Wait(1);
    EXPECT_GT(orbit->Yaw(), yaw + 10);
    EXPECT_LT(orbit->Distance(), distance - 0.5f);
    Play("tap \"AllCarsNew\"\nwait 0.1");
    EXPECT_FALSE(World::Find(Garage::CarName));
}

TEST_F(GaragePages, ATechCardOutlastsAnotherCarAndAnotherClasssSheet) {
    AddCars(1);
    TurnToSheet(5);
    // The card takes $500 of the guest's $10000.
    Play("tap \"Tech Card - $500\"\nexpect \"$9500 Cash\"\nexpect \"Remove Class\"\nexpect \"Auto Select This\"");
    game.Tap("SmallRight");
    // MainMenu::Class is only the sheet on show, while Memory::Class is the class of the car.
    // Leafing through sheets must not touch the second, which is still 5 at the end, both in
    // Memory and, as text, in the stored car.
    MainMenu::Class = 2;
    Play("tap \"SmallRight\" 2\nexpect \"Inspection Fail\"\nwait 6");
    EXPECT_EQ(Memory::Class, 5);
    EXPECT_EQ(GoldMenu::GetLocalGarage()->At(0)->Class, "5");
    Play("tap \"AllCarsNew\"\nexpect \" [N/T]\"");
}

/// A car of body 52, neither steel nor a pro mod, with every part that some class limits beyond its limit.
VData BreakingEveryRule() {
    VData car;
    // Each level lies past the limits tested above: roll cage 7 against 6 in class 3, stall 81
    // against 80 in class 4, fuel 7 against 6 in class 6. If a class's limit is raised, the level
    // here has to rise with it, or that red line disappears from its sheet.
    car.SetExtendedVehicleID(WithDigits(Build::Placeholder, {{Build::RollCage, 7},
                                                             {Build::WheelieBars, 1},
                                                             {Build::StallRpm, 81},
                                                             {Build::RearSuspension, 2},
                                                             {Build::Fuel, 7},
                                                             {Build::PowerAdder, 2},
                                                             {Build::RearTire, 0},
                                                             {Build::GearCount, 4},
                                                             {Build::WeightReduction, 1},
                                                             {Build::EngineBlock, 2},
                                                             {Build::Body, 52}}),
                             {});
    return car;
}

TEST_F(GaragePages, EachRedLineOfEverySheetOpensThePageWhereItsRuleIsMet) {
    // Keyed by the text of the line as the sheet shows it. A red line with no entry stops the
    // test, and the counts for each sheet catch one that has gone missing.
    const std::map<std::string, std::string_view> pages = {
        {"No Pro Mods", DealershipPage::Categories},
        {"Vostrel", DealershipPage::Categories},
        {"Pro Mods Only", DealershipPage::ProModified},
        {"Small Block", "EngineMenu1"},
        {"1000 Max HP", "EngineMenu1"},
        {"1200 Max HP", "EngineMenu1"},
        {"2100 Max HP", "EngineMenu1"},
        {"No Boost", "EngineBoost"},
        {"Nitrous Plate", "EngineBoost"},
        {"No Tube Chassis", "ChassisCage"},
        {"No Wheelie Bars", "ChassisBars"},
        {"6000 Max Stall", "ChassisTrans"},
        {"8000 Max Stall", "ChassisTrans"},
        {"3 Speed Trans", "ChassisTrans"},
        {"Slapper Bars Only", "ChassisSuspension"},
        {"x275 Drag Radials or", "ChassisTires"},
        {"28 x 10.5 Non W Slicks", "ChassisTires"},
        {"x275 Drag Radials", "ChassisTires"},
        {"x275 or 315 Drag Radials", "ChassisTires"},
        {"29.5 x 10.5 Non W Slicks", "ChassisTires"},
        {"315 Drag Radials or", "ChassisTires"},
        {"33 x 10.5W Slicks", "ChassisTires"},
        {"Max 104 Octane", "TuneFuel"},
        {"Max 112 Octane", "TuneFuel"},
        {"No Alcohol", "TuneFuel"},
        {"Race Gas Only", "TuneFuel"},
        {"Full Weight", "PaintWeight"},
    };
    // Every line that has a test, sheet by sheet.
    const std::size_t redLines[RacingClassCount] = {10, 10, 8, 7, 1, 4, 1, 4};
    // The true makes the new car the current one, as the next line makes sure.
    GoldMenu::AddVehicle(BreakingEveryRule(), true);
    ASSERT_EQ(Memory::CarIndex, 1);
    const std::string build = Memory::VehicleID;
    // More than any class allows; the shown car's dyno sets it once the car is built.
    const auto overpower = [this] {
        // The first wait lets the dyno write its own figure, which would otherwise replace this
        // one. 2500 exceeds the highest limit on the sheets, 2100, and the second wait lets the
        // sheet show it.
        game.Wait(0.2);
        Memory::Horsepower = 2500;
        game.Wait(0.1);
    };
    for (int number = 1; number <= RacingClassCount; ++number) {
        TurnToSheet(number);
        overpower();
        // The texts are copied before the first tap, since each tap leaves the page whose widgets
        // they came from.
        std::vector<std::string> lines;
        for (const Widget* line : game.VisibleWidgets())
            if (line->pressable && line->style->name == "AnalysisBodyLeftRed") lines.push_back(line->text);
        EXPECT_EQ(lines.size(), redLines[number - 1]) << "sheet " << number;
        for (const std::string& line : lines) {
            game.Tap(line);
            game.Wait(0.1);
            ASSERT_TRUE(pages.contains(line)) << line;
            EXPECT_EQ(Memory::GameScreen, pages.at(line)) << line << " on sheet " << number;
            if (!Memory::IsOnAnyDealershipScreen()) {
                // Goes back to the sheet for the next line. The horsepower is forced again, or the
                // lines about it might no longer be red.
                MenuDriver::ActivateMain("GarageMyCar");
                overpower();
                continue;
            }
            EXPECT_EQ(Memory::CarIndexLast, 1) << "leaving the dealership comes back to this car";
            // Compares two bools, so it also fails if another line opens the dealership at 31.
            EXPECT_EQ(Memory::PartIndex == 31, line == "Pro Mods Only") << "the pro mods open at their first";
            // The dealership put its own car into Memory, so the way home has to bring back both
            // the index and the whole build.
            Play("tap \"HomeMainNew\"\ntap \"GarageIcon\"");
            EXPECT_EQ(Memory::CarIndex, 1);
            EXPECT_EQ(Memory::VehicleID, build);
            overpower();
        }
    }
}

// Names of classes read the same in every language; the other titles are translated.
TEST_F(GaragePages, OnlyTheTitlesThatAreNamesStayUntranslated) {
    const std::pair<int, const char*> titles[] = {
        {1, "Ultra Street (U/S)"},   {2, "Nitrous X (N/X)"},      {3, "x275"},
        {4, "Outlaw Drag Radial"},   {5, "No Time (N/T)"},        {6, "Outlaw Pro Mod (OPM)"},
        {7, "Insane Pro Mod (IPM)"}, {8, "Radial vs World (RvW)"}};
    // Gives every title a translation that differs by a tilde, so a title that is looked up shows
    // the mark and one that is not stays bare.
    for (auto [number, title] : titles) LangResolver::lang[title] = std::string("~") + title;
    for (auto [number, title] : titles) {
        TurnToSheet(number);
        game.Wait(0.1);
        EXPECT_TRUE(game.Shows(title));
        // Only sheets 1, 3 and 8 must not show the mark.
        EXPECT_EQ(game.Shows(std::string("~") + title), number != 1 && number != 3 && number != 8) << title;
    }
}

TEST_F(GaragePages, ASalePaysOnceAndKeepsEachClasssChoiceOnItsCar) {
    AddCars(3);
    Memory::Garage->backupCarID = {.UltraStreet = 3, .NitrousX = 1, .X275 = 0};
    Play(R"(tap "SmallRight" 2
            expect "$7"
            tap "Sell"
            expect "Are you sure you want to sell this car?")");
    // Read before the sale is confirmed. A second payment, even one that came during the later
    // wait, would push the balance past 10000 plus this price.
    const int price = MainMenu::SalePrice;
    Play("tap \"Yes\"\ntap \"HomeMainNewSmall\"\nwait 1\nexpect \"Select Vehicle Below\"");
    EXPECT_EQ(StoredBalances().cash, 10000 + price);
    // The car at index 1 is gone. The choice that named it becomes -1, the one for car 3 moves
    // down to 2 with its car, and the one for car 0, before the gap, stays.
    EXPECT_EQ(Memory::Garage->backupCarID, (BackupCarID{.UltraStreet = 2, .NitrousX = -1, .X275 = 0}));
    EXPECT_EQ(Memory::Garage->CarCount(), 3);
    Play("tap \"Get In \"\nexpect \"Class: None\"");
}

TEST_F(GaragePages, TheSignPricesAnInstalledCarByItsBuildAlone) {
    // Both builds read "99" and the same parts, and the marker takes no deduction, not even for the cheaper body 42.
    for (const int body : {42, 43}) {
        VData car;
        car.SetExtendedVehicleID(Build::Body.With(Build::Placeholder, body), {});
        // Added without becoming current, so the test has to step to each car to see its sign.
        GoldMenu::AddVehicle(car, false);
    }
    Play(R"(tap "SmallRight" 2
            expect "$7150"
            tap "SmallRight" 2
            expect "$7150")");
}

TEST_F(GaragePages, EachIconOpensItsPageOnWhatTheCarHas) {
    // The index is the level that the car has, or 1 where the page has no such entry: block 0
    // opens at 1, and with adder 5 control 27 opens at 27 but 28 at 1. Rear wheel 0 is the
    // exception and opens at 0.
    const struct {
        const char *hub, *icon;
        std::vector<std::pair<Field, int>> parts;
        const char* page;
        int index;
    } Cases[] = {
        {"EngineIcon", "BlockIcon", {{Build::EngineBlock, 0}}, "EngineBlock", 1},
        {"EngineIcon", "HeadsIcon", {{Build::CylinderHeads, 3}}, "EngineHeads", 3},
        {"ChassisIcon", "TiresIcon", {{Build::RearWheel, 0}}, "ChassisTires", 0},
        {"ChassisIcon", "TiresIcon", {{Build::RearWheel, 12}}, "ChassisTires", 12},
        {"PaintIcon", "PaintBodyIcon", {{Build::PaintFinish, 0}}, "PaintPurchasePaint", 1},
        {"PaintIcon", "GraphicsIcon", {{Build::PaintFinish, 3}}, "PaintGraphics", 1},
        {"ToolIcon", "ControlIcon", {{Build::PowerAdder, 1}, {Build::NitrousController, 3}}, "TuneControl", 3},
        {"ToolIcon", "ControlIcon", {{Build::PowerAdder, 1}, {Build::NitrousController, 0}}, "TuneControl", 1},
        {"ToolIcon", "ControlIcon", {{Build::PowerAdder, 5}, {Build::AdderControl, 27}}, "TuneControl", 27},
        {"ToolIcon", "ControlIcon", {{Build::PowerAdder, 5}, {Build::AdderControl, 28}}, "TuneControl", 1},
        {"ToolIcon", "ControlIcon", {{Build::PowerAdder, 3}, {Build::AdderControl, 12}}, "TuneControl", 1},
    };
    const std::string starter = Memory::VehicleID;
    for (const auto& [hub, icon, parts, page, index] : Cases) {
        // Laid over the starter's build and not over the last case, so parts do not pile up from
        // row to row.
        const std::string build = WithDigits(starter, parts);
        Memory::SetExtendedVehicleID(build, Memory::VehicleExtendedID);
        game.Tap(hub);
        game.Tap(icon);
        EXPECT_EQ(Memory::GameScreen, page) << icon;
        EXPECT_EQ(Memory::PartIndex, index) << icon << " on " << build;
        MenuDriver::ActivateMain("GarageMyCar");
        game.Wait(0.1);
    }
}

TEST_F(GaragePages, ADragTurnsTheCameraOnlyWhereTheScreensFlagsLetIt) {
    TBOrbit& orbit = *Camera::Main()->Owner().Get<TBOrbit>();
    // With no flag set, a drag at 0.2 from the left or from the bottom is refused and one at
    // (0.75, 0.5) turns. The main menu lets even (0.1, 0.1) turn, the graphics menu refuses 0.3
    // from the left, full screen lifts that bar, and skip stops the drag even in full screen.
    const struct {
        bool fullScreen, graphicsMenu, mainMenu, skip;
        float x, y;  ///< shares of the screen, from the bottom left
        bool turns;
    } Cases[] = {
        {false, false, true, false, 0.1f, 0.1f, true},   {false, false, false, false, 0.2f, 0.5f, false},
        {false, false, false, false, 0.5f, 0.2f, false}, {false, false, false, false, 0.75f, 0.5f, true},
        {false, true, true, false, 0.3f, 0.5f, false},   {false, true, true, false, 0.5f, 0.5f, true},
        {false, true, false, false, 0.5f, 0.3f, false},  {true, true, false, false, 0.3f, 0.1f, true},
        {true, false, true, true, 0.5f, 0.5f, false},
    };
    for (const auto& [fullScreen, graphicsMenu, mainMenu, skip, x, y, turns] : Cases) {
        TBOrbit::FullScreen = fullScreen;
        TBOrbit::GraphicsMenu = graphicsMenu;
        TBOrbit::MainMenu = mainMenu;
        TBOrbit::Skip = skip;
        // OnDrag moves the goal at once, so no frame has to pass between the drag and the check.
        const float yaw = orbit.IdealYaw();
        const Vec2 at(x * static_cast<float>(Screen::Width()), y * static_cast<float>(Screen::Height()));
        orbit.OnDrag({.position = at, .delta = {40, 0}});
        EXPECT_EQ(orbit.IdealYaw() > yaw, turns) << x << ", " << y;
    }

    // MainMenu stays true from the last row, and there a drag near the corner turns the camera. So
    // the refusal below can only come from the pinch.
    TBOrbit::FullScreen = TBOrbit::GraphicsMenu = TBOrbit::Skip = false;
    orbit.OnPinch(-1000);
    EXPECT_EQ(orbit.IdealDistance(), orbit.maxDistance);
    const float yaw = orbit.IdealYaw();
    orbit.OnDrag({.position = {10, 10}, .delta = {40, 0}});
    EXPECT_EQ(orbit.IdealYaw(), yaw) << "lifting a finger of a pinch does not turn the car";
    // Held at the upper limit: 350 is not read as an angle of -10.
    orbit.SetIdealPitch(350);
    EXPECT_EQ(orbit.IdealPitch(), orbit.maxPitch);
}

TEST_F(GaragePages, TheTyrePageTakesTheCameraToTheWheelsAndLetsItGlideBack) {
    Play("tap \"ChassisIcon\"\ntap \"TiresIcon\"");
    Object& camera = Camera::Main()->Owner();
    // Read before the focus moves the camera, since the side decides both the wheel it goes to and
    // the sign of the offset below.
    const bool left = camera.Position().x > 0;  // the side of the car that the camera is on
    GarageCameraControl::FocusObject = "RearWheels";
    game.Wait(3);
    EXPECT_TRUE(TBOrbit::Skip);
    const Handle<Object>& wheel = left ? Vehicle::CameraRearLeft : Vehicle::CameraRearRight;
    ASSERT_TRUE(wheel);
    // The goal lies 2 units out from the wheel on the camera's side, 0.75 up and 1.2 along z;
    // after three seconds at most 0.05 may be missing.
    EXPECT_LT(glm::length(camera.Position() - (wheel->Position() + Vec3(left ? 2 : -2, 0.75f, 1.2f))), 0.05f);

    GarageCameraControl::FocusObject.clear();
    // The glide back is still running 0.5 s after the focus is dropped and is over by 1.1 s. Skip
    // is already off while it runs.
    game.Wait(0.5);
    EXPECT_FALSE(TBOrbit::Skip);
    EXPECT_TRUE(TBOrbit::SmoothTransitionBack);
    game.Wait(0.6);
    EXPECT_FALSE(TBOrbit::SmoothTransitionBack);
}

TEST_F(GaragePages, ANameIsCutToLengthAndAnEmptyOneIsDropped) {
    Play(R"(tap "AllCarsNew"
            tap "Rename"
            type "123456789012345678901234567890"
            wait 0.1)");
    // Thirty characters were typed, and the first 25 stay.
    EXPECT_EQ(Memory::CurrentRecord()->VehicleDescription, "1234567890123456789012345");
    EXPECT_FALSE(MainMenu::keyboard) << "a name that is taken lets the keyboard go";
    Play(R"(tap "Rename"
            type ""
            wait 0.1)");
    EXPECT_EQ(Memory::CurrentRecord()->VehicleDescription, "1234567890123456789012345");
    EXPECT_TRUE(MainMenu::keyboard && MainMenu::keyboard->Done()) << "an empty one changes nothing, and stays";
}

}  // namespace
}  // namespace kestrune
