#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "carbuild/ExtendedVehicleID.h"
#include "platform/base/JsonFwd.h"

namespace kestrune {

// These are in carbuild/PartPurchase.h and carbuild/GoldItem.h.
struct PurchasePayload;
struct GoldItemPurchaseParameters;
enum class GoldItemPurchase;
class GoldItem;
class GoldItemGodTier;
class GoldItemTeamTag;
class GoldItemTeamTagColor;

/// The balances, and all ways to earn and spend them. The backend is the authority; only cash works without it.
struct WalletMemory {
    using GoldItemPurchaseParameters = kestrune::GoldItemPurchaseParameters;
    using GoldItemPurchase = kestrune::GoldItemPurchase;
    using GoldItem = kestrune::GoldItem;
    using GoldItemGodTier = kestrune::GoldItemGodTier;
    using GoldItemTeamTag = kestrune::GoldItemTeamTag;
    using GoldItemTeamTagColor = kestrune::GoldItemTeamTagColor;

    static constexpr int OpeningCash = 10000;

    static inline int ModCash = OpeningCash, ModCashOld = OpeningCash;
    static inline int GoldCash = 0, GoldCashOld = 0;  ///< for display; tests of the balance use GetGold
    static inline int GoldCashTotal = 0, GoldCashTotalOld = 0;
    static inline std::string GoldEncrypt;  ///< the gold balance, scrambled against memory editors
    static inline int adCredits = 0;
    static inline bool PurchaseInProgress = false;  ///< one gold spend at a time
    static inline std::string PremiumItemPurchase = "Off";

    static inline std::deque<std::function<void()>> CloudAPICallBacklog;
    static inline std::deque<std::shared_ptr<GoldItem>> queuedGoldItemPurchaseBacklog;  ///< paid, not yet delivered
    static inline int CloudAPIRetryAttempts = 0;

    /// Stores the gold balance; a negative one is ignored.
    static void CipherGold(int gold);
    static void DecipherGold(const std::string& scrambled);
    static void UpdateGoldDisplay();
    static void ResetGold();
    static int GetGold();

    /// Each is true when the amount is booked or on its way. One that does not reach the backend is sent again later.
    static bool AddGold(int amount);
    /// Pays only under the permit `Dashboard::bDashAwake`, and uses it up.
    static bool AddCash(int amount);
    static bool SubtractGold(int amount);
    static bool SubtractModCash(int amount);

    /// One run of the retry timer.
    static void ExecuteAPICallBacklog();
    /// Empties both retry queues, at a logout. Amounts still owed wait for their own player's next login.
    static void ForgetUnsentCalls();

    /// Buys parts or a car with gold. The first call raises the confirmation dialog, whose "Yes" repeats it.
    /// The digits in which `purchaseID` differs from `vehicleID` are the ones bought.
    static void PurchaseItem(const std::string& vehicleID, const ExtendedVehicleID& extendedID,
                             const std::string& purchaseID, int amount, const PurchasePayload& optional);
    /// The same for a premium part or an item of the account.
    static void PurchaseGoldItem(const GoldItemPurchaseParameters& args);
    /// The completion of an account item: delivers it and refreshes the page.
    static void ProcessGoldItemPurchase(const GoldItemPurchaseParameters& param);
    static void PrepareGoldPurchaseLog(Json& log, const GoldItemPurchaseParameters& args);
    static void LogPurchasedGoldItem(int price, Json purchaseInfo);
    static void LogFailedPurchaseGoldItem(const std::string& error);
};

}  // namespace kestrune
