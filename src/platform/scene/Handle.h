#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace kestrune {

/// Something that a `Handle` can refer to.
class Mortal {
public:
    Mortal() = default;
    Mortal(const Mortal&) = delete;
    Mortal& operator=(const Mortal&) = delete;

    bool Alive() const { return *alive_; }

    /// Wraps a callback so that it does nothing once this is dead: `Ask(WhileAlive([this](Answer a) { ... }))`.
    template <class Callback>
    auto WhileAlive(Callback callback) const {
        return [ alive = alive_, callback = std::move(callback) ](
                   auto&&... args) -> void requires std::invocable<const Callback&, decltype(args)...> {
            if (*alive) callback(std::forward<decltype(args)>(args)...);
        };
    }

protected:
    ~Mortal() { Die(); }
    void Die() { *alive_ = false; }

private:
    template <class T>
    friend class Handle;

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyHandle();

/// A reference to an object or component that tests as empty once that is dead, and throws when used so.
/// T may be only declared wherever a handle is merely held, copied or tested.
template <class T>
class Handle {
public:
    constexpr Handle() = default;
    constexpr Handle(std::nullptr_t) {}

    template <std::derived_from<T> U>
    Handle(U* target) : target_(target), alive_(target ? static_cast<const Mortal*>(target)->alive_ : nullptr) {}

    template <class U>
    requires(!std::same_as<T, U> && std::derived_from<U, T>) Handle(const Handle<U>& other) : Handle(other.Get()) {}

    /// Null when empty. Do not keep the pointer beyond the frame.
    T* Get() const { return alive_ && *alive_ ? target_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T& operator*() const {
        if (!Get()) ThrowEmptyHandle();
        return *target_;
    }
    T* operator->() const { return &**this; }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

private:
    T* target_ = nullptr;
    std::shared_ptr<bool> alive_;
};

}  // namespace kestrune
