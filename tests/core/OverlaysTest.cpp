#include <gtest/gtest.h>

#include "carbuild/GarageSaves.h"
#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "core/Overlays.h"
#include "driver/Driver.h"
#include "mainmenu/MainMenu.h"
#include "platform/gui/Gui.h"
#include "platform/scene/Model.h"
#include "platform/scene/Object.h"

namespace kestrune {
namespace {

constexpr char Question[] = "Are you sure you want to purchase with gold?";

/// The least that a shop page is.
class FoggerPage : public Component {
    void OnGui(Gui& gui) override {
        gui.Use("GUI_Engine", -1);
        MainMenu::DisplayGoldPurchaseConfirmationDialog();
        if (gui.Button(At(0.8f, 0.5f, 0.14f, 0.075f), "PartsButton", "Fogger"))
            Memory::PurchaseItem(Memory::VehicleID, Memory::VehicleExtendedID, "", 25, {.kind = PurchaseKind::NitrousFogger});
    }
};

class Overlays : public testing::Test {
protected:
    Overlays() { game.Play("tap \"Play As Guest\"\nexpect \"Starter Car\"\nwait 0.5"); }

    Driver game;
};

TEST_F(Overlays, OnlyYesSpendsGold) {
    game.Play("grant GO 30");
    Object::Create("Page").Add<FoggerPage>();
    const std::function<void()> waysOut[] = {[&] { game.Tap("No"); }, [&] { game.TapAt({0.5f, 0.23f}); }, [] { MenuDriver::ActivateOther("Help0"); }};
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
    EXPECT_EQ(std::pair(Memory::GetGold(), Memory::Horsepower), std::pair(5, 2130));
}

TEST_F(Overlays, TheLoadingOverlayReleasesOnlyWhatItTook) {
    GarageSaves::conversion_successful = false;
    GarageSaves::t = "Converting";
    game.Expect("Converting");
    EXPECT_TRUE(Memory::FullScreen);
    GarageSaves::conversion_successful = true;
    game.Wait(0.1);
    EXPECT_FALSE(Memory::FullScreen);

    Memory::LoggedIn = 0;
    const Handle<Object> spinner = Instantiate("LoadingOverlay");
    game.Wait(0.1);
    EXPECT_TRUE(Memory::FullScreen);
    EXPECT_EQ(Memory::LoggedIn, 0);
    spinner->Destroy();
    game.Frame();
    EXPECT_FALSE(Memory::FullScreen || UIImageSpinner::IsLoading());
}

TEST_F(Overlays, TheRecoveryButtonShowsOnlyWhenTheRaceScreenIsOff) {
    MenuDriver::ActivateRacing("TandT");
    game.Wait(0.1);
    EXPECT_FALSE(game.Shows("Oops!"));
    MenuDriver::DisableCurrentMenus();
    game.Tap("RESTORE");
    EXPECT_EQ(MenuDriver::GetActiveSubScreen(), "RacePractice");
}

TEST_F(Overlays, Shots) {
    const auto shot = [&](const char* n) { game.Wait(0.3); game.Shot(std::string("/tmp/state/") + n + ".png"); };
    game.Play("grant GO 30");
    auto& page = Object::Create("Page"); page.Add<FoggerPage>(); game.Tap("Fogger"); shot("a"); page.Destroy();
    auto o = Instantiate("LoadingOverlay"); shot("b"); o->Destroy();
    o = Instantiate("InfoMessageModal"); o->Get<InfoMessageHandler>()->SetInfoText("The room is full."); shot("c"); o->Destroy();
    o = &Object::Create("U"); o->Add<UpdateGameDialog>(); shot("d"); o->Destroy();
    GarageSaves::conversion_successful = false; GarageSaves::t = "Loading account data.."; GarageSaves::LastVID = 30; shot("e");
    GarageSaves::conversion_successful = true; MenuDriver::ActivateRacing("TandT"); MenuDriver::DisableCurrentMenus(); shot("f");
}

}  // namespace

}  // namespace kestrune
