#include <gtest/gtest.h>

#include "store/Grants.h"
#include "store/RealRacerUtil.h"

namespace kestrune {
namespace {

/// What the card's option and the racer change in a delivered car; everything else is its tune's.
struct Delivery {
    int racer;
    int option;
    const char* build95;   ///< the power adder, or null for the tune's
    const char* paint12;   ///< the first layer's texture, or null for the tune's whole paint
    const char* plate;     ///< null for the tune's
    std::int32_t wheels0;  ///< the first word of the specialty wheels
};

const Delivery Deliveries[] = {
    {3, 0, "9", nullptr, nullptr, 0},                                                // "Nitrous"
    {3, 1, nullptr, nullptr, nullptr, 0},       {15, 3, nullptr, "84", nullptr, 0},  // primer
    {15, 0, nullptr, "83", nullptr, 0},                                              // multi
    {15, 7, nullptr, nullptr, nullptr, 0},      {14, 0, nullptr, nullptr, "DOUBLE", 0},
    {18, 0, nullptr, nullptr, nullptr, 0},       // shown with a plate of its own, delivered without
    {21, 0, nullptr, nullptr, nullptr, 1 << 9},  // wheel 39
};

TEST(RacerDelivery, ChangesOnlyWhatItsRacerAndOptionAsk) {
    for (const Delivery& expected : Deliveries) {
        SCOPED_TRACE(testing::Message() << "racer " << expected.racer << " option " << expected.option);
        const VData& tune = RealRacerUtil::Tunes[expected.racer];
        const VData car = Grants::DeliveredRacer(expected.racer, expected.option);
        EXPECT_EQ(car.VehicleID.substr(95, 1), expected.build95 ? expected.build95 : tune.VehicleID.substr(95, 1));
        EXPECT_EQ(car.VehicleID.substr(0, 95), tune.VehicleID.substr(0, 95));
        if (expected.paint12)
            EXPECT_EQ(car.PaintID.substr(12, 2), expected.paint12);
        else
            EXPECT_EQ(car.PaintID, tune.PaintID);
        EXPECT_EQ(car.Plate, expected.plate ? expected.plate : tune.Plate);
        EXPECT_EQ(car.SpecialtyWheels[0], expected.wheels0);
        EXPECT_EQ(car.Crate, "1111111111");
        EXPECT_EQ(car.PowerAdder, "111111111");
    }
}

}  // namespace
}  // namespace kestrune
