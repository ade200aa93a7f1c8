#include "carbuild/CashCharges.h"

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
/// With each save of the garage: the open spends whose goods it may hold.
NamesInGarage named{Backend::CashChargesInGarage, OpenCharges};
/// After a failed look-up, while the backend is away, seconds.
constexpr double LookUpDelay = 5;

bool lookingUp = false;
/// The player whose earlier spends are being looked up, from the first try until the saves name his spends.
std::string lookingUpFor;
double nextLookUp = 0;  ///< real time, seconds

/// Those of this player that this run did not make.
Json EarlierCharges(const std::function<bool(const std::string&)>& ofThisRun) {
    Json earlier = Json::array();
    for (const Json& charge : OpenCharges.All())
        if (charge.value("player", "") == Memory::Backend_UID && !ofThisRun(charge.value("id", "")))
            earlier.push_back(charge);
    return earlier;
}

}  // namespace

void CashCharges::Open(const std::string& player, const std::string& requestId, int price, const Json& goods) {
    OpenCharges.Add(player, requestId, price, {}, goods);
    named.Name(requestId);
}

void CashCharges::Sent(const std::string& requestId, std::int64_t time) { OpenCharges.MarkSent(requestId, time); }

void CashCharges::Close(const std::string& requestId) {
    named.Unname(requestId);
    OpenCharges.Remove(requestId);
}

Json CashCharges::Goods(const std::string& requestId) { return OpenCharges.Goods(requestId); }

void CashCharges::ChangeGoods(const std::function<void(const std::string&, const std::string&, Json&)>& change) {
    OpenCharges.ChangeGoods(change);
}

void CashCharges::CarRemoved(int slot) {
    OpenCharges.ChangeGoods([slot](const std::string& player, const std::string&, Json& goods) {
        if (player != Memory::Backend_UID) return;
        const int car = goods.value("car", -1);
        if (car == slot)
            goods["gone"] = true;
        else if (car > slot)
            goods["car"] = car - 1;
    });
}

bool CashCharges::Named(const std::string& player) { return named.ReadFor(player); }

bool CashCharges::HoldsBackTheGarage(const std::string& player) {
    return lookingUpFor == player && named.HoldsBack(player);
}

void CashCharges::SettleEarlierRuns(const std::function<bool(const std::string&)>& ofThisRun,
                                    const std::function<void(const Json&)>& resume) {
    if (named.ReadFor(Memory::Backend_UID)) return;
    named.Store();
    if (Memory::LoggedIn != 1 || Memory::Backend_UID.empty() || !GarageSaves::conversion_successful ||
        GarageSaves::restoring || lookingUp || (Memory::BackendServiceNotAvail && Time::Real() < nextLookUp))
        return;
    lookingUpFor = Memory::Backend_UID;
    const auto onRead = [player = Memory::Backend_UID, ofThisRun, resume](const Backend::TextMap& data) {
        lookingUp = false;
        if (player != Memory::Backend_UID) return;
        // From now on the saves name this player's spends; the garage is saved again with those made before.
        named.TakeStored(player, data);
        lookingUpFor.clear();
        bool lost = false;
        for (const Json& charge : EarlierCharges(ofThisRun)) {
            if (!named.Names(charge.value("id", ""))) {
                Close(charge.value("id", ""));
                lost = true;
                continue;
            }
            resume(charge);
        }
        // The player saw it bought: its goods went nowhere, and neither did its price.
        if (lost)
            InfoMessageHandler::Tell(
                Tr("A purchase made just before the game last closed had not reached the server yet, so it could not "
                   "be kept. Nothing was charged for it."));
    };
    lookingUp = Backend::GetUserData({named.Key()}, onRead, [](const Backend::Error& error) {
        lookingUp = false;
        nextLookUp = Time::Real() + LookUpDelay;
        MarkBackendUnavailable(error);
    });
}

}  // namespace kestrune
