/*
 * Fixes the text layout of grudge races: room names are composed and parsed back, and setups are
 * turned into the offer a player reads and the stake that is paid. A setup has twelve characters,
 * with the round money in the fifth to eighth and the PIN in the last four. In a room name it
 * follows two leading characters, and after it come two for the licence class, the host and four
 * digits.
 */
#include "online/lobbies/Grudge.h"

#include <gtest/gtest.h>

#include "core/Memory.h"

namespace kestrune {
namespace {

TEST(Grudge, ARoomNameCarriesTheSettingsAndTheHost) {
    Memory::UserName = "Ann";
    Memory::LicenseClass = 2;
    Memory::LicenseClassText = " - Pro License";
    const std::string name = Grudge::RoomName::Compose(Lane::Right, "B20100501-3-");
    // The last four digits are cut off as they are not fixed. The rest is "K", "R" for the lane,
    // the setup, class 2 as "02", and the host with his licence.
    EXPECT_EQ(name.substr(0, name.size() - 4), "KRB20100501-3-02Ann - Pro License");

    const auto read = Grudge::RoomName::Parse(name);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->hostLane, Lane::Right);
    EXPECT_EQ(read->host, "Ann - Pro License");
    EXPECT_EQ(read->SetupWithoutPin(), "B2010050----");
}

// Only the round money must be digits; any other character that no game writes is read as an unknown code.
TEST(Grudge, ANameIsRefusedOnlyWhenItsRoundMoneyOrItsLengthBreaksTheLayout) {
    const std::string good = "KL00110001----02Ann1234";
    ASSERT_TRUE(Grudge::RoomName::Parse(good));
    // Puts an "x" into each place in turn. Places 6 to 9 hold the round money, "0001", and only
    // there does it make the name unreadable.
    for (size_t position = 0; position < good.size(); ++position) {
        std::string name = good;
        name[position] = 'x';
        EXPECT_EQ(Grudge::RoomName::Parse(name).has_value(), position < 6 || position > 9) << name;
    }
    // In turn: empty, too short, one character short after the class, a dash in the money, and a
    // two-byte letter lying across the border between class and host. The last literal is split
    // because "A" would otherwise continue the hex escape.
    for (const char* name : {"", "Kim42", "KL00110001----02123", "KL0011-001----02Ann1234",
                             "KL00110001----0\xC3\xA9"
                             "Ann1234"}) {
        EXPECT_FALSE(Grudge::RoomName::Parse(name)) << name;
    }

    // Codes that no game writes still parse: lane "X" is read as right, and the PIN's characters
    // give way to dashes.
    const auto odd = Grudge::RoomName::Parse("KXE3210010*-*-x0Odd1234");
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->hostLane, Lane::Right);
    EXPECT_FALSE(odd->verified);
    EXPECT_EQ(odd->host, "Odd");
    EXPECT_EQ(odd->SetupWithoutPin(), "E3210010----");
}

TEST(Grudge, AnOfferNamesTheDistanceThatIsRacedAndTheStakeThatIsPaid) {
    // Money counts in hundreds, so "0050" is 5 Thousand, but "9999" stands for a full million and
    // not $999,900. The fourth character does not settle the distance alone: "0011" is a quarter
    // mile, "2011" an eighth. An unknown code leaves its words out, which explains the double
    // spaces.
    for (const auto& [setup, offer] : {std::pair{"00110001----", "1/4 Bracket Rip Rap Prepped $100"},
                                       {"A1110050----", "1/8 6.0 The Rock Prepped 5 Thousand"},
                                       {"B2002500----", "1/4 8.50 Street No Prep 250 Thousand"},
                                       {"20119999----", "1/8 U/S Rip Rap Prepped 1 Million"},
                                       {"80109998----", "1/4 IPM Rip Rap Prepped $999,800"},
                                       {"C0100000----", "1/8  Rip Rap Prepped $0"},
                                       {"E3210010----", "1/8  $1,000"},
                                       // A length that no game writes: only the two index types still name one.
                                       {"001x0001----", "Bracket Rip Rap Prepped $100"},
                                       {"80159998----", "IPM Rip Rap Prepped $999,800"},
                                       {"A11x0050----", "1/8 6.0 The Rock Prepped 5 Thousand"},
                                       {"B2052500----", "1/4 8.50 Street No Prep 250 Thousand"}}) {
        EXPECT_EQ(Grudge::Describe(setup), offer);
    }
    EXPECT_EQ(Grudge::StakeOf("00119999----"), 1'000'000);
}

}  // namespace
}  // namespace kestrune
