#include "online/rooms/LobbyViewableParameters.h"

#include <algorithm>
#include <ranges>

namespace kestrune {
namespace {

/// A PIN is stored as a number in this base, its first character the most significant.
constexpr std::string_view PinAlphabet = "-0123456789";
constexpr int PinBase = PinAlphabet.size();
constexpr size_t PinLength = 4;

}  // namespace

std::string LobbyViewableParameters::Pin() const {
    std::string pin = NoPin;
    int packed = PinBits.Read(options);
    for (char& character : pin | std::views::reverse) {
        character = PinAlphabet[packed % PinBase];
        packed /= PinBase;
    }
    return pin;
}

void LobbyViewableParameters::SetPin(std::string_view pin) {
    int packed = 0;
    for (const char character : pin.substr(pin.size() - std::min(pin.size(), PinLength))) {
        const size_t position = PinAlphabet.find(character);
        packed = packed * PinBase + (position == PinAlphabet.npos ? 0 : static_cast<int>(position));
    }
    PinBits.Write(options, packed);
}

}  // namespace kestrune
