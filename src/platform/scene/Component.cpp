/*
 * Drives a component's life: Wake, SetEnabled and Retire change flags, and RefreshRunning combines
 * them with the owner's state and fires the switch events when the result flips. The first start
 * is owed until Ready delivers it, ahead of any hook made through Call.
 */
#include "platform/scene/Component.h"

#include <cxxabi.h>
#include <typeindex>
#include <unordered_map>

#include "platform/base/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"

namespace kestrune {
namespace {

std::string UnqualifiedName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      free);
    const std::string name = full ? full.get() : type.name();
    // The search runs leftwards from the first '<', so colons inside template arguments are
    // ignored: a::Box<b::C> gives Box<b::C>. With no colon, npos + 1 is 0 and the whole name
    // stays.
    return name.substr(name.rfind(':', name.find('<')) + 1);
}

Routine Once(double seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

Routine Repeatedly(double first, double interval, std::function<void()> action) {
    // Adding to the due time rather than to now avoids drift, and the max drops missed turns. With
    // interval 1 and due 10, finishing at 10.2 gives 11; finishing at 13.5 gives 13.5 once, then
    // 14.5.
    for (double due = Time::Now() + first;; due = std::max(due + interval, Time::Now())) {
        co_await Seconds(due - Time::Now());
        Shielded("a timer", action);
    }
}

}  // namespace

void ThrowEmptyHandle() { throw std::logic_error("an empty handle was used"); }

const std::string& Component::ClassName() const {
    static std::unordered_map<std::type_index, std::string> names;
    std::string& name = names[typeid(*this)];
    if (name.empty()) name = UnqualifiedName(typeid(*this));
    return name;
}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    RefreshRunning();
}

void Component::Destroy() { World::DestroyLater(*this); }

Task Component::Run(Routine routine) { return Scheduler::Start(*this, std::move(routine)); }

Task Component::After(double seconds, std::function<void()> action) { return Run(Once(seconds, std::move(action))); }

Task Component::Repeat(double firstSeconds, double intervalSeconds, std::function<void()> action) {
    return Run(Repeatedly(firstSeconds, intervalSeconds, std::move(action)));
}

bool Component::Ready() {
    // The flag is set before OnStart runs, so a nested call cannot start it twice. running_ is
    // read again afterwards, as OnStart may have disabled the component.
    if (running_ && !std::exchange(started_, true)) Notify(&Component::OnStart);
    return running_;
}

void Component::Call(Hook hook, Gui* gui) {
    if (!Uses(hook) || !Ready()) return;
    try {
        switch (hook) {
            case Hook::PhysicsStep: return OnPhysicsStep();
            case Hook::Frame: return OnFrame();
            case Hook::LateFrame: return OnLateFrame();
            case Hook::Gui: return OnGui(*gui);
        }
    } catch (const std::exception& error) {
        Log::Defect("Exception in {}: {}", ClassName(), error.what());
    }
}

void Component::Notify(void (Component::*event)()) {
    Shielded(ClassName(), [&] { (this->*event)(); });
}

void Component::Wake() {
    // A component retired before waking never wakes. Since awake_ is already set during OnWake,
    // enabling or disabling there takes effect at once.
    if (retiring_ || std::exchange(awake_, true)) return;
    Notify(&Component::OnWake);
    RefreshRunning();
}

void Component::RefreshRunning() {
    const bool running = awake_ && enabled_ && !retiring_ && owner_->Active();
    if (running == std::exchange(running_, running)) return;
    if (running && !started_) World::OweStart(*this);
    Notify(running ? &Component::OnSwitchOn : &Component::OnSwitchOff);
}

void Component::Retire() {
    if (std::exchange(retiring_, true)) return;
    // With retiring_ set this can only switch off, so OnSwitchOff comes before OnDestroy.
    RefreshRunning();
    if (awake_) Notify(&Component::OnDestroy);
    Die();
}

}  // namespace kestrune
