// A whole official tournament, played by two games through a real server.
#include <gtest/gtest.h>

#include "support/Player.h"
#include "support/RealServer.h"
#include "support/Scripts.h"

namespace kestrune {
namespace {

constexpr char Speed[] = "8";

// The first game's script is begun before the second's is played and finished after it, so that
// the two overlap and each can wait for what the other does.
void BothPlay(Player& first, Player& second, std::string_view script) {
    first.Begin(script);
    second.Play(script);
    first.Finish();
}

// The button's text is waited for before it is tapped, as the screen that holds it may still be on
// its way.
std::string Press(std::string_view button) { return fmt::format("expect \"{0}\" 600\ntap \"{0}\"\n", button); }

std::string Qualify(const std::string& name, double reaction) {
    return Scripts::CreateAccount(name) + Press("WAR ZONE") + Press("Qualify - Bracket") + Press("LEFT") +
           fmt::format("pass {}\nleave\ntap \"NextChangeIcon\"\n", reaction);
}

TEST(OfficialTournament, RunsFromQualifyingToThePrizes) {
    RealServer server({"--speed", Speed});
    server.Admin({"phase", "BracketNTQualifying"});
    const std::vector<std::string> options{"--server", server.Url(), "--speed", Speed};
    Player ann(options), bob(options);

    ann.Begin(Qualify("Ann", 0.15));
    bob.Play(Qualify("Bob", 0.4));
    BothPlay(ann, bob, "expect \"Ann\" 600\nexpect \"Bob\" 600");
    // Read after qualifying and before the race phase is set, so that the gains below leave out
    // whatever the accounts held until then.
    const Json annBefore = server.Admin({"inventory", "Ann"}), bobBefore = server.Admin({"inventory", "Bob"});

    server.Admin({"phase", "BracketNTRace"});
    BothPlay(ann, bob, "tap \"WarZoneSmall\"\n" + Press("Race - Bracket") + "expect \"!!! Final Round !!!\" 2000");
    // Bob joins the room, and loses by never staging.
    ann.Begin(Press("ENTER") + "pass");
    bob.Play(Press("ENTER") + "expect \"Throttle\" 600");
    // Bob stays in the room until Ann's pass is over, and only then leaves.
    ann.Finish();
    bob.Play("leave\nexpect \"Ann\"");
    ann.Play("leave\nexpect \"Bob\"");
    BothPlay(ann, bob, "tap \"NextChangeIcon\"\nexpect \"Race Has\" 600\nwait 30");

    const auto gain = [&](const char* name, const Json& before, const char* currency) {
        return server.Admin({"inventory", name})["balances"][currency].get<int>() -
               before["balances"][currency].get<int>();
    };
    // The sums are exact, so a prize paid twice would fail as 50 gold or 1000 cash.
    EXPECT_EQ(gain("Ann", annBefore, "gold"), 25);
    EXPECT_EQ(gain("Bob", bobBefore, "gold"), 0);
    EXPECT_EQ(gain("Bob", bobBefore, "cash"), 500);
    ann.Play("tap \"WarZoneSmall\"\n" + Press("Standings") + "expect \"Bob\" 600\nexpect \"500\"\nexpect \"400\"");
}

}  // namespace
}  // namespace kestrune
