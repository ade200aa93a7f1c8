#pragma once

#include <stdexcept>

#include "platform/rooms/wire/NetValue.h"

namespace kestrune {

/// A packet was shorter than its reader expected or held another type. Only that packet is abandoned.
struct BadPacket : std::runtime_error {
    BadPacket() : std::runtime_error("a stream packet does not hold what its reader expects") {}
};

/// One packet of a networked object's stream: its owner writes typed values, the other members read them in order.
class NetStream {
public:
    /// A packet to be written.
    NetStream() = default;
    /// A packet to be read, sent at `sentAt` on the shared clock.
    NetStream(NetValues values, double sentAt) : values_(std::move(values)), sentAt_(sentAt), writing_(false) {}

    bool IsWriting() const { return writing_; }
    double SentAt() const { return sentAt_; }
    const NetValues& Values() const { return values_; }

    void Write(NetValue value) { values_.push_back(std::move(value)); }

    template <class T>
    T Read() {
        const T* value = std::get_if<T>(&Next());
        if (!value) throw BadPacket();
        return *value;
    }

    /// The next value, whatever its type.
    const NetValue& Next() {
        if (read_ == values_.size()) throw BadPacket();
        return values_[read_++];
    }

private:
    NetValues values_;
    std::size_t read_ = 0;
    double sentAt_ = 0;
    bool writing_ = true;
};

/// A component that also derives from this streams the state of the networked object that it sits on.
class NetObserver {
public:
    /// Called 20 times a second on the owner's device, and for each packet on the others.
    virtual void OnRoomServiceSerializeView(NetStream& stream) = 0;

protected:
    ~NetObserver() = default;
};

}  // namespace kestrune
