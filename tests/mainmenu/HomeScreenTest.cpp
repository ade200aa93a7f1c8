/*
 * Drives the home screen in a running game, signed in as a guest or with a new account, and checks
 * what is drawn and what the menu writes to the global Memory fields. Most steps are small scripts
 * handed to Play, one command a line; where a script is too coarse, a test writes the state itself
 * and lets some frames pass before it looks. Server behaviour is varied through title data or
 * through the local server's intercept hook. Answers reach the menu some frames after a tap, so
 * the tests wait for a text before they read Memory.
 */
#include <gmock/gmock.h>

#include "carbuild/BuildQueries.h"
#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "header/Header.h"
#include "mainmenu/MainMenu.h"
#include "platform/backend/Backend.h"
#include "platform/base/Settings.h"
#include "platform/device/Device.h"
#include "platform/gui/Gui.h"
#include "platform/scene/Scenes.h"
#include "support/GameTest.h"

namespace kestrune {
namespace {

using HomeScreen = GameTest;

TEST_F(HomeScreen, AGuestLandsOnMainInAStarterCarWithoutTheAccountsButtons) {
    PlayAsGuest();
    Play(R"(expect "My Cars"
expect "Spectator Mode"
expect "Top 10 List"
expect "Not Logged In"
expect-not "TEAM SETTINGS"
expect-not "WAR ZONE")");
    EXPECT_EQ(Memory::GameScreen, "Main");
    // The starter car is drawn at random, so any of the eight bodies will do. StarterCarTest holds
    // the same list; a change to the draw has to reach both.
    EXPECT_THAT((std::array{67, 78, 83, 86, 87, 89, 91, 92}), testing::Contains(BuildQueries::GetVehicleBodyId()));
}

// The help pages but the account's stand on the menu's backdrop with the bar home; no other screen of that name does.
TEST_F(HomeScreen, OnlyTheFirstSevenHelpPagesHaveTheBarHome) {
    PlayAsGuest();
    // The cases sit on the edges of the rule: "Help6" is the seventh page and "Help7" the first
    // without the bar, "Help10" shares its first five characters with "Help1", and "Help" and
    // "HelpX" have no number at all. Only the first entry spells out std::pair; the others take
    // their type from it.
    for (const auto& [screen, bar] : {std::pair{"Help0", true},
                                      {"Help6", true},
                                      {"Help7", false},
                                      {"Help8", false},
                                      {"Help", false},
                                      {"Help10", false},
                                      {"HelpX", false}}) {
        Memory::GameScreen = screen;
        // The screen was set behind the menu's back, so it needs a few frames to draw the new one.
        game.Wait(0.05);
        EXPECT_EQ(game.FindButton("HomeMainNew") != nullptr, bar) << screen;
    }
}

TEST_F(HomeScreen, AFreshServerHasNewsForTheFirstPlayer) {
    PlayAsGuest();
    Play(R"(expect "Game News"
            expect "Welcome to Vivudevo!" 11)");
}

TEST_F(HomeScreen, TheSaleLiesOverTheNewsWithACountdownThatStopsAtTwoBillionSeconds) {
    PlayAsGuest();
    // The current price of 80 under the default of 100 is what puts the vehicle on sale.
    Admin().SetTitleData("VehicleGoldPrices", R"([{"ID":5,"DefaultPrice":100,"CurrentPrice":80}])");
    Play("expect \"VEHICLES\" 11\nexpect \"Welcome to Vivudevo!\" 11");
    // The list runs in drawing order, so of two iterators into it the smaller one belongs to the
    // widget lying further below.
    const auto widgets = game.VisibleWidgets();
    const auto drawn = [&](std::string_view text) {
        return std::ranges::find_if(widgets, [&](const Widget* widget) { return widget->text.starts_with(text); });
    };
    EXPECT_LT(drawn("Game News"), drawn("Welcome to Vivudevo!"));
    EXPECT_LT(drawn("Welcome to Vivudevo!"), drawn("Sale Timer: ")) << "the sale panel is drawn over the news";
    EXPECT_LT(drawn("Sale Timer: "), drawn("VEHICLES"));
    // Three billion seconds are shown as two billion: 23148 days are 1,999,987,200 seconds, and
    // 03:33:20 adds the missing 12,800.
    Memory::SalesCountdown = 3e9;
    Play("expect \"Sale Timer: 23148:03:33:20\"\nexpect \"VEHICLES\"");
    // A countdown below zero takes the timer away, but the sale panel itself stays.
    Memory::SalesCountdown = -1;
    Play("expect \"VEHICLES\"\nexpect-not \"Sale Timer: 0\"");
}

TEST_F(HomeScreen, AnAccountOpensTheWarZoneOverTheRaceHubOnThePageLastShown) {
    CreateAccount();
    // Set before the tap, so that a War Zone which opened on a fixed page would fail the check
    // below.
    Memory::GameSubScreen = "Points1";
    Play("expect \"TEAM SETTINGS\"\ntap \"WAR ZONE\"\nexpect \"World Championship Points\"");
    EXPECT_EQ(Memory::GameScreen, "Profile");
    EXPECT_EQ(Memory::GameSubScreen, "Points1");
    EXPECT_EQ(MenuDriver::lastActiveMainMenuScript, "RaceMenu");
}

// The device kind goes in through GameTest's constructor, so Android needs a fixture of its own.
struct HomeScreenOnAndroid : GameTest {
    HomeScreenOnAndroid() : GameTest({.game = {.device = DeviceKind::Android, .seed = 1}}) {}
};

// The store's app opens only its own form of a link.
TEST_F(HomeScreenOnAndroid, AnOutdatedGameLeadsToItsPageInTheStoresApp) {
    CreateAccount();
    std::vector<std::string> opened;
    // Catches the link instead of opening it. The lambda refers to the local vector, so the opener
    // is reset below before the vector goes out of scope.
    Device::SetUrlOpener([&opened](const std::string& url) { opened.push_back(url); });
    Memory::IsTournamentAuthorized = false;
    Play("tap \"UPDATE TO RACE\"");
    Device::SetUrlOpener({});
    EXPECT_EQ(opened, (std::vector<std::string>{"market://details?id=" + Settings::ApplicationId()}));
}

TEST_F(HomeScreen, AListedNameLosesWhatCannotBeShownAndOnlyThePlayersOwnIsGreen) {
    CreateAccount();
    // Three names for three rules: the first is the player's own, the second loses its "ë" and is
    // cut to 18 characters, the third loses a control character. The third then reads "Ace" as
    // well but must stay plain, so the colour cannot be chosen by the cleaned text. The escape is
    // octal because "\x01" would take the "c" and "e" after it as further hex digits.
    Header::TheListHighScores = {{"Ace", 0}, {"Zo\u00eb Speedwell-Brandtford!", 1}, {"A\001ce", 2}};
    game.Wait(0.1);
    std::vector<std::pair<std::string, std::string>> rows;
    for (const Widget* widget : game.VisibleWidgets())
        if (widget->style->name.starts_with("Top10") && !widget->text.empty())
            rows.emplace_back(widget->style->name, widget->text);
    EXPECT_EQ(rows, (decltype(rows){{"Top10-Green", "Ace"}, {"Top10", "Zo Speedwell-Brand"}, {"Top10", "Ace"}}));
    EXPECT_TRUE(game.Shows("3."));
}

/// The server answers the question whether the player may race for a spot with `answer`.
void AnswerTheSpot(Server::LocalServer& server, Json answer) {
    // The answer is captured by value, as the hook lives on after this function returns. An empty
    // optional leaves the other requests to the server.
    server.intercept = [answer](const Backend::Request& request) -> std::optional<Backend::Answer> {
        if (request.body.find("CheckCanRaceForSpot") == std::string::npos) return {};
        return Backend::Answer{.result = answer};
    };
}

TEST_F(HomeScreen, AnyAnswerButNothingOrZeroSetsUpASoloProTreeQuarterMile) {
    CreateAccount();
    // Even false counts as consent; the refusing answers are null and "0", as in the next test.
    AnswerTheSpot(OwnServer(), false);
    Play("tap \"RACE FOR SPOT\"\nexpect \"List Racing\"");
    EXPECT_TRUE(Memory::ListRacing);
    EXPECT_EQ(Memory::GameSubScreen, "TandT");
    EXPECT_EQ(Memory::TreeIndex, TreeType::Pro);
    EXPECT_EQ(Memory::testTuneDistance, Distance::QuarterMile);
    EXPECT_EQ(Memory::TrackIndex, 1);
    EXPECT_TRUE(Memory::IsHost && Memory::Record && !Memory::Replay);
    // Lane and closing digits may vary: "AL00Ace - Novice License1234" would match.
    EXPECT_THAT(Memory::roomName, testing::MatchesRegex("A[LR]00Ace - Novice License[0-9]{4}"));
    EXPECT_EQ(Memory::Dial[Memory::Lane], 0);
}

TEST_F(HomeScreen, NothingOrZeroLocksTheSpotForAMinute) {
    CreateAccount();
    for (const Json& answer : {Json(nullptr), Json("0")}) {
        AnswerTheSpot(OwnServer(), answer);
        Play("tap \"RACE FOR SPOT\"\nexpect \"MAX 3 ATTEMPTS\"");
        // Ends the lock by hand; otherwise the button would still be missing when the next answer
        // is tried.
        MainMenu::raceForSpotTimer = 0;
    }
    // The server's own refusal, after the three runs of the day.
    OwnServer().intercept = {};
    for (int attempt = 0; attempt < 3; ++attempt) Backend::CallFunction("RacedForSpot");
    // After 58 seconds the button must still be gone, and it then has 3 more to return, which pins
    // the lock to about a minute without counting frames.
    Play(R"(tap "RACE FOR SPOT"
expect "MAX 3 ATTEMPTS"
wait 58
expect-not "RACE FOR SPOT"
expect "RACE FOR SPOT" 3)");
    EXPECT_FALSE(Memory::ListRacing);
}

// The answer may come after the player has gone on: the run starts all the same, in his own car.
TEST_F(HomeScreen, AConsentThatFindsThePlayerInTheDealershipStartsTheRunInHisOwnCar) {
    CreateAccount();
    // The dealership puts another car into VehicleID, so the player's own is noted first.
    const std::string ownCar = Memory::VehicleID;
    const Vec2 button = game.FindButton("RACE FOR SPOT")->ScreenRect().Center() / ScreenSize();
    // Press and release get one frame each, which sends the question; the dealership is entered at
    // once, before the answer has been handled.
    game.Finger(0, PointerEvent::Kind::Press, button);
    game.Frame();
    game.Finger(0, PointerEvent::Kind::Release, button);
    game.Frame();
    MainMenu::EnterDealership(MainMenu::DealershipEntry::Button);
    ASSERT_TRUE(Memory::IsOnAnyDealershipScreen());
    game.Expect("List Racing");
    EXPECT_TRUE(Memory::ListRacing);
    EXPECT_EQ(Memory::GameSubScreen, "TandT");
    EXPECT_FALSE(Memory::IsOnAnyDealershipScreen());
    EXPECT_EQ(Memory::VehicleID, ownCar);
    EXPECT_THAT(Memory::roomName, testing::MatchesRegex("A[LR]00Ace - Novice License[0-9]{4}"));
}

TEST_F(HomeScreen, TheMessageBoxOffersGoldUnlessThePlayerHasEnough) {
    PlayAsGuest();
    MenuDriver::ActivateOther("MainMenu");
    game.Wait(0.5);
    // The wording alone decides the buttons: this text gets "OK", while the one that offers to add
    // gold gets "Cancel" and "Add Gold".
    MainMenu::PopUpText = "Not Enough Cash. Please Use Gold Coins For Purchase.";
    Play("expect-not \"Add Gold\"\ntap \"OK\"");
    MainMenu::PopUpText = "Not Enough Cash. Would You Like To Add Gold Coins?";
    Play("expect \"Cancel\"\ntap \"Add Gold\"");
    EXPECT_EQ(Memory::GameScreen, "Gold");

    // From the dealership the player's own car comes back before the store opens.
    const std::string ownCar = Memory::VehicleID;
    Play("tap \"HomeMainNew\"\ntap \"DEALERSHIP\"\ntap \"MODERN\"");
    // The showroom car takes the place of the player's during the following frames. The ASSERT
    // after the wait makes sure that there is a change to undo.
    MainMenu::Condition = "Turn Key";
    game.Wait(1);
    ASSERT_NE(Memory::VehicleID, ownCar);
    MainMenu::PopUpText = "Not Enough Cash. Would You Like To Add Gold Coins?";
    Play("expect \"Cancel\"\ntap \"Add Gold\"\nwait 0.5");
    EXPECT_EQ(Memory::GameScreen, "Gold");
    EXPECT_EQ(Memory::GameSubScreen, "");
    EXPECT_EQ(Memory::VehicleID, ownCar);
    EXPECT_EQ(MainMenu::Condition, "Builder");
    EXPECT_EQ(MainMenu::PopUpText, "");
}

}  // namespace
}  // namespace kestrune
