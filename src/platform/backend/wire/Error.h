#pragma once

#include <map>
#include <string>
#include <string_view>

namespace kestrune::Backend {

using TextMap = std::map<std::string, std::string, std::less<>>;

/// Why a call failed. The numbers travel on the wire and appear in player events.
enum class ErrorCode {
    Malformed = 1000,
    UnknownAccount = 1001,
    WrongPassword = 1003,  ///< with a user name
    BadEmail = 1005,
    EmailTaken = 1006,
    BadUserName = 1007,
    BadPassword = 1008,
    UserNameTaken = 1009,
    AlreadyLinked = 1011,  ///< the account has a link of this kind
    IdentityTaken = 1012,  ///< the identity belongs to another account
    NameUnavailable = 1058,
    DeviceIdTaken = 1118,
    ServiceUnavailable = 1123,  ///< also every failure of the transport
    RequestLimit = 1130,
    WrongEmailPassword = 1142,
    TicketExpired = 1153,
    CustomIdTaken = 1184,
    ClientRateLimit = 1199,
    StatisticAlreadyReset = 1202,
    StatisticResetRateLimit = 1204,
    FunctionRequestFailed = 1210,
    ProfaneName = 1234,
    StatisticBusy = 1276,
    ConcurrencyLimit = 1342,
    VersionMoved = 1352,

    // The game has no special reaction to these.
    UnknownCall = 2000,
    Forbidden = 2001,
    NotFound = 2002,
    InsufficientFunds = 2003,
    Refused = 2004,  ///< by a rule of the game; the message says which
    TooLarge = 2005,
    TooManyAttempts = 2006,
};

std::string_view NameOf(ErrorCode code);

struct Error {
    ErrorCode code = ErrorCode::ServiceUnavailable;
    std::string message;  ///< written for players
    TextMap details;      ///< by the field at fault

    int Number() const { return static_cast<int>(code); }
    std::string Name() const { return std::string(NameOf(code)); }
    /// Everything above in one line, for logs.
    std::string Report() const;
};

}  // namespace kestrune::Backend
