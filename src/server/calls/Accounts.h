#pragma once

#include "server/Call.h"

namespace kestrune::Server {

/// The kinds of link that are not a device's or a provider's. Their keys are kept in lower case.
inline constexpr std::string_view UserNameLink = "userName";
inline constexpr std::string_view EmailLink = "email";

/// The key of a link that a request names.
struct Link {
    std::string kind;
    std::string key;
};

Link DeviceLinkOf(const Json& arguments);
/// Asks the verifier, which may be slow.
Link VerifiedIdentityOf(const Config& config, const Json& arguments);

/// A registration whose form has been checked.
struct Credentials {
    std::string userName;
    std::string email;
    std::string passwordHash;
};

/// Slow: it hashes the password.
Credentials CredentialsOf(const Config& config, const Json& arguments);
/// Whether a registration could be taken as it stands, before its password is hashed.
Json CheckCredentials(Call& call, const Json& arguments);
void GiveCredentials(Call& call, const Credentials& credentials);

void RequireThisTitle(const Json& arguments);

EntityKey PlayerKey(PlayerId player);
AccountInfo AccountInfoOf(Call& call);

/// Whether the caller can reach his account from another device; otherwise he is a guest.
bool IsRecoverable(Call& call);
bool IsRestricted(Call& call);
/// Guests, and restricted and banned players, stay out of tournaments.
bool MayCompete(Call& call);

}  // namespace kestrune::Server
