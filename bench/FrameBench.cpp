#include "Bench.h"
#include "core/Memory.h"
#include "driver/Driver.h"
#include "driver/Pilot.h"
#include "driver/RaceEntry.h"
#include "platform/device/Quality.h"
#include "platform/render/Framebuffer.h"
#include "support/Scripts.h"

namespace kestrune {
namespace {

constexpr int AerialView = 2;  // the closer views leave the opponent out of the picture

/// Reading a pixel back makes the renderer finish the frame.
void PlayAndDrawFrame(Driver& game) {
    game.Frame();
    game.Draw();
    ReadPixels(1, 1);
}

/// The median, after a first frame that makes the meshes of that quality.
double FrameMilliseconds(Driver& game, int quality) {
    constexpr int Frames = 21;
    Graphics::PreviewQualityLevel(quality);
    PlayAndDrawFrame(game);
    std::vector<double> times;
    for (int i = 0; i < Frames; ++i) times.push_back(MillisecondsOf([&] { PlayAndDrawFrame(game); }));
    return Percentile(times, 0.5);
}

Json Measure() {
    using Graphics::BestQuality, Graphics::LowestQuality;
    Driver game;
    game.Play(Scripts::PlayAsGuest);
    game.Tap("GarageIcon");
    game.Wait(3);
    Json figures;
    figures["garage_best_ms"] = FrameMilliseconds(game, BestQuality);
    figures["garage_low_ms"] = FrameMilliseconds(game, LowestQuality);

    // Up to the first picture, in which the scenery and the opponent are made.
    figures["scene_load_ms"] = MillisecondsOf([&] {
        EnterRace(game, {.mode = "Computer"});
        PlayAndDrawFrame(game);
    });
    Pilot pilot(game);
    pilot.WaitForCar();
    pilot.Burnout();
    figures["burnout_low_ms"] = FrameMilliseconds(game, LowestQuality);
    pilot.Stage();
    Memory::CameraView = AerialView;
    game.Frame();
    figures["strip_low_ms"] = FrameMilliseconds(game, LowestQuality);
    figures["strip_best_ms"] = FrameMilliseconds(game, BestQuality);
    return figures;
}

const Benchmark frame("frame", "a whole frame at 1280x720, in the garage and with two cars staged; and a race's load",
                      Measure);

}  // namespace
}  // namespace kestrune
