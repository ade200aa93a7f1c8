// What the online tests' players do in the lobbies, in the driver's language.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "platform/base/Strings.h"
#include "support/Player.h"
#include "support/Scripts.h"

namespace kestrune::OnlineSteps {

/// Their clocks and the server's run this much quicker than a wall clock.
inline constexpr char Speed[] = "3";
inline constexpr char Strip[] = "_Track_v2";

/// Waits generously, since other processes share the machine.
inline std::string Await(std::string_view text) { return fmt::format("expect \"{}\" 600\n", text); }
inline std::string Tap(std::string_view button) { return fmt::format("tap \"{}\"\n", button); }

/// Presses each of a page's digit buttons so many times.
inline std::string StepDigits(std::initializer_list<int> presses) {
    std::string script;
    for (int digit = 1; int times : presses) {
        while (times-- > 0) script += fmt::format("tap \"DelayBoxNumber\" {}\n", digit);
        ++digit;
    }
    return script;
}

/// Each stroke moves the grudge host's panel by a good quarter of the screen.
inline std::string ScrollSettings(int strokes) {
    return Join(std::vector<std::string>(strokes, "drag 0.1 0.6 0.1 0.3\nwait 3\n"), "");
}

/// From the home screen. `cell` is the mode's in the bottom bar.
inline std::string OpenLobby(std::string_view cell) {
    return Tap("RaceIconMainNew") + Tap("Multi Player") + Tap(cell) + "tap-at 0.73 0.6\n" + Await("Join A Race");
}

/// A new account of that name, at the home screen.
inline std::unique_ptr<Player> Arrive(const std::string& name, const std::string& url) {
    auto player = std::make_unique<Player>(std::vector<std::string>{"--server", url, "--speed", Speed});
    player->Begin(Scripts::CreateAccount(name));
    return player;
}

/// A room is listed before it can be entered, so the player taps its row until that works.
inline void EnterFirstRow(Player& player) {
    for (int tries = 0; player.Play("tap-at 0.4 0.22\nwait 1")["scene"] != Strip; ++tries) {
        if (tries == 600) throw std::runtime_error("no way into the room\n" + player.Widgets());
    }
}

/// From the home screen to the hosted tournaments, with the entry fee in hand.
inline constexpr char ToHostedTournaments[] = R"(grant CA 5000
    tap "WAR ZONE"
    expect "Create Your Own" 600
    tap "Enter"
    expect "Host A Tournament" 600
)";

/// A heads-up tournament on the drag strip with Ann, started at once.
inline constexpr char HostTournament[] = R"(tap "Location   Dragstrip"
    drag 0.1 0.6 0.1 0.2
    wait 8
    tap "DelayBoxNumber" 1
    tap "HostRaceButton"
    expect "be started" 600
    tap "StartButton1"
)";

inline constexpr char EnterAnnsTournament[] = R"(expect "1/16 | Ann | Heads Up | $1000 Entry" 600
    tap "Info"
    tap "Yes"
    expect "Tournament Info" 600
)";

/// With two entrants, three rounds of byes lead to the final.
inline constexpr char EnterRound[] = "expect \"START\" 900\ntap \"StartButton\"\n";

}  // namespace kestrune::OnlineSteps
