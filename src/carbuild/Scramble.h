#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Encoding.h"

namespace kestrune {

/// Hides a text from a casual editor. It is no secrecy: the table is in the program.
struct Scrambler {
    std::string_view table;

    std::string Scramble(std::string text) const { return ToBase64(Masked(std::move(text))); }

    std::optional<std::string> Unscramble(std::string_view scrambled) const {
        auto bytes = FromBase64(scrambled);
        return bytes ? std::optional(Masked(std::move(*bytes))) : std::nullopt;
    }

private:
    std::string Masked(std::string bytes) const {
        size_t next = 0;
        for (char& byte : bytes) {
            byte ^= table[next];
            if (++next == table.size()) next = 0;
        }
        return bytes;
    }
};

}  // namespace kestrune
