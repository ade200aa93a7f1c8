/*
 * Times the way to the first screen, then runs fifty races in one game to show how resident memory
 * develops. Memory is read at the end of each race, before leaving it, so what the race holds
 * still counts.
 */
#include <algorithm>

#include "Bench.h"
#include "driver/Driver.h"
#include "driver/Pilot.h"
#include "driver/RaceEntry.h"
#include "support/Scripts.h"

namespace kestrune {
namespace {

constexpr int Races = 50;

double RaceAndMeasure(Driver& game) {
    EnterRace(game, {.mode = "Computer"});
    game.Draw();
    Pilot(game).Pass();
    game.Draw();
    const double megabytes = ResidentMegabytes();
    game.Play("leave\nwait 1");
    game.Draw();
    return megabytes;
}

Json Measure() {
    // Optional, so that the driver's construction can happen inside the timed work.
    std::optional<Driver> game;
    const double firstScreen = MillisecondsOf([&] {
        game.emplace().Expect("Play As Guest");
        game->Draw();
    });
    game->Play(Scripts::PlayAsGuest);
    std::vector<double> resident;
    for (int race = 0; race < Races; ++race) resident.push_back(RaceAndMeasure(*game));
    return {{"first_screen_ms", firstScreen},
            {"rss_mb", resident.front()},
            {"rss_mb_race_10", resident[9]},
            {"rss_mb_race_50", resident.back()},
            {"rss_mb_most", std::ranges::max(resident)}};
}

const Benchmark startup("startup", "the first screen from an empty profile, and memory through fifty races", Measure);

}  // namespace
}  // namespace kestrune
