#include "accounts/login/Errors.h"

#include "core/LangResolver.h"
#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "header/Header.h"
#include "store/GoldMenu.h"

namespace kestrune::Authenticator {

using enum Backend::ErrorCode;

void HandleServiceUnavailableError(const TextCallback& show) {
    if (Memory::BackendServiceNotAvail) {
        if (!Memory::LoadLocalOnce) Header::LoadLocalData();
        return;
    }
    if (show) show(Tr(NoConnectionText));
    Memory::BackendServiceNotAvail = true;
    Header::LoadLocalData();
    GoldMenu::SaveData();
}

void FallBackIfUnavailable(const Backend::Error& error) {
    if (error.code == ServiceUnavailable) HandleServiceUnavailableError();
}

void HandleGenericBackendError(const Backend::Error& error, const TextCallback& show) {
    if (error.code == TicketExpired) {
        Header::EndExpiredLogin();
        if (MenuDriver::subMenus) MenuDriver::ActivateSub("LoginScreen");
    }
    if (error.code == ServiceUnavailable) HandleServiceUnavailableError(show);
    if (show) show(error.message);
}

void OnLoginAsReturningRegisteredUserError(const Backend::Error& error, const TextCallback& show) {
    if (error.code == Malformed || error.code == WrongPassword || error.code == WrongEmailPassword)
        return show(Tr("Invalid username or password"));
    HandleGenericBackendError(error, show);
}

void HandleBackendRegisterAccountError(const Backend::Error& error, const TextCallback& show) {
    if (error.code == ProfaneName) return show(Tr("Login ID must not contain vulgarity."));
    HandleGenericBackendError(error, show);
}

std::function<void(const Backend::Error&)> ShowMessageWith(TextCallback show) {
    return [show = std::move(show)](const Backend::Error& error) { show(error.message); };
}

}  // namespace kestrune::Authenticator
