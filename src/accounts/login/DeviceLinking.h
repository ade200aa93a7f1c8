#pragma once

#include <functional>

#include "accounts/login/Errors.h"

// A guest account is known by its device's id alone; a recoverable one can also be reached from another device.
namespace kestrune::Authenticator {

/// False, with neither callback called, when nobody is logged in.
bool IsAccountRecoverable(std::function<void(bool)> onResult, TextCallback onError);

/// After a user name, a social login or a game-services identity was added to the guest account.
void AccountIsNowRecoverable();
void AwardGoldForNewRecoverableAccount();

/// Binds this device to the account. If another account has it, the player is asked first.
void LinkDeviceIdToAccount(bool forceLink);
void ForceLinkDeviceIdToAccount();

}  // namespace kestrune::Authenticator
