#pragma once

#include <string>
#include <string_view>

#include "accounts/login/Errors.h"

// The rules of the account forms. The first one that fails sends its text.
namespace kestrune::Authenticator {

/// The registration form. Nothing of it is stored on the device.
struct LoginInfo {
    std::string loginId, email, password, confirmPassword;
};

bool IsLoginInfoValid(const LoginInfo& login, const TextCallback& show);
bool IsLoginIdValid(std::string_view loginId, const TextCallback& show);
bool IsEmailValid(std::string_view email, const TextCallback& show);
bool IsPasswordValid(std::string_view password, std::string_view confirmPassword, const TextCallback& show);
bool IsDisplayNameValid(std::string_view name, const TextCallback& show);

}  // namespace kestrune::Authenticator
