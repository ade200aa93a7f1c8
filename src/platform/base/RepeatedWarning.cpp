#include "platform/base/RepeatedWarning.h"

#include <fmt/format.h>

namespace kestrune {
namespace {

constexpr auto Quiet = std::chrono::minutes(1);

}  // namespace

RepeatedWarning::RepeatedWarning(std::string text, std::function<Clock::time_point()> clock, Log::Level level)
    : text_(std::move(text)), level_(level), clock_(std::move(clock)) {}

void RepeatedWarning::Raise() {
    const std::scoped_lock lock(mutex_);
    ++held_;
    if (const Clock::time_point now = clock_(); !loggedAt_ || now - *loggedAt_ >= Quiet) LogHeld(now);
}

void RepeatedWarning::Summarise() {
    const std::scoped_lock lock(mutex_);
    if (const Clock::time_point now = clock_(); held_ > 0 && now - *loggedAt_ >= Quiet) LogHeld(now);
}

void RepeatedWarning::LogHeld(Clock::time_point now) {
    if (held_ == 1)
        Log::Write(level_, text_);
    else
        Log::Write(level_, fmt::format("{} ({} times in the last {} s)", text_, held_,
                                       std::chrono::duration_cast<std::chrono::seconds>(now - *loggedAt_).count()));
    held_ = 0;
    loggedAt_ = now;
}

RepeatedWarnings::RepeatedWarnings(std::string beginning, Log::Level level, std::size_t reasons)
    : beginning_(std::move(beginning)), level_(level), reasons_(reasons) {}

void RepeatedWarnings::Raise(const std::string& reason) { For(reason).Raise(); }

void RepeatedWarnings::Summarise() {
    const std::scoped_lock lock(mutex_);
    for (auto& [reason, warning] : byReason_) warning.Summarise();
}

RepeatedWarning& RepeatedWarnings::For(const std::string& reason) {
    const std::scoped_lock lock(mutex_);
    const std::string& key = byReason_.contains(reason) || byReason_.size() + 1 < reasons_ ? reason : "other reasons";
    return byReason_.try_emplace(key, fmt::format("{}: {}", beginning_, key), RepeatedWarning::Clock::now, level_)
        .first->second;
}

}  // namespace kestrune
