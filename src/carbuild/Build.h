#pragma once

#include <array>
#include <string>
#include <string_view>

#include "carbuild/Field.h"

namespace kestrune {

/// The values of `Build::PowerAdder`.
enum class Adder {
    None,
    NitrousPlate,
    NitrousFogger,
    RootsBlower,
    ScrewBlower,
    SingleTurbo,
    TwinTurbo,
    BeltSupercharger,
    CrankSupercharger,
    MultiStageNitrous,
};

/// The layout of a car's build string. Its parts inventory has the same layout, and holds the highest level owned.
namespace Build {

inline constexpr int Length = 100;

inline constexpr Field Body{.position = 0, .width = 2};             ///< read it through Memory::GetVehicleBodyId
inline constexpr Field CenterOfGravity{.position = 2, .width = 6};  ///< the next two together
inline constexpr Field CenterOfGravityFirst{.position = 2, .width = 3};
inline constexpr Field CenterOfGravitySecond{.position = 5, .width = 3};
inline constexpr Field WindowStickers{.position = 9};  ///< 0 not bought; the styles are 1-5 and 9
inline constexpr Field FrontWheel{.position = 10, .width = 2};
inline constexpr Field FrontWheelColor{.position = 12};
inline constexpr Field FrontHoopColor{.position = 13};
inline constexpr Field RearBeadlockColor{.position = 14};
inline constexpr Field RearWheelColor{.position = 15};
inline constexpr Field RearHoopColor{.position = 16};
inline constexpr Field FrontTire{.position = 17};  ///< inches below a diameter of 28
inline constexpr Field CustomPaintMark{.position = 26, .width = 2};
inline constexpr Field Headlights{.position = 34};
inline constexpr Field PaintFinish{.position = 35};  ///< 0 until custom paint is bought
inline constexpr Field RideHeight{.position = 36};   ///< 0 stock, 1 gasser, 2 slammed
inline constexpr Field WeightReduction{.position = 37};
inline constexpr Field Wing{.position = 38};         ///< read it through Memory::GetVehicleWingID
inline constexpr Field WheelieBars{.position = 39};  ///< 1-4 double, 5-8 single
inline constexpr Field RollCage{.position = 40};     ///< 1-3 roll bar, 4-6 cage, 7-9 tube chassis
inline constexpr Field RearWheel{.position = 41, .width = 2};
inline constexpr Field RearTire{.position = 43};                  ///< 0 street, 1-3 drag radials, 4-9 slicks
inline constexpr Field Brakes{.position = 44};                    ///< 4 and 5 add one and two parachutes
inline constexpr Field Hood{.position = 46};                      ///< read it through Memory::GetVehicleHoodID
inline constexpr Field TirePressure{.position = 48, .width = 2};  ///< in tenths of a psi
inline constexpr Field RearSuspension{.position = 50};            ///< 1 slapper bars, 2-4 ladder bars, 5-9 four link
inline constexpr Field TransmissionBlock{.position = 51, .width = 20};  ///< the package, the gear count and the ratios
inline constexpr Field Transmission{.position = 51};
inline constexpr Field GearCount{.position = 52};
inline constexpr Field GearRatios{.position = 53, .width = 18};
inline constexpr int MaxGears = 6;
/// The ratio times 100 of gear 1 to 6.
constexpr Field GearRatio(int gear) { return {.position = GearRatios.position + 3 * (gear - 1), .width = 3}; }
inline constexpr Field RearShocks{.position = 71};  ///< 1-3 single, 4-6 double adjustable
inline constexpr Field ShockCompression{.position = 72};
inline constexpr Field ShockRebound{.position = 73};
inline constexpr Field RpmBlock{.position = 74, .width = 8};  ///< the next four together, each in hundreds of rpm
inline constexpr Field StallRpm{.position = 74, .width = 2};
inline constexpr Field LaunchRpm{.position = 76, .width = 2};
inline constexpr Field RevLimit{.position = 78, .width = 2};
inline constexpr Field ShiftRpm{.position = 80, .width = 2};
inline constexpr Field RearGear{.position = 82};
inline constexpr Field CrateBlock{.position = 83, .width = 10};  ///< the crate engine and its parts
inline constexpr Field CrateEngine{.position = 83};
inline constexpr Field EngineParts{.position = 84, .width = 9};  ///< from the block to the exhaust
inline constexpr Field EngineBlock{.position = 84};
inline constexpr Field Crankshaft{.position = 85};
inline constexpr Field ConnectingRods{.position = 86};
inline constexpr Field Pistons{.position = 87};
inline constexpr Field Valvetrain{.position = 88};
inline constexpr Field CylinderHeads{.position = 89};
inline constexpr Field Ignition{.position = 90};
inline constexpr Field Intake{.position = 91};
inline constexpr Field Exhaust{.position = 92};
inline constexpr Field AdderControl{.position = 93, .width = 2};  ///< a turbo's boost program, or the two pulleys
inline constexpr Field FirstPulley{.position = 93};
inline constexpr Field SecondPulley{.position = 94};
inline constexpr Field PowerAdder{.position = 95};  ///< an Adder
inline constexpr Field NitrousController{.position = 96};
inline constexpr Field ProTune{.position = 97};
inline constexpr Field Electronics{.position = 98};  ///< 1 line lock, 2 delay box too, 3-9 ignition control too
inline constexpr Field Fuel{.position = 99};         ///< odd values are jugs, even ones drums

/// In the body field: the id is in the extended record.
inline constexpr int ExtendedBodyMarker = 99;
/// In the wing and hood fields: the id is in the extended record.
inline constexpr int ExtendedPartMarker = 9;
inline constexpr std::string_view NeutralCenterOfGravity = "200200";

/// The whole build until a car is loaded.
inline constexpr char NoCar[] = "00";
/// What is shown while no car is chosen.
inline constexpr char Placeholder[] =
    "0120020000000280221000100000075050000000000400300000325215210010010010000015155050000000000000000000";
/// The build of a new car record.
inline constexpr char Default[] =
    "0100000200023010001000100099075050000000010000000000325215210010010010000015155050000000000000000000";

constexpr bool HasCar(std::string_view build) { return Body.FitsIn(build) && Body.Text(build) != NoCar; }
inline Adder AdderOf(std::string_view build) { return static_cast<Adder>(PowerAdder.Read(build)); }
/// Teeth, by the value of a pulley's digit. Any other value counts as the first.
inline constexpr std::array PulleySizes{50, 51, 52, 53, 55, 57, 59, 61, 63};
constexpr int PulleyTeeth(int digit) { return PulleySizes[digit < std::ssize(PulleySizes) ? digit : 0]; }
/// A jug lasts until the game is next started.
constexpr bool IsJugFuel(int fuel) { return fuel == 1 || fuel == 3 || fuel == 5 || fuel == 7; }
inline std::string EmptyInventory() { return std::string(Length, '0'); }

/// A short build keeps its body and gets stock parts; any other is returned as it is.
std::string Repaired(std::string_view build);
/// Raises each digit of the inventory to the build's, except those of a specialty wheel, which has its own bit.
void RaiseInventory(std::string& inventory, std::string_view build);
/// Whether that position belongs to the id of a specialty wheel. An unreadable id counts as one.
bool IsSpecialtyWheelAt(std::string_view build, int position);

}  // namespace Build

}  // namespace kestrune
