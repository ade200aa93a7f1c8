#pragma once

#include <functional>
#include <string>

#include "platform/scene/Handle.h"
#include "platform/scene/Routine.h"

namespace kestrune {

class Gui;
class Object;

/// The calls that the engine makes over and over on each running component.
enum class Hook { PhysicsStep, Frame, LateFrame, Gui };

/// A behaviour on an object, made by `Object::Add`. Components are called in the order of their creation.
/// To be told of triggers or room events, also inherit that subsystem's listener.
class Component : public Mortal {
public:
    virtual ~Component() = default;

    /// Not yet usable in the constructor; use `OnWake`.
    Object& Owner() const { return *owner_; }

    /// The most derived class, without namespaces.
    const std::string& ClassName() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    /// Enabled, on an active object: only then do the hooks run.
    bool Running() const { return running_; }

    /// Removes this component at the end of the frame.
    void Destroy();

    // Routines and timers also run while the component is disabled, and die with it.

    /// Runs the routine at once, up to its first wait.
    Task Run(Routine routine);
    Task After(double seconds, std::function<void()> action);
    Task Repeat(double firstSeconds, double intervalSeconds, std::function<void()> action);

    // For the engine's subsystems.

    /// Starts the component if that is still owed, and tells whether it may be called now.
    bool Ready();
    bool Uses(Hook hook) const { return !(unusedHooks_ & 1 << static_cast<int>(hook)); }

    /// Calls a hook if the component is running; an exception is logged and goes no further. `gui` is for `Hook::Gui`.
    void Call(Hook hook, Gui* gui = nullptr);

protected:
    /// At creation, even when disabled. The rest of a model or scene made with it already exists.
    virtual void OnWake() {}
    virtual void OnSwitchOn() {}
    virtual void OnSwitchOff() {}

    /// Once, after the first switch-on and before any of the hooks.
    virtual void OnStart() {}

    /// Not called on a component that never woke.
    virtual void OnDestroy() {}

private:
    friend class Object;
    friend class World;

    // A hook that is not overridden takes itself off the list.
    virtual void OnPhysicsStep() { Drop(Hook::PhysicsStep); }
    virtual void OnFrame() { Drop(Hook::Frame); }
    virtual void OnLateFrame() { Drop(Hook::LateFrame); }
    virtual void OnGui(Gui&) { Drop(Hook::Gui); }

    void Drop(Hook hook) { unusedHooks_ |= 1 << static_cast<int>(hook); }
    void Notify(void (Component::*event)());
    void Wake();
    void RefreshRunning();
    void Retire();

    Object* owner_ = nullptr;
    int unusedHooks_ = 0;
    bool enabled_ = true, awake_ = false, running_ = false, started_ = false, retiring_ = false;
};

}  // namespace kestrune
