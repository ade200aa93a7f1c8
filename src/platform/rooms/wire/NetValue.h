#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace kestrune {

/// A value of one of the game's own types, in the byte form that was registered for its code.
struct CustomValue {
    std::uint8_t code = 0;
    std::vector<std::uint8_t> bytes;

    bool operator==(const CustomValue&) const = default;
    static auto Fields(auto& self) { return std::tie(self.code, self.bytes); }
};

/// What room properties, creation data and streams are made of. A value keeps its type on the wire.
using NetValue = std::variant<bool, std::int32_t, float, double, std::string, glm::vec3, glm::quat, CustomValue>;
using NetValues = std::vector<NetValue>;

/// A room's table of custom properties.
struct RoomProperties : std::map<std::string, NetValue, std::less<>> {
    using map::map;

    /// Empty when the key is missing or holds another type, which a peer is free to write.
    template <class T>
    std::optional<T> Get(std::string_view key) const {
        const auto found = find(key);
        const T* value = found == end() ? nullptr : std::get_if<T>(&found->second);
        return value ? std::optional<T>(*value) : std::nullopt;
    }
};

}  // namespace kestrune
