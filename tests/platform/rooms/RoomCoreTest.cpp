/*
 * Tests the message codec and the room server's core directly, without a client in between. Raw
 * clients encode any request they like and hand it to the core, which answers through Deliver or
 * throws them out through Expel; both are recorded for the checks. The clock stands still at 0, so
 * nothing here depends on time passing.
 */
#include "platform/rooms/wire/RoomCore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace kestrune {
namespace {

using namespace RoomWire;

const NetValues EveryType{
    true, -7, 1.5f, 2.5, std::string("text"), glm::vec3(1, 2, 3), glm::quat(1, 2, 3, 4), CustomValue{0x20, {1, 2}}};

TEST(RoomCodecTest, KeepsEveryTypeAndRefusesDamagedMessages) {
    const Packet whole = EncodeRequest(Stream{1001, 3.25, EveryType});
    EXPECT_EQ(std::get<Stream>(DecodeRequest(whole).value()).values, EveryType);

    // Each shorter piece, the empty one included, must be refused rather than read as a smaller
    // message.
    for (size_t size = 0; size < whole.size(); ++size) EXPECT_FALSE(DecodeRequest({whole.data(), size})) << size;
    Packet padded = whole;
    padded.push_back(0);
    EXPECT_FALSE(DecodeRequest(padded));
    EXPECT_FALSE(DecodeRequest(Packet{200}));
    // The name alone fills the limit, so the request around it is too long.
    EXPECT_FALSE(DecodeRequest(EncodeRequest(SetName{std::string(MaxRequestBytes, 'x')})));
    EXPECT_FALSE(DecodeNotice(EncodeNotice(Stream{1001, 1, {NAN}})));
}

/// A client that sends whatever it likes.
struct RawClient : RoomCore::Peer {
    // Enters "Race" at once, so the first client built on a core creates the room and is its
    // master.
    explicit RawClient(RoomCore& server) : core(server) {
        core.Connect(*this);
        Send(Hello{"1"});
        Send(Enter{WayIn::JoinOrCreate, "Race", {.maxPlayers = 4}});
    }

    void Send(const Request& request) { core.Receive(*this, EncodeRequest(request)); }
    void Deliver(PacketView packet, Delivery) override { heard.push_back(DecodeNotice(packet).value()); }
    void Expel() override { expelled = true; }

    template <class Message>
    long Count() const {
        return std::ranges::count_if(heard,
                                     [](const Notice& notice) { return std::holds_alternative<Message>(notice); });
    }

    RoomCore& core;
    std::vector<Notice> heard;
    bool expelled = false;
};

TEST(RoomCoreTest, CarsAndScenesAreTakenOnlyFromTheirOwners) {
    RoomCore core([] { return 0.0; });
    RawClient master(core), forger(core), watcher(core);
    master.Send(Spawn{.view = 1001});
    // Refused although nobody has spawned 1002: the number does not belong to the forger.
    forger.Send(Spawn{.view = 1002});
    forger.Send(Stream{1001, 1, {1}});
    forger.Send(StoreScene{"elsewhere"});
    master.Send(Stream{1001, 1, {1}});
    // A car packet without values is not passed on, so the watcher counts one.
    master.Send(Stream{1001, 2, {}});
    EXPECT_EQ(watcher.Count<Spawn>(), 1);
    EXPECT_EQ(watcher.Count<Stream>(), 1);
    EXPECT_EQ(watcher.Count<StoreScene>(), 0);
}

// The four abuses are a flood of pings, ever new property keys, one large value over and over, and
// spawns cycling through a hundred numbers.
TEST(RoomCoreTest, AbusersAreExpelledAndTheRoomGoesOn) {
    const std::function<Request(int)> abuses[] = {
        [](int) { return Ping{}; },
        [](int i) {
            return RoomChange{.properties = {{std::to_string(i), i}}};
        },
        [](int) {
            return RoomChange{.properties = {{"T", std::string(4000, 'x')}}};
        },
        [](int i) { return Spawn{.view = 2001 + i % 100}; },
    };
    for (const auto& abuse : abuses) {
        RoomCore core([] { return 0.0; });
        RawClient honest(core), abuser(core);
        for (int i = 0; i < 5000 && !abuser.expelled; ++i) abuser.Send(abuse(i));
        EXPECT_TRUE(abuser.expelled);

        // One unreadable packet does not cost an honest client its place: its next change is still
        // accepted and comes back to it as the last thing heard.
        core.Receive(honest, Packet{255, 1, 2});
        honest.Send(RoomChange{.properties = {{"st", 1.0}}});
        EXPECT_EQ(honest.Count<PlayerLeft>(), 1);
        EXPECT_TRUE(std::get<RoomChanged>(honest.heard.back()).change.properties.contains("st"));
    }
}

}  // namespace
}  // namespace kestrune
