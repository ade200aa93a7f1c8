#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "platform/base/Log.h"

namespace kestrune {

/// A warning that abuse or a full disk may raise thousands of times a second. The first is logged at once, and the rest
/// are counted and logged as one line with their number, at most once a minute. Safe on any thread.
class RepeatedWarning {
public:
    using Clock = std::chrono::steady_clock;

    explicit RepeatedWarning(std::string text, std::function<Clock::time_point()> clock = Clock::now,
                             Log::Level level = Log::Level::Warning);

    void Raise();
    /// Logs what has been held back, once a minute has passed since the last line. Call it every few seconds.
    void Summarise();

private:
    /// With the lock held.
    void LogHeld(Clock::time_point now);

    const std::string text_;
    const Log::Level level_;
    const std::function<Clock::time_point()> clock_;
    std::mutex mutex_;
    std::optional<Clock::time_point> loggedAt_;
    int held_ = 0;  ///< raised since the last line
};

/// Repeated warnings that share a beginning and differ in their reason, such as why a request failed: each reason is
/// held back as a warning of its own. Past `reasons` of them, the rest share one line.
class RepeatedWarnings {
public:
    explicit RepeatedWarnings(std::string beginning, Log::Level level = Log::Level::Warning, std::size_t reasons = 16);

    void Raise(const std::string& reason);
    void Summarise();

private:
    RepeatedWarning& For(const std::string& reason);

    const std::string beginning_;
    const Log::Level level_;
    const std::size_t reasons_;
    std::mutex mutex_;
    std::map<std::string, RepeatedWarning> byReason_;  ///< whose nodes stay where they are
};

}  // namespace kestrune
