/*
 * Drives the game through taps and waits to check what is drawn over a page: the gold question,
 * the keyboard, the update dialog, the loading overlay and the recovery button. Small page
 * components stand in for real screens where only their contact with Memory or MainMenu matters.
 * The results are read partly from the visible widgets and partly from the static state of Memory,
 * which the overlays and pages share. An overlay must give back what it changed there, such as the
 * page depth or FullScreen.
 */
#include <gtest/gtest.h>

#include "carbuild/GarageSaves.h"
#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "core/Overlays.h"
#include "header/Header.h"
#include "mainmenu/MainMenu.h"
#include "platform/base/Settings.h"
#include "platform/device/Device.h"
#include "platform/gui/Gui.h"
#include "platform/gui/Style.h"
#include "platform/input/ScreenKeyboard.h"
#include "platform/scene/Model.h"
#include "platform/scene/Object.h"
#include "support/GameTest.h"

namespace kestrune {
namespace {

constexpr char Question[] = "Are you sure you want to purchase with gold?";

/// The least that a shop page is.
class FoggerPage : public Component {
    // The page itself draws the question in its own OnGui. A tap on Fogger only raises it: the 25
    // gold are not taken until Yes is tapped.
    void OnGui(Gui& gui) override {
        gui.Use("GUI_Engine", -1);
        MainMenu::DisplayGoldPurchaseConfirmationDialog();
        if (gui.Button(At(0.8f, 0.5f, 0.14f, 0.075f), "PartsButton", "Fogger"))
            Memory::PurchaseItem(Memory::VehicleID, Memory::VehicleExtendedID, "", 25,
                                 {.kind = PurchaseKind::NitrousFogger});
    }
};

/// The least that a text-entry page is.
class NamePage : public Component {
public:
    static constexpr int Depth = 7;
    std::shared_ptr<ScreenKeyboard> keyboard = ScreenKeyboard::Open("Ace");
    int depth = Depth;

private:
    void OnGui(Gui& gui) override {
        gui.SetDepth(depth);
        // The call changes both of the page's fields: depth is 0 while the keyboard is open, and
        // goes back to Depth when the keyboard closes and its pointer becomes null.
        Memory::ProcessKeyboardWorkaroundForAndroid(keyboard, depth, Depth);
    }
};

class Overlays : public GameTest {
protected:
    Overlays() { PlayAsGuest(); }
};

TEST_F(Overlays, OnlyYesSpendsGold) {
    game.Play("grant GO 30");
    Object::Create("Page").Add<FoggerPage>();
    // Three ways to leave the question without buying: the No button, a tap at a point of the
    // screen given by its fractions, and a switch to another menu.
    const std::function<void()> waysOut[] = {[&] { game.Tap("No"); },
                                             [&] {
                                                 game.TapAt({0.5f, 0.23f});
                                             },
                                             [] { MenuDriver::ActivateOther("Help0"); }};
    // Each round taps Fogger again, so it also shows that the round before left the page usable.
    for (const auto& leave : waysOut) {
        game.Tap("Fogger");
        game.Expect(Question);
        leave();
        game.Wait(0.2);
        EXPECT_FALSE(game.Shows(Question));
        EXPECT_EQ(Memory::GetGold(), 30);
    }
    game.Tap("Fogger");
    game.Expect(Question);
    EXPECT_LT(game.FindButton("Yes")->rect.x, game.FindButton("No")->rect.x);
    game.Tap("Yes");
    game.Wait(0.2);
    // The purchase leaves 30 - 25 = 5 gold, and the horsepower shows that the part was fitted as
    // well as paid for.
    EXPECT_EQ(std::pair(Memory::GetGold(), Memory::Horsepower), std::pair(5, 2130));
}

TEST_F(Overlays, ATapBesideTheKeyboardClosesItAndPutsThePageBack) {
    const auto& page = Object::Create("Page").Add<NamePage>();
    // OnGui has to run once before the page's depth can change.
    game.Frame();
    EXPECT_EQ(page.depth, 0) << "in front while typing";
    game.TapAt({0.47f, 0.5f});
    EXPECT_FALSE(page.keyboard);
    EXPECT_EQ(page.depth, NamePage::Depth);
}

TEST_F(Overlays, AfterATapBesideTheKeyboardTheMenusBackdropStaysBehindTheBar) {
    // The main menu keeps its depth for the whole run: left in front, its backdrop would hide the bar for good.
    Play(R"(tap "GarageIcon"
            tap "AllCarsNew"
            tap "Rename"
            tap-at 0.5 0.3
            tap "Home"
            wait 0.5)");
    const auto widgets = game.VisibleWidgets();
    // Gives the position of the first match in the widget list, whose order is the drawing order.
    // A missing backdrop gives end(), which lies after any match, so the comparison below fails
    // then too.
    const auto drawn = [&](std::string_view style, std::string_view text) {
        return std::ranges::find_if(widgets, [&](const Widget* widget) {
            return widget->style->name == style && widget->VisibleText().ends_with(text);
        });
    };
    ASSERT_NE(drawn("HeaderText", " Cash"), widgets.end());
    EXPECT_GT(drawn("HeaderText", " Cash"), drawn("Checkered", "")) << "drawn after it, so in front";
}

TEST(UpdateDialog, OpensTheStoresPageInTheFormThatTheStoreOpens) {
    Driver game({.game = {.device = DeviceKind::Android, .seed = 1}});
    game.Play(Scripts::PlayAsGuest);
    std::string opened;
    Device::SetUrlOpener([&opened](const std::string& url) { opened = url; });
    Object::Create("Dialog").Add<UpdateGameDialog>();
    game.Tap("Update");
    // The opener holds a reference to the local string, so it has to be removed before the test
    // returns.
    Device::SetUrlOpener({});
    EXPECT_EQ(opened, "market://details?id=" + Settings::ApplicationId()) << "no slash before the question mark";
}

TEST(LoadingOverlay, LeavesALapsedLoginLoggedOut) {
    Driver game;
    game.Play(Scripts::CreateAccount("Ace"));
    // The login ends while the game runs. The wait that follows gives the overlay time to come and
    // go before LoggedIn is read.
    Header::EndExpiredLogin();
    game.Wait(0.5);
    EXPECT_EQ(Memory::LoggedIn, 0) << "the overlay would claim a login that the backend has ended";
    MenuDriver::ActivateOther("Cash");
    game.Play(R"(expect "Please log in."
                 tap "Sign Up or Log In")");
    EXPECT_EQ(Memory::GameScreen, "AccountsMain");
}

TEST_F(Overlays, TheLoadingOverlayReleasesOnlyWhatItTook) {
    GarageSaves::conversion_successful = false;
    GarageSaves::t = "Converting";
    game.Expect("Converting");
    EXPECT_TRUE(Memory::FullScreen);
    // This flag alone ends the conversion overlay, which must then let go of FullScreen.
    GarageSaves::conversion_successful = true;
    game.Wait(0.1);
    EXPECT_FALSE(Memory::FullScreen);

    // The spinner starts with nobody logged in, so LoggedIn must still be 0 while it is up.
    Memory::LoggedIn = 0;
    const Handle<Object> spinner = Instantiate("LoadingOverlay");
    game.Wait(0.1);
    EXPECT_TRUE(Memory::FullScreen);
    EXPECT_EQ(Memory::LoggedIn, 0);
    spinner->Destroy();
    // FullScreen and the loading state are checked one frame after Destroy, when the spinner has
    // let go of both.
    game.Frame();
    EXPECT_FALSE(Memory::FullScreen || UIImageSpinner::IsLoading());
}

TEST_F(Overlays, TheRecoveryButtonShowsOnlyWhenTheRaceScreenIsOff) {
    MenuDriver::ActivateSub("SettingsPage");
    // With a sub screen on, a remembered RaceMenu alone must not bring up the recovery button.
    MenuDriver::UpdatePreviousMain("RaceMenu");
    game.Wait(0.1);
    EXPECT_FALSE(game.Shows("Oops!"));
    // Now no menu is on, so the button appears. Tapping it must restore a screen, which hides it
    // again.
    MenuDriver::DisableCurrentMenus();
    game.Tap("Go Back");
    game.Wait(0.1);
    EXPECT_FALSE(game.Shows("Oops!"));
}

}  // namespace

}  // namespace kestrune
