/*
 * Runs one frame as a fixed sequence in which work attached by phase alternates with hooks called
 * on components. Time is advanced first, and destruction waits until the GUI work is done. A scene
 * load is finished last, after the End work.
 */
#include "platform/scene/Loop.h"

#include <map>

#include "platform/scene/Scenes.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"

namespace kestrune::Loop {
namespace {

std::multimap<Phase, std::function<void()>> attached;
bool quitRequested = false;

void Run(Phase phase) {
    // Work of one phase runs in the order it was attached, since a multimap puts a new equal key
    // behind the old ones.
    for (auto [work, end] = attached.equal_range(phase); work != end; ++work) Shielded("the engine", work->second);
}

void Run(Hook hook) {
    // Comes before the list of users is taken, and again for each physics step, so starts left
    // pending by one step run before the next.
    World::RunPendingStarts();
    for (Component* component : World::Users(hook)) component->Call(hook);
}

}  // namespace

void Attach(Phase phase, std::function<void()> work) { attached.emplace(phase, std::move(work)); }

void Step(double realSeconds) {
    Time::BeginFrame(realSeconds);
    Run(Phase::Input);
    Run(Phase::Messages);
    World::RunPendingStarts();
    while (Time::NextPhysicsStep()) {
        Run(Hook::PhysicsStep);
        Run(Phase::Physics);
    }
    Run(Phase::Gestures);
    Run(Hook::Frame);
    Scheduler::ResumeTimed();
    Run(Phase::Animate);
    Run(Hook::LateFrame);
    Run(Phase::Gui);
    World::FinishDestruction();
    Run(Phase::End);
    Scenes::FinishLoad();
}

void StepFor(double seconds) {
    // Rounds to whole frames: 0.99 seconds is 59.4 and gives 59 steps, and less than half a frame
    // gives none.
    for (long frames = std::lround(seconds * 60); frames > 0; --frames) Step(1.0 / 60);
}

void Quit() { quitRequested = true; }
bool QuitRequested() { return quitRequested; }

}  // namespace kestrune::Loop
