/*
 * Keeps track of open spends in two places: a JSON list in the device's preferences, and the
 * request ids that go along with saves of the garage. SpendsOnDevice holds no copy of its list, so
 * a change reads it, edits it and writes it back whole. NamesInGarage keeps names in memory and
 * filters them through that list, so a spend removed there is missing from the next list it
 * builds. TakeStored has to run for the logged-in player before Store puts anything into the
 * saves; until then names are only collected.
 */
#include "carbuild/SpendsOnDevice.h"

#include "carbuild/GarageSaves.h"
#include "core/Memory.h"

#include "platform/device/Preferences.h"
#include "platform/scene/Time.h"

namespace kestrune {
namespace {

/// Of the ids that other devices' saves named, so many of the newest are named on. No device can tell when another has
/// settled its spend, so a settled id may be carried on for a while; the bound keeps such ids from piling up.
constexpr std::size_t MostOthers = 16;

}  // namespace

Json SpendsOnDevice::All() const {
    Json spends = ParseJson(Preferences::GetString(key_)).value_or(Json::array());
    return spends.is_array() ? spends : Json::array();
}

void SpendsOnDevice::Add(const std::string& player, const std::string& requestId, int price,
                         std::optional<std::int64_t> sent, const Json& goods) const {
    Json spends = All();
    // The reference points into `spends`, so the optional keys added below are part of what is
    // stored.
    Json& spend = spends.emplace_back(Json{{"player", player}, {"id", requestId}, {"price", price}});
    if (sent) spend["sent"] = *sent;
    if (!goods.is_null()) spend["goods"] = goods;
    Store(spends);
}

void SpendsOnDevice::MarkSent(const std::string& requestId, std::int64_t sent) const {
    Json spends = All();
    const auto spend = std::ranges::find_if(
        spends, [&](const Json& entry) { return entry.value("id", "") == requestId && !entry.contains("sent"); });
    if (spend == spends.end()) return;
    (*spend)["sent"] = sent;
    Store(spends);
}

void SpendsOnDevice::Remove(const std::string& requestId) const {
    const Json before = All();
    Json spends = Json::array();
    for (const Json& spend : before)
        if (spend.value("id", "") != requestId) spends.push_back(spend);
    // Equal sizes mean that nothing matched, which spares a write and a flush.
    if (spends.size() != before.size()) Store(spends);
}

Json SpendsOnDevice::Goods(const std::string& requestId) const {
    for (const Json& spend : All())
        if (spend.value("id", "") == requestId) return spend.value("goods", Json());
    return nullptr;
}

void SpendsOnDevice::ChangeGoods(
    const std::function<void(const std::string&, const std::string&, Json&)>& change) const {
    // `change` edits the entries in place and must not add or remove spends itself: this copy,
    // read beforehand, would overwrite that when it is stored.
    Json spends = All();
    bool changed = false;
    for (Json& spend : spends) {
        const auto goods = spend.find("goods");
        if (goods == spend.end() || !goods->is_object()) continue;
        const Json before = *goods;
        change(spend.value("player", ""), spend.value("id", ""), *goods);
        changed |= *goods != before;
    }
    if (changed) Store(spends);
}

std::optional<std::int64_t> SpendsOnDevice::SentAt(const Json& spend) {
    const auto sent = spend.find("sent");
    // A time that is not an integer counts as no try at all.
    if (sent == spend.end() || !sent->is_number_integer()) return std::nullopt;
    return sent->get<std::int64_t>();
}

bool SpendsOnDevice::OutlivedItsAnswer(std::optional<std::int64_t> sent) {
    // The limit is 518400 seconds. At exactly that age the answer still counts as kept; one second
    // later it does not. A request that was never sent gives false.
    return sent && static_cast<std::int64_t>(Time::Unix()) - *sent > ResendLimit;
}

void SpendsOnDevice::Store(const Json& spends) const {
    if (spends.empty())
        Preferences::DeleteKey(key_);
    else
        Preferences::SetString(key_, ToText(spends));
    Preferences::Flush();
}

void NamesInGarage::TakeStored(const std::string& player, const Backend::TextMap& data) {
    const auto stored = data.find(key_);
    const Json ids = stored == data.end() ? Json() : ParseJson(stored->second).value_or(Json());
    // This list covers all players on the device; NamedOf picks out the one player's spends later.
    const Json mine = open_.All();
    others_ = Json::array();
    for (const Json& id : ids.is_array() ? ids : Json::array()) {
        if (!id.is_string()) continue;
        if (std::ranges::any_of(mine, [&](const Json& spend) { return spend.value("id", "") == id; }))
            named_.insert(id.get<std::string>());
        else
            others_.push_back(id);
    }
    // The oldest stand in front: of 20 ids the first 4 are dropped.
    if (others_.size() > MostOthers) others_.erase(others_.begin(), others_.end() - MostOthers);
    // Set before Store, which otherwise takes the key out of the saves instead of writing the
    // list.
    readFor_ = player;
    Store();
    if (NamedOf(player).empty()) return;
    // As an autosave does, so that the current car's record holds what was fitted to it.
    GarageSaves::bNewCar = true;
    GarageSaves::SaveVehicleChanges(static_cast<float>(Time::Real()), 0);
}

void NamesInGarage::Name(const std::string& requestId) {
    // A name that is already there changes nothing, so the list is not built again.
    if (named_.insert(requestId).second) Store();
}

void NamesInGarage::Unname(const std::string& requestId) {
    if (named_.erase(requestId) > 0) Store();
}

bool NamesInGarage::HoldsBack(const std::string& player) const { return !ReadFor(player) && !NamedOf(player).empty(); }

void NamesInGarage::Store() const {
    if (!ReadFor(Memory::Backend_UID)) {
        GarageSaves::savedWithGarage.erase(key_);
        return;
    }
    Json ids = others_;
    // This device's ids go last, so a reader that cuts from the front drops the longest carried
    // first.
    for (const Json& id : NamedOf(readFor_)) ids.push_back(id);
    GarageSaves::savedWithGarage[key_] = ToText(ids);
}

Json NamesInGarage::NamedOf(const std::string& player) const {
    Json ids = Json::array();
    // Follows the order of the open spends, not that of the set, so the ids come out oldest first.
    for (const Json& spend : open_.All())
        if (spend.value("player", "") == player && named_.contains(spend.value("id", "")))
            ids.push_back(spend.value("id", ""));
    return ids;
}

}  // namespace kestrune
