/*
 * Plays the online lobbies from the player's side: listing, joining, hosting and watching races.
 * Scripted players on the same room server open the other rooms; they advance only when stepped,
 * so the helpers step them in turn with the game's frames. Most races carry their options in room
 * properties, while a grudge race also carries its terms in the room's name, from which a joiner
 * takes over setup, dial-ins and money. Results are read from the room entered and from the global
 * Memory fields.
 */
#include <list>

#include "core/LangResolver.h"
#include "core/MenuDriver.h"
#include "core/SceneNames.h"
#include "online/rooms/GameInBackground.h"
#include "online/rooms/RaceRoomParameters.h"
#include "online/rooms/RoomList.h"
#include "platform/gui/Style.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "race/modes/RaceMenu.h"
#include "support/LobbyTest.h"
#include "support/ScriptedPlayer.h"

namespace kestrune {
namespace {

// A full room is just a flag in the options here, so one host is enough to list it.
RaceRoomParameters RaceOf(RoomType type, std::string name, bool full = false) {
    RaceRoomParameters race{.RoomName = std::move(name)};
    race.lobbyOptions.SetRoomType(type);
    race.lobbyOptions.SetTrack(Location::dragstrip);
    race.lobbyOptions.SetRoomFull(full);
    return race;
}

/// A room server that never answers, until it is declared gone.
class SilentLink : public Link {
public:
    // Keeps a reference, so a test can bring down a link that already exists by changing its own
    // variable. That variable must outlive the link.
    explicit SilentLink(const bool& gone) : gone_(gone) {}

private:
    void Send(RoomWire::PacketView, RoomWire::Delivery) override {}
    std::vector<Arrival> Receive() override { return {}; }
    bool IsDown() const override { return gone_; }
    // The clock stands still, so no time limit measured by it can run out; the link ends through
    // IsDown alone.
    double Now() const override { return 0; }

    const bool& gone_;
};

class Lobbies : public LobbyTest {
protected:
    /// The label with this text has that style, and a "HorizontalLine" runs through its middle.
    bool IsStruck(std::string_view text, std::string_view style) const {
        const auto widgets = game.VisibleWidgets();
        const auto label = std::ranges::find_if(widgets, [&](const Widget* widget) {
            return widget->kind == Widget::Kind::Label && widget->VisibleText() == text && widget->style->name == style;
        });
        // A missing label counts as not struck, so a true result also proves that the label is
        // there in that style.
        if (label == widgets.end()) return false;
        const Rect struck = (*label)->ScreenRect();
        // The line's top edge has to lie within the label's height, but sideways any overlap will
        // do, since one line may cross several labels of a row.
        return std::ranges::any_of(widgets, [&](const Widget* line) {
            const Rect rect = line->ScreenRect();
            return line->style->name == "HorizontalLine" && rect.y > struck.y && rect.y < struck.y + struck.height &&
                   rect.x < struck.x + struck.width && rect.x + rect.width > struck.x;
        });
    }

    // The heading also stands in lobbies that turn the player away, so waiting for it works for
    // refusals too.
    void Open(const char* mode) {
        MenuDriver::ActivateRacing(mode);
        game.Expect("Join A Race");
    }

    /// Another player opens a room, and stays out of the race scene.
    void Host(const std::string& name, const RoomOptions& options) {
        ScriptedPlayer& player = others.emplace_back(server, Time::Real);
        player.loadsTrackWhenCreated = false;
        player.client.Connect("310390.00");
        player.client.CreateRoom(name, options);
        // Both ends must advance for the room to appear: the host handles its messages in Step,
        // and the game learns of the room in Frame.
        for (int frame = 0; frame < 3; ++frame, game.Frame()) player.Step();
    }
    void Host(const RaceRoomParameters& race) { Host(race.RoomName, GetStandardRoomOptions(race)); }

    /// Waits until the player is in a room, and gives its "O".
    LobbyViewableParameters EnteredRoom() {
        game.WaitFor("no room", [] { return Rooms().InRoom(); });
        return CurrentLobbyOptions().value();
    }

    // Takes the distance in screen heights, so 1.2 on a screen 1000 high scrolls by 1200. The
    // frame afterwards moves the widgets before a test taps one.
    void ScrollSettingsTo(float screens) {
        RaceMenu::scrollPositionHost.y = screens * ScreenSize().y;
        game.Frame();
    }
};

TEST_F(Lobbies, ListOpenRoomsAndFullOnesUntilAskedForOpenOnly) {
    // The list drops the two digits that end a room's name, so "Busy10" is shown as "Busy".
    Host(RaceOf(RoomType::Bracket, "Busy10", true));
    Host(RaceOf(RoomType::Bracket, "Alex42"));
    Host(RaceOf(RoomType::HeadsUp, "Other11"));
    Open("Bracket");
    Play(R"(expect "Busy [FULL]"
            expect-not "Other"
            tap "OptionButton" 2
            expect-not "Busy"
            tap "Show All"
            expect "Busy [FULL]"
            tap "  Alex")");
    EnteredRoom();
    EXPECT_EQ(Rooms().CurrentRoom()->name, "Alex42");
    EXPECT_EQ(Memory::Lane, Lane::Left);
}

TEST_F(Lobbies, ARestrictedAccountNeitherHostsNorSeesRooms) {
    Host(RaceOf(RoomType::Bracket, "Alex42"));
    Memory::isRestricted = true;
    Memory::MaxCarCount = 16;
    Memory::BattleSetup = "001100001234";
    for (const char* mode : {"Bracket", "Index", "HeadsUp", "BigWheelRacing", "Battle"}) {
        Open(mode);
        Play(R"(expect "Restricted: Contact Support"
                expect "In Order To Play Online"
                expect-not "Alex"
                expect-not "LEFT"
                expect-not "Start Race")");
        // The script finds a text but says nothing of its style, so the widget itself is looked
        // up.
        const auto widgets = game.VisibleWidgets();
        const auto guard = std::ranges::find(widgets, "Restricted: Contact Support", &Widget::text);
        ASSERT_NE(guard, widgets.end()) << mode;
        EXPECT_EQ((*guard)->style->name, "BodyTextCenterRed") << mode;
    }
}

TEST_F(Lobbies, DragRadialsAreForCarsOnRadials) {
    Host(RaceOf(RoomType::DragRadial, "Alex42"));
    // Rear tire 4 is not a drag radial and 3 is. The second write happens with the lobby open,
    // which must lift the refusal without being entered again.
    Build::RearTire.Write(Memory::VehicleID, 4);
    Open("ProHeadsUp");
    Play(R"(expect "Current vehicle does not have"
            expect "drag radial tires equipped."
            expect-not "Alex"
            expect-not "LEFT")");
    Build::RearTire.Write(Memory::VehicleID, 3);
    game.Expect("Alex");
    // A lane button hosts a room of the player's own; "Alex" was only waited for to see that the
    // list is back.
    game.Tap("RIGHT");
    EXPECT_EQ(EnteredRoom().RoomType(), RoomType::DragRadial);
}

TEST_F(Lobbies, BigWheelRacesHaveAWagerAndAPin) {
    RaceRoomParameters locked = RaceOf(RoomType::BigWheel, "Alex42");
    // A PIN may be shorter than four digits; dashes fill the unused places.
    locked.lobbyOptions.SetPin("0---");
    Host(locked);
    Open("BigWheelRacing");
    game.Expect("class requirements.");
    EXPECT_FALSE(game.FindButton("HostRaceButton"));

    // The body must already qualify, so that the wheels alone stood in the way.
    ASSERT_TRUE(Memory::IsSteelBody());
    for (const Field wheel : {Build::FrontWheel, Build::RearWheel}) wheel.Write(Memory::VehicleID, 30);
    // One dollar short of a single wager step. In the script the first tap turns the player's PIN
    // into "0---", which opens Alex's room, and the second raises the wager from 0 to 10,000.
    Memory::ModCash = 9'999;
    Play(R"(expect "Alex [PIN NEEDED]"
            tap "DelayBoxNumber" 5
            expect-not "[PIN NEEDED]"
            tap "DelayBoxNumber" 4
            expect "Round Money: $10,000"
            expect "Not Enough Cash")");
    // Cash equal to the wager is enough.
    Memory::ModCash = 10'000;
    game.Tap("HostRaceButton");
    const LobbyViewableParameters room = EnteredRoom();
    EXPECT_EQ(room.Pin(), "0---");
    EXPECT_EQ(room.Tree(), TreeType::InstantGreen);
    // The wager reaches joiners as the room's "W" property.
    EXPECT_EQ(Rooms().CurrentRoom()->properties.Get<int>("W"), 10'000);
}

TEST_F(Lobbies, HostPanelsSayWhatStandsInTheWayInRedAndTheWagerCentred) {
    const std::string steel = Memory::VehicleID;
    // The car changes are functions because each has to write to the car that is current when its
    // case runs.
    const auto notSteel = [] { Build::Body.Write(Memory::VehicleID, 32); };
    const auto onBigWheels = [] {
        for (const Field wheel : {Build::FrontWheel, Build::RearWheel}) wheel.Write(Memory::VehicleID, 30);
    };
    const auto noRadials = [] { Build::RearTire.Write(Memory::VehicleID, 4); };
    struct Case {
        const char* mode;
        std::function<void()> car;
        std::vector<std::string_view> lines;
        std::string_view style;
    };
    const Case cases[] = {
        {"HeadsUp", notSteel, {"Current vehicle is", "not steel body."}, "BodyTextCenterRed"},
        {"BigWheelRacing",
         notSteel,
         {"Current vehicle does not meet", "class requirements.", "Steel Body Only"},
         "BodyTextCenterRed"},
        {"ProHeadsUp",
         noRadials,
         {"Current vehicle does not have", "drag radial tires equipped.", "Equip drag radial tires to",
          "be able to race in this lobby"},
         "BodyTextCenterRed"},
        {"BigWheelRacing", onBigWheels, {"Round Money $ (x10000)", "Round Money: $0"}, "BodyTextCenter"},
    };
    // Makes the heads-up lobby insist on steel, without which the first case would meet no
    // refusal.
    Memory::HeadsUpSteelBodyOnly = true;
    for (const Case& each : cases) {
        // Goes back to the original build, as the changes are written into VehicleID and would
        // otherwise pile up from case to case.
        Memory::VehicleID = steel;
        each.car();
        Open(each.mode);
        for (const std::string_view line : each.lines) {
            game.Expect(line);
            // Fetched again for each line, since Expect lets frames pass and the widgets may have
            // changed.
            const auto widgets = game.VisibleWidgets();
            const auto shown = std::ranges::find(widgets, line, &Widget::text);
            ASSERT_NE(shown, widgets.end()) << line;
            EXPECT_EQ((*shown)->style->name, each.style) << each.mode << ": " << line;
        }
    }
}

TEST_F(Lobbies, WhenTheConnectFailsUnderARoomOnlyARunAloneGoesOn) {
    bool gone = false;
    UseRoomServer([&] { return std::make_unique<SilentLink>(gone); });
    // The order makes the case: the room is opened offline while a connect is still pending, and
    // only then does the link go down, so the failure arrives under an open room.
    const auto hostDuringAFailingConnect = [&](const char* mode, std::string_view lane) {
        Rooms().SetOffline(true);
        GameInBackground::ConnectToRoomService();
        MenuDriver::ActivateRacing(mode);
        game.Tap(lane);
        gone = true;
    };

    // A bracket race needs an opponent, so the failed connect closes the room and leads back to
    // the lobby.
    hostDuringAFailingConnect("Bracket", "LEFT");
    Play(R"(expect "Check Network Connection!"
            expect "Join A Race")");
    EXPECT_FALSE(Rooms().InRoom());
    EXPECT_EQ(Scenes::Current(), SceneName::Menu);

    // Must come before the second connect, whose link would otherwise be down from the start.
    gone = false;
    hostDuringAFailingConnect("TandT", "StartButton");
    game.WaitFor("no track", [] { return Scenes::Current() == SceneName::FirstStrip; });
    EXPECT_TRUE(Rooms().IsOffline());
}

TEST_F(Lobbies, AHeadsUpHostMayAskForSteelBodies) {
    Open("HeadsUp");
    game.Tap("Steel Body Only");
    game.Tap("LEFT");
    EnteredRoom();
    // Read from the room's properties, which is where a joiner finds the rule.
    EXPECT_EQ(LobbyRestrictionsOf(Rooms().CurrentRoom()->properties)->VehicleRestriction(),
              RaceVehicleTypeRestriction::SteelBodyOnly);
}

// The restriction keeps its English name in every language, beside translated lines.
TEST_F(Lobbies, TheSteelBodyRuleIsNamedAsItStandsInEveryLanguage) {
    // Both lines have a translation, but only the second may show up in it.
    LangResolver::lang = {{"Steel Body Only", "Nur Stahlkarosserie"}, {"class requirements.", "Klassenregeln."}};
    Build::Body.Write(Memory::VehicleID, 32);
    ASSERT_FALSE(Memory::IsSteelBody());
    for (const char* mode : {"BigWheelRacing", "HeadsUp"}) {
        Open(mode);
        Play(R"(expect "Steel Body Only"
                expect-not "Nur Stahlkarosserie")");
        // Proves that the table is in use; without this, a missing translation would pass for the
        // English name being kept. The string_view makes the comparison one of text and not of
        // pointers.
        if (mode == std::string_view("BigWheelRacing")) game.Expect("Klassenregeln.");
    }
}

TEST_F(Lobbies, AnIndexRaceDialsBothLanesAndGivesTheDelayBoxBack) {
    Memory::DelayBox = 0.5f;
    Open("Index");
    game.Tap("LEFT");
    game.Expect("Waiting On Competitor...");
    // The index, 8.50 here, applies to both lanes, although only the left one is taken so far.
    EXPECT_EQ(Memory::Dial, (PerLane<float>{8.5f, 8.5f}));
    EXPECT_EQ(Memory::DelayBox, 0);
    // The delay box is put aside for the race, not lost: leaving brings back the 0.5 set above.
    Play("leave");
    EXPECT_EQ(Memory::DelayBox, 0.5f);
}

TEST_F(Lobbies, TheGrudgeListSaysWhyARoomCannotBeJoined) {
    // One room for each outcome: "2" asks for a class the player lacks, "9999" costs a million,
    // "0---" needs a PIN, "oops" is no money and hides the room, and the last can be joined, with
    // markup in its host's name.
    for (const char* name : {"KL20110001----00Class1234", "KL00119999----00Rich1234", "KL001100010---00Locked1234",
                             "KL0011oops----00Broken1234", "KL02110001----00<b>Open</b>1234"}) {
        Host(RaceOf(RoomType::Grudge, name));
    }
    Host(RaceOf(RoomType::Grudge, "KL00110001----00Busy1234", true));
    Memory::Class = 0;
    Memory::DialIn = 11;
    Open("Battle");
    Play(R"(expect "1/8 U/S Rip Rap"
            expect "Rich [Not Enough $ Cash]"
            expect "(Full) Busy"
            expect-not "Broken"
            tap "[PIN Needed] Locked"
            wait 0.2)");
    EXPECT_FALSE(Rooms().InRoom());
    // What is struck out is drawn as a label and not as a button, so it cannot be tapped.
    EXPECT_FALSE(game.FindButton("Class"));
    EXPECT_FALSE(game.FindButton("Ultra Street [U/S]"));
    EXPECT_TRUE(IsStruck("Ultra Street [U/S]", "Grudge"));
    EXPECT_TRUE(IsStruck("Class", "TableRowFull"));
    EXPECT_EQ(game.FindButton("Pin Filter")->style->name, "TitleText");

    // The PIN now equals that of the locked room, which changes its mark to "[PIN OK]".
    Memory::BattleSetup = "201100010---";
    Play(R"(expect "[PIN OK] Locked"
            tap "Pin Filter"
            expect-not "<b>Open"
            expect-not "[PIN"
            tap "Open Only"
            expect-not "Busy")");
    // The leading "2", for the struck Ultra Street, has gone back to "0", while the PIN is kept.
    EXPECT_EQ(Memory::BattleSetup, "001100010---");

    game.Tap("<b>Open</b>");
    EnteredRoom();
    // Joining replaces the player's setup with the one in the room's name. In this bracket race
    // his dial-in of 11 goes to the right lane, as the host has the left.
    EXPECT_EQ(Memory::BattleSetup, "02110001----");
    EXPECT_EQ(Memory::Dial, (PerLane<float>{0, 11}));
    EXPECT_TRUE(Memory::City);
}

// A room's name part reaches under the left end of its terms, and a struck room's line runs across both.
TEST_F(Lobbies, AGrudgeRowIsLaidOutInItsPartsAndARoomOfUnknownCodesIsJoined) {
    Host(RaceOf(RoomType::Grudge, "KL20110001----00Class1234"));
    Host(RaceOf(RoomType::Grudge, "KXE3210010----00Odd1234"));
    Memory::Class = 0;
    Open("Battle");
    game.Expect("1/8 U/S Rip Rap");
    const Vec2 screen = ScreenSize();
    const auto widgets = game.VisibleWidgets();
    const auto find = [&](std::string_view style, std::string_view text) {
        const auto found = std::ranges::find_if(widgets, [&](const Widget* widget) {
            return widget->style->name == style && widget->VisibleText() == text;
        });
        // An empty rectangle for a missing widget makes the width check below fail.
        return found == widgets.end() ? Rect{} : (*found)->ScreenRect();
    };
    const Rect struck = find("TableRowFull", "Class");
    EXPECT_NEAR(struck.width, 0.44f * screen.x, 1);
    const auto strike = std::ranges::find_if(widgets, [&](const Widget* widget) {
        const Rect rect = widget->ScreenRect();
        return widget->style->name == "HorizontalLine" && rect.y > struck.y && rect.y < struck.y + struck.height;
    });
    ASSERT_NE(strike, widgets.end());
    // As drawn: the list's edge cuts its right end off on the screen.
    const Rect line = (*strike)->transform.Bounds((*strike)->rect);
    // On a screen 1000 wide the name part takes 440, while the line runs from 10 to 710 and so
    // crosses the terms as well.
    EXPECT_NEAR(line.x - struck.x, 0.01f * screen.x, 1);
    EXPECT_NEAR(line.y - struck.y, 0.035f * screen.y, 1);
    EXPECT_NEAR(line.width, 0.7f * screen.x, 1);
    EXPECT_NEAR(line.height, 0.05f * screen.y, 1);

    game.Expect("1/8  $1,000");
    game.Tap("Odd");
    EnteredRoom();
    EXPECT_EQ(Memory::BattleSetup, "E3210010----");
    EXPECT_EQ(Memory::Lane, Lane::Left);
    // The unknown "E" names no index, so both dial-ins are 0. The money is still readable: "0010"
    // is ten hundreds.
    EXPECT_EQ(Memory::Dial, (PerLane<float>{0, 0}));
    EXPECT_EQ(Memory::TrackIndex, 3);
    EXPECT_EQ(Memory::grudgeMoney, 1000);
}

// A joiner takes the track and the dial-ins from the room's name, so a host of a room for more than two races the
// strip and the index that the name offers too: both ends then run one race.
TEST_F(Lobbies, AGrudgeHostNeedsAMillionForAllNinesAndRacesWhatHeOffers) {
    Memory::BattleSetup = "A1119999----";
    // All nines stand for a million, and one dollar less is refused; the exact sum then suffices.
    Memory::ModCash = 999'999;
    Memory::MaxCarCount = 16;
    Open("Battle");
    game.Expect("Reduce Round Money");
    Memory::ModCash = 1'000'000;
    game.Expect("Set Entry PIN #");

    ScrollSettingsTo(1.2f);
    // Tapping the first unset PIN place turns it into 0, hence the "0---" in the room's name
    // below.
    game.Tap("-");
    game.Tap("Start Race");
    EXPECT_EQ(EnteredRoom().RoomType(), RoomType::Grudge);
    EXPECT_TRUE(Rooms().CurrentRoom()->name.starts_with("KLA11199990---"));
    EXPECT_EQ(Memory::grudgeMoney, 1'000'000);
    EXPECT_EQ(Memory::TrackIndex, 2);
    // Both lanes get the 6.0 index that "A" stands for.
    EXPECT_EQ(Memory::Dial, (PerLane<float>{6, 6}));
}

TEST_F(Lobbies, TheSpectatorsBrowserTakesSettingsOnlyFromAGrudgeRoom) {
    Host(RaceOf(RoomType::HeadsUp, "Kim42", true));
    Host(RaceOf(RoomType::HeadsUp, "Waiting42"));
    // The browser covers the PIN 9876 with stars and drops the last two characters, so the name
    // ends in "12".
    Host(RaceOf(RoomType::Grudge, "KLD0100050987600Ann - Pro License1234", true));
    RaceMenu::TouchScroll = 0.2f;
    Play(R"(tap "WATCH LIVE"
            expect "Select Race Type"
            expect "Kim"
            expect-not "Waiting"
            expect-not "Ann"
            tap "Grudge Racing"
            wait 1
            expect "KLD0100050****00Ann - Pro License12"
            expect-not "9876"
            tap "Kim")");
    // A heads-up room has no terms to give, so the setup is the same as before.
    EXPECT_EQ(Memory::BattleSetup, "00110001----");
    EnteredRoom();
    Rooms().LeaveRoom();
    // Leaving takes some frames, and the next room can be entered only from the lobby.
    game.WaitFor("no lobby", [] { return Rooms().State() == RoomState::InLobby; });

    game.Tap("KLD0100050****00Ann - Pro License12");
    // The terms are taken over, but the PIN is not: its places hold dashes.
    EXPECT_EQ(Memory::BattleSetup, "D0100050----");
    EXPECT_EQ(Memory::TreeIndex, TreeType::InstantGreen);
}

TEST_F(Lobbies, DrawingALegacyGrudgeRowLeavesThePlayersOwnSettingsAlone) {
    // A room of an older game says all in its name, and "F" that both racers are in.
    const std::string name = "KL80110001----02Old - Pro License1234";
    // The options are put together by hand, since GetStandardRoomOptions would add the newer
    // properties. Listing the key lets the browser see "F" without entering the room.
    RoomOptions legacy{.maxPlayers = 2, .listedKeys = {RoomKeys::RoomFull}};
    legacy.properties[RoomKeys::RoomFull] = true;
    Host(name, legacy);
    ScriptedPlayer& rival = others.emplace_back(server, Time::Real);
    rival.client.Connect("310390.00");
    // The connect has to finish before JoinRoom is called, so the rival is stepped both before and
    // after it.
    for (int frame = 0; frame < 3; ++frame, game.Frame()) rival.Step();
    rival.client.JoinRoom(name);
    for (int frame = 0; frame < 3; ++frame, game.Frame()) rival.Step();

    // Differs from the room's "80110001----", so drawing the row could not overwrite it unnoticed.
    Memory::BattleSetup = "A0100050----";
    Play(R"(tap "WATCH LIVE"
            tap "Grudge Racing"
            expect "Old - Pro License")");
    EXPECT_EQ(Memory::BattleSetup, "A0100050----");
}

}  // namespace
}  // namespace kestrune
