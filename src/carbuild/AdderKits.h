#pragma once

#include <array>
#include <string>
#include <string_view>

#include "carbuild/Build.h"
#include "carbuild/PartPurchase.h"

namespace kestrune {

/// The power adders' prices in gold.
struct Prices {
    struct PowerAdders {
        static constexpr int plate = 10, fogger = 25, multikit = 50;
        static constexpr int roots = 25, screw = 50;
        static constexpr int turbo = 25, twinturbo = 50;
        static constexpr int belt = 25, crank = 50;
    };
};

/// Where `Memory::PowerAdder` says that the car owns this adder.
constexpr Field FlagOf(Adder adder) { return {static_cast<int>(adder) - 1}; }

/// A power adder as it is sold: alone, or on a crate engine built for it.
struct AdderKit {
    PurchaseKind kind;
    Adder adder;
    std::string_view control;      ///< the starting Build::AdderControl; nitrous has none
    std::string_view name;         ///< in the purchase log
    std::string_view engine = {};  ///< a crate's Build::CrateBlock
    Field crateFlag = {};          ///< in `Memory::Crate`

    /// The build with this kit fitted, its engine and starting setting too.
    std::string FittedTo(std::string build) const {
        if (!engine.empty()) Build::CrateBlock.Write(build, engine);
        if (!control.empty()) Build::AdderControl.Write(build, control);
        return AdderIn(build);
    }
    /// The build with this kit's adder and nothing else changed: the controller keeps its setting.
    std::string AdderIn(std::string_view build) const { return Build::PowerAdder.With(build, static_cast<int>(adder)); }
};

/// The adders alone come first, in the order of their values.
inline constexpr std::array<AdderKit, 13> AdderKits{{
    {PurchaseKind::NitrousPlate, Adder::NitrousPlate, "", "Nitrous Plate"},
    {PurchaseKind::NitrousFogger, Adder::NitrousFogger, "", "Nitrous Fogger"},
    {PurchaseKind::RootsBlower, Adder::RootsBlower, "80", "Roots Blower"},
    {PurchaseKind::ScrewBlower, Adder::ScrewBlower, "80", "Screw Blower"},
    {PurchaseKind::SingleTurbo, Adder::SingleTurbo, "01", "Single Turbo"},
    {PurchaseKind::TwinTurbo, Adder::TwinTurbo, "01", "Twin Turbo"},
    {PurchaseKind::BeltSupercharger, Adder::BeltSupercharger, "01", "Belt Supercharger"},
    {PurchaseKind::CrankSupercharger, Adder::CrankSupercharger, "80", "Crank Supercharger"},
    {PurchaseKind::MultiStageNitrous, Adder::MultiStageNitrous, "", "Multi Stage Nitrous"},
    {PurchaseKind::RootsBlowerCrate, Adder::RootsBlower, "80", "Roots blower Crate", "7333333332", {6}},
    {PurchaseKind::ScrewBlowerCrate, Adder::ScrewBlower, "80", "Screw Blower Crate", "8333333332", {7}},
    {PurchaseKind::SingleTurboCrate, Adder::SingleTurbo, "01", "Single Turbo Crate", "9333333363", {8}},
    {PurchaseKind::TwinTurboCrate, Adder::TwinTurbo, "01", "Twin Turbo Crate", "9333333363", {9}},
}};

/// Null for a kind that is no such kit.
constexpr const AdderKit* KitOf(PurchaseKind kind) {
    for (const AdderKit& kit : AdderKits)
        if (kit.kind == kind) return &kit;
    return nullptr;
}

/// Not for Adder::None.
constexpr const AdderKit& KitOf(Adder adder) { return AdderKits.at(FlagOf(adder).position); }

}  // namespace kestrune
