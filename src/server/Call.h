#pragma once

#include <random>
#include <span>

#include "platform/backend/wire/RecordsJson.h"
#include "server/Config.h"
#include "server/storage/Storage.h"

namespace kestrune::Server {

/// Thrown to refuse a request. Whatever it has written is undone.
struct Refusal : std::runtime_error {
    Refusal(ErrorCode code, const std::string& message) : std::runtime_error(message), error{code, message} {}
    Error error;
};

inline void Require(bool condition, ErrorCode code, const char* message) {
    if (!condition) throw Refusal(code, message);
}

/// The refusal of a field that is missing or of the wrong type.
Refusal BadField(std::string_view name);

/// A member of a client's object, which must have this type.
template <class T>
T Field(const Json& object, std::string_view name) {
    if (std::optional<T> value = Read<T>(object, name)) return std::move(*value);
    throw BadField(name);
}

/// What a rule works with, inside a transaction.
struct Call {
    Storage& storage;
    const Config& config;
    std::mt19937_64& random;
    Seconds now;
    PlayerId player = 0;       ///< the caller; 0 before a login
    std::string_view address;  ///< the caller's, as the transport sees it; empty inside the game's process

    Shelf Own(Shelf::Kind kind) const { return {kind, player}; }
};

/// Answers a request within one transaction.
using Handler = Json (*)(Call& call, const Json& arguments);

/// A request with slow work, such as hashing a password, which must not hold up the database.
struct SlowCall {
    const Config& config;
    /// Runs a step in a transaction of its own and gives its result.
    std::function<Json(const std::function<Json(Call&)>&)> transact;
};
using SlowHandler = Json (*)(const SlowCall& slow, const Json& arguments);

enum class Access { Player, Anyone };

/// One call of the client's interface. It has one of the two handlers.
struct Route {
    std::string_view name;
    Handler handler = nullptr;
    Access access = Access::Player;
    SlowHandler slowHandler = nullptr;
    /// What a slow request must pass before its slow work, such as finding the account whose password it hashes. It
    /// runs with the quick requests, so that one which cannot succeed costs no hash and takes no place among the slow.
    Handler check = nullptr;
};

std::span<const Route> LoginRoutes();
std::span<const Route> AccountRoutes();
std::span<const Route> RecoveryRoutes();
std::span<const Route> DataRoutes();
std::span<const Route> EconomyRoutes();
std::span<const Route> StatisticsRoutes();
std::span<const Route> GroupRoutes();
std::span<const Route> FunctionRoutes();

}  // namespace kestrune::Server
