#pragma once

#include <optional>
#include <string>
#include <string_view>

// Bytes travel in std::string.
namespace kestrune {

std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

/// Lower case.
std::string ToHex(std::string_view bytes);

/// The 32 bytes of the digest.
std::string Sha256(std::string_view bytes);

/// Unpredictable bytes for keys and ids. Game rules use `Random`, which a seed repeats.
std::string SecureRandomBytes(size_t count);

}  // namespace kestrune
