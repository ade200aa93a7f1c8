// The refresh of the three balances, and what the header does when the backend is wrong or away.
#include "carbuild/Ledger.h"
#include "core/Memory.h"
#include "garage/Garage.h"
#include "header/Header.h"
#include "platform/backend/Backend.h"
#include "store/GoldMenu.h"

namespace kestrune {
namespace {

struct Currency {
    const char* code;
    const char* name;
    void (*take)(int balance);

    void FixNegative(int amount) const {
        // Each callback copies the struct's three pointers, so it can run long after FixNegative
        // has returned.
        const auto onFixed = [*this](int balance) {
            Log::Info("Fixed negative {}: {}", name, balance);
            take(balance);
        };
        Backend::AddCurrency(code, amount, onFixed, [*this](const Backend::Error& error) {
            // With this flag up, IsOnline answers false, so the header's polls and balance
            // refreshes pause.
            Memory::BackendServiceNotAvail = true;
            Log::Error("Error fixing negative {}: {}", name, error.Report());
        });
    }
};

constexpr Currency Gold{Backend::Gold, "gold", Ledger::TakeGoldBalance};
constexpr Currency Cash{Backend::Cash, "cash", Ledger::TakeCashBalance};

void ApplyInventory(const Backend::Inventory& inventory) {
    GoldMenu::TakeOverBalances(inventory.balances);
    GoldMenu::GrantBoughtItems(inventory.items);
}

bool SaysTheAccountIsUnusable(const Backend::Error& error) {
    using enum Backend::ErrorCode;
    // A malformed request says something about the account only if its details name one of the two
    // login fields; other malformed requests give false.
    if (error.code == Malformed) return error.details.contains("Password") || error.details.contains("Username");
    return error.code == UnknownAccount || error.code == WrongPassword;
}

}  // namespace

void Header::UpdateUserCurrency() { Backend::GetInventory(ApplyInventory, OnBackendError); }
void Header::FixNegativeGold(int amount) { Gold.FixNegative(amount); }
void Header::FixNegativeCash(int amount) { Cash.FixNegative(amount); }

void Header::OnBackendError(const Backend::Error& error) {
    Log::Info("BACKEND_ERROR: {}", error.Report());
    const bool unreachable = error.code == Backend::ErrorCode::ServiceUnavailable;
    // The order of the cases matters. The first ServiceUnavailable finds the flag down, raises it
    // and saves. A second one, with the flag still up, falls through to the device's garage,
    // unless LoadLocalOnce shows that this was loaded already. For other errors the short-circuit
    // leaves the flag alone.
    if (error.code == Backend::ErrorCode::TicketExpired)
        EndExpiredLogin();
    else if (unreachable && !std::exchange(Memory::BackendServiceNotAvail, true))
        GoldMenu::SaveData();
    else if ((unreachable || SaysTheAccountIsUnusable(error)) && !Memory::LoadLocalOnce)
        LoadLocalData();
}

void Header::EndExpiredLogin() {
    Backend::LogOut();
    Memory::sDisplayName = "Guest";
    GoldMenu::StopPurchaseProcessor();
    // IsOnline needs a 1 here, so polls and refreshes stop until the next login.
    Memory::LoggedIn = 0;
    Memory::ResetGold();
    Memory::PartIndex = 1;
    Garage::DestroyTheCar = true;
}

void Header::LoadLocalData() {
    // Raised first, so that a further error does not load the garage again.
    Memory::LoadLocalOnce = true;
    GoldMenu::LoadLocal();
    GoldMenu::conversion_successful = GoldMenu::LoadOnce = true;
    GoldMenu::DelayAutosave();
    GoldMenu::Loadvehicle();
    Garage::DestroyTheCar = true;
}

}  // namespace kestrune
