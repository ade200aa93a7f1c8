/*
 * Turns requests and notices into packets and back. Writer and Reader mirror each other type by
 * type: numbers go raw, strings, lists and maps follow a count, and a variant follows its index.
 * No type names or field names are sent, so both ends must share the same message definitions.
 * Decode accepts a packet only if it is one whole, valid message.
 */
#include <bit>
#include <cmath>
#include <cstring>

#include "platform/rooms/wire/Messages.h"

namespace kestrune::RoomWire {
namespace {

static_assert(std::endian::native == std::endian::little, "numbers go on the wire as they lie in memory");

using Count = std::uint16_t;

// Fields gives a tuple of references to the members. Writer and Reader both walk it, so its order
// is the wire order.
template <class T>
concept Record = requires(T& record) {
    T::Fields(record);
};
template <class T>
concept Number = std::is_arithmetic_v<T>;
template <class T>
concept Enumeration = std::is_enum_v<T>;

class Writer {
public:
    Packet bytes;

    void Put(Number auto number) { Append(&number, sizeof number); }
    void Put(Enumeration auto value) { Put(static_cast<std::uint8_t>(value)); }
    void Put(const glm::vec3& v) { PutAll(v.x, v.y, v.z); }
    void Put(const glm::quat& q) { PutAll(q.x, q.y, q.z, q.w); }

    // The size goes first, in two bytes: "abc" takes five bytes, 3 and 0 and then the letters.
    void Put(const std::string& text) {
        Put(static_cast<Count>(text.size()));
        Append(text.data(), text.size());
    }
    void Put(const RoomProperties& properties) {
        Put(static_cast<Count>(properties.size()));
        for (const auto& [key, value] : properties) PutAll(key, value);
    }
    template <class T>
    void Put(const std::vector<T>& list) {
        Put(static_cast<Count>(list.size()));
        for (const T& item : list) Put(item);
    }
    template <class T>
    void Put(const std::optional<T>& value) {
        Put(value.has_value());
        if (value) Put(*value);
    }
    // The index stands for the type, so moving an alternative within the variant changes the
    // format.
    template <class... Ts>
    void Put(const std::variant<Ts...>& value) {
        Put(static_cast<std::uint8_t>(value.index()));
        std::visit([this](const auto& held) { this->Put(held); }, value);
    }
    template <Record T>
    void Put(const T& record) {
        std::apply([this](const auto&... fields) { this->PutAll(fields...); }, T::Fields(record));
    }

private:
    void PutAll(const auto&... values) { (Put(values), ...); }

    void Append(const void* data, std::size_t size) {
        const auto* first = static_cast<const std::uint8_t*>(data);
        bytes.insert(bytes.end(), first, first + size);
    }
};

/// Every `Get` answers false when the bytes are no value of that type.
class Reader {
public:
    explicit Reader(PacketView bytes) : rest_(bytes) {}

    bool AtEnd() const { return rest_.empty(); }

    template <Number T>
    bool Get(T& number) {
        if (!Take(&number, sizeof number)) return false;
        // Arbitrary bytes may spell NaN or infinity, which no field is allowed to hold.
        if constexpr (std::is_floating_point_v<T>) return std::isfinite(number);
        return true;
    }
    // A raw copy of, say, 2 into a bool would be undefined, so the byte is checked first.
    bool Get(bool& flag) { return GetUpTo(flag, true); }
    template <Enumeration T>
    bool Get(T& value) {
        return GetUpTo(value, T::Last);
    }
    bool Get(glm::vec3& v) { return GetAll(v.x, v.y, v.z); }
    bool Get(glm::quat& q) { return GetAll(q.x, q.y, q.z, q.w); }

    bool Get(std::string& text) {
        Count size = 0;
        // Checked before the resize, so a short packet that claims 60000 characters allocates
        // nothing.
        if (!Get(size) || size > rest_.size()) return false;
        text.resize(size);
        return Take(text.data(), size);
    }
    bool Get(RoomProperties& properties) {
        return Repeat([&] {
            std::string key;
            return Get(key) && Get(properties[key]);
        });
    }
    // Grows with the items read and not by the claimed count, so too high a count fails where the
    // bytes end.
    template <class T>
    bool Get(std::vector<T>& list) {
        return Repeat([&] { return Get(list.emplace_back()); });
    }
    template <class T>
    bool Get(std::optional<T>& value) {
        bool present = false;
        return Get(present) && (!present || Get(value.emplace()));
    }
    template <class... Ts>
    bool Get(std::variant<Ts...>& value) {
        std::uint8_t wanted = 0;
        int index = 0;
        // Tries the alternatives in order: for 2, the first two fail the comparison, and the third
        // type is built and read. If that read fails the fold runs on, but index has passed
        // wanted, so nothing else matches. An index beyond the last alternative gives false.
        return Get(wanted) && ((index++ == wanted && Get(value.template emplace<Ts>())) || ...);
    }
    template <Record T>
    bool Get(T& record) {
        return std::apply([this](auto&... fields) { return this->GetAll(fields...); }, T::Fields(record));
    }

private:
    bool GetAll(auto&... values) { return (Get(values) && ...); }

    template <class T>
    bool GetUpTo(T& value, T last) {
        std::uint8_t byte = 0;
        if (!Get(byte) || byte > static_cast<std::uint8_t>(last)) return false;
        value = static_cast<T>(byte);
        return true;
    }

    bool Repeat(auto getItem) {
        Count count = 0;
        if (!Get(count)) return false;
        for (int i = 0; i < count; ++i) {
            if (!getItem()) return false;
        }
        return true;
    }

    bool Take(void* into, std::size_t size) {
        if (size > rest_.size()) return false;
        std::memcpy(into, rest_.data(), size);
        rest_ = rest_.subspan(size);
        return true;
    }

    PacketView rest_;
};

Packet Encode(const auto& value) {
    constexpr std::size_t UsualBytes = 160;
    Writer writer;
    writer.bytes.reserve(UsualBytes);
    writer.Put(value);
    // A member is not moved on return by itself, so without the move the bytes would be copied.
    return std::move(writer.bytes);
}

template <class Message>
std::optional<Message> Decode(PacketView packet, std::size_t maxBytes) {
    Reader reader(packet);
    Message message;
    // Bytes left over make the packet invalid just as missing ones do. A failed read may leave
    // message half filled, so it is dropped whole.
    if (packet.size() > maxBytes || !reader.Get(message) || !reader.AtEnd()) return std::nullopt;
    return message;
}

}  // namespace

Packet EncodeRequest(const Request& request) { return Encode(request); }
Packet EncodeNotice(const Notice& notice) { return Encode(notice); }
std::optional<Request> DecodeRequest(PacketView packet) { return Decode<Request>(packet, MaxRequestBytes); }
std::optional<Notice> DecodeNotice(PacketView packet) { return Decode<Notice>(packet, MaxNoticeBytes); }
// Includes the two bytes of the count, so an empty map has size 2.
std::size_t EncodedSize(const RoomProperties& properties) { return Encode(properties).size(); }

}  // namespace kestrune::RoomWire
