// The lobbies in a game of its own, against a real server: what they refuse a car, and the rooms that other clients
// leave in the list, well-formed or not.
#include <gtest/gtest.h>

#include <atomic>
#include <list>
#include <thread>

#include "online/rooms/RaceRoomParameters.h"
#include "platform/base/Json.h"
#include "support/RealServer.h"
#include "support/ScriptedPlayer.h"
#include "system/OnlineSteps.h"

namespace kestrune {
namespace {

using namespace OnlineSteps;
using namespace std::chrono_literals;

/// Clients that each wait in a room of their own, and keep their connections alive until the end of the test.
class RoomHosts {
public:
    explicit RoomHosts(int port) : port_(port) {}
    ~RoomHosts() {
        done_ = true;
        if (pump_.joinable()) pump_.join();
    }

    void Host(const std::string& name, const RoomOptions& options) {
        ScriptedPlayer& host = hosts_.emplace_back(NetworkDialer("127.0.0.1", port_), [] { return 0.0; });
        host.loadsTrackWhenCreated = false;
        host.client.Connect("310390.00");
        StepUntil([&] { return host.client.State() == RoomState::InLobby; });
        host.client.CreateRoom(name, options);
        StepUntil([&] { return host.client.InRoom(); });
    }

    void Host(RoomType type, const std::string& name, std::optional<int> wager = {}) {
        RaceRoomParameters race{.RoomName = name};
        race.lobbyOptions.SetRoomType(type);
        race.lobbyOptions.SetTrack(Location::dragstrip);
        RoomOptions options = GetStandardRoomOptions(race);
        if (wager) options.properties[RoomKeys::RoomWager] = *wager;
        Host(name, options);
    }

    /// From here on a thread of its own steps them.
    void KeepAlive() {
        pump_ = std::thread([this] {
            while (!done_) {
                for (ScriptedPlayer& host : hosts_) host.Step();
                std::this_thread::sleep_for(10ms);
            }
        });
    }

private:
    void StepUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the server did not answer");
            for (ScriptedPlayer& host : hosts_) host.Step();
            std::this_thread::sleep_for(10ms);
        }
    }

    int port_;
    std::list<ScriptedPlayer> hosts_;
    std::thread pump_;
    std::atomic<bool> done_ = false;
};

/// The lines of `widgets` that have that style and that text.
bool Shows(const std::string& widgets, std::string_view kind, std::string_view style, std::string_view text) {
    return std::ranges::any_of(Split(widgets, '\n'), [&](const std::string& line) {
        return line.starts_with(fmt::format("{} {} ", kind, style)) && Contains(line, fmt::format("\"{}\"", text));
    });
}

/// From one lobby back to the home screen and into another.
std::string SwitchLobby(std::string_view cell) { return Tap("RaceUpMenu") + Tap("BlueHome") + OpenLobby(cell); }

class OnlineLobby : public testing::Test {
protected:
    /// Fits big wheels front and rear to the player's starter car, as the operator would in the saved garage, and
    /// starts the game again on it.
    void FitBigWheels(Player& player, const std::string& name) {
        // The garage reaches the backend with an autosave.
        Json keys;
        for (int tries = 0; !keys.contains("Garage3"); ++tries) {
            if (tries == 100) throw std::runtime_error("the garage was never saved");
            player.Play("wait 2");
            keys = server.Admin({"keys", name, "user"});
        }
        // The game is down while the record is changed: a running one may autosave the garage it holds over it.
        player.Restart([&] {
            Json garage = ParseJson(server.Admin({"keys", name, "user"}).at("Garage3").get<std::string>()).value();
            std::string& build = garage.at("Vehicles").at(0).at("VehicleID").get_ref<std::string&>();
            for (const size_t wheel : {10, 41}) build.replace(wheel, 2, "30");
            server.Admin({"set-key", name, "user", "Garage3", garage.dump()});
        });
        player.Play(Await("Welcome Back!"));
    }

    RealServer server{{"--speed", Speed}};
};

TEST_F(OnlineLobby, AStarterCarIsKeptOutOfWhatItCannotRaceAndBadRoomsAreSkipped) {
    RoomHosts others(server.Port());
    others.Host(RoomType::DragRadial, "Dora42");
    others.Host(RoomType::Grudge, "KL20110001----00Uma - Pro License1234");
    others.Host(RoomType::Bracket, "Neg42", -5000);
    others.Host(RoomType::Bracket, "Fine42");
    others.Host(RoomType::Grudge, "KL0011oops----00Broken1234");
    others.KeepAlive();
    const auto ann = Arrive("Ann", server.Url());

    ann->Play(OpenLobby("Active_Bracket") + Await("  Fine") + "expect-not \"Neg\"\n");
    ann->Play(SwitchLobby("DragRadial") + Await("Current vehicle does not have") +
              Await("drag radial tires equipped.") + "expect-not \"Dora\"\nexpect-not \"LEFT\"\n");
    ann->Play(SwitchLobby("ProBracket") + Await("Current vehicle does not meet") + Await("class requirements."));
    EXPECT_FALSE(Contains(ann->Widgets(), "HostRaceButton"));

    ann->Play(SwitchLobby("GrudgeRaceIcon") + Await("Uma - Pro License") + "expect-not \"Broken\"\n");
    const std::string grudge = ann->Widgets();
    EXPECT_TRUE(Shows(grudge, "label", "Grudge", "Ultra Street [U/S]")) << grudge;
    EXPECT_TRUE(Shows(grudge, "label", "TableRowFull", "Uma - Pro License")) << grudge;
    EXPECT_TRUE(Shows(grudge, "label", "GrudgeEmpty", "1/8 U/S Rip Rap Prepped $100")) << grudge;
    // Beside the divider, the lines that strike the class out and the room that needs it.
    EXPECT_GT(std::ranges::count_if(Split(grudge, '\n'),
                                    [](const std::string& line) { return line.starts_with("label HorizontalLine "); }),
              1)
        << grudge;

    // 0101 hundreds are more than the starter's 10,000.
    ann->Play(ScrollSettings(4) + StepDigits({0, 1}) + Await("Not Enough Cash") + Await("Reduce Round Money") +
              "expect-not \"LEFT\"\n");
}

TEST_F(OnlineLobby, ABigWheelRaceTakesItsWagerAndIsLockedByItsPin) {
    const auto ann = Arrive("Ann", server.Url());
    const auto bob = Arrive("Bob", server.Url());
    FitBigWheels(*ann, "Ann");
    FitBigWheels(*bob, "Bob");

    // The wager's digits come first, then the PIN's.
    const std::string pin = StepDigits({0, 0, 0, 0, 1});
    bob->Begin(OpenLobby("ProBracket") + Await("  Ann | Wager: $10K | instant green [PIN NEEDED]") + pin +
               "expect-not \"[PIN NEEDED]\"\n");
    ann->Play(OpenLobby("ProBracket") + StepDigits({0, 0, 0, 1}) + Await("Round Money: $10,000") + pin +
              Tap("HostRaceButton") + Await("Waiting On Competitor..."));
    bob->Finish();
    EnterFirstRow(*bob);
    EXPECT_EQ(ann->Play(Await("Vs Bob"))["scene"], Strip);
}

}  // namespace
}  // namespace kestrune
