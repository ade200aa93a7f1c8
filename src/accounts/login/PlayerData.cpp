/*
 * Applies the data that come with a login to the player's flags and garage. Two tables map the
 * keys of the read-only and the user data to small functions, and Apply walks the data and calls
 * the one that fits. The save version found there then decides whether the garage is loaded or
 * converted, so the flags must be processed before the garage. The remaining functions replace a
 * garage that a new account may not keep, and supply a garage or a starter car where one is
 * lacking.
 */
#include "accounts/login/PlayerData.h"

#include <span>

#include "accounts/login/Errors.h"
#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "mainmenu/MainMenu.h"
#include "platform/backend/Backend.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/device/Preferences.h"
#include "store/GoldMenu.h"

namespace kestrune::Authenticator {
namespace {

using Value = const std::string&;

constexpr float FirstAutosaveDelay = 10;  ///< seconds

bool IsBan(std::string_view flag) { return flag == "1" || EqualsIgnoringCase(flag, "true"); }

// A rule that finds its value malformed throws, through `value()`, before it has changed anything.

void CheckForRestrictedGarage(Value value) {
    // An empty value leaves both the flag and its stored copy as they were.
    if (value.empty()) return;
    Memory::isRestricted = value == "1";
    Preferences::SetString("isRestricted", value);
}

void CheckForLoggingDetailedExceptions(Value value) {
    if (!value.empty()) Memory::LogDetailedException = value == "1";
}

void CheckForGodTier(Value value) {
    // "1" means purchased but not active, "2" means both, and any other value clears both.
    Memory::GodTierActivated = value == "2";
    Memory::GodTierPurchased = value == "1" || value == "2";
}

void CheckForTeamTag(Value value) {
    const Json record = ParseJson(value).value();
    // The three fields are read before the assignment, so a record that lacks one throws and the
    // old tag stays.
    Memory::teamTagChanges = {Read<int64_t>(record, "nextTimeChange").value(), Read<int>(record, "changes").value(),
                              Read<std::string>(record, "tag").value()};
    Memory::TeamTag = Memory::teamTagChanges.tag;
}

void CheckForAdminPrivilegeForCustomTournaments(Value value) { Memory::AdminTournamentID = ParseInt(value).value(); }
// Once set, the flag is not cleared by a later "false".
void CheckForPastNullErrors(Value value) { GoldMenu::hadNullError |= value == "true"; }

void CheckForAllowingAutomaticShifting(Value value) {
    // An empty value switches the setting off, while a malformed one throws before the call and
    // leaves it alone.
    AllowAutomaticShifting(value.empty() ? 0 : ParseInt(value).value());
}

void CheckSaveVersion(Value value) {
    // Only the three listed texts count: "2" gives '2' - '0' = 2, while "10" gives 0.
    GoldMenu::saveVersion = GoldMenu::saveVersionCloud = IsOneOf(value, {"1", "2", "3"}) ? value[0] - '0' : 0;
    if (GoldMenu::saveVersion == GoldMenu::LatestSaveVersion) GoldMenu::conversion_successful = true;
}

void CheckForVerifiedPlayer(Value value) {
    if (value == "1") Memory::verifiedPlayer = 1;
}

void SaveBackupTimes(Value value) {
    Memory::BackupTimes = (value.empty() ? Json::array() : ParseJson(value).value()).get<std::vector<int64_t>>();
}

void SetTeamTagColor(Value value) {
    const auto named = std::ranges::find(TagColorNames, value) - TagColorNames.begin();
    // A number is taken as the index, and anything else is looked up by name. An unknown name
    // yields the size of the list and "-1" wraps round to a huge index, so both fail the range
    // check below and give no colour.
    const auto index = static_cast<size_t>(ParseInt(value).value_or(static_cast<int>(named)));
    Memory::TeamTagColor = index < TagColorNames.size() ? static_cast<TagColors>(index) : TagColors::none;
}

/// A ban rule's true ends the walk.
bool Bans(Value value) { return IsPlayerBanned(value); }

// An entry sets either apply or ends. The first stores a value; the second may stop the walk.
struct Rule {
    std::string_view key;
    void (*apply)(Value) = nullptr;
    bool (*ends)(Value) = nullptr;
};

constexpr Rule ReadOnlyRules[] = {
    {.key = "isDeviceIDBanned", .ends = Bans},
    {.key = "isBanned", .ends = Bans},
    {"isRestricted", CheckForRestrictedGarage},
    {"logDetailedException", CheckForLoggingDetailedExceptions},
    {"GodTier", CheckForGodTier},
    {"TeamTag", CheckForTeamTag},
    {"AdminTournamentID", CheckForAdminPrivilegeForCustomTournaments},
};

constexpr Rule UserRules[] = {
    {.key = "isBanned", .ends = Bans},
    {"hadNullError", CheckForPastNullErrors},
    {"AutomaticShifting", CheckForAllowingAutomaticShifting},
    {"saveVersion", CheckSaveVersion},
    {"verifiedPlayer", CheckForVerifiedPlayer},
    {"BackupTimes", SaveBackupTimes},
    {"TeamColor", SetTeamTagColor},
};

/// False when a ban ended the walk.
bool Apply(const Backend::TextMap& data, std::span<const Rule> rules) {
    // The walk follows the order of the data, not of the table. Flags met before a ban are applied
    // and those after it are not.
    for (const auto& [key, value] : data) {
        const auto rule = std::ranges::find(rules, key, &Rule::key);
        if (rule == rules.end()) continue;
        if (rule->ends) {
            if (rule->ends(value)) return false;
            continue;
        }
        // Caught for each value separately, so that one malformed entry does not cost the account
        // its others.
        try {
            rule->apply(value);
        } catch (const std::exception&) {
            Log::Error("The account's \"{}\" is malformed and is ignored", key);
        }
    }
    return true;
}

/// The stored keys tell of a newer version than "saveVersion" may.
int ActualSaveVersion(int version, const Backend::TextMap& userData) {
    if (userData.contains(Memory::GarageSaveSlot)) return GoldMenu::LatestSaveVersion;
    // The higher of the stated version and the one the keys prove wins. A stated 0 with "Garage2"
    // present becomes 2, and a stated 2 with only "Garage" stays 2.
    return std::max(version, userData.contains("Garage2") ? 2 : userData.contains("Garage") ? 1 : 0);
}

bool EliminateFakedGoldGarages() {
    // The garage is kept if the server's data were lost, or if it has no gold value and less than
    // 1 gold is held. With no gold value but 5 gold, it is replaced. The null test has to come
    // first, as the garage is dereferenced further on.
    if (!Memory::Garage || GoldMenu::serverDataLost ||
        (GoldMenu::AccountValue(*Memory::Garage) == 0 && Memory::GoldCash < 1))
        return false;
    CreateNewGarage();
    return true;
}

}  // namespace

void AllowAutomaticShifting(int level) {
    Memory::autoshiftToggleEnabled = level != 0;
    Memory::AutoshiftLevel = level;
    if (level != 0) {
        Preferences::SetInt("Settings.AutoShiftLevel", level);
    } else {
        // Level 0 also switches off shifting that is in use at the moment, not only the permission
        // for it.
        Memory::AutoShift = false;
        Preferences::DeleteKey("Settings.AutoShiftLevel");
        Preferences::DeleteKey("Settings.AutoShift");
    }
    Preferences::Flush();
}

bool IsPlayerBanned(std::string_view flag) {
    // Each call overwrites the earlier verdict, so a flag that is no ban lifts the remembered one.
    Memory::UserBanned = IsBan(flag);
    Preferences::SetString("UserBanned", Memory::UserBanned ? "True" : "False");
    return Memory::UserBanned;
}

bool StopIfDeviceBanned(const Backend::LoginResult& result) {
    const auto flag = result.info.readOnlyData.find("isDeviceIDBanned");
    // Without a device ban it returns before the stored verdict is touched.
    if (flag == result.info.readOnlyData.end() || !IsBan(flag->second)) return false;
    IsPlayerBanned(flag->second);
    MenuDriver::ActivateSub("YouveBeenBanned");
    return true;
}

void ProcessUserDataFromBackend(const Backend::LoginResult& result) {
    // The user data are not looked at if a ban ended the walk through the read-only data.
    if (Apply(result.info.readOnlyData, ReadOnlyRules)) Apply(result.info.userData, UserRules);
}

void LoadUserDataFromBackend(const Backend::LoginResult& result) {
    // Starts from the version that the flags have just set, which is why
    // ProcessUserDataFromBackend has to run first.
    GoldMenu::saveVersion = ActualSaveVersion(GoldMenu::saveVersion, result.info.userData);
    if (GoldMenu::saveVersion >= GoldMenu::LatestSaveVersion) {
        GoldMenu::DelayAutosave(FirstAutosaveDelay);
        GoldMenu::StartPurchaseProcessor();
        // Also when "saveVersion" still says 2, as it does until a new account's second save.
        GoldMenu::conversion_successful = GoldMenu::LoadAccountData3(result.info);
        return;
    }
    Log::Info("SAVE_VERSION_{}", GoldMenu::saveVersion);
    // Cleared before a converter starts, so that an earlier success is not taken for this one.
    GoldMenu::conversion_successful = false;
    if (GoldMenu::saveVersion == 2) {
        GoldMenu::ConvertPlayerData3(result.info);
    } else if (GoldMenu::saveVersion == 1) {
        GoldMenu::ConvertPlayerData2();
    } else {
        Memory::GoldCash = Memory::ModCash = 0;
        GoldMenu::ConvertPlayerdata();
    }
}

void CheckForConvertingOldGuestGarageToNewAccount(bool isNewAccount) {
    // The last condition replaces the garage as a side effect. It must stay behind the other two,
    // or returning players would lose theirs.
    if (isNewAccount && !Memory::givenBuilderCar && EliminateFakedGoldGarages())
        CheckForConvertingVeryOldGaragesToNewAccounts();
}

void CheckForConvertingVeryOldGaragesToNewAccounts() {
    Log::Info("Old garage");
    const auto restrict = [](const Json& answer) {
        // An answer that is not a boolean changes nothing, so the restriction stays as it was.
        if (!answer.is_boolean()) return Log::Error("Error on old garage");
        Memory::isRestricted = answer.get<bool>();
        if (Memory::isRestricted) Preferences::SetString("isRestricted", "1");
    };
    Backend::CallFunction("convertedOldGarage", nullptr, restrict, FallBackIfUnavailable, Backend::RecordCall::AsEvent);
}

void CreateNewGarage() {
    // Both cash values are set together, so that the new garage does not begin with a difference
    // between them.
    Memory::ModCash = Memory::ModCashOld = Memory::OpeningCash;
    Memory::Garage = std::make_shared<VGarage>();
    Memory::VehicleCount = 0;
    MainMenu::GetInitialBuilderCar();
}

void GiveStarterCarIfNeeded() {
    if (!Memory::Garage) {
        Log::Info("Garage is null");
        CreateNewGarage();
        Memory::Garage->loginname = Memory::Garage_ID;
    }
    // Applies to an existing garage as well: one without any vehicle still gets the starter car.
    if (Memory::VehicleCount >= 1) return;
    Log::Info("Giving Starter Car");
    MainMenu::GetInitialBuilderCar();
}

void UpdateGoldDisplay() {
    Backend::GetInventory([](const Backend::Inventory& inventory) {
        // Taken over before the display is refreshed, so that the refresh can show the new
        // balance.
        Memory::CipherGold(inventory.balances.gold);
        Memory::UpdateGoldDisplay();
    });
}

}  // namespace kestrune::Authenticator
