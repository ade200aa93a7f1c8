#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/base/Log.h"
#include "platform/scene/Object.h"

namespace kestrune {

/// Inherited by a component that wants to know when the window loses focus or the game is put in the background.
class ApplicationListener {
public:
    virtual void OnFocusChanged(bool /*focused*/) {}
    virtual void OnPauseChanged(bool /*paused*/) {}
    virtual void OnQuit() {}

protected:
    ~ApplicationListener() = default;
};

/// Owns every object and component.
class World {
public:
    /// The first active object with this name, or at the end of this path ("Track/Tree Control").
    static Handle<Object> Find(std::string_view nameOrPath);
    static Handle<Object> FindByTag(std::string_view tag);
    static std::vector<Handle<Object>> FindAllByTag(std::string_view tag);

    /// The first component of this class on an active object.
    template <class T>
    static Handle<T> FindComponent() {
        for (const auto& component : Components())
            if (T* found = dynamic_cast<T*>(component.get()); found && found->Alive() && found->Owner().Active())
                return found;
        return {};
    }

    /// Calls `visit(listener)` for every live component that inherits `Listener`, enabled or not.
    template <class Listener, class Visit>
    static void ForEach(Visit visit) {
        for (size_t i = 0, count = Components().size(); i < count; ++i) {
            Component& component = *Components()[i];
            if (auto* listener = dynamic_cast<Listener*>(&component); listener && component.Alive())
                Shielded(component.ClassName(), [&] { visit(*listener); });
        }
    }

    /// Components added inside `build` wake only when it has finished, in the order in which they were added.
    static void Assemble(const std::function<void()>& build);

    /// Whether the object has been told to go, though it is still there.
    static bool IsDoomed(const Object& object);

    // For the engine's subsystems.

    /// In order of creation. Components added meanwhile extend the list, so walk it by index.
    static const std::vector<std::unique_ptr<Component>>& Components();

    /// The running components that use a hook, in order of creation. The pointers hold until the end of the frame.
    static std::vector<Component*> Users(Hook hook);
    static void RunPendingStarts();
    static void FinishDestruction();

    /// Destroys at once all objects but those kept across scenes.
    static void UnloadScene();

    /// Destroys every object at once.
    static void Clear();

private:
    friend class Component;
    friend class Object;

    static Object& Adopt(std::unique_ptr<Object> object);
    static Component& Adopt(std::unique_ptr<Component> component);
    static void OweStart(Component& component);
    static void DestroyLater(Object& object, double seconds);
    static void DestroyLater(Component& component);
    static void Retire(Object& object);
    static void FreeTheDead();
};

}  // namespace kestrune
