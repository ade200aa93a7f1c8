#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "platform/backend/wire/Records.h"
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
    /// Of the entry with this request id, what a refusal takes back; null if there is none.
    Json Goods(const std::string& requestId) const;
    /// Calls `change` with the player, the request id and what each entry would take back, and stores what it changed.
    void ChangeGoods(
        const std::function<void(const std::string& player, const std::string& requestId, Json& goods)>& change) const;

    /// Of an entry: the time of its first try, if it has had one.
    static std::optional<std::int64_t> SentAt(const Json& spend);
    /// Whether a request first sent at `sent` can no longer be told from a new one by the server.
    static bool OutlivedItsAnswer(std::optional<std::int64_t> sent);

private:
    void Store(const Json& spends) const;

    const char* key_;
};

/// The open spends of one kind whose goods the garage may hold, stored with every save of it under one key, so that the
/// next run, on this device or another, can tell whose goods reached the backend. Ids in the stored list that this
/// device does not hold are other devices' spends, whose goods may be in the garage too: they are named on, as their
/// own device settles them. Until the stored list has been read for the logged-in player, the saves leave it as it is
/// stored.
class NamesInGarage {
public:
    NamesInGarage(const char* key, const SpendsOnDevice& open) : key_(key), open_(open) {}

    const char* Key() const { return key_; }
    /// Whether the stored list has been taken in for this player.
    bool ReadFor(const std::string& player) const { return !player.empty() && readFor_ == player; }
    /// Takes in what a read of the key gave for the player: the ids that this device holds are named, the others
    /// carried on. From now on the saves hold the list; the garage is saved again if it names a spend of this device.
    void TakeStored(const std::string& player, const Backend::TextMap& data);

    bool Names(const std::string& requestId) const { return named_.contains(requestId); }
    void Name(const std::string& requestId);
    /// Any other request id leaves the list as it is.
    void Unname(const std::string& requestId);
    /// Whether a save of the garage has to wait for the read: it would carry goods of this player's spends without
    /// their names, which the stored list may lack.
    bool HoldsBack(const std::string& player) const;
    /// Puts the list into what goes with the saves of the garage, or takes it out while it has not been read.
    void Store() const;

private:
    /// Of this player, the open spends of this device that are named.
    Json NamedOf(const std::string& player) const;

    const char* key_;
    const SpendsOnDevice& open_;
    std::set<std::string> named_;
    std::string readFor_;
    Json others_ = Json::array();
};

}  // namespace kestrune
