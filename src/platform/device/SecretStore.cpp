/*
 * Keeps named secrets in a map and writes the whole map, as JSON sealed with libsodium's
 * secretbox, when one of them changes. `Open` has to come first for anything to reach the disk: it
 * sets the path, loads or makes the key and replaces what the map held. `Credentials` and
 * `Keychain` are separate stores, and each needs its own `Open`.
 */
#include "platform/device/SecretStore.h"

#include <sodium.h>

#include "platform/base/Encoding.h"
#include "platform/base/Files.h"
#include "platform/base/Json.h"

namespace kestrune {
namespace {

constexpr size_t NonceSize = crypto_secretbox_NONCEBYTES, MacSize = crypto_secretbox_MACBYTES;

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::string Seal(std::string plain, std::string key) {
    // The layout is nonce, MAC, ciphertext. Each call draws a fresh nonce, because using one twice
    // under the same key would break the encryption.
    std::string sealed = SecureRandomBytes(NonceSize) + std::string(MacSize + plain.size(), '\0');
    crypto_secretbox_easy(Bytes(sealed) + NonceSize, Bytes(plain), plain.size(), Bytes(sealed), Bytes(key));
    return sealed;
}

/// Empty when the bytes were not sealed with this key.
std::string Unseal(std::string sealed, std::string key) {
    // Shorter input, such as the empty text of an absent file, would make the subtraction below
    // wrap around.
    if (sealed.size() < NonceSize + MacSize) return "";
    std::string plain(sealed.size() - NonceSize - MacSize, '\0');
    const int status = crypto_secretbox_open_easy(Bytes(plain), Bytes(sealed) + NonceSize, sealed.size() - NonceSize,
                                                  Bytes(sealed), Bytes(key));
    return status == 0 ? plain : "";
}

std::string ReadOrCreateKey(const std::filesystem::path& keyFile) {
    std::string key = ReadFile(keyFile).value_or("");
    if (key.size() == crypto_secretbox_KEYBYTES) return key;
    key = SecureRandomBytes(crypto_secretbox_KEYBYTES);
    ReplaceFile(keyFile, key);
    return key;
}

}  // namespace

void SecretStore::Open(const std::filesystem::path& file, const std::filesystem::path& keyFile) {
    file_ = file;
    key_ = ReadOrCreateKey(keyFile);
    secrets_.clear();
    const Json json = ParseJson(Unseal(ReadFile(file).value_or(""), key_)).value_or(Json::object());
    for (const auto& [name, secret] : json.items()) secrets_[name] = As<std::string>(secret).value_or("");
}

std::optional<std::string> SecretStore::Get(const std::string& name) const {
    const auto found = secrets_.find(name);
    if (found == secrets_.end()) return {};
    return found->second;
}

void SecretStore::Set(const std::string& name, const std::string& secret) {
    // An unchanged secret costs no write. A missing one differs even from an empty secret, so the
    // empty one is still stored.
    if (Get(name) == secret) return;
    secrets_[name] = secret;
    Save();
}

void SecretStore::Remove(const std::string& name) {
    if (secrets_.erase(name)) Save();
}

void SecretStore::Save() const {
    if (!file_.empty()) ReplaceFile(file_, Seal(ToText(Json(secrets_)), key_));
}

SecretStore& Credentials() {
    static SecretStore store;
    return store;
}

SecretStore& Keychain() {
    static SecretStore store;
    return store;
}

}  // namespace kestrune
