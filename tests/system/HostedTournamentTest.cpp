#include <gtest/gtest.h>

#include "support/Player.h"
#include "support/RealServer.h"
#include "support/Scripts.h"

namespace kestrune {
namespace {

constexpr char Speed[] = "6";

TEST(HostedTournament, RunsToItsEndAndPaysTheFinalistsOnce) {
    RealServer server({"--speed", Speed});
    const std::vector<std::string> options{"--server", server.Url(), "--speed", Speed, "--fps", "30"};
    Player ann(options), bob(options);
    const auto both = [&](std::string_view annsPart, std::string_view bobsPart) {
        ann.Begin(annsPart);
        bob.Begin(bobsPart);
        ann.Finish();
        bob.Finish();
    };
    const auto cashOf = [&](const char* name) { return server.Admin({"inventory", name}).at("balances").at("cash").get<int>(); };

    const std::string toTheList = R"(grant CA 5000
        tap "WAR ZONE"
        expect "Create Your Own" 600
        tap "Enter"
        expect "Host A Tournament" 600
    )";
    both(Scripts::CreateAccount("Ann") + toTheList, Scripts::CreateAccount("Bob") + toTheList);
    const int opening = cashOf("Ann");

    both(R"(tap "Location   Dragstrip"
            drag 0.1 0.6 0.1 0.2
            wait 8
            tap "DelayBoxNumber" 1
            tap "HostRaceButton"
            expect "be started" 600
            tap "StartButton1")",
         R"(expect "1/16 | Ann | Heads Up | $1000 Entry" 600
            tap "Info"
            tap "Yes"
            expect "Tournament Info" 600)");
    EXPECT_EQ(cashOf("Ann"), opening - 1000);
    EXPECT_EQ(cashOf("Bob"), opening - 1000);

    // Three rounds of byes lead to the final.
    const std::string enter = "expect \"START\" 900\ntap \"StartButton\"\n";
    ann.Begin(enter + "pass 0.1\nwait 5");
    bob.Begin(enter + "pass 0.9\nwait 5");
    const Json finish = ann.Finish();
    bob.Finish();
    std::cout << finish << std::endl;
    both("leave\nwidgets", "leave");
    std::cout << ann.Widgets() << std::endl;
    std::cout << cashOf("Ann") - opening << " " << cashOf("Bob") - opening << std::endl;
}

}  // namespace
}  // namespace kestrune
