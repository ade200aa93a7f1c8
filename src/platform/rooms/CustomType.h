#pragma once

#include <functional>
#include <stdexcept>

#include "platform/rooms/wire/NetValue.h"

namespace kestrune {

/// Lets the room service carry one of the game's own types. Register it once, before the first `Pack` or `Unpack`.
template <class T>
class CustomType {
public:
    using Bytes = std::vector<std::uint8_t>;
    using Serializer = std::function<Bytes(const T&)>;
    using Deserializer = std::function<std::optional<T>(const Bytes&)>;

    static void Register(std::uint8_t code, Serializer serialize, Deserializer deserialize) {
        code_ = code;
        serialize_ = std::move(serialize);
        deserialize_ = std::move(deserialize);
    }

    static NetValue Pack(const T& value) {
        if (!serialize_) throw std::logic_error("A custom type is packed before it is registered");
        return CustomValue{code_, serialize_(value)};
    }

    /// Empty for a value of any other type.
    static std::optional<T> Unpack(const NetValue& value) {
        const auto* custom = std::get_if<CustomValue>(&value);
        if (!custom || !deserialize_ || custom->code != code_) return std::nullopt;
        return deserialize_(custom->bytes);
    }

private:
    static inline std::uint8_t code_ = 0;
    static inline Serializer serialize_;
    static inline Deserializer deserialize_;
};

}  // namespace kestrune
