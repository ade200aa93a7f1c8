/*
 * Judges names by length and bytes, and loads the list of refused words once.
 */
#include "server/calls/Names.h"

#include <algorithm>

#include "platform/base/Files.h"
#include "platform/base/Strings.h"

namespace kestrune::Server {

bool IsPrintable(std::string_view name, std::size_t shortest, std::size_t longest) {
    const std::size_t length = CharacterCount(name);
    // As unsigned, bytes from 0x80 up, as in UTF-8 letters, do not pass for control characters.
    return length >= shortest && length <= longest &&
           std::ranges::none_of(name, [](unsigned char byte) { return byte < ' ' || byte == 0x7F; });
}

const WordFilter& BadWords() {
    static const WordFilter filter(ReadAsset("texts/BadWords.txt"));
    return filter;
}

}  // namespace kestrune::Server
