/*
 * Turns an answer into a JSON object with a single member, result or error, and reads such an
 * object back. Text that does not parse or has the wrong shape decodes to the error for an
 * unreachable server.
 */
#include "platform/backend/wire/Message.h"

#include "platform/backend/wire/RecordsJson.h"

namespace kestrune::Backend {

Answer Answer::Failure(ErrorCode code, std::string message) { return {.error = Error{code, std::move(message)}}; }

Answer Answer::Unavailable() {
    return Failure(ErrorCode::ServiceUnavailable, "The server cannot be reached. Check your network connection.");
}

Answer Answer::Decode(std::string_view text) {
    std::optional<Json> message = ParseJson(text);
    if (!message) return Unavailable();
    try {
        if (message->contains("error")) return {.error = message->at("error").get<Error>()};
        return {.result = std::move(message->at("result"))};
    } catch (const Json::exception&) {
        return Unavailable();
    }
}

std::string Answer::Encode() const {
    if (!error) return "{\"result\":" + ToText(result) + "}";
    // Decode skips the name, as an Error derives it from its code.
    Json failure = *error;
    failure["name"] = error->Name();
    return "{\"error\":" + ToText(failure) + "}";
}

}  // namespace kestrune::Backend
