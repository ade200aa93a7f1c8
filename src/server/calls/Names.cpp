#include "server/calls/Names.h"

#include <algorithm>

#include "platform/base/Strings.h"

namespace kestrune::Server {

bool IsPrintable(std::string_view name, std::size_t shortest, std::size_t longest) {
    const std::size_t length = CharacterCount(name);
    return length >= shortest && length <= longest &&
           std::ranges::none_of(name, [](unsigned char byte) { return byte < ' ' || byte == 0x7F; });
}

bool IsProfane(std::string_view name) {
    return ContainsAny(ToLower(name), {"fuck", "asshole", "bitch", "bullshit", "shithead", "cocksucker", "whore"});
}

}  // namespace kestrune::Server
