#include "carbuild/SpendsOnDevice.h"

#include "platform/device/Preferences.h"

namespace kestrune {

Json SpendsOnDevice::All() const {
    Json spends = ParseJson(Preferences::GetString(key_)).value_or(Json::array());
    return spends.is_array() ? spends : Json::array();
}

void SpendsOnDevice::Add(const std::string& player, const std::string& requestId, int price) const {
    Json spends = All();
    spends.push_back({{"player", player}, {"id", requestId}, {"price", price}});
    Store(spends);
}

void SpendsOnDevice::Remove(const std::string& requestId) const {
    const Json before = All();
    Json spends = Json::array();
    for (const Json& spend : before)
        if (spend.value("id", "") != requestId) spends.push_back(spend);
    if (spends.size() != before.size()) Store(spends);
}

void SpendsOnDevice::Store(const Json& spends) const {
    if (spends.empty())
        Preferences::DeleteKey(key_);
    else
        Preferences::SetString(key_, ToText(spends));
    Preferences::Flush();
}

}  // namespace kestrune
