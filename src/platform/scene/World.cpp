/*
 * Holds the objects and components in two owning lists and takes them through waking, starting and
 * destruction. New components wake at once, or together after the outermost Assemble. Destruction
 * has two stages: DestroyLater only notes the victim, and FinishDestruction later retires what is
 * due and frees it. Until then the memory stays valid, so code that is still running may hold
 * plain pointers.
 */
#include "platform/scene/World.h"

#include "platform/scene/Time.h"

namespace kestrune {
namespace {

struct Doomed {
    Handle<Object> object;
    double due;  ///< engine time
};

// Never destroyed, so that no component's destructor runs after the statics that it uses have gone.
auto& objects = *new std::vector<std::unique_ptr<Object>>;
auto& components = *new std::vector<std::unique_ptr<Component>>;

// Work put off until Assemble, RunPendingStarts and FinishDestruction. These are handles, so an
// entry whose component has gone is skipped there.
std::vector<Handle<Component>> sleeping, owedStart, doomedComponents;
std::vector<Doomed> doomedObjects;
int assemblyDepth = 0;

std::vector<Handle<Object>> TakeDueObjects() {
    std::vector<Handle<Object>> due;
    std::erase_if(doomedObjects, [&](const Doomed& doomed) {
        // An entry whose object has already gone is taken out whatever its time; the caller skips
        // the empty handle.
        if (doomed.object && doomed.due > Time::Now()) return false;
        due.push_back(doomed.object);
        return true;
    });
    return due;
}

/// Moves the dead out first: their destructors may look at the list.
template <class T>
std::vector<std::unique_ptr<T>> TakeDead(std::vector<std::unique_ptr<T>>& list) {
    std::vector<std::unique_ptr<T>> dead;
    for (auto& item : list)
        if (!item->Alive()) dead.push_back(std::move(item));
    std::erase(list, nullptr);
    return dead;
}

}  // namespace

Handle<Object> World::Find(std::string_view nameOrPath) {
    const size_t slash = nameOrPath.find('/');
    for (const auto& object : objects) {
        // For "Track/Tree Control" the object must be named "Track", and "Tree Control" is then
        // looked up from it. Without a slash, substr(0, npos) is the whole name.
        if (!object->Alive() || object->name != nameOrPath.substr(0, slash)) continue;
        const Handle<Object> found =
            slash == nameOrPath.npos ? object.get() : object->Find(nameOrPath.substr(slash + 1));
        // An inactive match does not end the search, since a later object of the same name may be
        // active.
        if (found && found->Active()) return found;
    }
    return {};
}

Handle<Object> World::FindByTag(std::string_view tag) {
    const auto all = FindAllByTag(tag);
    return all.empty() ? Handle<Object>() : all.front();
}

std::vector<Handle<Object>> World::FindAllByTag(std::string_view tag) {
    std::vector<Handle<Object>> all;
    for (const auto& object : objects)
        if (object->tag == tag && object->Active() && object->Alive()) all.push_back(object.get());
    return all;
}

void World::Assemble(const std::function<void()>& build) {
    // Only the outermost build wakes the sleepers. The depth is 0 by then, so a component added by
    // a waking one wakes at once in Adopt. This also runs when `build` throws, or the depth would
    // never return to 0 and later components would sleep on.
    const auto finish = [] {
        if (--assemblyDepth > 0) return;
        for (const auto& component : std::exchange(sleeping, {}))
            if (component) component->Wake();
    };
    ++assemblyDepth;
    try {
        build();
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

const std::vector<std::unique_ptr<Component>>& World::Components() { return components; }

std::vector<Component*> World::Users(Hook hook) {
    std::vector<Component*> users;
    for (const auto& component : components)
        if (component->Running() && component->Uses(hook)) users.push_back(component.get());
    return users;
}

void World::RunPendingStarts() {
    // Each round takes the whole list, so starts that become owed meanwhile collect in a fresh one
    // and get their turn in the next round.
    while (!owedStart.empty())
        for (const auto& component : std::exchange(owedStart, {}))
            if (component) component->Ready();
}

void World::FinishDestruction() {
    bool any = false;
    // A dying component may doom others.
    for (auto due = TakeDueObjects(); !due.empty() || !doomedComponents.empty(); due = TakeDueObjects()) {
        any = true;
        for (const auto& component : std::exchange(doomedComponents, {}))
            if (component) component->Retire();
        for (const auto& object : due)
            if (object) Retire(*object);
    }
    if (any) FreeTheDead();
}

void World::UnloadScene() {
    // An object with a parent is passed over and shares the fate of its root: below a kept root it
    // stays, otherwise Retire reaches it through its parent.
    for (const auto& object : objects)
        if (!object->parent_ && !object->kept_) object->Destroy();
    FinishDestruction();
}

void World::Clear() {
    for (const auto& object : objects) object->kept_ = false;
    UnloadScene();
}

Object& World::Adopt(std::unique_ptr<Object> object) { return *objects.emplace_back(std::move(object)); }

Component& World::Adopt(std::unique_ptr<Component> component) {
    Component& adopted = *components.emplace_back(std::move(component));
    if (assemblyDepth > 0)
        sleeping.push_back(&adopted);
    else
        adopted.Wake();
    return adopted;
}

void World::OweStart(Component& component) { owedStart.push_back(&component); }
void World::DestroyLater(Component& component) { doomedComponents.push_back(&component); }

// Also true for an object whose delay has not yet run out.
bool World::IsDoomed(const Object& object) {
    return std::ranges::any_of(doomedObjects, [&](const Doomed& doomed) { return doomed.object.Get() == &object; });
}

void World::DestroyLater(Object& object, double seconds) {
    // A due time of 0 has always passed, so the next FinishDestruction takes the object. With a
    // delay of 2 at time 10 it goes at the first call from time 12 on.
    doomedObjects.push_back({&object, seconds > 0 ? Time::Now() + seconds : 0});
}

void World::Retire(Object& object) {
    // The size is read anew each turn, so a component added while another retires is retired too.
    for (size_t i = 0; i < object.components_.size(); ++i) object.components_[i]->Retire();
    // The children are copied because retiring may change the list; one that has moved to another
    // parent meanwhile is spared.
    for (Object* child : std::vector(object.children_))
        if (child->parent_ == &object) Retire(*child);
    object.Die();
}

void World::FreeTheDead() {
    // Whatever a dying component hung on a dead object goes with it.
    for (size_t i = 0; i < objects.size(); ++i)
        if (!objects[i]->Alive()) Retire(*objects[i]);
    // The dead leave both lists before any destructor runs. `deadObjects` keeps the owners in
    // memory until the end of the method, so the `owner_` and `parent_` pointers below can still
    // be followed.
    const auto deadObjects = TakeDead(objects);
    auto deadComponents = TakeDead(components);
    for (const auto& component : deadComponents) std::erase(component->owner_->components_, component.get());
    for (const auto& object : deadObjects)
        if (object->parent_ && object->parent_->Alive()) std::erase(object->parent_->children_, object.get());
    // Component destructors run here, while their owners still exist.
    deadComponents.clear();
}

}  // namespace kestrune
