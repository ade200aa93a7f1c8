#include "platform/base/Strings.h"
#include "server/calls/Accounts.h"
#include "server/calls/Economy.h"
#include "server/calls/Growth.h"
#include "server/calls/Passwords.h"

namespace kestrune::Server {
namespace {

/// Nothing renews a ticket, so it has to outlast any sitting.
constexpr Seconds TicketLifetime = 30 * Day;

/// The members of `record` and then `more`. An object that grows copies the members that it has, as their keys are
/// const, so room for all is made first: the result is most of what a login costs the database's thread.
Json WithMembers(Json record, std::initializer_list<std::pair<const char*, Json>> more) {
    Json result = Json::object();
    auto& members = result.get_ref<Json::object_t&>();
    members.reserve(record.size() + more.size());
    for (auto& [key, value] : record.get_ref<Json::object_t&>()) members.emplace_back(key, std::move(value));
    for (const auto& [key, value] : more) members.emplace_back(key, value);
    return result;
}

/// Lets `call.player` in.
Json Admit(Call& call, const Json& arguments, bool newlyCreated) {
    RequireThisTitle(arguments);
    const auto wanted = arguments.value("info", InfoRequest{});
    Storage& storage = call.storage;
    if (storage.PasswordHash(call.player)) RememberOwnersAddress(call);
    const LoginResult login{
        .newlyCreated = newlyCreated,
        .playerId = std::to_string(call.player),
        .entity = PlayerKey(call.player),
        .info = {AccountInfoOf(call), storage.GetMany({Shelf::Title}, wanted.titleDataKeys),
                 storage.GetMany(call.Own(Shelf::User), wanted.userDataKeys),
                 storage.GetMany(call.Own(Shelf::ReadOnly), wanted.userReadOnlyDataKeys), InventoryOf(call)},
    };
    return WithMembers(login, {{"ticket", storage.IssueToken(TokenPurpose::Login, call.player,
                                                             call.now + TicketLifetime, call.config.ticketsPerPlayer)},
                               {"sandboxStore", call.config.sandboxStore}});
}

Json AdmitByLink(Call& call, const Json& arguments, const Link& link, bool createAccount) {
    const std::optional<PlayerId> known = call.storage.FindLink(link.kind, link.key);
    Require(known || createAccount, ErrorCode::UnknownAccount, "This device has no account yet.");
    call.player = known ? *known : OpenAccount(call);
    if (!known) call.storage.SetLink(call.player, link.kind, link.key);
    return Admit(call, arguments, !known);
}

Json LoginWithDevice(Call& call, const Json& arguments) {
    return AdmitByLink(call, arguments, DeviceLinkOf(arguments), Field<bool>(arguments, "createAccount"));
}

Json LoginWithProvider(const SlowCall& slow, const Json& arguments) {
    const Link link = VerifiedIdentityOf(slow.config, arguments);
    return slow.transact([&](Call& call) { return AdmitByLink(call, arguments, link, true); });
}

/// What a password login names.
struct PasswordLogin {
    bool byEmail;
    std::string_view kind;
    std::string key;
    std::string password;
};

PasswordLogin PasswordLoginOf(const Json& arguments) {
    const bool byEmail = arguments.contains(EmailLink);
    const std::string_view kind = byEmail ? EmailLink : UserNameLink;
    PasswordLogin login{byEmail, kind, ToLower(Field<std::string>(arguments, kind)),
                        Field<std::string>(arguments, "password")};
    Require(!login.key.empty() && !login.password.empty(), ErrorCode::Malformed,
            "Enter your login ID and your password.");
    return login;
}

/// The hash of the account's password; the caller is its player.
std::string FindAccount(Call& call, const PasswordLogin& login) {
    call.player = call.storage.FindLink(login.kind, login.key).value_or(0);
    Require(call.player, ErrorCode::UnknownAccount, "There is no account with that login ID.");
    return call.storage.PasswordHash(call.player).value_or("");
}

/// An unknown account, or a try that must wait, costs no hash.
Json CheckPasswordLogin(Call& call, const Json& arguments) {
    FindAccount(call, PasswordLoginOf(arguments));
    RequireNoPasswordWait(call);
    CountStrangersGuess(call);
    return {};
}

Json LoginWithPassword(const SlowCall& slow, const Json& arguments) {
    const PasswordLogin login = PasswordLoginOf(arguments);
    const std::string hash = slow.transact([&](Call& call) {
        const std::string stored = FindAccount(call, login);
        CountPasswordAttempt(call);
        return Json(stored);
    });
    const bool matches = PasswordMatches(hash, login.password);
    return slow.transact([&](Call& call) {
        // The password may have been reset while it was being checked.
        Require(FindAccount(call, login) == hash && matches,
                login.byEmail ? ErrorCode::WrongEmailPassword : ErrorCode::WrongPassword, "That password is wrong.");
        ForgetPasswordAttempts(call);
        return Admit(call, arguments, false);
    });
}

Json Register(const SlowCall& slow, const Json& arguments) {
    const Credentials credentials = CredentialsOf(slow.config, arguments);
    return slow.transact([&](Call& call) {
        call.player = OpenAccount(call);
        GiveCredentials(call, credentials);
        return Admit(call, arguments, true);
    });
}

/// Names that are taken, or an address that may make no more accounts this hour, cost no hash.
Json CheckRegistration(Call& call, const Json& arguments) {
    CheckCredentials(call, arguments);
    RequireRoomForAccount(call);
    return {};
}

constexpr Route Routes[] = {
    {"LoginWithDevice", LoginWithDevice, Access::Anyone},
    {.name = "LoginWithProvider", .access = Access::Anyone, .slowHandler = LoginWithProvider},
    {.name = "LoginWithPassword",
     .access = Access::Anyone,
     .slowHandler = LoginWithPassword,
     .check = CheckPasswordLogin},
    {.name = "Register", .access = Access::Anyone, .slowHandler = Register, .check = CheckRegistration},
};

}  // namespace

std::span<const Route> LoginRoutes() { return Routes; }

}  // namespace kestrune::Server
