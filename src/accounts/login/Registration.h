#pragma once

#include "accounts/login/FormRules.h"

// Each of these turns a guest's account into a recoverable one. With no guest logged in it makes or enters another.
namespace kestrune::Authenticator {

void CreateAccountWithBackend(const LoginInfo& login, const TextCallback& show);
void LogIntoSocial(const TextCallback& show);
void LogIntoGameServices(const TextCallback& show);

/// Has the recovery e-mail sent.
void ResetPassword(const std::string& email, const TextCallback& show);

}  // namespace kestrune::Authenticator
