#include "carbuild/SpendsOnDevice.h"

#include "platform/device/Preferences.h"
#include "platform/scene/Time.h"

namespace kestrune {

Json SpendsOnDevice::All() const {
    Json spends = ParseJson(Preferences::GetString(key_)).value_or(Json::array());
    return spends.is_array() ? spends : Json::array();
}

void SpendsOnDevice::Add(const std::string& player, const std::string& requestId, int price,
                         std::optional<std::int64_t> sent, const Json& goods) const {
    Json spends = All();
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
    if (spends.size() != before.size()) Store(spends);
}

std::optional<std::int64_t> SpendsOnDevice::SentAt(const Json& spend) {
    const auto sent = spend.find("sent");
    if (sent == spend.end() || !sent->is_number_integer()) return std::nullopt;
    return sent->get<std::int64_t>();
}

bool SpendsOnDevice::OutlivedItsAnswer(std::optional<std::int64_t> sent) {
    return sent && static_cast<std::int64_t>(Time::Unix()) - *sent > ResendLimit;
}

void SpendsOnDevice::Store(const Json& spends) const {
    if (spends.empty())
        Preferences::DeleteKey(key_);
    else
        Preferences::SetString(key_, ToText(spends));
    Preferences::Flush();
}

}  // namespace kestrune
