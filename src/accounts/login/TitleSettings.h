#pragma once

#include <string_view>

#include "platform/backend/wire/Records.h"

// The operator's settings that come with a login. A missing or malformed one affects only itself.
namespace kestrune::Authenticator {

void LoadAssetBundlesAndTunes(const Backend::LoginResult& result);

/// "OFF" means online; a number is the highest game version that must run its rooms offline.
void SetNetworkMode(std::string_view networkMode);

void CheckTournamentAuthorization(std::string_view jsonVersion);
void HidePurchases(std::string_view json);
void LoadEasterEggs(std::string_view json);

}  // namespace kestrune::Authenticator
