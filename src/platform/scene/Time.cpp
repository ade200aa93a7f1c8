#include "platform/scene/Time.h"

#include <algorithm>
#include <chrono>

namespace kestrune::Time {
namespace {

/// A longer frame slows the game down, or catching up would make the next frame longer still.
constexpr double LongestFrame = 1.0 / 3;
constexpr double StepsPerSecond = 60;

double startDate = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
double now = 0, real = 0;
float delta = PhysicsStep, unscaledDelta = PhysicsStep, timeScale = 1;
int64_t frames = 0, physicsSteps = 0;
bool inPhysicsStep = false;

double StepsDue() { return now * StepsPerSecond - static_cast<double>(physicsSteps); }

}  // namespace

float Delta() { return inPhysicsStep ? PhysicsStep : delta; }
float UnscaledDelta() { return unscaledDelta; }
double Now() { return inPhysicsStep ? static_cast<double>(physicsSteps) / StepsPerSecond : now; }
double Real() { return real; }
float PhysicsLead() { return static_cast<float>(std::clamp(StepsDue(), 0.0, 1.0)); }
int64_t FrameCount() { return frames; }
void SetScale(float scale) { timeScale = std::max(scale, 0.f); }
double Unix() { return startDate + real; }
void SetStartDate(double unixSeconds) { startDate = unixSeconds; }

void BeginFrame(double realSeconds) {
    const double scaled = std::min(realSeconds, LongestFrame) * timeScale;
    ++frames;
    real += realSeconds;
    now += scaled;
    unscaledDelta = static_cast<float>(realSeconds);
    delta = static_cast<float>(scaled);
}

bool NextPhysicsStep() {
    // The slack keeps rounding from giving frames of exactly one step now none and now two.
    inPhysicsStep = StepsDue() > 1 - 1e-3;
    if (inPhysicsStep) ++physicsSteps;
    return inPhysicsStep;
}

}  // namespace kestrune::Time
