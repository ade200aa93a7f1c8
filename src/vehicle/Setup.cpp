/*
 * Translates the digits of a build into the figures that the driving model works with. Most digits
 * are an index into a table of multipliers or horsepower, while gear ratios and engine speeds are
 * read as scaled numbers. The traction capacity is a sum over the parts, in which suspension and
 * shock settings count according to the rear tyre and the wheelie bars.
 */
#include "vehicle/Setup.h"

#include <algorithm>

namespace kestrune {
namespace {

// Ten entries make every digit a valid index; entries left out of a list are zero and add nothing.
template <class T>
using ByDigit = std::array<T, 10>;

constexpr ByDigit<float> RearGears{2.78f, 3.08f, 3.42f, 3.55f, 3.73f, 3.90f, 4.11f, 4.33f, 4.56f, 4.88f};
constexpr ByDigit<float> Fuels{1, 1.04f, 1.04f, 1.08f, 1.08f, 1.12f, 1.12f, 1.16f, 1.16f, 1};
constexpr ByDigit<float> Weights{0.88f, 0.90f, 0.92f, 0.93f, 0.94f, 0.95f, 0.96f, 0.97f, 0.98f, 1};
// The size of this table decides which modes ReadSetup accepts, so a new mode needs only an entry
// here.
constexpr std::array Tunes{1.f, 1.f, 1.04f, 1.08f, 1.12f, 1.16f, 1.20f};

// Horsepower that each part adds to the traction capacity.
constexpr int StockCapacity = 500;
constexpr int WingCapacity = 500;
constexpr int BeadlockCapacity = 250;
constexpr std::array BeadlockWheels{15, 16, 19, 20, 21};
constexpr ByDigit<int> TireCapacity{0, 750, 900, 500, 250, 400, 500, 600, 700, 800};
constexpr ByDigit<int> CageCapacity{0, 500, 500, 500, 1000, 1000, 1000, 1500, 1500, 1500};
constexpr ByDigit<int> ShockCapacity{0, 250, 250, 250, 500, 500, 500};
// Tyres 1 to 3 gain from high settings and all others from low ones. The same table serves
// compression and rebound, so setting 8 on both adds 800 on tyre 2 but 200 on tyre 5.
constexpr ByDigit<int> ShockSettingOnRadials{0, 100, 100, 100, 300, 300, 300, 400, 400, 400};
constexpr ByDigit<int> ShockSettingOnOthers{0, 400, 400, 400, 300, 300, 300, 100, 100, 100};

// A suspension set up for other tyres, or for wheelie bars that are not there, adds nothing.
constexpr ByDigit<int> SoftLadderBars{800, 850, 900, 1000};
constexpr ByDigit<int> HardLadderBars{0, 0, 0, 0, 800, 900, 1000, 1100, 1200};
constexpr ByDigit<int> FourLinkForRadials{1000, 1250, 1500, 1750};
constexpr ByDigit<int> FourLinkForSlicks{0, 0, 0, 0, 1250, 1500, 2000, 2250, 2500};

int SuspensionCapacity(int suspension, int tire, bool bars) {
    switch (suspension) {
        case 1: return 500;
        case 2: return 750;
        // Tyres from 4 up find a zero here, and tyres below 4 find one in the hard set.
        case 3: return SoftLadderBars[tire];
        case 4: return HardLadderBars[tire];
        case 5: return 1400;
        case 6:
        // Suspension 6 counts only without wheelie bars and 7 only with them. On tyre 2, number 7
        // adds 1500 with bars and 0 without; 8 and 9 pair up in the same way.
        case 7: return bars == (suspension == 7) ? FourLinkForRadials[tire] : 0;
        case 8:
        case 9: return bars == (suspension == 9) ? FourLinkForSlicks[tire] : 0;
        default: return 0;
    }
}

}  // namespace

// For example, tyre 2 (900), cage 1 (500), suspension 3 (900), shocks 4 (500) and both settings at
// 7 (400 each), with no wing or beadlocks, give 4100 with the stock 500.
int TractionCapacity(std::string_view build) {
    const int tire = Build::RearTire.Read(build);
    const ByDigit<int>& shockSetting = tire >= 1 && tire <= 3 ? ShockSettingOnRadials : ShockSettingOnOthers;
    return StockCapacity + TireCapacity[tire] + CageCapacity[Build::RollCage.Read(build)] +
           (Build::Wing.Read(build) != 0 ? WingCapacity : 0) +
           (std::ranges::count(BeadlockWheels, Build::RearWheel.Read(build)) ? BeadlockCapacity : 0) +
           SuspensionCapacity(Build::RearSuspension.Read(build), tire, Build::WheelieBars.Read(build) != 0) +
           ShockCapacity[Build::RearShocks.Read(build)] + shockSetting[Build::ShockCompression.Read(build)] +
           shockSetting[Build::ShockRebound.Read(build)];
}

void CarSetup::ReadSetup(std::string_view build) {
    // Ratios are stored in hundredths: 278 means 2.78.
    const auto chip = [&](int gear) { return Build::GearRatio(gear).Read(build) / 100.f; };
    GearCount = Build::GearCount.Read(build);
    for (int gear = 1; gear <= Build::MaxGears; ++gear) {
        GearRatios[gear - 1] = std::clamp(chip(gear), 0.5f, 3.92f);
        // The drop uses the ratios before clamping: chips of 4.50 and 3.00 give a drop of 1.50,
        // though the first gear itself is held to 3.92. The last gear has no next one, hence one
        // drop fewer than gears.
        if (gear < Build::MaxGears) GearDrops[gear - 1] = chip(gear) - chip(gear + 1);
    }
    RearGear = RearGears[Build::RearGear.Read(build)];

    // Stored in hundreds, so stall and launch speeds end up between 1000 and 9800 rpm; the limiter
    // and shift speeds below are taken as they are.
    StallRPM = std::clamp(Build::StallRpm.Read(build), 10, 98) * 100;
    LaunchRPM = std::clamp(Build::LaunchRpm.Read(build), 10, 98) * 100;
    LimitRPM = Build::RevLimit.Read(build) * 100;
    ShiftRPM = Build::ShiftRpm.Read(build) * 100;

    if (const int mode = Build::ProTune.Read(build); mode < std::ssize(Tunes)) Tune = Tunes[mode];
    Fuel = Fuels[Build::Fuel.Read(build)];
    Weight = Weights[Build::WeightReduction.Read(build)];
    HorsepowerCapacity = TractionCapacity(build);
}

}  // namespace kestrune
