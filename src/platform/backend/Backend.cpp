#include "platform/backend/Backend.h"

#include "platform/backend/Connection.h"
#include "platform/backend/wire/RecordsJson.h"
#include "platform/base/Encoding.h"
#include "platform/base/Settings.h"

namespace kestrune::Backend {
namespace {

std::string currentTitleId = Settings::TitleId();

OnResult<Json> Decoding(OnDone onDone, const OnError&) {
    return [onDone = std::move(onDone)](const Json&) {
        if (onDone) onDone();
    };
}

/// A result of the wrong shape counts as a failure of the transport.
template <class Result>
OnResult<Json> Decoding(OnResult<Result> onResult, OnError onError) {
    return [onResult = std::move(onResult), onError = std::move(onError)](const Json& json) {
        Result result{};
        try {
            json.get_to(result);
        } catch (const Json::exception&) {
            if (onError) onError(*Answer::Unavailable().error);
            return;
        }
        if (onResult) onResult(result);
    };
}

template <class Callback>
bool Call(const char* call, const Json& arguments, const Callback& onResult, const OnError& onError,
          Repeat repeat = Repeat::Harmless) {
    return Send(call, arguments, Decoding(onResult, onError), onError, repeat);
}

void Login(const char* call, Json arguments, const InfoRequest& info, const OnLogin& onLogin, const OnError& onError) {
    arguments["titleId"] = currentTitleId;
    arguments["info"] = info;
    SendAnonymously(call, arguments, Decoding(onLogin, onError), onError);
}

}  // namespace

void SetTitleId(std::string titleId) { currentTitleId = std::move(titleId); }

void LoginWithDevice(DeviceIdKind kind, const std::string& id, bool createAccount, const InfoRequest& info,
                     OnLogin onLogin, OnError onError) {
    Login("LoginWithDevice", {{"kind", WireName(kind)}, {"id", id}, {"createAccount", createAccount}}, info, onLogin,
          onError);
}

void LoginWithUserName(const std::string& userName, const std::string& password, const InfoRequest& info,
                       OnLogin onLogin, OnError onError) {
    Login("LoginWithPassword", {{"userName", userName}, {"password", password}}, info, onLogin, onError);
}

void LoginWithEmail(const std::string& email, const std::string& password, const InfoRequest& info, OnLogin onLogin,
                    OnError onError) {
    Login("LoginWithPassword", {{"email", email}, {"password", password}}, info, onLogin, onError);
}

void LoginWithProvider(IdentityProvider provider, const std::string& token, const InfoRequest& info, OnLogin onLogin,
                       OnError onError) {
    Login("LoginWithProvider", {{"provider", WireName(provider)}, {"token", token}}, info, onLogin, onError);
}

void Register(const Registration& registration, const InfoRequest& info, OnLogin onLogin, OnError onError) {
    Login("Register", registration, info, onLogin, onError);
}

void SendRecoveryEmail(const std::string& email, OnDone onDone, OnError onError) {
    SendAnonymously("SendRecoveryEmail", {{"titleId", currentTitleId}, {"email", email}}, Decoding(onDone, onError),
                    onError);
}

bool AddCredentials(const Registration& registration, OnDone onDone, OnError onError) {
    return Call("AddCredentials", registration, onDone, onError, Repeat::ActsAgain);
}

bool LinkProvider(IdentityProvider provider, const std::string& token, OnDone onDone, OnError onError) {
    return Call("LinkProvider", {{"provider", WireName(provider)}, {"token", token}}, onDone, onError,
                Repeat::ActsAgain);
}

bool LinkDevice(DeviceIdKind kind, const std::string& id, bool force, OnDone onDone, OnError onError) {
    return Call("LinkDevice", {{"kind", WireName(kind)}, {"id", id}, {"force", force}}, onDone, onError);
}

bool SetDisplayName(const std::string& name, OnResult<std::string> onName, OnError onError) {
    return Call("SetDisplayName", {{"name", name}}, onName, onError);
}

bool GetAccountInfo(OnResult<AccountInfo> onInfo, OnError onError) {
    return Call("GetAccountInfo", Json::object(), onInfo, onError);
}

bool GetUserData(const Keys& keys, OnResult<TextMap> onData, OnError onError) {
    return Call("GetUserData", {{"keys", keys}}, onData, onError);
}

bool UpdateUserData(const TextMap& data, OnDone onDone, OnError onError) {
    return Call("UpdateUserData", {{"data", data}}, onDone, onError);
}

bool GetReadOnlyData(const Keys& keys, OnResult<TextMap> onData, OnError onError) {
    return Call("GetReadOnlyData", {{"keys", keys}}, onData, onError);
}

bool UpdatePublisherData(const TextMap& data, OnDone onDone, OnError onError) {
    return Call("UpdatePublisherData", {{"data", data}}, onDone, onError);
}

bool GetTitleData(const Keys& keys, OnResult<TextMap> onData, OnError onError) {
    return Call("GetTitleData", {{"keys", keys}}, onData, onError);
}

bool GetNews(OnResult<std::vector<NewsItem>> onNews, OnError onError) {
    return Call("GetNews", Json::object(), onNews, onError);
}

bool WriteEvent(const std::string& name, const Json& body, OnDone onDone, OnError onError) {
    return Call("WriteEvent", {{"name", name}, {"body", body}}, onDone, onError);
}

bool GetContentUrl(const std::string& key, OnResult<std::string> onUrl, OnError onError) {
    return Call("GetContentUrl", {{"key", key}}, onUrl, onError);
}

std::string NewRequestId() { return ToHex(SecureRandomBytes(16)); }

bool AddCurrency(const std::string& currency, int amount, OnResult<int> onBalance, OnError onError,
                 const std::string& requestId) {
    return Send("AddCurrency", {{"currency", currency}, {"amount", amount}}, Decoding(onBalance, onError), onError,
                requestId);
}

bool SubtractCurrency(const std::string& currency, int amount, OnResult<int> onBalance, OnError onError,
                      const std::string& requestId) {
    return Send("SubtractCurrency", {{"currency", currency}, {"amount", amount}}, Decoding(onBalance, onError), onError,
                requestId);
}

bool GetInventory(OnResult<Inventory> onInventory, OnError onError) {
    return Call("GetInventory", Json::object(), onInventory, onError);
}

bool ConsumeItem(const std::string& instanceId, OnDone onDone, OnError onError) {
    return Call("ConsumeItem", {{"instanceId", instanceId}}, onDone, onError, Repeat::ActsAgain);
}

bool UpdateStatistics(const std::vector<Statistic>& statistics, OnDone onDone, OnError onError) {
    return Call("UpdateStatistics", {{"statistics", statistics}}, onDone, onError, Repeat::ActsAgain);
}

bool GetLeaderboard(const std::string& name, int start, int count, OnResult<Leaderboard> onRows, OnError onError) {
    return Call("GetLeaderboard", {{"name", name}, {"start", start}, {"count", count}}, onRows, onError);
}

bool GetLeaderboardAroundPlayer(const std::string& name, int count, OnResult<Leaderboard> onRows, OnError onError) {
    return Call("GetLeaderboardAroundPlayer", {{"name", name}, {"count", count}}, onRows, onError);
}

bool ListMemberships(const EntityKey& player, OnResult<std::vector<Membership>> onMemberships, OnError onError) {
    return Call("ListMemberships", {{"entity", player}}, onMemberships, onError);
}

bool GetGroupObjects(const EntityKey& group, OnResult<GroupObjects> onObjects, OnError onError) {
    return Call("GetGroupObjects", {{"group", group}}, onObjects, onError);
}

bool SetGroupObject(const EntityKey& group, std::int64_t expectedVersion, const std::string& name, const Json& object,
                    OnDone onDone, OnError onError) {
    return Call("SetGroupObject",
                {{"group", group}, {"expectedVersion", expectedVersion}, {"name", name}, {"object", object}}, onDone,
                onError);
}

bool CallFunction(const std::string& name, const Json& argument, OnResult<Json> onResult, OnError onError,
                  RecordCall record) {
    return Send("CallFunction", {{"name", name}, {"argument", argument}, {"record", record == RecordCall::AsEvent}},
                std::move(onResult), std::move(onError), Repeat::ActsAgain);
}

std::string TextOf(const Json& result) {
    if (result.is_null()) return "";
    if (result.is_boolean()) return result.get<bool>() ? "True" : "False";
    return result.is_string() ? result.get<std::string>() : ToText(result);
}

}  // namespace kestrune::Backend
