#pragma once

#include <functional>

#include "platform/backend/wire/Records.h"

/// The calls of the game's backend.
///
/// A call ends in exactly one of its two callbacks, on the main thread, in a later frame and in the order of the calls.
/// Either may be left out. They run even if the caller has been destroyed meanwhile, so capture handles, not `this`.
///
/// The calls that return a bool need a login. Without one they return false, send nothing and call nothing.
namespace kestrune::Backend {

template <class Result>
using OnResult = std::function<void(const Result&)>;
using OnDone = std::function<void()>;
using OnError = OnResult<Error>;
using OnLogin = OnResult<LoginResult>;

// Accounts

/// Sent with every login. The default is `Settings::TitleId`, which the server expects.
void SetTitleId(std::string titleId);
/// Whether a login ticket is held. A login or registration sets it; LogOut and TicketExpired drop it.
bool HasTicket();
void LogOut();

void LoginWithDevice(DeviceIdKind kind, const std::string& id, bool createAccount, const InfoRequest& info,
                     OnLogin = {}, OnError = {});
void LoginWithUserName(const std::string& userName, const std::string& password, const InfoRequest& info, OnLogin = {},
                       OnError = {});
void LoginWithEmail(const std::string& email, const std::string& password, const InfoRequest& info, OnLogin = {},
                    OnError = {});
/// Creates the account if need be. `token` is the social token or the game-services code.
void LoginWithProvider(IdentityProvider provider, const std::string& token, const InfoRequest& info, OnLogin = {},
                       OnError = {});
/// Creates an account with no device and no display name, and logs in to it.
void Register(const Registration& registration, const InfoRequest& info, OnLogin = {}, OnError = {});
void SendRecoveryEmail(const std::string& email, OnDone = {}, OnError = {});

/// Gives the current account a user name, an e-mail address and a password.
bool AddCredentials(const Registration& registration, OnDone = {}, OnError = {});
bool LinkProvider(IdentityProvider provider, const std::string& token, OnDone = {}, OnError = {});
/// `force` takes the id away from the account that has it.
bool LinkDevice(DeviceIdKind kind, const std::string& id, bool force, OnDone = {}, OnError = {});
/// Answers the name as it was stored.
bool SetDisplayName(const std::string& name, OnResult<std::string> = {}, OnError = {});
bool GetAccountInfo(OnResult<AccountInfo> = {}, OnError = {});

// Stored data. A read answers those of `keys` that are set, or everything if no key is named. An update merges.

bool GetUserData(const Keys& keys, OnResult<TextMap> = {}, OnError = {});
bool UpdateUserData(const TextMap& data, OnDone = {}, OnError = {});
bool GetReadOnlyData(const Keys& keys, OnResult<TextMap> = {}, OnError = {});
bool UpdatePublisherData(const TextMap& data, OnDone = {}, OnError = {});
bool GetTitleData(const Keys& keys, OnResult<TextMap> = {}, OnError = {});
bool GetNews(OnResult<std::vector<NewsItem>> = {}, OnError = {});
bool WriteEvent(const std::string& name, const Json& body, OnDone = {}, OnError = {});
/// The server hosts no downloads, so this ends in an error.
bool GetContentUrl(const std::string& key, OnResult<std::string> = {}, OnError = {});

// Money and items. `currency` is Gold, Cash or AdCredits; the answer is the new balance.

/// A change that is sent again under the same id counts once.
std::string NewRequestId();
bool AddCurrency(const std::string& currency, int amount, OnResult<int> = {}, OnError = {},
                 const std::string& requestId = NewRequestId());
bool SubtractCurrency(const std::string& currency, int amount, OnResult<int> = {}, OnError = {},
                      const std::string& requestId = NewRequestId());
bool GetInventory(OnResult<Inventory> = {}, OnError = {});
bool ConsumeItem(const std::string& instanceId, OnDone = {}, OnError = {});

// Statistics. A read gives at most 100 rows.

bool UpdateStatistics(const std::vector<Statistic>& statistics, OnDone = {}, OnError = {});
bool GetLeaderboard(const std::string& name, int start, int count, OnResult<Leaderboard> = {}, OnError = {});
/// Empty if the player is not on the board.
bool GetLeaderboardAroundPlayer(const std::string& name, int count, OnResult<Leaderboard> = {}, OnError = {});

// Groups

bool ListMemberships(const EntityKey& player, OnResult<std::vector<Membership>> = {}, OnError = {});
bool GetGroupObjects(const EntityKey& group, OnResult<GroupObjects> = {}, OnError = {});
/// Replaces one object whole. Fails with VersionMoved if the group was written since `expectedVersion` was read.
bool SetGroupObject(const EntityKey& group, std::int64_t expectedVersion, const std::string& name, const Json& object,
                    OnDone = {}, OnError = {});

// Cloud functions

enum class RecordCall { No, AsEvent };

/// `argument` is nullptr for none.
bool CallFunction(const std::string& name, const Json& argument = nullptr, OnResult<Json> = {}, OnError = {},
                  RecordCall = RecordCall::No);

/// A function's result as text: "True" or "False", a string without its quotes, "" for none, otherwise its JSON.
std::string TextOf(const Json& result);

}  // namespace kestrune::Backend
