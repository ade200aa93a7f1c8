#pragma once

#include <string>

#include "platform/base/Json.h"

namespace kestrune {

/// Spends kept in the preferences from when they are made until the backend has settled them, so that a run that ends
/// first leaves them to the next. Each entry holds the player, the request id and the price. Every change is flushed at
/// once.
class SpendsOnDevice {
public:
    explicit constexpr SpendsOnDevice(const char* key) : key_(key) {}

    /// Oldest first; none when the stored list cannot be read.
    Json All() const;
    void Add(const std::string& player, const std::string& requestId, int price) const;
    /// Any other request id leaves the list as it is.
    void Remove(const std::string& requestId) const;

private:
    void Store(const Json& spends) const;

    const char* key_;
};

}  // namespace kestrune
