#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/wire/Error.h"
#include "platform/base/Json.h"

/// The records that the client and the server exchange.
namespace kestrune::Backend {

using Keys = std::vector<std::string>;

inline constexpr const char* Gold = "GO";
inline constexpr const char* Cash = "CA";
inline constexpr const char* AdCredits = "AC";

/// The user data under which the game names, as a list of request ids, the cash charges and the gold spends whose goods
/// its stored garage holds and whose outcome it may not have heard. The server keeps their answers.
inline constexpr const char* CashChargesInGarage = "CashChargesInGarage";
inline constexpr const char* GoldSpendsInGarage = "GoldSpendsInGarage";

/// The role of a tournament's competitors in its group.
inline constexpr const char* CompetitorRole = "admins";

enum class DeviceIdKind { Android, Ios, Custom };
enum class IdentityProvider { Social, GameServices };

/// Names a player or a group. As JSON it is {"Id": ..., "Type": ...}.
struct EntityKey {
    std::string id;
    std::string type;

    bool operator==(const EntityKey&) const = default;
};
void to_json(Json& json, const EntityKey& key);
void from_json(const Json& json, EntityKey& key);

struct AccountInfo {
    std::optional<std::string> displayName;
    std::optional<std::string> androidId;
    std::optional<std::string> iosId;
    std::optional<std::string> customId;
};

struct Item {
    std::string id;  ///< of the product, as it was bought
    std::string instanceId;
};

struct Balances {
    int gold = 0;
    int cash = 0;
    int adCredits = 0;
};

struct Inventory {
    Balances balances;
    std::vector<Item> items;
};

/// The keys wanted with a login. The account info and the inventory always come.
struct InfoRequest {
    Keys titleDataKeys;
    Keys userDataKeys;
    Keys userReadOnlyDataKeys;
};

/// The maps hold those of the requested keys that are set.
struct PlayerInfo {
    AccountInfo account;
    TextMap titleData;
    TextMap userData;
    TextMap readOnlyData;
    Inventory inventory;
};

struct LoginResult {
    bool newlyCreated = false;
    std::string playerId;
    EntityKey entity;
    PlayerInfo info;
};

struct Registration {
    std::string userName;
    std::string email;
    std::string password;
};

struct NewsItem {
    std::string title;
    std::string body;
};

struct Statistic {
    std::string name;
    int value = 0;
};

struct LeaderboardRow {
    std::optional<std::string> displayName;
    std::string playerId;
    int position = 0;  ///< the best is 0
    int value = 0;
};
using Leaderboard = std::vector<LeaderboardRow>;

struct Membership {
    std::string name;  ///< of the group
    EntityKey group;
    std::vector<std::string> roles;
};

struct GroupObjects {
    EntityKey group;
    std::int64_t version = 0;       ///< raised by every write
    Json objects = Json::object();  ///< by name
};

}  // namespace kestrune::Backend
