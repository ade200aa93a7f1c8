#include "server/calls/Passwords.h"

#include <algorithm>

#include <fmt/format.h>
#include <sodium.h>

#include "platform/base/Strings.h"

namespace kestrune::Server {
namespace {

/// Two passes over 19 MB: the usual advice for Argon2id on a server.
constexpr unsigned HashPasses = 2;
constexpr std::size_t HashBytes = 19 << 20;

constexpr int FreeAttempts = 5;
constexpr Seconds FirstWait = 4;
constexpr int MaxDoublings = 8;

void PrepareSodium() {
    if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
}

/// The player's notes of wrong passwords, each for one address of his.
constexpr std::string_view AttemptNotes[] = {"passwordAttempts", "nextPasswordAttempt"};

/// The player's note of that name for the caller's address. Counted for the account alone, a stranger who guessed
/// once a second from elsewhere let the owner in once in eleven tries.
std::string ForAddress(const Call& call, std::string_view note) {
    return call.address.empty() ? std::string(note) : fmt::format("{} {}", note, call.address);
}

}  // namespace

std::string HashNewPassword(const Config& config, const std::string& password) {
    const std::size_t length = CharacterCount(password);
    Require(length >= 6 && length <= 100, ErrorCode::BadPassword, "A password must contain 6-100 characters.");
    PrepareSodium();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(hash, password.data(), password.size(), HashPasses,
                              config.throwaway ? crypto_pwhash_MEMLIMIT_MIN : HashBytes, crypto_pwhash_ALG_ARGON2ID13))
        throw std::bad_alloc();
    return hash;
}

bool PasswordMatches(const std::string& hash, const std::string& password) {
    PrepareSodium();
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

void CountPasswordAttempt(Call& call) {
    const Shelf notes = call.Own(Shelf::PlayerNotes);
    const std::string next = ForAddress(call, "nextPasswordAttempt"), count = ForAddress(call, "passwordAttempts");
    if (const Seconds wait = call.storage.GetNumber(notes, next) - call.now; wait > 0)
        throw Refusal(ErrorCode::TooManyAttempts, fmt::format("Too many wrong passwords. Try again in {} s.", wait));

    const std::int64_t attempts = call.storage.GetNumber(notes, count) + 1;
    call.storage.SetNumber(notes, count, attempts);
    if (attempts < FreeAttempts) return;
    const Seconds wait = FirstWait << std::min<std::int64_t>(attempts - FreeAttempts, MaxDoublings);
    call.storage.SetNumber(notes, next, call.now + wait);
}

void ForgetPasswordAttempts(Call& call) {
    for (const std::string_view note : AttemptNotes)
        call.storage.Erase(call.Own(Shelf::PlayerNotes), ForAddress(call, note));
}

void ForgetPasswordAttemptsOfEveryAddress(Call& call) {
    const Shelf notes = call.Own(Shelf::PlayerNotes);
    for (const auto& [key, value] : call.storage.GetAll(notes))
        if (std::ranges::count(AttemptNotes, key.substr(0, key.find(' '))) > 0) call.storage.Erase(notes, key);
}

}  // namespace kestrune::Server
