#pragma once

#include <functional>
#include <string>

#include "accounts/login/Errors.h"
#include "platform/backend/wire/Records.h"

// The name under which others see the player.
namespace kestrune::Authenticator {

/// Takes the account's name; false if it has none.
bool ProcessDisplayName(const Backend::LoginResult& result);

/// Gives the account a random name, and opens the screen on which the player keeps or changes it.
void CreateRandomDisplayName();

/// The player's own change, which the backend allows only now and then.
void UpdateDisplayName(const std::string& name, const std::function<void()>& onChanged, const TextCallback& show);

}  // namespace kestrune::Authenticator

namespace kestrune::RandomNameGenerator {

/// Two different adjectives and a noun, in at most 24 characters.
std::string GenerateName();

}  // namespace kestrune::RandomNameGenerator
