/*
 * Checks what outlives a restart: a guest's car and cash, an account's sign-in, and settings made
 * without a server. Each test plays a script, restarts the same player and plays on, so the second
 * script also shows which screen the game came back to.
 */
#include <gtest/gtest.h>

#include "support/Player.h"
#include "support/RealServer.h"
#include "support/Scripts.h"

namespace kestrune {

TEST(Restart, AGuestIsAskedAgainAndKeepsHisCarAndCashEvenIfHeThenRegisters) {
    Player player;
    const Json before = player.Play(std::string(Scripts::PlayAsGuest) + "grant CA 1234\nwait 6");
    player.Restart();
    const Json again = player.Play(Scripts::PlayAsGuest);
    EXPECT_EQ(again["build"], before["build"]);
    // The 1234 granted on top of the 10000 that he started with.
    EXPECT_EQ(again["cash"], 11234);

    player.Restart();
    const Json registered = player.Play(Scripts::CreateAccount("Ace"));
    EXPECT_EQ(registered["build"], before["build"]);
    EXPECT_EQ(registered["cash"], 11234);
    player.Restart();
    // Nothing is tapped first: the restarted game must greet the account by itself.
    player.Play("expect \"~ Ace ~\"");
}

TEST(Restart, AnAccountFollowsItsPlayerToASecondDevice) {
    // Both games use one server, since the second must find the account that the first creates
    // there.
    const RealServer server({"--speed", "4"});
    Player first({"--server", server.Url(), "--speed", "4"}), second({"--server", server.Url(), "--speed", "4"});
    const Json owner = first.Play(Scripts::CreateAccount("Ace") + "wait 6");
    // The second device begins as a guest with a build of its own, so matching the owner's build
    // shows that signing in replaced it.
    const Json visitor =
        second.Play(std::string(Scripts::PlayAsGuest) + "tap \"ACCOUNT\"\ntap \"Log Out\"\ntap \"Log In\"\n" +
                    Scripts::Fill(1, "Ace") + Scripts::Fill(2, Scripts::Password) +
                    "tap \"Sign In\"\nexpect \"Attach Device\" 600\ntap \"Yes\"\nwait 1");
    EXPECT_EQ(visitor["build"], owner["build"]);
    second.Restart();
    second.Play("expect \"~ Ace ~\"");
}

TEST(Restart, WithNoServerTheGameStartsAtHomeAndKeepsItsSettings) {
    Player player({"--server", "http://127.0.0.1:1", "--speed", "10"});
    // Four taps on the camera reach "Top of Car" and the fifth "Watch Opponent", the choice that
    // must still be there after the restart.
    player.Play(R"(expect "Starter Car"
        tap "GAME SETTINGS"
        expect-not "Automatic Shifting"
        tap "CameraButton"
        tap "CameraButton"
        tap "CameraButton"
        tap "CameraButton"
        expect "Top of Car"
        tap "CameraButton"
        expect "Watch Opponent"
        tap "ToggleButton" 4
        expect "Mute Music")");
    player.Restart();
    player.Play("tap \"GAME SETTINGS\"\nexpect \"Watch Opponent\"\nexpect \"Mute Music\"");
}

}  // namespace kestrune
