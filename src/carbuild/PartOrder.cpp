/*
 * Works out what a confirmed gold purchase gives a car and how the purchase log words it, from the
 * snapshot held in the order. FitTo and NewCar apply it: adder kits, transmissions and crate
 * engines have their own fitting functions, while other parts carry over the digits that differ
 * between `before` and `after`. Description uses the same kind of comparison for an ordinary build
 * change, looking up the first differing position in PartNames. NewFuel and UnlocksPaint change
 * nothing themselves and only tell the caller what else the purchase decides.
 */
#include "carbuild/PartOrder.h"

#include <algorithm>
#include <span>

#include "carbuild/AdderKits.h"
#include "carbuild/CarEdit.h"
#include "carbuild/Transmissions.h"
#include "platform/base/Json.h"

namespace kestrune {
namespace {

constexpr std::string_view CrateEngines[] = {"500 Horsepower",
                                             "650 Horsepower",
                                             "850 Horsepower",
                                             "1200 Horsepower",
                                             "1500 Horsepower Velocity Stack Alcohol",
                                             "1500 Horsepower Side Draft Alcohol"};
// Pages count from 1, so pages 5 and 6, the two alcohol engines, are the ones that bring their own
// fuel.
constexpr int FirstAlcoholCrate = 5;

constexpr std::string_view Internals[] = {"Factory",
                                          "Stroker",
                                          "Billet",
                                          "Flat Top Piston",
                                          "Dome Piston",
                                          "Forced Induction Piston",
                                          "Factory Forged Connecting Rod",
                                          "Aftermarket Connecting Rod",
                                          "Aluminum Connecting Rod",
                                          "Hydraulic Valvetrain",
                                          "Roller Valvetrain",
                                          "Forced Induction Valvetrain"};

constexpr std::string_view Fuels[] = {
    "5 Gallon Jug of 104 Octane Racing Fuel", "55 Gallon Drum of 104 Octane Racing Fuel",
    "5 Gallon Jug of 112 Octane Racing Fuel", "55 Gallon Drum of 112 Octane Racing Fuel",
    "5 Gallon Jug of 116 Octane Racing Fuel", "55 Gallon Drum of 116 Octane Racing Fuel",
    "5 Gallon Jug of Racing Alcohol",         "55 Gallon Drum of Racing Alcohol"};

/// What the log calls a change that begins at this field.
struct PartName {
    Field field;
    std::string_view name;
    // If set, the digit at the changed position goes into the log as "PartIndex".
    bool hasLevels = true;
};

// Only the position of each field is compared, and the first matching row wins. A position without
// a row is logged as "Undocumented", except the power adder's, which DescribeBuildChange names
// itself.
constexpr PartName PartNames[] = {
    {Build::WindowStickers, "Window Stickers", false},
    {Build::CustomPaintMark, "Custom Graphics", false},
    {Build::PaintFinish, "Custom Graphics", false},
    {Build::RideHeight, "Ride Height"},
    {Build::WeightReduction, "Weight Reduction"},
    {Build::Wing, "Wing"},
    {Build::WheelieBars, "Wheelie Bar"},
    {Build::RollCage, "Roll Cage"},
    {Build::RearWheel, "Premium Wheels", false},
    {Build::Brakes, "Brakes/Parachutes"},
    {Build::Hood, "Hood"},
    {Build::RearSuspension, "Suspension"},
    {Build::RearShocks, "Rear Shocks"},
    {Build::RearGear, "Rear End Gear Set"},
    {Build::EngineBlock, "Engine Block"},
    {Build::CylinderHeads, "Heads"},
    {Build::Ignition, "Ignition"},
    {Build::Intake, "Induction"},
    {Build::Exhaust, "Exhaust"},
    {Build::NitrousController, "Boost Controller", false},
    {Build::ProTune, "Tune", false},
    {Build::Electronics, "Timing Electronics"},
    {Build::Fuel, "Unknown fuel", false},
};

/// What comes with each sort of dealership car. A "Builder" has only a new record's defaults.
void EquipRestored(VData& car) {
    car.Horsepower = "1650";
    FlagOf(Adder::NitrousPlate).Write(car.PowerAdder, 1);
    car.PremiumWheels = "1111111111111";
    // The inventory is written through the build's own field, so the adder sits at the same
    // position in both strings.
    Build::PowerAdder.Write(car.VehiclePartsInventory, static_cast<int>(Adder::NitrousFogger));
}

void EquipTurnKey(VData& car, const std::map<EPremiumItem, PremiumBits>& items) {
    // Indexed by the value of EPremiumItem, so the order must follow that enum: PremiumWings is 2
    // and lands in `wings`. `at` throws for a value past the last member.
    constexpr std::array SetsByItem{&VData::SpecialtyWheels, &VData::hoods,       &VData::wings,
                                    &VData::textures,        &VData::accessories, &VData::exhausts};
    car.Crate = "1111111111";
    car.Horsepower = "3500";
    car.PowerAdder = "111111111";
    car.PremiumWheels = "1111111111111";
    car.VehiclePartsInventory =
        "0120020001163040031000100000075050032975816850700059627421217314512710068850469880903333333644041338";
    for (const auto& [item, bits] : items) car.*SetsByItem.at(static_cast<size_t>(item)) = bits;
}

/// Levels count from 1.
std::string_view NameAt(std::span<const std::string_view> names, int level, std::string_view otherwise = "") {
    // Level 1 gives names[0]. Zero, a negative level or one past the end gives `otherwise`.
    return level >= 1 && level <= std::ssize(names) ? names[level - 1] : otherwise;
}

/// -1 if they agree as far as both go.
int FirstDifference(std::string_view a, std::string_view b) {
    const auto [inA, inB] = std::ranges::mismatch(a, b);
    // "0120" against "0130" gives 2. An empty string agrees with anything, so an order without
    // `after` gives -1.
    return inA == a.end() || inB == b.end() ? -1 : static_cast<int>(inA - a.begin());
}

void RaiseDigits(std::string& owned, std::string_view gained) {
    // Padding first keeps the loop in range and counts a missing digit as 0: owned "01" with
    // gained "0011" becomes "0111". A longer `owned` keeps its tail.
    if (owned.size() < gained.size()) owned.resize(gained.size(), '0');
    for (size_t i = 0; i < gained.size(); ++i) owned[i] = std::max(owned[i], gained[i]);
}

void FitKit(VData& car, const AdderKit& kit) {
    car.VehicleID = kit.FittedTo(car.VehicleID);
    SetFlag(car.PowerAdder, FlagOf(kit.adder));
    // A kit that names no engine leaves the crate flags as they are.
    if (!kit.engine.empty()) SetFlag(car.Crate, kit.crateFlag);
}

void FitTransmission(std::string& build, std::string_view after, int level) {
    // Only one field is taken from `after`, and whether the level is a converter decides which.
    const Field package = Transmissions::IsConverter(level) ? Build::Transmission : Build::TransmissionBlock;
    package.Write(build, package.Text(after));
    // Applied last, to the build that already holds the new part.
    build = Transmissions::WithStandardLimits(build, level);
}

void FitCrateEngine(VData& car, std::string_view after, int page) {
    Build::CrateBlock.Write(car.VehicleID, Build::CrateBlock.Text(after));
    // This clears the adder in the build only. The flags in `car.PowerAdder` stay, so the car does
    // not lose what it has gained.
    Build::PowerAdder.Write(car.VehicleID, static_cast<int>(Adder::None));
    // Pages 1 to 4 leave the fuel digit of the build alone.
    if (page >= FirstAlcoholCrate) Build::Fuel.Write(car.VehicleID, Build::Fuel.Text(after));
    // Page 1 is flag 0. The check keeps page 0 from giving a negative position.
    if (page >= 1) SetFlag(car.Crate, {page - 1});
}

Json Entry(std::string_view type, std::string_view item) { return {{"PurchaseType", type}, {"PurchaseItem", item}}; }

// The first differing digit alone names the change, so other digits that change with it do not
// show in the item's name.
Json DescribeBuildChange(const PartOrder& order) {
    const PurchasePayload& payload = order.payload;
    // An adder bought by itself is logged by its own digit.
    const int position =
        payload.powerAdder.empty() ? FirstDifference(order.before, order.after) : Build::PowerAdder.position;
    const auto part = std::ranges::find(PartNames, position, [](const PartName& each) { return each.field.position; });
    const bool named = part != std::end(PartNames);

    Json log{{"PurchaseType", "Body"}};
    // `named` is tested first because `part` is the end iterator for an unlisted position. Such a
    // change is still logged with its digit.
    if (position >= 0 && (!named || part->hasLevels)) log["PartIndex"] = Field{position}.Text(order.after);
    log["PurchaseItem"] = named ? part->name : "Undocumented";

    // The page's selection, where given, replaces the digit taken from the build.
    if (position == Build::Brakes.position && payload.partIndex) log["PartIndex"] = std::to_string(*payload.partIndex);
    // PartNames has a row for fuel, so `part` is valid here. Level 3 logs "5 Gallon Jug of 112
    // Octane Racing Fuel"; a missing `partIndex` counts as 0 and gives "Unknown fuel". Without
    // `payload.fuel` the entry carries no item name.
    if (position == Build::Fuel.position) {
        if (payload.fuel)
            log["PurchaseItem"] = NameAt(Fuels, payload.partIndex.value_or(0), part->name);
        else
            log.erase("PurchaseItem");
    }
    if (position == Build::PowerAdder.position) {
        // The first flag that differs is also the index into AdderKits: "0100" against "0110"
        // gives kit 2. No difference, an empty payload string or a position past the twin turbo
        // gives "Unknown".
        const int flag = FirstDifference(order.addersBefore, payload.powerAdder);
        log["PurchaseType"] = "Body - Power Adder";
        log["PurchaseItem"] = flag >= 0 && flag <= FlagOf(Adder::TwinTurbo).position ? AdderKits[flag].name : "Unknown";
    }
    return log;
}

}  // namespace

bool PartOrder::UnlocksPaint() const {
    // Only the first changed digit counts: a build that also differs at an earlier position
    // unlocks nothing.
    const int position = FirstDifference(before, after);
    return payload.kind == PurchaseKind::Build &&
           (position == Build::CustomPaintMark.position || position == Build::PaintFinish.position);
}

std::optional<int> PartOrder::NewFuel() const {
    if (payload.kind == PurchaseKind::CrateEngine)
        return payload.level >= FirstAlcoholCrate ? payload.fuel : std::nullopt;
    // An empty optional compares less than any value, so `fuel` is tested first, while an empty
    // `partIndex` fails the comparison by itself. Level 3 in use and 5 bought gives 5; 5 in use
    // and 3 bought gives nothing, and the caller keeps its fuel.
    return payload.fuel && payload.fuel < payload.partIndex ? payload.partIndex : std::nullopt;
}

// The record may have changed since the press, so `after` is not copied over it whole; each branch
// writes just what its kind brings. Engine internals have no branch of their own and go with the
// ordinary parts.
void PartOrder::FitTo(VData& car) const {
    if (const AdderKit* kit = KitOf(payload.kind))
        FitKit(car, *kit);
    else if (payload.kind == PurchaseKind::Transmission)
        FitTransmission(car.VehicleID, after, payload.level);
    else if (payload.kind == PurchaseKind::CrateEngine)
        FitCrateEngine(car, after, payload.level);
    else
        CopyChangedDigits(car.VehicleID, before, after);
    // The last standard wing's digit is also the marker that refers to the record.
    if (const int wing = Build::Wing.Read(after); wing != Build::Wing.Read(before)) car.VehicleExtendedID.wingID = wing;
    // These run whatever the kind, and an empty string in the payload changes nothing.
    RaiseDigits(car.PremiumWheels, payload.premiumWheels);
    RaiseDigits(car.PowerAdder, payload.powerAdder);
    RaiseDigits(car.VehiclePartsInventory, payload.partsInventory);
}

VData PartOrder::NewCar() const {
    // `value` throws if the order holds no offer, so this is for car purchases only.
    const CarOffer& offer = payload.car.value();
    VData car{.PaintID = offer.paint};
    car.SetExtendedVehicleID(before, extended);
    if (payload.kind == PurchaseKind::PremiumCar) {
        // A turn-key car does not take the offer's plate.
        EquipTurnKey(car, offer.premiumItems);
    } else {
        car.Plate = offer.plate;
        if (offer.condition != "Builder") EquipRestored(car);
    }
    return car;
}

Json PartOrder::Description() const {
    // Cars go first, since the switch below would describe them as a build change.
    if (BuysCar()) return Entry("Vehicle", payload.car.value().condition);
    // Reports on the stored events rely on the odd spelling of the one type.
    if (const AdderKit* kit = KitOf(payload.kind))
        return Entry(kit->kind == PurchaseKind::RootsBlowerCrate ? "PowerAdder" : "Power Adder", kit->name);
    switch (payload.kind) {
        case PurchaseKind::Transmission:
            return Entry("Custom Transmission", NameAt(Transmissions::Names, payload.level));
        case PurchaseKind::CrateEngine: return Entry("Engine", NameAt(CrateEngines, payload.level));
        case PurchaseKind::EngineInternals: return Entry("Engine Internals", NameAt(Internals, payload.level));
        default: return DescribeBuildChange(*this);
    }
}

}  // namespace kestrune
