/*
 * Converts bytes to and from text, hashes them and draws random ones through libsodium. Results
 * are sized first, and the library then writes straight into the string's buffer.
 */
#include "platform/base/Encoding.h"

#include <stdexcept>

#include <sodium.h>

namespace kestrune {
namespace {

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Writable(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

}  // namespace

std::string ToBase64(std::string_view bytes) {
    // The library's length includes the terminating zero, which std::string keeps beyond its size:
    // 3 bytes need 5 - 1 = 4 characters.
    std::string text(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL) - 1, '\0');
    sodium_bin2base64(text.data(), text.size() + 1, Bytes(bytes), bytes.size(), sodium_base64_VARIANT_ORIGINAL);
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    size_t length = 0;
    // Empty text skips the decoder and gives an empty string, not a failure. With no end pointer
    // passed, leftover characters after the base64 make the call fail.
    if (!text.empty() && sodium_base642bin(Writable(bytes), bytes.size(), text.data(), text.size(), " \t\r\n", &length,
                                           nullptr, sodium_base64_VARIANT_ORIGINAL) != 0)
        return {};
    bytes.resize(length);
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    std::string text(bytes.size() * 2, '\0');
    if (!bytes.empty()) sodium_bin2hex(text.data(), text.size() + 1, Bytes(bytes), bytes.size());
    return text;
}

std::string Sha256(std::string_view bytes) {
    std::string digest(crypto_hash_sha256_BYTES, '\0');
    crypto_hash_sha256(Writable(digest), Bytes(bytes), bytes.size());
    return digest;
}

std::string SecureRandomBytes(size_t count) {
    // Repeated calls are fine: once set up, sodium_init returns 1, and only a negative result is a
    // failure.
    if (sodium_init() < 0) throw std::runtime_error("The system has no source of random numbers.");
    std::string bytes(count, '\0');
    randombytes_buf(bytes.data(), count);
    return bytes;
}

}  // namespace kestrune
