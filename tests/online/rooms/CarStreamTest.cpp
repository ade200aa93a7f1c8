// The other player's car stream, as a racer's race scene takes it in.
#include <list>

#include "driver/RaceEntry.h"
#include "online/rooms/ThirdPersonNetwork.h"
#include "platform/rooms/RoomClient.h"
#include "platform/scene/Time.h"
#include "race/timing/TimingSystem.h"
#include "support/LobbyTest.h"
#include "support/ScriptedPlayer.h"
#include "vehicle/CarData.h"

namespace kestrune {
namespace {

class CarStream : public LobbyTest {
protected:
    /// Another player comes into the bracket race that the player hosts in the left lane, with a car on that side of
    /// the strip whose packets, sent before staging, give a dial-in of 5 and a ping of 77 ms.
    void OpponentOn(Lane side) {
        EnterRace(game, {.mode = "Bracket"});
        ScriptedPlayer& peer = others.emplace_back(server, Time::Real);
        peer.loadsTrackWhenCreated = false;
        peer.client.Connect("310390.00");
        Wait(0.1);
        peer.client.JoinRoom(Rooms().CurrentRoom()->name);
        Wait(0.5);

        sent = {.status = {.Lane = side, .DialIn = 5}, .timing = 77};
        sent.motion.rotation = Quat(1, 0, 0, 0);
        peer.serialize = [this](NetStream& stream) {
            if (stream.IsWriting()) sent.Write(stream);
        };
        CarData car = CurrentCarData();
        car.UserName = "Bob";
        const Vec3 place(side == Lane::Left ? -2.f : 2.f, 0, 0);
        peer.client.CreateObject(BodyModelPath(car), place, Quat(1, 0, 0, 0), PackCarData(car));
        Wait(1);
    }

    /// Game frames, in which the other player goes on sending.
    void WaitFor(std::string_view what, const std::function<bool()>& condition, double seconds = Driver::Patience) {
        game.WaitFor(
            what,
            [&] {
                for (ScriptedPlayer& player : others) player.Step();
                return condition();
            },
            seconds);
    }

    void Wait(double seconds) {
        const double until = Time::Real() + seconds;
        WaitFor(
            "time", [&] { return Time::Real() >= until; }, seconds + 1);
    }

    CarPacket sent;  ///< what the other car sends, from now on
};

TEST_F(CarStream, TakesWhatTheOtherLaneSends) {
    OpponentOn(Lane::Right);
    EXPECT_EQ(Memory::Dial[Lane::Right], 5);
    EXPECT_EQ(ThirdPersonNetwork::PingClient, 77);
}

TEST_F(CarStream, TakesNothingThatACarSendsForThePlayersOwnLane) {
    OpponentOn(Lane::Left);
    EXPECT_EQ(Memory::Dial[Lane::Left], Memory::DialIn);
    EXPECT_EQ(ThirdPersonNetwork::PingClient, 0);
}

TEST_F(CarStream, KeepsOutTheFiguresOfAnOpponentWhoWasNotHomeInTime) {
    OpponentOn(Lane::Right);
    Memory::Reaction.left = 0.1f;
    Memory::ETLeft = 10.5f;
    WaitFor("no foul", [] { return TimingSystem::race->GetFoul(Lane::Right) == FoulType::DidNotFinishRace; });

    sent.status.HasReaction = sent.status.HasSixtyFoot = sent.status.HasEighth = sent.status.HasFinished = true;
    sent.figures = {0.2f, 1.4f, 6.5f, 110, 10.25f, 130};
    Wait(0.5);
    EXPECT_EQ(Memory::ETRight, 0);
    EXPECT_EQ(Memory::MPHRight, 0);
    EXPECT_EQ(Memory::ReactionRight, 0);
    EXPECT_EQ(Memory::Winner, Lane::Left);
}

}  // namespace
}  // namespace kestrune
