/*
 * Keeps named scene builders and one pending request, which FinishLoad turns into a running scene.
 * Asking only stores the request; the swap itself tears down the old objects, assembles the new
 * ones, clears out what was doomed while they woke, and then tells the subscribers. A newer
 * request overwrites the pending one, its frame count included.
 */
#include "platform/scene/Scenes.h"

#include <map>
#include <optional>

#include "platform/base/Heap.h"
#include "platform/scene/World.h"

namespace kestrune::Scenes {
namespace {

constexpr int BackgroundFrames = 3;

struct Request {
    std::string name;
    int framesLeft;
};

struct Subscription {
    Handle<Component> owner;
    std::function<void(const std::string&)> handler;
};

std::map<std::string, std::function<void()>> builders;
std::vector<Subscription> subscriptions;
std::optional<Request> request;
std::string current;

void Ask(std::string name, int frames) {
    if (!builders.contains(name)) return Log::Defect("There is no scene \"{}\"", name);
    request = Request{std::move(name), frames};
}

}  // namespace

void Register(std::string name, std::function<void()> build) { builders[std::move(name)] = std::move(build); }
bool Exists(const std::string& name) { return builders.contains(name); }
void Load(std::string name) { Ask(std::move(name), 0); }
void LoadInBackground(std::string name) { Ask(std::move(name), BackgroundFrames); }
bool Loading() { return request.has_value(); }
// With 3 frames left this gives 1 - 4/4 = 0, then 0.25, 0.5 and 0.75 as FinishLoad counts down.
float Progress() { return request ? 1 - static_cast<float>(request->framesLeft + 1) / (BackgroundFrames + 1) : 1; }
const std::string& Current() { return current; }

void WhenLoaded(Component& owner, std::function<void(const std::string&)> handler) {
    subscriptions.push_back({&owner, std::move(handler)});
}

void FinishLoad() {
    if (!request || request->framesLeft-- > 0) return;
    // The request is emptied before anything is built, so a Load made by a waking component or a
    // handler stays pending for a later call.
    const std::string name = std::exchange(request, {})->name;
    World::UnloadScene();
    Heap::GiveBackFreePages();
    current = name;
    Shielded(name, [&] { World::Assemble(builders.at(name)); });
    // Second copies of the long-lived components destroy themselves as they wake, and must not hear of the load.
    World::FinishDestruction();

    std::erase_if(subscriptions, [](const Subscription& subscription) { return !subscription.owner; });
    // Works on a copy, because a handler may subscribe and so reallocate the list.
    for (const Subscription& subscription : std::vector(subscriptions))
        Shielded(subscription.owner->ClassName(), [&] { subscription.handler(name); });
}

}  // namespace kestrune::Scenes
