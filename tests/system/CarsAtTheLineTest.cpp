// Before anybody drives, every game in a race shows each other player's car where that player has it. Each game is a
// process of its own on a real server: the host is the test's process, the others are forks of it.
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include "core/Memory.h"
#include "driver/Driver.h"
#include "online/rooms/RoomList.h"
#include "online/rooms/StartRace.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/rooms/NetView.h"
#include "platform/scene/World.h"
#include "race/timing/TimingSystem.h"
#include "support/RealServer.h"
#include "support/Scripts.h"
#include "system/OnlineSteps.h"
#include "vehicle/Vehicle.h"

namespace kestrune {
namespace {

using namespace OnlineSteps;

constexpr double LongWait = 600;
constexpr double Standing = 4;         ///< seconds at the line, well past the time after which a copy is stale
constexpr float NearStartSpot = 0.3f;  ///< metres: a car drops onto the strip and settles there
/// Metres. A copy stands on the strip as its owner's car does, in the same spot across the lane; along it, it trails
/// a car that creeps at idle, since it closes a small gap slowly.
constexpr float Across = 0.05f, Along = 0.3f;

Json PositionOf(const Object& object) {
    const Vec3 at = object.Position();
    return Json::array({at.x, at.y, at.z});
}

Vec3 ToVec(const Json& json) { return {json.at(0).get<float>(), json.at(1).get<float>(), json.at(2).get<float>()}; }

/// The cars of the other players, by their lanes.
std::map<std::string, const Object*> CopiesByLane() {
    std::map<std::string, const Object*> copies;
    for (const Handle<Object>& car : World::FindAllByTag("PlayerVehicle")) {
        if (!car->Get<NetView>()->IsMine()) copies[std::string(NameOf(car->Get<Vehicle>()->Lane))] = car.Get();
    }
    return copies;
}

/// The players of one race, each in a process of its own. At each step every one plays on until all have come so far,
/// so that they look at their cars at one moment and none leaves while another still looks at his car.
class Meeting {
public:
    explicit Meeting(std::vector<std::string> players) : players_(std::move(players)) {}
    Meeting(const Meeting&) = delete;
    Meeting& operator=(const Meeting&) = delete;
    /// Forks still playing when a test has failed would play on into the next test.
    ~Meeting() {
        for (const pid_t child : forks_) kill(child, SIGKILL);
        for (const pid_t child : forks_) waitpid(child, nullptr, 0);
    }

    void Tell(const std::string& player, std::string_view step, const Json& said = Json::object()) const {
        ReplaceFile(FileOf(player, step), ToText(said));
    }

    /// Plays on until those players have passed the step.
    void WaitUntilPast(Driver& game, std::string_view step, const std::vector<std::string>& players) const {
        game.WaitFor(
            fmt::format("not everybody past {}", step),
            [&] {
                for (const std::string& other : players_) {
                    if (const auto failure = ReadFile(FileOf(other, "failure")))
                        throw std::runtime_error(other + " failed: " + *failure);
                }
                return std::ranges::all_of(players, [&](const auto& other) { return Passed(other, step); });
            },
            LongWait);
    }

    void Pass(Driver& game, const std::string& player, std::string_view step, const Json& said = Json::object()) const {
        Tell(player, step, said);
        WaitUntilPast(game, step, players_);
    }

    /// Plays `part` in a fork of this process. A failure is told to the others, who stop waiting.
    void Fork(const std::string& player, const std::function<void()>& part) {
        const pid_t child = fork();
        if (child != 0) return forks_.push_back(child);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        try {
            part();
        } catch (const std::exception& error) {
            ReplaceFile(FileOf(player, "failure"), error.what());
        }
        _exit(0);
    }

    /// What each player said at that step, once the forks are done.
    std::map<std::string, Json> Said(std::string_view step) {
        for (const pid_t child : std::exchange(forks_, {})) waitpid(child, nullptr, 0);
        std::map<std::string, Json> said;
        for (const std::string& player : players_) {
            const std::optional<std::string> text = ReadFile(FileOf(player, step));
            said[player] = text ? Json::parse(*text) : Json();
        }
        return said;
    }

private:
    std::filesystem::path FileOf(const std::string& player, std::string_view step) const {
        return folder_.Path() / fmt::format("{}.{}", player, step);
    }
    bool Passed(const std::string& player, std::string_view step) const {
        return std::filesystem::exists(FileOf(player, step));
    }

    TemporaryFolder folder_;
    std::vector<std::string> players_;
    std::vector<pid_t> forks_;
};

/// Tells where this game has the other cars the moment it shows them both, and again after all have stood a while,
/// when a racer also tells where his own car stands.
void WatchTheLine(Driver& game, Meeting& meeting, const std::string& player, size_t copies) {
    game.WaitFor(
        "no cars at the line",
        [&] {
            return TimingSystem::instance && World::FindAllByTag("PlayerVehicle").size() == 2 &&
                   CopiesByLane().size() == copies;
        },
        LongWait);
    Json report;
    for (const char* spot : {"SpawnLeft", "SpawnRight"}) report["spots"][spot] = PositionOf(*World::Find(spot));
    for (const auto& [lane, copy] : CopiesByLane()) report["first"][lane] = PositionOf(*copy);

    game.Wait(Standing);
    meeting.Pass(game, player, "stood");
    for (const auto& [lane, copy] : CopiesByLane()) report["standing"][lane] = PositionOf(*copy);
    if (const Handle<Vehicle>& own = Memory::vehicle[0]) report["own"][NameOf(own->Lane)] = PositionOf(own->Owner());
    meeting.Pass(game, player, "report", report);
}

DriverOptions OptionsFor(const std::string& url, uint64_t seed, double speed) {
    return {.game = {.server = url, .seed = seed, .speed = speed}, .fps = 30};
}

/// A race is listed a moment before it can be entered, so the player taps its row until that works.
void EnterFirstListedRace(Driver& game) {
    for (int tries = 0; !TimingSystem::instance; ++tries) {
        if (tries == 600) throw std::runtime_error("no way into the race\n" + game.DescribeWidgets());
        game.Play("tap-at 0.4 0.22\nwait 1");
    }
}

/// Ann signs up and hosts a bracket race from the left lane.
void HostARaceAsAnn(Driver& ann) {
    ann.Play(Scripts::CreateAccount("Ann") + OpenLobby("Active_Bracket") + Await("LEFT") + Tap("LEFT") +
             Await("Waiting On Competitor..."));
}

/// Bob's game, beside the test's, signs up, finds Ann's race in the bracket lobby, enters it as her rival and goes on
/// with `then`.
void BobEntersAnnsRace(Meeting& meeting, const RealServer& server, double speed,
                       const std::function<void(Driver&)>& then) {
    meeting.Fork("Bob", [&server, speed, then] {
        Driver game(OptionsFor(server.Url(), 2, speed));
        game.Play(Scripts::CreateAccount("Bob") + OpenLobby("Active_Bracket") + Await("  Ann"));
        EnterFirstListedRace(game);
        then(game);
    });
}

/// Each game's copy of a car stood at that lane's start spot when it was first shown, and after standing it stands
/// where the car's owner has it.
void ExpectEveryCopyWhereItsOwnerHasIt(const std::map<std::string, Json>& reports) {
    std::map<std::string, Vec3> owned;
    for (const auto& [who, report] : reports) {
        ASSERT_TRUE(report.is_object()) << who << " reported nothing";
        if (!report.contains("own")) continue;
        for (const auto& [lane, at] : report["own"].items()) owned[lane] = ToVec(at);
    }
    ASSERT_EQ(owned.size(), 2u);
    for (const auto& [who, report] : reports) {
        ASSERT_TRUE(report.contains("first") && report.contains("standing")) << who << ": " << report;
        for (const auto& [lane, at] : report["first"].items()) {
            const Vec3 spot = ToVec(report.at("spots").at("Spawn" + lane));
            EXPECT_LT(glm::distance(ToVec(at), spot), NearStartSpot)
                << who << " first showed the " << lane << " car at " << at << ", its start spot is "
                << Json::array({spot.x, spot.y, spot.z});
        }
        for (const auto& [lane, at] : report["standing"].items()) {
            ASSERT_TRUE(owned.contains(lane)) << who << " has a car in the " << lane << " lane that nobody drives";
            const Vec3 off = glm::abs(ToVec(at) - owned[lane]);
            EXPECT_TRUE(off.x < Across && off.y < Across && off.z < Along)
                << who << " has the standing " << lane << " car at " << at << ", its owner "
                << Json::array({owned[lane].x, owned[lane].y, owned[lane].z});
        }
    }
}

TEST(CarsAtTheLine, StandInTheirLanesForTheHostTheJoinerAndASpectator) {
    RealServer server({"--speed", Speed});
    const double speed = std::stod(Speed);
    Meeting meeting({"Ann", "Bob", "Cyd"});
    BobEntersAnnsRace(meeting, server, speed, [&](Driver& game) {
        meeting.Tell("Bob", "in");
        WatchTheLine(game, meeting, "Bob", 1);
    });
    meeting.Fork("Cyd", [&] {
        Driver game(OptionsFor(server.Url(), 3, speed));
        game.Play(Scripts::CreateAccount("Cyd") + Tap("WATCH LIVE") + Tap("Bracket Racing"));
        meeting.WaitUntilPast(game, "in", {"Bob"});
        game.Play(Await("Ann"));
        EnterFirstListedRace(game);
        WatchTheLine(game, meeting, "Cyd", 2);
    });

    Driver ann(OptionsFor(server.Url(), 1, speed));
    HostARaceAsAnn(ann);
    WatchTheLine(ann, meeting, "Ann", 1);
    ExpectEveryCopyWhereItsOwnerHasIt(meeting.Said("report"));
}

/// Plays on until both racers' cars stand on the strip, and tells which of them are this game's own.
void SeeBothCars(Driver& game, Meeting& meeting, const std::string& player) {
    game.WaitFor(
        "no cars at the line",
        [] { return TimingSystem::instance && CopiesByLane().size() + (Memory::vehicle[0] ? 1 : 0) >= 2; }, LongWait);
    const auto cars = World::FindAllByTag("PlayerVehicle");
    const auto own =
        std::ranges::count_if(cars, [](const Handle<Object>& car) { return car->Get<NetView>()->IsMine(); });
    meeting.Pass(game, player, "seen", {{"cars", cars.size()}, {"own", own}, {"watching", Memory::isSpectating}});
}

// A list that a game drew a moment ago may still offer a race that has both its racers, so a third game can ask for
// it by name as the lobby does. It enters as a spectator.
TEST(CarsAtTheLine, AThirdGameThatJoinsARaceByNameWatchesIt) {
    RealServer server({"--speed", Speed});
    const double speed = std::stod(Speed);
    Meeting meeting({"Ann", "Bob", "Cyd"});
    BobEntersAnnsRace(meeting, server, speed, [&](Driver& game) { SeeBothCars(game, meeting, "Bob"); });
    meeting.Fork("Cyd", [&] {
        Driver game(OptionsFor(server.Url(), 3, speed));
        game.Play(Scripts::CreateAccount("Cyd") + OpenLobby("Active_Bracket"));
        // The host opens the room again once it has seen the second car.
        std::optional<ListedRace> race;
        game.WaitFor(
            "no race with both racers",
            [&] {
                const auto races = ListedRaces(RoomType::Bracket);
                const auto full = std::ranges::find_if(
                    races, [](const ListedRace& listed) { return listed.open && listed.playerCount == 2; });
                if (full != races.end()) race = *full;
                return race.has_value();
            },
            LongWait);
        StartRace::JoinRace(RoomList::CreateJoinRoomParameters(*race), race->name);
        SeeBothCars(game, meeting, "Cyd");
    });

    Driver ann(OptionsFor(server.Url(), 1, speed));
    HostARaceAsAnn(ann);
    SeeBothCars(ann, meeting, "Ann");
    const std::map<std::string, Json> seen = meeting.Said("seen");
    for (const auto& [who, said] : seen) {
        ASSERT_TRUE(said.is_object()) << who << " said nothing";
        EXPECT_EQ(said["cars"], 2) << who << ": " << said;
        EXPECT_EQ(said["own"], who == "Cyd" ? 0 : 1) << who << ": " << said;
        EXPECT_EQ(said["watching"], who == "Cyd") << who << ": " << said;
    }
}

TEST(CarsAtTheLine, StandInTheirLanesInAHostedTournamentsRound) {
    constexpr double TournamentSpeed = 6;
    RealServer server({"--speed", std::to_string(TournamentSpeed)});
    Meeting meeting({"Ann", "Bob"});
    meeting.Fork("Bob", [&] {
        Driver game(OptionsFor(server.Url(), 2, TournamentSpeed));
        game.Play(Scripts::CreateAccount("Bob") + ToHostedTournaments + EnterAnnsTournament + EnterRound);
        WatchTheLine(game, meeting, "Bob", 1);
    });
    Driver ann(OptionsFor(server.Url(), 1, TournamentSpeed));
    ann.Play(Scripts::CreateAccount("Ann") + ToHostedTournaments + HostTournament + EnterRound);
    WatchTheLine(ann, meeting, "Ann", 1);
    ExpectEveryCopyWhereItsOwnerHasIt(meeting.Said("report"));
}

}  // namespace
}  // namespace kestrune
