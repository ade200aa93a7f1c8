/*
 * Puts the engine, the content and the game's rules together in one object and takes them apart
 * again. The constructor attaches the engine's work to the phases of the loop and registers
 * everything a scene may need before it loads the first one. From then on the loop drives the
 * game, while Draw and Viewpoint only read its state.
 */
#include "app/Game.h"

#include <random>

#include "app/CarEquipment.h"
#include "app/RoomLink.h"
#include "app/scenes/GameScenes.h"
#include "content/Content.h"
#include "core/LangResolver.h"
#include "core/Overlays.h"
#include "platform/base/Heap.h"
#include "platform/device/Preferences.h"
#include "platform/device/Quality.h"
#include "platform/device/Screen.h"
#include "platform/gui/GuiSystem.h"
#include "platform/input/Gestures.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/SceneDrawing.h"
#include "platform/scene/Loop.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"

namespace kestrune {
namespace {

// The due time starts at 0, so the first call already flushes; after that at least half a second
// of real time lies between two flushes.
void SavePreferencesNowAndThen() {
    constexpr double Interval = 0.5;  ///< seconds
    static double due = 0;
    if (Time::Real() < due) return;
    due = Time::Real() + Interval;
    Preferences::Flush();
}

void AttachEngine() {
    using Loop::Phase;
    Loop::Attach(Phase::Input, InputFeed::BeginFrame);
    Physics::AttachToLoop();
    Loop::Attach(Phase::Gestures, RecogniseGestures);
    Loop::Attach(Phase::Gui, GuiSystem::RunFrame);
    Loop::Attach(Phase::End, SavePreferencesNowAndThen);
}

/// Without its id the device is no longer known to its account, which only a login with a password finds again.
void TellOfLostDeviceId(const ProfileFolder& profile) {
    // The usual case: the id is intact and the player is told nothing.
    if (!profile.DeviceIdLost()) return;
    std::string text =
        Tr("This device's id, by which it logs into your account, was damaged, and its copy could not be read either, "
           "so the device has a new one.");
    // The file by its name alone: a whole path would not fit the box.
    if (const auto& kept = profile.DamagedDeviceId(); !kept.empty())
        text += " " + fmt::format(fmt::runtime(Tr("The damaged id is kept in the game's profile as {}.")),
                                  kept.filename().string());
    InfoMessageHandler::Tell(text + " " +
                             Tr("If your account has a login ID and a password, log in with them to play it here "
                                "again. Playing as a guest starts a new account."));
}

}  // namespace

// The members come first, so the profile is set up and the backend connected before this body
// runs.
Game::Game(const GameOptions& options) : profile_(options.profile), backend_(options) {
    Heap::Configure();
    Device::SetKind(options.device);
    // A given seed makes chance repeatable; otherwise each start draws a new one.
    Random::Seed(options.seed.value_or(std::random_device()()));
    AttachEngine();
    LinkRooms(options);
    RegisterContent();
    RegisterCarEquipment();
    RegisterMenuScenes();
    RegisterRaceScenes();
    TellOfLostDeviceId(profile_);
    // Has to come last, since the scene relies on the content, equipment and scenes registered
    // above.
    Scenes::Load(FirstScene);
}

// Listeners hear of the end while their objects still exist, and only then is the world cleared.
// The members are destroyed after this body, so the backend is still connected during OnQuit, and
// its link then waits for the last requests to be sent.
Game::~Game() {
    World::ForEach<ApplicationListener>([](ApplicationListener& listener) { listener.OnQuit(); });
    World::Clear();
}

// The GUI is painted second so that it lies over the scene.
void Game::Draw() {
    DrawScene(Screen::Width(), Screen::Height(), Graphics::QualityLevel());
    painter_.Paint(GuiSystem::Widgets());
}

// Without a main camera the result is a default Pose, so callers need no test of their own.
Pose Game::Viewpoint() const {
    const auto camera = Camera::Main();
    return camera ? camera->Owner().WorldPose() : Pose();
}

}  // namespace kestrune
