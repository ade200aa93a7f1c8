#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/backend/wire/Error.h"
#include "platform/base/Json.h"

namespace kestrune::Backend {

/// Over HTTP a request is `POST /api/CALL` with the arguments as its body.
inline constexpr std::string_view ApiPath = "/api/";
inline constexpr const char* TicketHeader = "X-Ticket";
inline constexpr const char* RequestIdHeader = "X-Request-Id";

/// Five backups of a full garage take about 1.5 MB.
inline constexpr std::size_t MaxBodyBytes = 4 << 20;
inline constexpr const char* TooLargeMessage = "The request is too large.";

struct Request {
    std::string call;
    std::string body;       ///< the arguments, a JSON object
    std::string ticket;     ///< empty before a login
    std::string requestId;  ///< when not empty, a repeat is answered from the first result
};

/// On the wire it is {"result": ...} or {"error": ...}.
struct Answer {
    Json result;
    std::optional<Error> error;

    static Answer Failure(ErrorCode code, std::string message);
    /// What every failure of a transport arrives as.
    static Answer Unavailable();
    /// A text that is no answer reads as Unavailable.
    static Answer Decode(std::string_view text);
    std::string Encode() const;
};

/// Carries requests to a server.
class Transport {
public:
    virtual ~Transport() = default;
    /// Blocks until the server has answered or cannot.
    virtual Answer Exchange(const Request& request) = 0;
};

}  // namespace kestrune::Backend
