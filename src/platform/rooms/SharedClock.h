#pragma once

#include <deque>
#include <optional>

namespace kestrune {

/// A client's estimate of the server's clock, made from round trips. All times are seconds.
///
/// Each round trip brackets the offset between the two clocks; the quickest way there and the quickest way back bracket
/// it most tightly, whatever the jitter. Once settled, the estimate is slewed and never stepped.
class SharedClock {
public:
    /// True when a ping is due at local time `now`; it then counts as sent.
    bool TakePingTurn(double now);
    void AddRoundTrip(double sentAt, double serverTime, double arrivedAt);
    /// Moves `Time` on to local time `now`.
    void Advance(double now);

    /// Enough round trips have come back to trust `Time`.
    bool IsSettled() const { return offset_.has_value(); }
    double Time() const { return time_; }
    double RoundTrip() const { return roundTrip_; }

private:
    struct Bracket {
        double low = 0;
        double high = 0;
    };

    Bracket Tightest() const;

    std::deque<Bracket> brackets_;
    std::optional<double> offset_;  ///< server time minus local time
    double advancedAt_ = 0;
    double nextPingAt_ = 0;
    double time_ = 1;
    double roundTrip_ = 0;
};

}  // namespace kestrune
