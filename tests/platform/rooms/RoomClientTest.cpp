/*
 * Plays whole sessions of one or more scripted players against an in-process room server and
 * compares what each player hears with an exact list. Time moves only by hand: Run adds a sixtieth
 * of a second and then steps each player, so a request made by a test is answered in a later Run.
 * The texts heard begin with the scene the player was in, which is how the tests pin down whether
 * a notification came before or after the change from menu to track. TakeHeard empties that
 * record, so each check covers what happened since the last one. Two substitute links stand in for
 * lines that reorder packets or are dead.
 */
#include <gmock/gmock.h>

#include <list>

#include "support/ScriptedPlayer.h"

namespace kestrune {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// "secret" is a property but not a listed key, so a lobby list that shows it is wrong; "O" is
// expected there.
const RoomOptions RaceRoom{.maxPlayers = 2, .properties = {{"O", 1}, {"secret", true}}, .listedKeys = {"O"}};
const RoomOptions WaitingRoom{.maxPlayers = 16};

// Down from the first moment and never delivering, so a connect through it has to fail.
class DeadLink : public Link {
    void Send(RoomWire::PacketView, RoomWire::Delivery) override {}
    std::vector<Arrival> Receive() override { return {}; }
    bool IsDown() const override { return true; }
    double Now() const override { return 0; }
};

/// Hands on each car packet only after the one that followed it, as a line that reorders them would.
class SwappingLink : public Link {
public:
    explicit SwappingLink(std::unique_ptr<Link> line) : line_(std::move(line)) {}

private:
    void Send(RoomWire::PacketView packet, RoomWire::Delivery delivery) override { line_->Send(packet, delivery); }
    bool IsDown() const override { return line_->IsDown(); }
    double Now() const override { return line_->Now(); }

    // Car packets 1, 2, 3, 4 come out as 2, 1, 4, 3. The held one is kept between calls, so a pair
    // may be split over two frames. Anything else, even a packet that does not decode, passes
    // straight through and may overtake a held one.
    std::vector<Arrival> Receive() override {
        std::vector<Arrival> arrivals;
        for (Arrival& arrival : line_->Receive()) {
            const auto notice = RoomWire::DecodeNotice(arrival.packet);
            if (!notice || !std::holds_alternative<RoomWire::Stream>(*notice)) {
                arrivals.push_back(std::move(arrival));
            } else if (held_) {
                arrivals.push_back(std::move(arrival));
                // The exchange leaves held_ empty, so the next car packet is held again and starts
                // a new pair.
                arrivals.push_back(*std::exchange(held_, std::nullopt));
            } else {
                held_ = std::move(arrival);
            }
        }
        return arrivals;
    }

    std::unique_ptr<Link> line_;
    std::optional<Arrival> held_;
};

class RoomClientTest : public testing::Test {
protected:
    // The name is set before connecting. The reference returned stays good when more players are
    // added, as the players live in a list.
    ScriptedPlayer& Online(const std::string& name, const std::string& version = "1") {
        ScriptedPlayer& player = players.emplace_back(server, clock);
        player.client.SetPlayerName(name);
        player.client.Connect(version);
        Run();
        return player;
    }

    /// A player who has joined "Race" and whose notifications so far are forgotten, as are everyone else's.
    ScriptedPlayer& InRace(const std::string& name) {
        // The first player to call this creates the room and is its master; later ones join it.
        ScriptedPlayer& player = Online(name);
        player.client.JoinOrCreateRoom("Race", {.maxPlayers = 12, .properties = {{"O", 1}}});
        Run();
        for (ScriptedPlayer& other : players) other.TakeHeard();
        return player;
    }

    // The default of six frames is a tenth of a second. Players step in the order they were added,
    // which decides who is served first when two ask in the same frame.
    void Run(int frames = 6) {
        for (int frame = 0; frame < frames; ++frame) {
            now += 1.0 / 60;
            for (ScriptedPlayer& player : players) player.Step();
        }
    }

    // The order of these fields matters: the clock reads now, the server is made from the clock,
    // and the players, declared last, are destroyed before all of them.
    double now = 0;
    std::function<double()> clock = [this] { return now; };
    Dialer server = LocalDialer(clock);
    std::list<ScriptedPlayer> players;
};

// Runs each test twice, with the parameter false for online and true for offline, to hold both
// modes to the same notifications.
class RoomCreationTest : public RoomClientTest, public testing::WithParamInterface<bool> {
protected:
    // Connects first and then picks the mode, so the test starts from the lobby in either one.
    ScriptedPlayer& Creator() {
        ScriptedPlayer& player = Online("A");
        player.client.SetOffline(GetParam());
        EXPECT_EQ(player.client.State(), RoomState::InLobby);
        return player;
    }
};

INSTANTIATE_TEST_SUITE_P(OnlineAndOffline, RoomCreationTest, testing::Bool());

TEST_P(RoomCreationTest, APlainCreatorHearsJoinedOnlyInTheRaceScene) {
    ScriptedPlayer& a = Creator();
    a.client.CreateRoom("Race", RaceRoom);
    // Even offline nothing is heard inside the call itself; notifications wait for a step.
    EXPECT_THAT(a.TakeHeard(), IsEmpty());
    Run();
    EXPECT_THAT(a.TakeHeard(), ElementsAre("menu:created", "track:joined"));
    EXPECT_TRUE(a.client.IsMaster());
    EXPECT_GT(a.client.Time(), 0);
}

// The same room as above, but here "joined" does not wait for the track scene as it does after
// CreateRoom.
TEST_P(RoomCreationTest, JoinOrCreateHearsBothInTheMenuDespiteThePause) {
    ScriptedPlayer& a = Creator();
    a.client.JoinOrCreateRoom("Race", RaceRoom);
    Run();
    EXPECT_THAT(a.TakeHeard(), ElementsAre("menu:created", "menu:joined"));
}

TEST_P(RoomCreationTest, AWaitingRoomLoadsNoScene) {
    ScriptedPlayer& a = Creator();
    // Without the scene change, a plain CreateRoom also reports "joined" in the menu.
    a.loadsTrackWhenCreated = false;
    a.client.CreateRoom("Wait", WaitingRoom);
    Run();
    EXPECT_THAT(a.TakeHeard(), ElementsAre("menu:created", "menu:joined"));
}

TEST_P(RoomCreationTest, TheWriterHearsOnlyWhatChanged) {
    ScriptedPlayer& a = Creator();
    a.client.JoinOrCreateRoom("Race", RaceRoom);
    Run();
    a.TakeHeard();
    // "O" already is 1, so it never counts as a change, and "st" is new in the first round alone:
    // two equal writes make one notification.
    for (int i = 0; i < 2; ++i) {
        a.client.SetProperties({{"O", 1}, {"st", 5.0}});
        // The writer reads its own value back at once, before any frame has run.
        EXPECT_EQ(a.client.CurrentRoom()->properties.Get<double>("st"), 5.0);
        Run();
    }
    EXPECT_THAT(a.TakeHeard(), ElementsAre("track:changed st"));
    // Stored as a double, "st" gives nothing when read as an int; values are not converted.
    EXPECT_FALSE(a.client.CurrentRoom()->properties.Get<int>("st"));
}

TEST_P(RoomCreationTest, LeavingWhileLoadingDiscardsTheRoomAndFreesItsName) {
    ScriptedPlayer& a = Creator();
    a.client.CreateRoom("Race", RaceRoom);
    // One frame is enough for "created" but not for "joined". Leaving now must drop the first
    // room's "joined", and the second creation succeeds only if the name is free again.
    Run(1);
    a.client.LeaveRoom();
    Run();
    a.client.CreateRoom("Race", RaceRoom);
    Run(1);
    EXPECT_THAT(a.TakeHeard(), ElementsAre("menu:created", "track:left", "track:created"));
}

TEST_P(RoomCreationTest, SwitchingModeNeverDisturbsARoom) {
    ScriptedPlayer& a = Creator();
    a.client.CreateRoom("Race", RaceRoom);
    // The first round comes before the creation is answered, the later ones while the room is
    // being entered, so the switch is tried at each stage.
    for (int frame = 0; frame < 4; ++frame, Run(1)) {
        a.client.SetOffline(!GetParam());
        a.client.Connect("1");
    }
    EXPECT_TRUE(a.client.InRoom());
    EXPECT_EQ(a.client.IsOffline(), GetParam());
}

// B hears "joined" once in the menu and again on the track, and the car only after that, when
// there is a scene to put it in.
TEST_F(RoomClientTest, AJoinerHearsJoinedInBothScenesAndGetsTheCarsInTheSecond) {
    ScriptedPlayer& a = InRace("A");
    const ViewId car = a.CreateCar();
    ScriptedPlayer& b = Online("B");
    b.client.JoinRoom("Race");
    Run();
    EXPECT_THAT(b.TakeHeard(), ElementsAre("menu:joined", "track:joined", "track:car"));
    EXPECT_THAT(a.TakeHeard(), ElementsAre("track:connected B"));
    EXPECT_EQ(b.cars.at(car), a.cars.at(car));

    b.packetsRead.clear();
    Run(60);
    // Sixty frames are one second, so a car sends about every third frame. Its owner reads none of
    // its own packets.
    EXPECT_NEAR(b.packetsRead[car], 20, 1);
    EXPECT_THAT(a.packetsRead, IsEmpty());
}

TEST_F(RoomClientTest, APacketOvertakenByANewerOneIsDropped) {
    ScriptedPlayer& a = InRace("A");
    const ViewId car = a.CreateCar();
    // Added by hand, since Online always uses the plain server. JoinRoom follows Connect without a
    // frame between, so the request has to wait until the connection is up.
    ScriptedPlayer& b = players.emplace_back([this] { return std::make_unique<SwappingLink>(server()); }, clock);
    b.client.Connect("1");
    b.client.JoinRoom("Race");
    Run();
    b.packetsRead.clear();
    Run(60);
    // Of the 20 packets a second, each second one arrives after its successor and is dropped,
    // which leaves 10.
    EXPECT_NEAR(b.packetsRead[car], 10, 1);
}

TEST_F(RoomClientTest, TwoJoinOrCreatesAtOnceMeetAndTheSecondFollowsTheLaterScene) {
    ScriptedPlayer &a = Online("A"), &b = Online("B");
    a.client.JoinOrCreateRoom("Round1P3Bracket Race", RaceRoom);
    b.client.JoinOrCreateRoom("Round1P3Bracket Race", RaceRoom);
    // Neither request has been sent on when the other is made. A steps first and creates the room,
    // and B's request finds it and becomes a join.
    Run();
    EXPECT_THAT(a.TakeHeard(), ElementsAre("menu:created", "menu:joined", "track:connected B"));
    EXPECT_THAT(b.TakeHeard(), ElementsAre("menu:joined", "track:joined"));
}

TEST_F(RoomClientTest, AWaitingRoomIsJoinedOnceAndOutlivesItsCreator) {
    ScriptedPlayer &a = Online("A"), &b = Online("B");
    a.loadsTrackWhenCreated = false;
    a.client.CreateRoom("Wait", WaitingRoom);
    b.client.JoinRoom("Wait");
    Run();
    a.client.LeaveRoom();
    Run();
    // B hears that it is master before it hears that A is gone.
    EXPECT_THAT(b.TakeHeard(), ElementsAre("menu:joined", "menu:master B", "menu:gone A"));
    EXPECT_EQ(a.client.RoomList().at(0).playerCount, 1);
}

TEST_F(RoomClientTest, TakenMissingClosedAndFullRoomsAreRefused) {
    ScriptedPlayer &a = InRace("A"), &b = Online("B");
    // The first Run lets A's latest change reach the server before B asks; the second brings the
    // answer.
    const auto answerTo = [&](auto request) {
        Run();
        request();
        Run();
        return b.TakeHeard();
    };
    EXPECT_THAT(answerTo([&] { b.client.CreateRoom("Race", RaceRoom); }), ElementsAre("menu:create failed"));
    // Room names are case-sensitive: "race" is not "Race".
    EXPECT_THAT(answerTo([&] { b.client.JoinRoom("race"); }), ElementsAre("menu:join failed"));
    // The second change opens the room again, so that the refusal can come only from its single
    // seat, which A holds.
    for (const RoomChange& change : {RoomChange{.open = false}, RoomChange{.open = true, .maxPlayers = 1}}) {
        a.client.ChangeRoom(change);
        EXPECT_THAT(answerTo([&] { b.client.JoinRoom("Race"); }), ElementsAre("menu:join failed"));
    }
}

TEST_F(RoomClientTest, TheListFollowsVisibleRoomsOfTheSameVersion) {
    ScriptedPlayer &a = Online("A"), &watcher = Online("W"), &stranger = Online("S", "2");
    a.client.CreateRoom("Race", RaceRoom);
    Run();
    a.client.ChangeRoom({.open = false, .properties = {{"O", 2}}});
    Run();
    // A closed room stays listed while it is visible. The fields are name, players, seats, open,
    // visible and the listed properties, without "secret".
    EXPECT_THAT(watcher.client.RoomList(), ElementsAre(Room{"Race", 1, 2, false, true, {{"O", 2}}}));
    EXPECT_THAT(stranger.client.RoomList(), IsEmpty());
    // A's list was empty when it created the room, and its own room is not added while it is
    // inside.
    EXPECT_THAT(a.client.RoomList(), IsEmpty());

    a.client.SetRoomVisible(false);
    Run();
    EXPECT_THAT(watcher.client.RoomList(), IsEmpty());
}

TEST_F(RoomClientTest, TheListKeepsItsOrderShowsFullRoomsAndStaysWhileInARoom) {
    // The two names are 100 characters each, but the second takes 400 bytes, so the limit must
    // count characters. The changes to the first two rooms must not move them in the list.
    ScriptedPlayer &a = Online("A"), &b = Online("B"), &c = Online("C"), &watcher = Online("W");
    // A licence run's room has one seat, and its name may hold blanks and "-" and run to 100 characters of any script.
    const std::string licence = "AL00 - " + std::string(93, 'x');
    std::string longest;
    for (int i = 0; i < 100; ++i) longest += "\U0001F3C1";  // four bytes each
    a.client.CreateRoom(licence, {.maxPlayers = 1});
    b.client.CreateRoom("Race", RaceRoom);
    c.client.CreateRoom(longest, WaitingRoom);
    Run();
    b.client.ChangeRoom({.open = false, .properties = {{"O", 2}}});
    a.client.SetRoomOpen(false);
    Run();

    const auto names = [](const ScriptedPlayer& player) {
        std::vector<std::string> shown;
        for (const Room& room : player.client.RoomList()) shown.push_back(room.name);
        return shown;
    };
    EXPECT_THAT(names(watcher), ElementsAre(licence, "Race", longest));
    EXPECT_EQ(watcher.client.RoomList().at(0).playerCount, 1);
    EXPECT_THAT(names(Online("Late")), names(watcher));

    watcher.client.JoinRoom(longest);
    Run();
    EXPECT_TRUE(watcher.client.InRoom());
    // The list is kept as it was on entering, including the room that the watcher is now in.
    EXPECT_THAT(names(watcher), ElementsAre(licence, "Race", longest));
}

// A entered first and is master. From B's write "st" is dropped while "O" goes through, and B's
// kick never reaches A.
TEST_F(RoomClientTest, OnlyTheMasterStartsTheTreeAndKicks) {
    ScriptedPlayer &a = InRace("A"), &b = InRace("B");
    b.client.SetProperties({{"st", 1.0}, {"O", 3}});
    b.client.Call("KickPlayer", a.client.LocalPlayerId());
    a.client.Call("KickPlayer", b.client.LocalPlayerId());
    Run();
    EXPECT_THAT(a.TakeHeard(), ElementsAre("track:changed O"));
    EXPECT_THAT(b.TakeHeard(), ElementsAre("track:changed O", "track:KickPlayer from A"));
    EXPECT_FALSE(b.client.CurrentRoom()->properties.contains("st"));
}

// Both write before hearing of the other, so each briefly holds its own value. Which one wins is
// left open; the two copies must agree.
TEST_F(RoomClientTest, CrossingWritesEndTheSameEverywhere) {
    ScriptedPlayer &a = InRace("A"), &b = InRace("B");
    a.client.SetProperties({{"O", 2}});
    b.client.SetProperties({{"O", 3}});
    Run();
    EXPECT_EQ(*a.client.CurrentRoom(), *b.client.CurrentRoom());
}

TEST_F(RoomClientTest, APauseHoldsEverythingInOrderAndCarsGoWithTheirOwner) {
    ScriptedPlayer &a = InRace("A"), &b = InRace("B");
    b.client.PauseQueue();
    a.CreateCar();
    // An object of another name must not be reported as a car: B hears "car" once.
    a.client.CreateObject("Not a car", {}, {}, {});
    a.client.SetProperties({{"st", 2.0}});
    a.client.LeaveRoom();
    Run();
    EXPECT_THAT(b.TakeHeard(), IsEmpty());
    b.client.ResumeQueue();
    Run();
    // The car is still announced, although its owner has left by then, and is gone again once the
    // queue has been worked off.
    EXPECT_THAT(b.TakeHeard(), ElementsAre("track:car", "track:changed st", "track:master B", "track:gone A"));
    EXPECT_THAT(a.cars, IsEmpty());
    EXPECT_THAT(b.cars, IsEmpty());
}

TEST_F(RoomClientTest, ADropInARoomReportsLeftThenDisconnected) {
    ScriptedPlayer &a = InRace("A"), &b = InRace("B");
    // Twenty cars at once make the server drop B; A stays in the room alone.
    for (int car = 0; car < 20; ++car) b.CreateCar();
    Run();
    EXPECT_THAT(b.TakeHeard(), ElementsAre("track:connection failed", "track:left", "track:disconnected"));
    EXPECT_EQ(a.client.CurrentRoom()->playerCount, 1);
}

// The room request outlives the failed connect and is carried out offline, after both failure
// notifications.
TEST_F(RoomClientTest, ARoomAskedForDuringAFailingConnectIsMadeOffline) {
    ScriptedPlayer& a = players.emplace_back([] { return std::make_unique<DeadLink>(); }, clock);
    a.client.Connect("1");
    a.client.CreateRoom("Race", RaceRoom);
    Run();
    EXPECT_THAT(a.TakeHeard(), ElementsAre("menu:connect failed", "menu:disconnected", "menu:created", "track:joined"));
    EXPECT_TRUE(a.client.IsOffline());
}

}  // namespace
}  // namespace kestrune
