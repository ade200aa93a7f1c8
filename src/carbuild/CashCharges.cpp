#include "carbuild/CashCharges.h"

#include <set>

#include "carbuild/GarageSaves.h"
#include "carbuild/Ledger.h"
#include "carbuild/SpendsOnDevice.h"
#include "core/Memory.h"
#include "platform/backend/Backend.h"
#include "platform/base/Json.h"
#include "platform/scene/Time.h"

namespace kestrune {
namespace {

/// Every spend that has been made and not yet taken or refused.
constexpr SpendsOnDevice OpenCharges{"OpenCashCharges"};
/// With each save of the garage: the open spends of the player whose goods it may hold.
constexpr char InGarageKey[] = "CashChargesInGarage";
/// After a failed look-up, seconds.
constexpr double LookUpDelay = 5;

/// The spends that the saves name, and the player whose backend list has been taken into them.
std::set<std::string> named;
std::string namedFor;
bool lookingUp = false;
/// The player whose earlier spends are being looked up, from the first try until the saves name his spends.
std::string lookingUpFor;
double nextLookUp = 0;  ///< real time, seconds

void StoreWithGarage() {
    if (namedFor.empty() || namedFor != Memory::Backend_UID) {
        GarageSaves::savedWithGarage.erase(InGarageKey);
        return;
    }
    Json ids = Json::array();
    for (const Json& charge : OpenCharges.All())
        if (charge.value("player", "") == namedFor && named.contains(charge.value("id", "")))
            ids.push_back(charge.value("id", ""));
    GarageSaves::savedWithGarage[InGarageKey] = ToText(ids);
}

/// Those of this player that this run did not make.
Json EarlierCharges(const std::function<bool(const std::string&)>& ofThisRun) {
    Json earlier = Json::array();
    for (const Json& charge : OpenCharges.All())
        if (charge.value("player", "") == Memory::Backend_UID && !ofThisRun(charge.value("id", "")))
            earlier.push_back(charge);
    return earlier;
}

/// From now on the saves name this player's spends. A spend made before has goods that may be confirmed without its
/// name, so the garage is saved again.
void StartNaming(const std::string& player) {
    namedFor = player;
    lookingUpFor.clear();
    StoreWithGarage();
    if (named.empty()) return;
    GarageSaves::bNewCar = true;
    GarageSaves::SaveData();
}

}  // namespace

void CashCharges::Open(const std::string& player, const std::string& requestId, int price) {
    OpenCharges.Add(player, requestId, price);
    named.insert(requestId);
    StoreWithGarage();
}

void CashCharges::Close(const std::string& requestId) {
    OpenCharges.Remove(requestId);
    if (named.erase(requestId) > 0) StoreWithGarage();
}

bool CashCharges::Named(const std::string& player) { return !player.empty() && namedFor == player; }

bool CashCharges::HoldsBackTheGarage(const std::string& player) {
    return lookingUpFor == player && namedFor != player && !named.empty();
}

void CashCharges::SettleEarlierRuns(const std::function<bool(const std::string&)>& ofThisRun,
                                    const std::function<void(const std::string&, int)>& resume) {
    if (namedFor == Memory::Backend_UID) return;
    GarageSaves::savedWithGarage.erase(InGarageKey);
    if (Memory::LoggedIn != 1 || Memory::Backend_UID.empty() || !GarageSaves::conversion_successful ||
        GarageSaves::restoring || lookingUp || Time::Real() < nextLookUp)
        return;
    if (EarlierCharges(ofThisRun).empty()) return StartNaming(Memory::Backend_UID);

    lookingUpFor = Memory::Backend_UID;
    const auto onRead = [player = Memory::Backend_UID, ofThisRun, resume](const Backend::TextMap& data) {
        lookingUp = false;
        if (player != Memory::Backend_UID) return;
        const auto stored = data.find(InGarageKey);
        const Json ids = stored == data.end() ? Json() : ParseJson(stored->second).value_or(Json());
        const auto inGarage = [&ids](const std::string& id) {
            return ids.is_array() && std::ranges::find(ids, Json(id)) != ids.end();
        };
        for (const Json& charge : EarlierCharges(ofThisRun)) {
            const std::string id = charge.value("id", "");
            if (!inGarage(id)) {
                Close(id);
                continue;
            }
            named.insert(id);
            resume(id, charge.value("price", 0));
        }
        StartNaming(player);
    };
    lookingUp = Backend::GetUserData({InGarageKey}, onRead, [](const Backend::Error& error) {
        lookingUp = false;
        nextLookUp = Time::Real() + LookUpDelay;
        MarkBackendUnavailable(error);
    });
}

}  // namespace kestrune
