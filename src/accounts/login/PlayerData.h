#pragma once

#include <string_view>

#include "platform/backend/wire/Records.h"

// From the data that come with a login to the account's flags and its garage.
namespace kestrune::Authenticator {

/// Reads a ban flag, and remembers the verdict on the device.
bool IsPlayerBanned(std::string_view flag);

/// Shows the ban screen if the login carries a device ban.
bool StopIfDeviceBanned(const Backend::LoginResult& result);

/// Applies the account's flags up to the first ban. A malformed value is logged and leaves its field as it was.
void ProcessUserDataFromBackend(const Backend::LoginResult& result);

/// Level 0 takes the setting away.
void AllowAutomaticShifting(int level);

/// Loads the garage, or converts it from an older save version. One that is missing or cannot be read is restored.
void LoadUserDataFromBackend(const Backend::LoginResult& result);

/// Gold-bought content on a device that had no account cannot have been paid for, so a new account does not get it.
void CheckForConvertingOldGuestGarageToNewAccount(bool isNewAccount);

/// Tells the backend that an old garage was taken over; the answer may restrict the account.
void CheckForConvertingVeryOldGaragesToNewAccounts();

/// With the opening cash and the starter car.
void CreateNewGarage();
void GiveStarterCarIfNeeded();

/// Rereads the gold balance from the backend.
void UpdateGoldDisplay();

}  // namespace kestrune::Authenticator
