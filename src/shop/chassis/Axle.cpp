/*
 * Describes the front and rear axles as data and holds the rules for changing their wheels, tyres
 * and finishes. The methods work on two build strings, the installed car and the preview, and
 * return a new string instead of changing either. `WithWheel` makes a preview, `IsFitted` compares
 * it with the car, and `Fitted` carries one axle of it over to the installed build.
 */
#include "shop/chassis/Axle.h"

#include "core/Memory.h"

namespace kestrune {
namespace {

constexpr int StockHeight = 0, Slammed = 2;

}  // namespace

// `finishes` starts at the primary colour and is two wide, so it relies on the hoop colour lying
// right after it in the build.
const Axle FrontAxle{.name = "FrontWheels",
                     .caption = "Front Wheels",
                     .wheel = Build::FrontWheel,
                     .tire = Build::FrontTire,
                     .finishes = {Build::FrontWheelColor.position, 2},
                     .primary = Build::FrontWheelColor,
                     .hoop = Build::FrontHoopColor,
                     .bigWheelTire = 0};

// Here `finishes` starts at the beadlock colour and is three wide, to take in the primary and hoop
// colours too.
const Axle RearAxle{.name = "RearWheels",
                    .caption = "Rear Wheels",
                    .wheel = Build::RearWheel,
                    .tire = Build::RearTire,
                    .finishes = {Build::RearBeadlockColor.position, 3},
                    .primary = Build::RearWheelColor,
                    .hoop = Build::RearHoopColor,
                    .bigWheelTire = 2};

WheelSize GetWheelSize(int wheel) {
    if (Memory::IsBigWheel(wheel)) return WheelSize::Big;
    return Memory::IsProTouring(wheel) ? WheelSize::Touring : WheelSize::Standard;
}

bool Axle::IsFront() const { return wheel == Build::FrontWheel; }

// Starts from the installed build, so changes previewed on the other axle's wheel, tyre and
// finishes are left out.
std::string Axle::Fitted(std::string_view installed, std::string_view preview) const {
    std::string build(installed);
    for (const Field field : {wheel, finishes, tire, Build::RideHeight}) field.Write(build, field.Text(preview));
    return build;
}

bool Axle::IsFitted(std::string_view installed, std::string_view preview) const {
    return std::ranges::all_of(std::array{wheel, finishes, tire},
                               [&](Field field) { return field.Text(installed) == field.Text(preview); });
}

// Tyre and ride height change only when the wheel's size class does. Going to a big wheel takes
// `bigWheelTire`; going back to a standard one restores the installed tyre if the installed wheel
// is standard as well; otherwise the tyre is 0.
std::string Axle::WithWheel(std::string_view installed, std::string preview, int newWheel) const {
    const WheelSize size = GetWheelSize(newWheel);
    if (size != GetWheelSize(wheel.Read(preview))) {
        const bool big = size == WheelSize::Big;
        const bool ownTireFits = size == WheelSize::Standard && !IsFixedSizeWheel(wheel.Read(installed));
        tire.Write(preview, big ? bigWheelTire : ownTireFits ? tire.Read(installed) : 0);

        // Taken from the installed car, not the preview, so a slammed car raised to 0 for a big
        // wheel gets its 2 back when a standard wheel is chosen again.
        const int height = Build::RideHeight.Read(installed);
        const bool tooLow = big && height == Slammed && !Memory::IsBigWheelSlammedAvailable();
        Build::RideHeight.Write(preview, tooLow ? StockHeight : height);
    }
    // Written last, because the size test above needs the old wheel still in the preview.
    return wheel.With(preview, newWheel);
}

// The pages come in a fixed order and may be none. Wheel 5, if not a specialty wheel, has no
// pages; wheel 16 has two at the front and three at the rear, where the beadlock is added.
std::vector<WheelCustomizationPage> Axle::DetermineWhichWheelCustomizationsAreAllowed(int id) const {
    const bool specialty = Memory::IsSpecialtyWheel(id);
    std::vector<WheelCustomizationPage> pages;
    if (id == 0 || id >= 10) pages.push_back({"Primary Color", primary});
    if (id == 10 || id == 16 || id >= (IsFront() ? 18 : 19))
        pages.push_back({specialty ? "Secondary Color" : "Hoop Color", hoop});
    if (!IsFront() && (id == 15 || id == 16 || (id >= 19 && id <= 21) || specialty))
        pages.push_back({specialty ? "Accent Color" : "Beadlock Color", Build::RearBeadlockColor});
    return pages;
}

}  // namespace kestrune
