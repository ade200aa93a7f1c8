#include "platform/rooms/SharedClock.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace kestrune {
namespace {

constexpr std::size_t SamplesKept = 48;
constexpr std::size_t SamplesToSettle = 5;
/// A bracket this narrow cannot be bettered: the server is in this process or next door.
constexpr double ExactWidth = 0.002;
constexpr double EarlyPingInterval = 0.05;
constexpr double PingInterval = 0.5;
/// Seconds of correction per second. In a frame that is below the 1 ms which the race clock would take for a jump.
constexpr double SlewRate = 0.025;
constexpr double RoundTripSmoothing = 0.125;

}  // namespace

bool SharedClock::TakePingTurn(double now) {
    if (now < nextPingAt_) return false;
    nextPingAt_ = now + (brackets_.size() < SamplesKept / 2 ? EarlyPingInterval : PingInterval);
    return true;
}

void SharedClock::AddRoundTrip(double sentAt, double serverTime, double arrivedAt) {
    if (arrivedAt < sentAt) return;
    roundTrip_ = std::lerp(roundTrip_, arrivedAt - sentAt, brackets_.empty() ? 1 : RoundTripSmoothing);
    brackets_.push_back({serverTime - arrivedAt, serverTime - sentAt});
    if (brackets_.size() > SamplesKept) brackets_.pop_front();
}

void SharedClock::Advance(double now) {
    if (brackets_.empty()) return;
    const auto [low, high] = Tightest();
    const double estimate = std::midpoint(low, high);
    if (offset_) {
        const double reach = SlewRate * (now - advancedAt_);
        *offset_ += std::clamp(estimate - *offset_, -reach, reach);
    } else if (brackets_.size() >= SamplesToSettle || high - low < ExactWidth) {
        offset_ = estimate;
    }
    advancedAt_ = now;
    if (offset_) time_ = now + *offset_;
}

SharedClock::Bracket SharedClock::Tightest() const {
    return {std::ranges::max(brackets_, {}, &Bracket::low).low, std::ranges::min(brackets_, {}, &Bracket::high).high};
}

}  // namespace kestrune
