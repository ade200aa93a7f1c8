/*
 * Measures and prints timing and pose for someone working on the game. One probe steers a car to
 * its lane's middle, one logs the first staging contact, and one times a reaction and the spacing
 * of frames, physics steps and timers. Each works by itself; results go to the log or the screen.
 */
#include "race/scene/DevelopmentAids.h"

#include "core/Memory.h"
#include "platform/base/Log.h"
#include "platform/device/Quality.h"
#include "platform/gui/Gui.h"
#include "platform/input/Input.h"
#include "platform/rooms/RoomClient.h"
#include "platform/scene/Object.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"
#include "race/timing/Statistics.h"

namespace kestrune {
namespace {

constexpr double Interval = 0.5;  ///< seconds

std::string Text(Vec3 v) { return fmt::format("({:.1f}, {:.1f}, {:.1f})", v.x, v.y, v.z); }

void LogSpacing(Log::Level level, double& last) {
    // Each caller keeps its own last time, so frames and steps are measured apart. With 0.512 s
    // gone and a frame of 0.016 s, the figure before truncation is 0.496.
    if (Time::Now() - last < Interval) return;
    Log::Write(level, std::to_string(TruncateTime(Time::Now() - last - Time::Delta()) + 0.0001f));
    last = Time::Now();
}

Routine LogFourTimers() {
    Log::Info("{}", Time::Now());
    for (int i = 0; i < 4; ++i) {
        const double before = Time::Now();
        co_await Seconds(Interval);
        Log::Info("{}", Time::Now() - before);
    }
}

}  // namespace

void SteerAssist::OnFrame() {
    if (!Input::Held(Key::Q)) return;
    const Pose now = Owner().WorldPose();
    Pose goal = now;
    goal.position.x = Memory::Lane == Lane::Left ? -4.5f : 4.5f;
    goal.rotation.y = 0;
    // Each frame covers a share of the distance that is left, so the car slows as it nears the
    // middle. Its height and its place along the track stay as they are.
    const float t = speed * Time::Delta();
    Owner().SetPose({Lerp(now.position, goal.position, t), Lerp(now.rotation, goal.rotation, t)});
}

void SteerAssist::OnGui(Gui& gui) {
    gui.Use("GUI_Dashboard", 0);
    gui.Box(At(0.25f, 0, 0.4f, 0.25f), BuiltInStyle::Box,
            fmt::format("<color=red>{}pos:{}\nrot:{}\n{}</color>", Input::Held(Key::Q) ? "Q\n" : "",
                        Text(Owner().Position()), Text(Owner().Euler()), Text(Input::Tilt())));
}

void testcollide::OnTriggerBegin(Object& other) {
    // The name is tested first, so other objects do not use up the lane's single entry.
    if (other.name == "Stage" && !std::exchange(logged_[Memory::Lane], true)) Log::Info("{}", Rooms().Time());
}

// It measures at the 60 frames a second that the game runs at.
void RT_Handler::OnStart() { Graphics::SetTargetFrameRate(60); }

void RT_Handler::OnFrame() {
    // Either edge of the key stops the clock, so the tester may react by pressing it or by letting
    // go.
    if (running_ && (Input::Pressed(Key::Space) || Input::Released(Key::Space))) {
        Stop();
    } else if (Input::Pressed(Key::Space)) {
        // The random delay keeps the tester from foreseeing the change of colour.
        After(Random::Float(0.5f, 3.5f), [this] {
            running_ = true;
            startTime_ = Time::Now();
        });
    }
    if (Input::Released(Key::Enter)) Run(LogFourTimers());
    LogSpacing(Log::Level::Error, lastFrameLog_);
}

void RT_Handler::OnPhysicsStep() { LogSpacing(Log::Level::Warning, lastStepLog_); }

void RT_Handler::OnGui(Gui& gui) { gui.DrawTexture(At(0, 0, 1, 1), running_ ? sRed : sBlack); }

void RT_Handler::Stop() {
    running_ = false;
    const double result = Time::Now() - startTime_;
    // Logs the change from the previous try: 0.30 after 0.25 gives 0.05. The first try is compared
    // with 0.
    Log::Warning("Delta: {}", std::abs(result - std::exchange(lastResult_, result)));
    Log::Info("Result: {}", result);
}

}  // namespace kestrune
