#include "platform/backend/wire/Error.h"

#include <fmt/format.h>

namespace kestrune::Backend {

std::string_view NameOf(ErrorCode code) {
#define NAME(enumerator) \
    case ErrorCode::enumerator: return #enumerator
    switch (code) {
        NAME(Malformed);
        NAME(UnknownAccount);
        NAME(WrongPassword);
        NAME(BadEmail);
        NAME(EmailTaken);
        NAME(BadUserName);
        NAME(BadPassword);
        NAME(UserNameTaken);
        NAME(AlreadyLinked);
        NAME(IdentityTaken);
        NAME(NameUnavailable);
        NAME(DeviceIdTaken);
        NAME(ServiceUnavailable);
        NAME(RequestLimit);
        NAME(WrongEmailPassword);
        NAME(TicketExpired);
        NAME(CustomIdTaken);
        NAME(ClientRateLimit);
        NAME(StatisticAlreadyReset);
        NAME(StatisticResetRateLimit);
        NAME(FunctionRequestFailed);
        NAME(ProfaneName);
        NAME(StatisticBusy);
        NAME(ConcurrencyLimit);
        NAME(VersionMoved);
        NAME(UnknownCall);
        NAME(Forbidden);
        NAME(NotFound);
        NAME(InsufficientFunds);
        NAME(Refused);
        NAME(TooLarge);
        NAME(TooManyAttempts);
    }
#undef NAME
    return "Unknown";
}

std::string Error::Report() const {
    std::string report = fmt::format("{} ({}): {}", NameOf(code), Number(), message);
    for (const auto& [field, problem] : details) report += fmt::format(" [{}: {}]", field, problem);
    return report;
}

}  // namespace kestrune::Backend
