#include <chrono>

#include "Bench.h"
#include "driver/Driver.h"
#include "driver/Pilot.h"
#include "driver/RaceEntry.h"
#include "platform/scene/Loop.h"
#include "support/Scripts.h"

namespace kestrune {
namespace {

Json Measure() {
    using Clock = std::chrono::steady_clock;
    Driver game;
    game.Play(Scripts::PlayAsGuest);
    EnterRace(game, {.mode = "Computer"});

    // From the end of one frame to the end of the next, so that nothing is left out.
    static std::vector<double> frames;
    Loop::Attach(Loop::Phase::End, [last = Clock::now()]() mutable {
        const Clock::time_point now = Clock::now();
        frames.push_back(std::chrono::duration<double, std::milli>(now - std::exchange(last, now)).count());
    });
    Pilot(game).Pass();
    return {
        {"frames", frames.size()}, {"frame_ms", Percentile(frames, 0.5)}, {"frame_p99_ms", Percentile(frames, 0.99)}};
}

const Benchmark logic("logic", "a frame of a two-car race without drawing: logic, physics and GUI", Measure);

}  // namespace
}  // namespace kestrune
