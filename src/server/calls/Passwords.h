#pragma once

#include "server/Call.h"

namespace kestrune::Server {

/// An Argon2id hash, which is slow by design. Refuses a password that is too short or too long.
std::string HashNewPassword(const Config& config, const std::string& password);
bool PasswordMatches(const std::string& hash, const std::string& password);

/// Refuses a try at the caller's password from the caller's address while that address must wait.
void RequireNoPasswordWait(Call& call);
/// Notes a try at the caller's password from the caller's address before it is judged, so that parallel guesses count
/// too. After a few in a row each must wait twice as long as the last, and one that comes early is refused. A stranger
/// who guesses so makes only his own address wait, not the owner's.
void CountPasswordAttempt(Call& call);
/// Notes a try at the caller's password for the whole account, unless the caller's address has logged in to it, so
/// that many addresses together cannot guess much more than one: past `Config::strangersGuessesPerAccountHour` in an
/// hour of the clock each must wait a second longer than the last, up to a minute, and one that comes early is
/// refused. A try that is then turned away as the server is busy stays counted, which holds back only strangers.
void CountStrangersGuess(Call& call);
/// After a login with the right password: the wrong ones of the caller's address.
void ForgetPasswordAttempts(Call& call);
/// After a new password: the wrong ones of every address, as the owner may have chosen it elsewhere, such as on his
/// phone.
void ForgetPasswordAttemptsOfEveryAddress(Call& call);

/// After a login to an account that has a password: the caller's address is the owner's, and its tries are not
/// counted for the whole account.
void RememberOwnersAddress(Call& call);

}  // namespace kestrune::Server
