#include <cstdio>

#include <fmt/format.h>

#include "platform/base/Encoding.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "server/calls/Accounts.h"
#include "server/calls/Passwords.h"

namespace kestrune::Server {
namespace {

constexpr Seconds LinkLifetime = Hour;

constexpr const char* MailText = R"(To: {}
Subject: Reset your Vivudevo password

Open this link within an hour to choose a new password:

{}/reset#{}

If you did not ask for this, ignore this message.
)";

/// The command is the operator's; nothing from a player reaches it but through its input.
bool PipeTo(const std::string& command, std::string_view mail) {
    FILE* input = popen(command.c_str(), "we");
    if (!input) return false;
    const bool written = std::fwrite(mail.data(), 1, mail.size(), input) == mail.size();
    return pclose(input) == 0 && written;
}

bool SendMail(const Config& config, std::string_view mail) {
    if (!config.mailCommand.empty()) return PipeTo(config.mailCommand, mail);
    const std::filesystem::path outbox = config.dataFolder / "outbox";
    std::filesystem::create_directories(outbox);
    return ReplaceFile(outbox / (ToHex(SecureRandomBytes(8)) + ".eml"), mail);
}

Json SendRecoveryEmail(const SlowCall& slow, const Json& arguments) {
    RequireThisTitle(arguments);
    const std::string email = ToLower(Field<std::string>(arguments, "email"));
    const std::string token = slow.transact([&](Call& call) {
        const std::optional<PlayerId> player = call.storage.FindLink(EmailLink, email);
        Require(player.has_value(), ErrorCode::UnknownAccount, "There is no account with that e-mail address.");
        return Json(call.storage.IssueToken(TokenPurpose::PasswordReset, *player, call.now + LinkLifetime));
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
