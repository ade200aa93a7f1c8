#pragma once

#include <functional>
#include <string>

#include "platform/backend/wire/Error.h"

// What the account operations do about the backend's errors.
namespace kestrune::Authenticator {

/// Takes an operation's progress, error and success texts alike. The screens pass the error line.
using TextCallback = std::function<void(const std::string&)>;

inline constexpr char NoConnectionText[] = "Unable to connect online. Check network connection.";

/// Falls back on the device's garage.
void HandleServiceUnavailableError(const TextCallback& show = {});

/// The same, if that is what the error says.
void FallBackIfUnavailable(const Backend::Error& error);

void HandleGenericBackendError(const Backend::Error& error, const TextCallback& show = {});
void OnLoginAsReturningRegisteredUserError(const Backend::Error& error, const TextCallback& show);
void HandleBackendRegisterAccountError(const Backend::Error& error, const TextCallback& show);

/// An error callback that shows the backend's own message.
std::function<void(const Backend::Error&)> ShowMessageWith(TextCallback show);

}  // namespace kestrune::Authenticator
