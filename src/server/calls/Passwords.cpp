#include "server/calls/Passwords.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>
#include <sodium.h>

#include "platform/base/Format.h"
#include "platform/base/Strings.h"

namespace kestrune::Server {
namespace {

/// Two passes over 19 MB: the usual advice for Argon2id on a server.
constexpr unsigned HashPasses = 2;
constexpr std::size_t HashBytes = 19 << 20;

constexpr int FreeAttempts = 5;
constexpr Seconds FirstWait = 4;
constexpr int MaxDoublings = 8;
/// Past its free tries in an hour, an account's next try from a stranger waits a second longer than the last, up to
/// this: some 90 more in an hour.
constexpr Seconds LongestStrangersWait = Minute;

/// An account keeps the counts of only so many addresses, and knows only so many as its owner's: from 2,048 addresses
/// it kept 2,048. The least of them make room; the whole account's count holds the rest back.
constexpr std::size_t KeptAddresses = 16;
/// An address that has logged in to the account counts as the owner's for so long after its last login.
constexpr Seconds OwnersFor = 30 * Day;
/// A known address's time of login is written again only after so long, so that a login costs no write.
constexpr Seconds OwnersRefresh = Day;

void PrepareSodium() {
    if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
}

/// The player's notes of wrong passwords, each for one address of his.
constexpr std::string_view AddressNotes[] = {"passwordAttempts", "nextPasswordAttempt"};
/// The whole account's, of addresses that have not logged in to it: the tries and the hour that they count.
constexpr std::string_view StrangersNotes[] = {"strangersGuesses", "strangersGuessesHour", "nextStrangersGuess"};
constexpr std::string_view OwnersNote = "ownersAddress";

/// The player's note of that name for the caller's address. Counted for the account alone, a stranger who guessed
/// once a second from elsewhere let the owner in once in eleven tries.
std::string ForAddress(const Call& call, std::string_view note) {
    return call.address.empty() ? std::string(note) : fmt::format("{} {}", note, call.address);
}

/// The note's addresses, with their numbers.
std::vector<std::pair<std::string, std::int64_t>> AddressesOf(Call& call, std::string_view note) {
    std::vector<std::pair<std::string, std::int64_t>> addresses;
    const std::string prefix = fmt::format("{} ", note);
    for (const auto& [key, value] : call.storage.GetAll(call.Own(Shelf::PlayerNotes)))
        if (key.starts_with(prefix)) addresses.emplace_back(key.substr(prefix.size()), ParseInt64(value).value_or(0));
    return addresses;
}

/// Before the caller's address gets a note of that name, those of the addresses with the least numbers go, with their
/// `companions`, until fewer than `KeptAddresses` are left.
void MakeRoomForAddress(Call& call, std::string_view note, std::span<const std::string_view> companions) {
    const Shelf notes = call.Own(Shelf::PlayerNotes);
    if (call.address.empty() || call.storage.Get(notes, ForAddress(call, note))) return;
    auto addresses = AddressesOf(call, note);
    if (addresses.size() < KeptAddresses) return;
    std::ranges::sort(addresses, {}, &std::pair<std::string, std::int64_t>::second);
    for (std::size_t i = 0; i <= addresses.size() - KeptAddresses; ++i)
        for (const std::string_view companion : companions)
            call.storage.Erase(notes, fmt::format("{} {}", companion, addresses[i].first));
}

bool IsOwnersAddress(Call& call) {
    if (call.address.empty()) return true;  // inside the game's process
    return call.storage.GetNumber(call.Own(Shelf::PlayerNotes), ForAddress(call, OwnersNote)) + OwnersFor > call.now;
}

}  // namespace

void CountStrangersGuess(Call& call) {
    const int free = call.config.strangersGuessesPerAccountHour;
    if (free <= 0 || IsOwnersAddress(call)) return;
    const Shelf notes = call.Own(Shelf::PlayerNotes);
    const auto [count, hour, next] = StrangersNotes;
    if (const Seconds wait = call.storage.GetNumber(notes, next) - call.now; wait > 0)
        throw Refusal(ErrorCode::TooManyAttempts,
                      fmt::format("This account has had too many wrong passwords. Try again in {} s.", wait));

    const Seconds thisHour = call.now - call.now % Hour;
    const std::int64_t guesses =
        (call.storage.GetNumber(notes, hour) == thisHour ? call.storage.GetNumber(notes, count) : 0) + 1;
    call.storage.SetNumber(notes, hour, thisHour);
    call.storage.SetNumber(notes, count, guesses);
    if (guesses > free) call.storage.SetNumber(notes, next, call.now + std::min(guesses - free, LongestStrangersWait));
}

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

void RequireNoPasswordWait(Call& call) {
    const Shelf notes = call.Own(Shelf::PlayerNotes);
    if (const Seconds wait = call.storage.GetNumber(notes, ForAddress(call, "nextPasswordAttempt")) - call.now;
        wait > 0)
        throw Refusal(ErrorCode::TooManyAttempts, fmt::format("Too many wrong passwords. Try again in {} s.", wait));
}

void CountPasswordAttempt(Call& call) {
    RequireNoPasswordWait(call);
    MakeRoomForAddress(call, "passwordAttempts", AddressNotes);
    const Shelf notes = call.Own(Shelf::PlayerNotes);
    const std::string count = ForAddress(call, "passwordAttempts");
    const std::int64_t attempts = call.storage.GetNumber(notes, count) + 1;
    call.storage.SetNumber(notes, count, attempts);
    if (attempts < FreeAttempts) return;
    const Seconds wait = FirstWait << std::min<std::int64_t>(attempts - FreeAttempts, MaxDoublings);
    call.storage.SetNumber(notes, ForAddress(call, "nextPasswordAttempt"), call.now + wait);
}

void ForgetPasswordAttempts(Call& call) {
    for (const std::string_view note : AddressNotes)
        call.storage.Erase(call.Own(Shelf::PlayerNotes), ForAddress(call, note));
}

void ForgetPasswordAttemptsOfEveryAddress(Call& call) {
    const Shelf notes = call.Own(Shelf::PlayerNotes);
    const auto isAttempts = [](std::string_view key) {
        key = key.substr(0, key.find(' '));
        return std::ranges::count(AddressNotes, key) + std::ranges::count(StrangersNotes, key) > 0;
    };
    for (const auto& [key, value] : call.storage.GetAll(notes))
        if (isAttempts(key)) call.storage.Erase(notes, key);
}

void RememberOwnersAddress(Call& call) {
    if (call.address.empty()) return;
    const Shelf notes = call.Own(Shelf::PlayerNotes);
    const std::string note = ForAddress(call, OwnersNote);
    if (call.storage.GetNumber(notes, note) + OwnersRefresh > call.now) return;
    MakeRoomForAddress(call, OwnersNote, std::array{OwnersNote});
    call.storage.SetNumber(notes, note, call.now);
}

}  // namespace kestrune::Server
