#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/base/Json.h"

namespace kestrune {

/// Balance changes kept in the preferences from when they are made until the backend has settled them, so that a run
/// that ends first leaves them to the next. Each entry holds the player, the request id, the amount as "price" and,
/// once it has been asked for, the calendar time of its first try as "sent"; a spend for goods also holds, as "goods",
/// what a refusal takes back. Every change is flushed at once.
class SpendsOnDevice {
public:
    /// The server answers a repeated request id from what it kept of the first, for 7 days; after that it would act
    /// again. What was first asked for longer ago than this, seconds, is not asked for again but taken as having
    /// arrived; the day's margin leaves room for a device clock that is off.
    static constexpr std::int64_t ResendLimit = 6 * 24 * 3600;

    explicit constexpr SpendsOnDevice(const char* key) : key_(key) {}

    /// Oldest first; none when the stored list cannot be read.
    Json All() const;
    void Add(const std::string& player, const std::string& requestId, int price, std::optional<std::int64_t> sent = {},
             const Json& goods = nullptr) const;
    /// The time of the first try; later ones leave it as it is. Any other request id is ignored.
    void MarkSent(const std::string& requestId, std::int64_t sent) const;
    /// Any other request id leaves the list as it is.
    void Remove(const std::string& requestId) const;

    /// Of an entry: the time of its first try, if it has had one.
    static std::optional<std::int64_t> SentAt(const Json& spend);
    /// Whether a request first sent at `sent` can no longer be told from a new one by the server.
    static bool OutlivedItsAnswer(std::optional<std::int64_t> sent);

private:
    void Store(const Json& spends) const;

    const char* key_;
};

}  // namespace kestrune
