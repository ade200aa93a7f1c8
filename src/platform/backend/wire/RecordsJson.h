#pragma once

#include "platform/backend/wire/Records.h"

/// How the records are written as JSON. Reading one throws a Json::exception if it has the wrong shape.
namespace kestrune::Backend {

// Record is a type name, which parentheses would break.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define WIRE_RECORD(Record)                         \
    void to_json(Json& json, const Record& record); \
    void from_json(const Json& json, Record& record)
// NOLINTEND(bugprone-macro-parentheses)

WIRE_RECORD(AccountInfo);
WIRE_RECORD(Balances);
WIRE_RECORD(Error);
WIRE_RECORD(GroupObjects);
WIRE_RECORD(InfoRequest);
WIRE_RECORD(Inventory);
WIRE_RECORD(Item);
WIRE_RECORD(LeaderboardRow);
WIRE_RECORD(LoginResult);
WIRE_RECORD(Membership);
WIRE_RECORD(NewsItem);
WIRE_RECORD(PlayerInfo);
WIRE_RECORD(Registration);
WIRE_RECORD(Statistic);

#undef WIRE_RECORD

constexpr const char* WireName(DeviceIdKind kind) {
    return kind == DeviceIdKind::Android ? "android" : kind == DeviceIdKind::Ios ? "ios" : "custom";
}

constexpr const char* WireName(IdentityProvider provider) {
    return provider == IdentityProvider::Social ? "social" : "gameServices";
}

}  // namespace kestrune::Backend
