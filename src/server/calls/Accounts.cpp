/*
 * Ties sign-ins and names to accounts, and tells from them and from stored flags what a player may
 * do. Slow work, which is hashing a password or asking a provider, comes before slow.transact, so
 * that the service's lock is free meanwhile; the step inside it then tests and writes in one
 * transaction. Another request may have come in between, so a test made before the slow work does
 * not count for the write and is made again beside it.
 */
#include "server/calls/Accounts.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>

#include <re2/re2.h>

#include "platform/backend/wire/DisplayName.h"
#include "platform/base/Encoding.h"
#include "platform/base/Settings.h"
#include "platform/base/Strings.h"
#include "server/calls/Names.h"
#include "server/calls/Passwords.h"

namespace kestrune::Server {
namespace {

// Bounds device ids and e-mail addresses. It counts bytes, so a domain in a non-Latin alphabet
// uses it up with fewer letters.
constexpr std::size_t MaxLinkBytes = 254;

/// A game-services code works once with its provider, but the game sends it again to log in after a refused link.
constexpr Seconds VerifiedLifetime = 10 * Minute;

/// The identities of tokens that were verified lately, by a digest of the provider and the token.
class VerifiedTokens {
public:
    // Drops whatever has expired before it looks, which also keeps the map from growing for as
    // long as the process runs. An identity added at second 1000 is found until 1599 and gone at
    // 1600. The result is a copy, because another thread may erase the entry once the lock is
    // released.
    std::optional<std::string> Find(const std::string& digest, Seconds now) {
        const std::scoped_lock lock(mutex_);
        std::erase_if(identities_, [now](const auto& entry) { return entry.second.expires <= now; });
        const auto found = identities_.find(digest);
        return found == identities_.end() ? std::nullopt : std::optional(found->second.identity);
    }

    void Add(const std::string& digest, std::string identity, Seconds now) {
        const std::scoped_lock lock(mutex_);
        identities_[digest] = {std::move(identity), now + VerifiedLifetime};
    }

private:
    struct Verified {
        std::string identity;
        Seconds expires;
    };
    // Slow handlers call in from several threads without holding the service's lock, so the map
    // needs its own.
    std::mutex mutex_;
    std::unordered_map<std::string, Verified> identities_;
};

// Upper and lower case are alike, so "True" counts as set. A missing flag and any other text, such
// as "yes", count as not set.
bool IsSet(Call& call, Shelf::Kind shelf, std::string_view flag) {
    return IsOneOf(ToLower(call.storage.Get(call.Own(shelf), flag).value_or("")), {"1", "true"});
}

Json AddCredentials(const SlowCall& slow, const Json& arguments) {
    // Hashing comes before the transaction. By now the route's check has refused a taken name or
    // address, so such a request does not cost a hash.
    const Credentials credentials = CredentialsOf(slow.config, arguments);
    return slow.transact([&](Call& call) {
        Require(!call.storage.PasswordHash(call.player), ErrorCode::AlreadyLinked,
                "This account already has a login ID and password.");
        GiveCredentials(call, credentials);
        RememberOwnersAddress(call);
        return Json();
    });
}

Json LinkProvider(const SlowCall& slow, const Json& arguments) {
    const Link link = VerifiedIdentityOf(slow.config, arguments);
    return slow.transact([&](Call& call) {
        // An account has one identity per provider. This test comes first, so a player who links
        // the same identity twice hears that he is already linked, not that another account has
        // it.
        Require(!call.storage.LatestLink(call.player, link.kind), ErrorCode::AlreadyLinked,
                "This account is already linked to such a sign-in.");
        Require(!call.storage.FindLink(link.kind, link.key), ErrorCode::IdentityTaken,
                "That sign-in belongs to another account.");
        call.storage.SetLink(call.player, link.kind, link.key);
        return Json();
    });
}

Json LinkDevice(Call& call, const Json& arguments) {
    const Link link = DeviceLinkOf(arguments);
    // A device that nobody holds counts as the caller's own, so it passes without `force`. If
    // account 7 holds it and account 9 asks, the request is refused unless `force` is true.
    const PlayerId owner = call.storage.FindLink(link.kind, link.key).value_or(call.player);
    Require(Field<bool>(arguments, "force") || owner == call.player,
            link.kind == WireName(DeviceIdKind::Custom) ? ErrorCode::CustomIdTaken : ErrorCode::DeviceIdTaken,
            "This device is attached to another account.");
    call.storage.SetLink(call.player, link.kind, link.key);
    // Trimming comes after the new link is set, so that the new one counts as the latest and
    // stays. With a limit of 16, a seventeenth device pushes out the oldest.
    call.storage.KeepLatestLinks(call.player, link.kind, call.config.devicesPerPlayer);
    return {};
}

Json SetDisplayName(Call& call, const Json& arguments) {
    // By the number of the broken rule.
    constexpr std::pair<ErrorCode, const char*> Refusals[] = {
        {ErrorCode::NameUnavailable, "A display name must contain 3-25 characters."},
        {ErrorCode::ProfaneName, "A display name must not contain vulgarity."},
        {ErrorCode::NameUnavailable, "A display name must contain only ASCII letters, digits and signs, no blanks."},
    };
    const std::string name = Field<std::string>(arguments, "name");
    if (const std::optional<NameFault> fault = DisplayNameFault(name, BadWords())) {
        // The fault's number is the index, so the rows must follow the order of NameFault, and a
        // new fault needs a row of its own.
        const auto [code, message] = Refusals[static_cast<int>(*fault)];
        throw Refusal(code, message);
    }
    // A free name and the player's present one both pass, so repeating the request does no harm.
    Require(call.storage.FindDisplayName(name).value_or(call.player) == call.player, ErrorCode::NameUnavailable,
            "That name is taken.");
    call.storage.SetDisplayName(call.player, name);
    return name;
}

constexpr Route Routes[] = {
    {.name = "AddCredentials", .slowHandler = AddCredentials, .check = CheckCredentials},
    {.name = "LinkProvider", .slowHandler = LinkProvider},
    {"LinkDevice", LinkDevice},
    {"SetDisplayName", SetDisplayName},
    {"GetAccountInfo", [](Call& call, const Json&) -> Json { return AccountInfoOf(call); }},
};

}  // namespace

// FindRoute keeps pointers into this table and views of its names for the life of the process, so
// the table must stay static.
std::span<const Route> AccountRoutes() { return Routes; }

Link DeviceLinkOf(const Json& arguments) {
    using enum DeviceIdKind;
    Link link{Field<std::string>(arguments, "kind"), Field<std::string>(arguments, "id")};
    // Device ids share their storage with user names, e-mail addresses and provider identities,
    // told apart by the kind alone. Without this test a request could write a link of another kind
    // and skip the tests that belong to it.
    if (!IsOneOf(link.kind, {WireName(Android), WireName(Ios), WireName(Custom)})) throw BadField("kind");
    if (link.key.empty() || link.key.size() > MaxLinkBytes) throw BadField("id");
    return link;
}

Link VerifiedIdentityOf(const Config& config, const Json& arguments) {
    const std::string kind = Field<std::string>(arguments, "provider");
    const std::string token = Field<std::string>(arguments, "token");
    for (const IdentityProvider provider : {IdentityProvider::Social, IdentityProvider::GameServices}) {
        if (kind != WireName(provider)) continue;
        Require(config.verifyIdentity != nullptr, ErrorCode::Refused, "This server does not offer that sign-in.");
        // One cache for the whole process, so a token verified for one request is known to the
        // next, whichever route it takes.
        static VerifiedTokens verified;
        // The provider is part of the digest, so the same text sent for two providers makes two
        // entries. The token itself is not kept.
        const std::string digest = ToBase64(Sha256(kind + ":" + token));
        if (std::optional<std::string> identity = verified.Find(digest, config.clock())) return {kind, *identity};
        const std::optional<std::string> identity = config.verifyIdentity(provider, token);
        // A failure is not remembered: the same token sent again goes to the verifier again.
        Require(identity.has_value(), ErrorCode::Forbidden, "That sign-in could not be verified.");
        // The clock is read anew because the verifier may have taken a while; the lifetime runs
        // from its answer.
        verified.Add(digest, *identity, config.clock());
        return {kind, *identity};
    }
    throw BadField("provider");
}

namespace {

/// The registration, its form checked, with its user name and e-mail address in lower case.
Registration FormOf(const Json& arguments) {
    static const RE2 userNamePattern("[0-9A-Za-z]{3,20}");
    // A domain's labels may hold letters of any alphabet, as the game's form lets them; "\w" knows only ASCII.
    static const RE2 emailPattern(R"([0-9A-Za-z][\w+.-]*@([\pL\p{Nd}_-]+\.)+[0-9A-Za-z]{2,})");
    // A missing field or one of the wrong type throws a Json exception here, which the service
    // answers as a malformed request.
    const auto [userName, email, password] = arguments.get<Registration>();
    Require(RE2::FullMatch(userName, userNamePattern), ErrorCode::BadUserName,
            "A login ID must contain 3-20 letters and digits.");
    Require(!IsProfane(userName), ErrorCode::ProfaneName, "A login ID must not contain vulgarity.");
    Require(email.size() <= MaxLinkBytes && RE2::FullMatch(email, emailPattern), ErrorCode::BadEmail,
            "That is not a valid e-mail address.");
    // Links are stored and looked up in this form, so "Anna" and "ANNA" are one login ID. The
    // password keeps its case.
    return {ToLower(userName), ToLower(email), password};
}

// Expects both in lower case, as FormOf gives them. If both are taken, the answer names the login
// ID.
void RequireFree(Call& call, std::string_view userName, std::string_view email) {
    Require(!call.storage.FindLink(UserNameLink, userName), ErrorCode::UserNameTaken, "That login ID is taken.");
    Require(!call.storage.FindLink(EmailLink, email), ErrorCode::EmailTaken,
            "That e-mail address already has an account.");
}

}  // namespace

Credentials CredentialsOf(const Config& config, const Json& arguments) {
    const auto [userName, email, password] = FormOf(arguments);
    return {userName, email, HashNewPassword(config, password)};
}

// Reserves nothing: two requests for one name can both pass here, and GiveCredentials then refuses
// the later one.
Json CheckCredentials(Call& call, const Json& arguments) {
    const Registration registration = FormOf(arguments);
    RequireFree(call, registration.userName, registration.email);
    return {};
}

// Must run inside a transaction with call.player set. The test and the three writes belong
// together, as IsRecoverable takes a user name as proof that the account has a password too.
void GiveCredentials(Call& call, const Credentials& credentials) {
    RequireFree(call, credentials.userName, credentials.email);
    call.storage.SetLink(call.player, UserNameLink, credentials.userName);
    call.storage.SetLink(call.player, EmailLink, credentials.email);
    call.storage.SetPasswordHash(call.player, credentials.passwordHash);
}

void RequireThisTitle(const Json& arguments) {
    Require(Field<std::string>(arguments, "titleId") == Settings::TitleId(), ErrorCode::Refused,
            "This server belongs to another game.");
}

EntityKey PlayerKey(PlayerId player) { return {std::to_string(player), "player"}; }

AccountInfo AccountInfoOf(Call& call) {
    const TextMap links = call.storage.LatestLinks(call.player);
    // A kind without a link gives an empty optional. With several devices of one kind, the latest
    // link is the one shown.
    const auto idOf = [&](DeviceIdKind kind) -> std::optional<std::string> {
        const auto found = links.find(WireName(kind));
        return found == links.end() ? std::nullopt : std::optional(found->second);
    };
    return {call.storage.DisplayName(call.player), idOf(DeviceIdKind::Android), idOf(DeviceIdKind::Ios),
            idOf(DeviceIdKind::Custom)};
}

// Device ids do not count, since they are lost with the device. The e-mail address needs no test,
// because GiveCredentials sets it along with the user name.
bool IsRecoverable(Call& call) {
    const auto has = [&](std::string_view kind) { return call.storage.LatestLink(call.player, kind).has_value(); };
    return has(UserNameLink) || has(WireName(IdentityProvider::Social)) ||
           has(WireName(IdentityProvider::GameServices));
}

bool IsRestricted(Call& call) { return IsSet(call, Shelf::ReadOnly, "isRestricted"); }

// A ban in either shelf is enough. An account that has just a device id may not compete even with
// no flag set, until it gains credentials or a provider's identity.
bool MayCompete(Call& call) {
    const bool banned = IsSet(call, Shelf::ReadOnly, "isBanned") || IsSet(call, Shelf::ReadOnly, "isDeviceIDBanned") ||
                        IsSet(call, Shelf::User, "isBanned");
    return IsRecoverable(call) && !IsRestricted(call) && !banned;
}

}  // namespace kestrune::Server
