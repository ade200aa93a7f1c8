#pragma once

#include <coroutine>
#include <utility>

namespace kestrune {

/// What a routine waits for: `co_await Seconds(2)`, `co_await NextFrame()`.
struct Wait : std::suspend_always {
    double seconds = 0;
};

inline Wait NextFrame() { return {}; }
inline Wait Seconds(double seconds) { return {.seconds = seconds}; }

/// A timed sequence written as a coroutine and run by `Component::Run`. Take its parameters by value, and do not write
/// it as a capturing lambda: both would be gone at the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        Wait await_transform(Wait next) { return wait = next; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (coroutine_) coroutine_.destroy();
    }

    /// Runs to the next wait and returns it, or null at the end.
    const Wait* Resume() {
        coroutine_.resume();
        return coroutine_.done() ? nullptr : &coroutine_.promise().wait;
    }

private:
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : coroutine_(coroutine) {}

    std::coroutine_handle<promise_type> coroutine_;
};

/// A running routine or timer. Dropping this does not stop it.
class Task {
public:
    Task() = default;
    explicit Task(long id) : id_(id) {}

    bool Running() const;

private:
    long id_ = 0;
};

}  // namespace kestrune
