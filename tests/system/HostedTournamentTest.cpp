#include <gtest/gtest.h>

#include "platform/base/Strings.h"
#include "support/Player.h"
#include "support/RealServer.h"
#include "support/Scripts.h"
#include "system/OnlineSteps.h"

namespace kestrune {
namespace {

using namespace OnlineSteps;

constexpr char TournamentSpeed[] = "6";

/// The total on the time slip: the run's bonuses and, in their last line, the prize.
int Payout(Player& player, int prize) {
    const std::string slip = player.Widgets();
    EXPECT_TRUE(Contains(slip, fmt::format("\\n${}\"", prize))) << slip;
    return std::stoi(slip.substr(slip.find('$', slip.find("Total $")) + 1));
}

TEST(HostedTournament, RunsToItsEndAndPaysTheFinalistsOnce) {
    RealServer server({"--speed", TournamentSpeed});
    const std::vector<std::string> options{"--server", server.Url(), "--speed", TournamentSpeed, "--fps", "30"};
    Player ann(options), bob(options);
    const auto both = [&](std::string_view annsPart, std::string_view bobsPart) {
        ann.Begin(annsPart);
        bob.Begin(bobsPart);
        ann.Finish();
        bob.Finish();
    };
    const auto cashOf = [&](const char* name) {
        return server.Admin({"inventory", name}).at("balances").at("cash").get<int>();
    };

    both(Scripts::CreateAccount("Ann") + ToHostedTournaments, Scripts::CreateAccount("Bob") + ToHostedTournaments);
    const int opening = cashOf("Ann");

    both(HostTournament, EnterAnnsTournament);
    EXPECT_EQ(cashOf("Ann"), opening - 1000);
    EXPECT_EQ(cashOf("Bob"), opening - 1000);

    both(std::string(EnterRound) + "pass 0.1\nwait 5", std::string(EnterRound) + "pass 0.9\nwait 5");
    both("leave\nexpect \"ANALYSIS\" 600", "leave\nexpect \"ANALYSIS\" 600");
    // The champion's share is paid at once and is the race's one cash credit, so her slip shows the share alone: the
    // run's bonuses are not paid beside it. The runner-up's share comes with his bonuses.
    const int annsCash = opening - 1000 + Payout(ann, 1000), bobsCash = opening - 1000 + Payout(bob, 400);
    EXPECT_EQ(annsCash, opening);

    const char* toTheEnd = R"(tap "NextChangeIcon"
                              expect "Completed" 600
                              expect "Ann!" 600)";
    both(toTheEnd, toTheEnd);
    ann.Restart();
    bob.Restart();
    const char* pollsLater = "expect \"Buy New Car\" 600\nwait 35";
    both(pollsLater, pollsLater);
    EXPECT_EQ(cashOf("Ann"), annsCash);
    EXPECT_EQ(cashOf("Bob"), bobsCash);
}

}  // namespace
}  // namespace kestrune
