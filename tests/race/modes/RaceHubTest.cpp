#include <list>

#include "carbuild/Build.h"
#include "core/LangResolver.h"
#include "core/MenuDriver.h"
#include "online/rooms/RaceRoomParameters.h"
#include "platform/device/Screen.h"
#include "platform/gui/Widget.h"
#include "platform/input/SwipePager.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "support/GameTest.h"
#include "support/Places.h"
#include "support/ScriptedPlayer.h"

namespace kestrune {
namespace {

class RaceHub : public GameTest {
protected:
    RaceHub() { UseRoomServer(server); }

    void SetUp() override {
        PlayAsGuest();
        game.Tap("RaceIconMainNew");
        game.Expect("0 Racers in Test and Tune");
    }

    /// Another player opens a room.
    void Host(const std::string& name, const RoomOptions& options) {
        ScriptedPlayer& player = others.emplace_back(server, Time::Real);
        player.client.Connect("310390.00");
        player.client.CreateRoom(name, options);
        for (int frame = 0; frame < 3; ++frame, game.Frame()) player.Step();
    }

    Dialer server = LocalDialer(Time::Real);
    std::list<ScriptedPlayer> others;
};

RoomOptions RaceOf(RoomType type) {
    RaceRoomParameters race;
    race.lobbyOptions.SetRoomType(type);
    return GetStandardRoomOptions(race);
}

TEST_F(RaceHub, PagesByArrowAndSwipeAndCountsTheLiveRaces) {
    Host("Alex42", RaceOf(RoomType::Bracket));
    Host("Round1P1x275 Race", RaceOf(RoomType::Warzone));
    Host("DL00Bo1234", {});
    Host("DR00Cy1234", {});
    Host("Damaged", {.properties = {{"O", std::string("4")}}, .listedKeys = {"O"}});
    EXPECT_EQ(Memory::RaceCount, 4);

    EXPECT_FALSE(game.FindButton("MenuPrev"));
    Play(R"(tap "MenuNext"
            drag 0.7 0.3 0.4 0.3
            expect "Next License Class Test... Street"
            tap "MenuNext"
            expect "2 Races in Career"
            tap "MenuNext"
            expect "1 Race in Bracket")");
    while (game.FindButton("MenuNext")) game.Tap("MenuNext");
    EXPECT_EQ(SwipePager::CurrentPage, 10);
    game.Expect("0 Players in Custom Tournaments");
}

// Each cell is a seventh of the width, in whole pixels; the home cell is two pixels wider, as the others are one.
TEST_F(RaceHub, TheBottomBarIsCutInSevenths) {
    const float seventh = static_cast<float>(Screen::Width() / 7);
    const std::pair<const char*, Rect> cells[] = {{"Active_Single", {0, 0, 2 * seventh + 1, 0}},
                                                  {"MultiPlayerRace", {2 * seventh, 0, 2 * seventh + 1, 0}},
                                                  {"BlueHome", {6 * seventh, 0, seventh + 2, 0}}};
    for (const auto& [style, cell] : cells) {
        const Widget* button = game.FindButton(style);
        ASSERT_TRUE(button) << style;
        EXPECT_EQ(std::pair(button->rect.x, button->rect.width), std::pair(cell.x, cell.width)) << style;
    }
}

/// The texts drawn in that style, in drawing order.
std::vector<std::string> TextsIn(const Driver& game, std::string_view style) {
    std::vector<std::string> texts;
    for (const Widget* widget : game.VisibleWidgets())
        if (widget->style->name == style) texts.push_back(widget->text);
    return texts;
}

// The detailed screen's title and the dial-in caption of a career's lone editor read as written in every language;
// the simple screen's title and the other captions are translated. Every caption is centred body text.
TEST_F(RaceHub, SomeTitlesAndCaptionsAreShownAsWritten) {
    LangResolver::lang.insert(
        {{"Test & Tune", "~Test"}, {"Dial In (predicted race time)", "~Dial In"}, {"... Delay Box ...", "~Delay Box"}});
    Memory::SetIsBasicMenu(false);
    MenuDriver::ActivateRacing("TandT");
    game.Wait(0.1);
    EXPECT_EQ(TextsIn(game, "TitleText").front(), "Test & Tune");
    EXPECT_EQ(TextsIn(game, "BodyTextCenter").front(), "~Delay Box") << "the starter car has a delay box";
    Memory::SetIsBasicMenu(true);
    game.Wait(0.1);
    EXPECT_EQ(TextsIn(game, "TitleText").front(), "~Test");
    Memory::SetIsBasicMenu(false);

    MenuDriver::ActivateRacing("StreetTournament");
    game.Wait(0.1);
    EXPECT_TRUE(std::ranges::count(TextsIn(game, "BodyTextCenter"), "Dial In (predicted race time)")) << "lone";
    Memory::VehicleID = Build::Electronics.With(Memory::VehicleID, 2);
    MenuDriver::ActivateRacing("SuperProTournament");
    game.Wait(0.1);
    EXPECT_TRUE(std::ranges::count(TextsIn(game, "BodyTextCenter"), "~Dial In")) << "paged";
    MenuDriver::ActivateRacing("RadialTournament");
    game.Wait(0.1);
    EXPECT_TRUE(std::ranges::count(TextsIn(game, "BodyTextCenter"), "~Delay Box"));
}

TEST_F(RaceHub, BothTestAndTuneScreensCaptionTheirSwitchInTheTitlesStyle) {
    for (const bool simplified : {false, true}) {
        Memory::SetIsBasicMenu(simplified);
        MenuDriver::ActivateRacing("TandT");
        game.Wait(0.1);
        SCOPED_TRACE(simplified ? "simplified" : "full");
        ExpectPlaces(game, {{"TitleText", "Detailed", {0.06f, 0.08f, 0.2f, 0.12f}}});
    }
}

// The strip hides while a mode is chosen but still takes swipes, though not the taps on the mode's own controls; a
// licence test and a time slip never page it.
TEST_F(RaceHub, TheStripPagesUnderAChosenModeButNotOnALicenceTestOrATimeSlip) {
    SwipePager::CurrentPage = 6;
    MenuDriver::ActivateRacing("HeadsUp");
    Play(R"(tap "DelayBoxNumber" 3
            drag 0.7 0.4 0.4 0.4)");
    EXPECT_EQ(SwipePager::CurrentPage, 7);
    for (const char* screen : {"LicenseTest", "TimeTicket"}) {
        Memory::GameScreen = screen;
        Play("drag 0.7 0.4 0.4 0.4");
        EXPECT_EQ(SwipePager::CurrentPage, 7) << screen;
    }
}

TEST_F(RaceHub, AJoinedRaceClosesUnlessATournamentOwnsIt) {
    RoomOptions gathering = RaceOf(RoomType::CustomWarzone);
    gathering.maxPlayers = 16;
    Host("Heads", RaceOf(RoomType::HeadsUp));
    Host("Round", RaceOf(RoomType::Warzone));
    Host("Gathering", gathering);
    for (const auto& [name, open] : {std::pair{"Heads", false}, {"Round", true}, {"Gathering", true}}) {
        Rooms().JoinRoom(name);
        game.WaitFor(name, [] { return Rooms().InRoom(); });
        game.Frame();
        EXPECT_EQ(Rooms().CurrentRoom()->open, open) << name;
        Rooms().LeaveRoom();
        game.WaitFor("left", [] { return Rooms().State() == RoomState::InLobby; });
    }
    EXPECT_EQ(Memory::MaxCarCount, 16);

    // A room that is gone by the time it is joined: the hub comes back with nothing of the run left set.
    game.Tap("Blank");
    Memory::freeRoam = Memory::Record = true;
    Memory::LoadingText = "Heads Up";
    MenuDriver::DisableCurrentMenus();
    Rooms().JoinRoom("Gone");
    game.WaitFor("the refusal", [] { return Memory::LoadingText.empty(); });
    EXPECT_FALSE(Memory::freeRoam || Memory::Record);
    game.Expect("Test & Tune");
}

TEST_F(RaceHub, ALicenseTestNeedsItsFeeAndTakesItOnlyWithARoom) {
    MenuDriver::ActivateRacing("License");
    // As a start without the room service leaves it: the way back stands in front of the hub's background.
    MenuDriver::DisableCurrentMenus();
    game.Tap("RESTORE");
    game.Expect("$100 Cash");
    Memory::ModCash = 99;
    game.Expect("... Not Enough Cash ...");
    EXPECT_FALSE(game.FindButton("StartButton"));

    const int cash = Memory::ModCash = StoredBalances().cash;
    Rooms().JoinOrCreateRoom("", {});  // while this is unanswered, the next room is refused
    Rooms().PauseQueue();
    game.Tap("StartButton");
    Rooms().ResumeQueue();
    game.Wait(0.5);
    EXPECT_EQ(Memory::ModCash, cash);

    MenuDriver::ActivateRacing("License");
    game.Tap("StartButton");
    game.WaitFor("no strip", [] { return Scenes::Current() == "_Track_v2"; });
    game.Wait(0.1);
    EXPECT_EQ(Memory::ModCash, cash - 100);
}

TEST_F(RaceHub, ARefusedRoomLeavesNoFreeRoamAndNoParkedDelayBox) {
    for (int digits = 10; digits < 99; ++digits) Host(Memory::UserName + std::to_string(digits), {});
    Memory::SetIsBasicMenu(false);
    Memory::DelayBox = 1.1f;
    MenuDriver::ActivateRacing("TandT");
    Play(R"(tap "Location   Dragstrip"
            tap "Location   The Rock"
            tap "Location   City"
            tap "Tree   Sportsman"
            tap "Tree   Pro"
            tap "LEFT"
            wait 0.2)");
    EXPECT_EQ(Memory::TestTrackIndex, 4);
    EXPECT_EQ(Memory::TreeIndex, TreeType::InstantGreen);
    EXPECT_FALSE(Memory::freeRoam);
    EXPECT_EQ(Memory::DelayBox, 1.1f);
}

}  // namespace
}  // namespace kestrune
