#include <fmt/format.h>

#include "platform/base/Encoding.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "server/calls/Accounts.h"
#include "server/calls/Growth.h"
#include "server/calls/Outbox.h"
#include "server/calls/Passwords.h"

namespace kestrune::Server {
namespace {

constexpr Seconds LinkLifetime = Hour;
/// A player who asked for a mail more than once may open the link of any of the last few.
constexpr int LiveLinks = 3;

constexpr const char* MailText = R"(To: {}
Subject: Reset your Vivudevo password

Open this link within an hour to choose a new password:

{}/reset#{}

If you did not ask for this, ignore this message.
)";

/// Counted before the address is looked up, so that a refusal tells nothing of whether it has an account. The
/// e-mail address is kept as a digest: the counts are no list of players' addresses.
void CountMail(Call& call, const std::string& email) {
    static RepeatedWarning fromOne(
        "[mail] An address has asked for the recovery mails it may this hour: refusing more");
    static RepeatedWarning toOne("[mail] An e-mail address has had the recovery mails it may this hour: refusing more");
    const Config& config = call.config;
    if (!call.address.empty())
        CountThisHour(call, {Shelf::MailsFrom}, call.address, config.recoveryMailsPerAddressHour, fromOne,
                      fmt::format("No more than {} recovery mails an hour can be asked for from one address. Please "
                                  "try again later.",
                                  config.recoveryMailsPerAddressHour));
    CountThisHour(call, {Shelf::MailsTo}, ToBase64(Sha256(email)), config.recoveryMailsPerAccountHour, toOne,
                  fmt::format("No more than {} recovery mails an hour can be sent to one e-mail address. Please try "
                              "again later.",
                              config.recoveryMailsPerAccountHour));
}

Json SendRecoveryEmail(const SlowCall& slow, const Json& arguments) {
    RequireThisTitle(arguments);
    const std::string email = ToLower(Field<std::string>(arguments, "email"));
    slow.transact([&](Call& call) {
        if (call.config.mailCommand.empty()) RequireRoomForData(call);
        CountMail(call, email);
        return Json();
    });
    const std::string token = slow.transact([&](Call& call) {
        const std::optional<PlayerId> player = call.storage.FindLink(EmailLink, email);
        Require(player.has_value(), ErrorCode::UnknownAccount, "There is no account with that e-mail address.");
        return Json(call.storage.IssueToken(TokenPurpose::PasswordReset, *player, call.now + LinkLifetime, LiveLinks));
    });
    if (SendMail(slow.config, fmt::format(MailText, email, slow.config.publicUrl, token))) return {};
    Log::Error("A recovery mail could not be sent");
    throw Refusal(ErrorCode::Refused, "The e-mail could not be sent. Please try again later.");
}

PlayerId ResetTokenOwner(Call& call, const Json& arguments) {
    const std::string token = Field<std::string>(arguments, "token");
    const PlayerId player = call.storage.FindToken(TokenPurpose::PasswordReset, token, call.now).value_or(0);
    Require(player, ErrorCode::Forbidden, "This link has expired or has been used.");
    return player;
}

/// A made-up token costs no hash: 16 addresses that sent them kept every password login of others waiting.
Json CheckResetToken(Call& call, const Json& arguments) {
    ResetTokenOwner(call, arguments);
    return {};
}

/// Called by the page that the mail's link opens. It also ends every login of the account.
Json ResetPassword(const SlowCall& slow, const Json& arguments) {
    const std::string hash = HashNewPassword(slow.config, Field<std::string>(arguments, "password"));
    return slow.transact([&](Call& call) {
        call.player = ResetTokenOwner(call, arguments);
        call.storage.SetPasswordHash(call.player, hash);
        call.storage.DeleteTokens(call.player);
        ForgetPasswordAttemptsOfEveryAddress(call);
        // The link came to the account's mailbox, so whoever opened it is the owner, as one who logged in would be.
        RememberOwnersAddress(call);
        Log::Info("Player {} has reset the password", call.player);
        return Json();
    });
}

constexpr Route Routes[] = {
    {.name = "SendRecoveryEmail", .access = Access::Anyone, .slowHandler = SendRecoveryEmail},
    {.name = "ResetPassword", .access = Access::Anyone, .slowHandler = ResetPassword, .check = CheckResetToken},
};

}  // namespace

std::span<const Route> RecoveryRoutes() { return Routes; }

}  // namespace kestrune::Server
