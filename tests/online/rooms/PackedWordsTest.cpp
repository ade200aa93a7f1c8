/*
 * Holds the bit layouts of a room's and a car's packed integers, and the length of a car's packet,
 * to fixed numbers, so that a change to the wire format shows up. Words filled through their
 * setters are compared with words built by hand from shifts, and then read back to show what
 * becomes of input out of range. The packet cases write to a stream, count its values and read
 * them again.
 */
#include <gtest/gtest.h>

#include "online/rooms/CarPacket.h"
#include "online/rooms/RaceRoomParameters.h"

namespace kestrune {
namespace {

TEST(PackedWordsTest, TheOptionsWordHasItsWireLayout) {
    LobbyViewableParameters word;
    EXPECT_EQ(word.Pin(), "----");
    EXPECT_EQ(word.Lane(), Lane::Right);
    EXPECT_EQ(word.RaceDistance(), Distance::EighthMile);

    word.SetRoomFull(true);
    word.SetLane(Lane::Left);
    word.SetTrack(Location::street);
    word.SetTree(TreeType::Pro);
    word.SetNameColor(NameColors::verified);
    word.SetTagColor(TagColors::black);
    word.SetRoomType(RoomType::CustomWarzone);
    word.SetPin("9999");
    word.SetRaceDistance(Distance::QuarterMile);
    // The PIN fills bits 17 to 30 as a base-11 number in which a dash is 0 and a digit d is d + 1,
    // so 9999 gives 11^4 - 1 = 14640. Bit 31 is in use as well, hence the unsigned shift and the
    // cast.
    const std::uint32_t expected = 1 | 4 | 3 << 3 | 2 << 5 | 1 << 7 | 11 << 9 | 12 << 13 | 14640u << 17 | 1u << 31;
    EXPECT_EQ(word.options, static_cast<std::int32_t>(expected));

    // The last four characters count, with dashes filling up the left: x1234y is cut to 234y,
    // whose y then becomes a dash.
    for (const auto& [typed, read] : {std::pair{"1-34", "1-34"}, {"07", "--07"}, {"", "----"}, {"x1234y", "234-"}}) {
        word.SetPin(typed);
        EXPECT_EQ(word.Pin(), read);
        EXPECT_EQ(word.options & ~0x7FFE0000, static_cast<std::int32_t>(expected & ~0x7FFE0000u));
    }
}

TEST(PackedWordsTest, TheRestrictionsWordKeepsItsRanges) {
    LobbyViewableRestrictions word;
    word.SetIndexDialIn({0, 3, 4, 8});
    word.SetIndexDialIn({2, 0, 0, 0});
    // Dial-ins count in hundredths from 3.49, so 8.50 is stored as 850 - 349 = 501. Neither 3.48
    // nor 20.00 fits, and the word still reads 3.49.
    EXPECT_EQ(word.IndexDialIn(), (DialDigits{0, 3, 4, 9}));
    word.SetIndexDialIn({0, 8, 5, 0});
    EXPECT_EQ(word.options, 501 << 21);
    word.SetIndexDialIn({1, 9, 9, 9});
    word.SetCustomWarzoneNameCode(20000);
    EXPECT_EQ(word.CustomWarzoneNameCode(), 16383);
    EXPECT_EQ(word.IndexDialIn(), (DialDigits{1, 9, 9, 9}));
}

TEST(PackedWordsTest, TheStatusWordClampsWhatDoesNotFit) {
    // Gear is stored plus one, so that -1 fits as 0; the dial-in is stored in hundredths. 8.9f
    // lies just below 8.9, so cutting instead of rounding would give 889.
    const VehicleStatus staged{.PreStage = true, .Lane = Lane::Left, .Gear = 2, .DialIn = 8.9f};
    EXPECT_EQ(staged.Status(), 1 << 7 | 1 << 14 | 3 << 16 | 890 << 19);
    EXPECT_EQ(VehicleStatus::FromStatus(staged.Status()), staged);
    EXPECT_EQ(VehicleStatus::FromStatus(3 << 14), (VehicleStatus{.Lane = Lane::Right, .Gear = -1}));
    // Three bits hold at most 7, which is gear 6, and eleven bits hold at most 2047, which is
    // 20.47.
    EXPECT_EQ(VehicleStatus::FromStatus(VehicleStatus{.Gear = 9, .DialIn = 99}.Status()),
              (VehicleStatus{.Gear = 6, .DialIn = 20.47f}));
}

TEST(CarPacketTest, CarriesOnlyTheNewestFigures) {
    // A later figure replaces the earlier ones: with the sixty-foot time known the reaction is
    // left out and reads as 0. A finish brings back all six.
    const struct {
        VehicleStatus status;
        size_t values;
        std::array<float, 6> figures;
    } cases[] = {
        {{.WillSendName = true}, 8, {}},
        {{.Stage = true}, 6, {}},
        {{.Stage = true, .HasReaction = true}, 7, {1}},
        {{.HasReaction = true, .HasSixtyFoot = true}, 7, {0, 2}},
        {{.HasSixtyFoot = true, .HasEighth = true}, 8, {0, 0, 3, 4}},
        {{.HasFinished = true, .WillSendName = true}, 16, {1, 2, 3, 4, 5, 6}},
    };
    for (auto [status, count, figures] : cases) {
        status.Lane = Lane::Right;
        NetStream out;
        CarPacket{status, "Alex", {1, 2, 3, 4, 5, 6}, {"a", "b", "c"}, 42, {.position = {1, 2, 3}}}.Write(out);
        EXPECT_EQ(out.Values().size(), count);

        NetStream in(out.Values(), 1);
        const CarPacket packet = CarPacket::Read(in);
        EXPECT_EQ(packet.figures, figures);
        EXPECT_EQ(packet.motion.position, Vec3(1, 2, 3));

        // One value short must be an error, not a packet with a default at its end.
        NetStream cut({out.Values().begin(), out.Values().end() - 1}, 1);
        EXPECT_THROW(CarPacket::Read(cut), BadPacket);
    }
}

}  // namespace
}  // namespace kestrune
