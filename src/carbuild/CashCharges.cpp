#include "carbuild/CashCharges.h"

#include <set>

#include "carbuild/GarageSaves.h"
#include "carbuild/Ledger.h"
#include "carbuild/SpendsOnDevice.h"
#include "core/LangResolver.h"
#include "core/Memory.h"
#include "core/Overlays.h"
#include "platform/backend/Backend.h"
#include "platform/base/Json.h"
#include "platform/scene/Time.h"

namespace kestrune {
namespace {

/// Every spend that has been made and not yet taken or refused.
constexpr SpendsOnDevice OpenCharges{"OpenCashCharges"};
/// With each save of the garage: the open spends of the player whose goods it may hold.
constexpr char InGarageKey[] = "CashChargesInGarage";
/// After a failed look-up, while the backend is away, seconds.
constexpr double LookUpDelay = 5;
/// Of the ids that other devices' saves named, so many of the newest are named on. No device can tell when another has
/// settled its spend, so a settled id may be carried on for a while; the bound keeps such ids from piling up.
constexpr std::size_t MostOthers = 16;

/// The spends that the saves name, and the player whose backend list has been taken into them.
std::set<std::string> named;
std::string namedFor;
/// The spends of other devices that the backend's garage named when it was looked up. Their goods may be in it, and
/// their own device settles them, so every save names them too.
Json others = Json::array();
bool lookingUp = false;
/// The player whose earlier spends are being looked up, from the first try until the saves name his spends.
std::string lookingUpFor;
double nextLookUp = 0;  ///< real time, seconds

void StoreWithGarage() {
    if (namedFor.empty() || namedFor != Memory::Backend_UID) {
        GarageSaves::savedWithGarage.erase(InGarageKey);
        return;
    }
    Json ids = others;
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

/// The spends that the stored list names and this device does not hold, newest last.
Json OthersIn(const Json& stored) {
    Json ids = Json::array();
    const Json mine = OpenCharges.All();
    for (const Json& id : stored.is_array() ? stored : Json::array())
        if (id.is_string() &&
            std::ranges::none_of(mine, [&](const Json& charge) { return charge.value("id", "") == id; }))
            ids.push_back(id);
    if (ids.size() > MostOthers) ids.erase(ids.begin(), ids.end() - MostOthers);
    return ids;
}

/// From now on the saves name this player's spends. A spend made before has goods that may be confirmed without its
/// name, so the garage is saved again.
void StartNaming(const std::string& player) {
    namedFor = player;
    lookingUpFor.clear();
    StoreWithGarage();
    if (named.empty()) return;
    // As an autosave does, so that the current car's record holds what was fitted to it.
    GarageSaves::bNewCar = true;
    GarageSaves::SaveVehicleChanges(static_cast<float>(Time::Real()), 0);
}

}  // namespace

void CashCharges::Open(const std::string& player, const std::string& requestId, int price, const Json& goods) {
    OpenCharges.Add(player, requestId, price, {}, goods);
    named.insert(requestId);
    StoreWithGarage();
}

void CashCharges::Sent(const std::string& requestId, std::int64_t time) { OpenCharges.MarkSent(requestId, time); }

void CashCharges::Close(const std::string& requestId) {
    OpenCharges.Remove(requestId);
    if (named.erase(requestId) > 0) StoreWithGarage();
}

bool CashCharges::Named(const std::string& player) { return !player.empty() && namedFor == player; }

bool CashCharges::HoldsBackTheGarage(const std::string& player) {
    return lookingUpFor == player && namedFor != player && !named.empty();
}

void CashCharges::SettleEarlierRuns(const std::function<bool(const std::string&)>& ofThisRun,
                                    const std::function<void(const Json&)>& resume) {
    if (namedFor == Memory::Backend_UID) return;
    GarageSaves::savedWithGarage.erase(InGarageKey);
    if (Memory::LoggedIn != 1 || Memory::Backend_UID.empty() || !GarageSaves::conversion_successful ||
        GarageSaves::restoring || lookingUp || (Memory::BackendServiceNotAvail && Time::Real() < nextLookUp))
        return;
    lookingUpFor = Memory::Backend_UID;
    const auto onRead = [player = Memory::Backend_UID, ofThisRun, resume](const Backend::TextMap& data) {
        lookingUp = false;
        if (player != Memory::Backend_UID) return;
        const auto stored = data.find(InGarageKey);
        const Json ids = stored == data.end() ? Json() : ParseJson(stored->second).value_or(Json());
        const auto inGarage = [&ids](const std::string& id) {
            return ids.is_array() && std::ranges::find(ids, Json(id)) != ids.end();
        };
        others = OthersIn(ids);
        bool lost = false;
        for (const Json& charge : EarlierCharges(ofThisRun)) {
            const std::string id = charge.value("id", "");
            if (!inGarage(id)) {
                Close(id);
                lost = true;
                continue;
            }
            named.insert(id);
            resume(charge);
        }
        StartNaming(player);
        // The player saw it bought: its goods went nowhere, and neither did its price.
        if (lost)
            InfoMessageHandler::Tell(
                Tr("A purchase made just before the game last closed had not reached the server yet, so it could not "
                   "be kept. Nothing was charged for it."));
    };
    lookingUp = Backend::GetUserData({InGarageKey}, onRead, [](const Backend::Error& error) {
        lookingUp = false;
        nextLookUp = Time::Real() + LookUpDelay;
        MarkBackendUnavailable(error);
    });
}

}  // namespace kestrune
