/*
 * Draws the shop page that sells power adders, in three families of two. `Memory::PartIndex` holds
 * the number of the family on show, which the arrows change and which picks the entry of
 * `Families`. That entry supplies the texts and the two kits that are drawn as rows for sale.
 */
#include "shop/tuning/AdderOffers.h"

#include "core/Memory.h"
#include "shop/boost/KitRow.h"
#include "shop/tuning/TunePanels.h"

namespace kestrune {
namespace {

using Gold = Prices::PowerAdders;

// The views point at string literals, so the table owns no text.
struct Family {
    std::string_view name, description, technical, detail;
    KitForSale first, second;
};

// Takes the kit from the adder itself, so a row can't name one adder and sell another's kit.
constexpr KitForSale Offer(Adder adder, std::string_view name, int gold) {
    return {.kit = KitOf(adder), .name = name, .gold = gold, .adderOnly = true};
}

/// An entry's number is the value of its first adder.
constexpr Shop::Levels Entries{.first = 1, .last = 5, .step = 2};

// The order must follow the entry numbers: 1 is nitrous, 3 is blowers and 5 is turbos. A family
// added here also needs a higher `last` in `Entries`.
constexpr Family Families[] = {
    {"Nitrous", "Nitrous System Package",
     "Complete Nitrous System Including Purge Solenoid. \n\nPlate: 1500 HP With Properly Built Engine.\nFogger: 2500 "
     "HP with properly built engine.\nMulti Stage: 3000+ HP with properly built engine.",
     "Plate Systems Port Fuel and Nitrous Directly into the intake plenum.\n\nFogger System Port Each Individual "
     "Runner Providing More Power and Tuning Options.\n\nMultiple Stage Nitrous Combines Plate and Fogger Systems.",
     Offer(Adder::NitrousPlate, "Plate", Gold::plate), Offer(Adder::NitrousFogger, "Fogger", Gold::fogger)},
    {"Blower", "Roots and Screw Blown Packages.",
     "Compete Blower System Hat and Injectors.\n\nRoots Blower: 2500 HP With Properly Built Engine.\nScrew Blower: "
     "3500 HP with properly built engine.",
     "Blowers drive directly off the engine crankshaft.\n\nScrew Blowers offer increased Efficiency, cooler inlet "
     "temperatures and Produce higher power levels.",
     Offer(Adder::RootsBlower, "Roots Blower", Gold::roots), Offer(Adder::ScrewBlower, "Screw Blower", Gold::screw)},
    {"Turbo", "Single and Twin Turbo Packages.",
     "Compete Intercooled Turbo System.\n\nSingle Turbo: 2500 HP With Properly Built Engine.\nTwin Turbos: 3500 HP "
     "with properly built engine.",
     "Turbochargers Utilize Exhaust Gas To Spin a Turbine Compressing Engine Intake Air.\n\nTwin Turbos Spool Faster & "
     "Produce Higher Power Levels.",
     Offer(Adder::SingleTurbo, "Single Turbo", Gold::turbo), Offer(Adder::TwinTurbo, "Twin Turbos", Gold::twinturbo)},
};

}  // namespace

void DrawAdderOffers(Gui& gui) {
    // There is no fitted adder to start from, so the first entry is passed instead.
    Entries.Admit(Entries.first);
    Shop::DrawArrows(gui, Entries);
    // Integer division turns 1, 3 and 5 into 0, 1 and 2. A part index of 6 would give 3, past the
    // end of the table.
    const int index = Memory::PartIndex / Entries.step;
    const Family& family = Families[index];
    Shop::DrawDetails(gui, family.detail, {.narrowed = true}, Shop::LeftEdge::Narrowed);
    Shop::DrawTitle(gui, "Boost");
    // The pictures count from one, "Boost1" to "Boost3".
    gui.Label(Shop::OnScreen(Shop::Square(0.788f, 0.065f, 0.2f)), fmt::format("Boost{}", index + 1));
    Shop::DrawPartName(gui, family.name);
    Shop::DrawTextPanel(gui, family.description, family.technical);
    DrawKitRows(gui, family.first, family.second);
}

}  // namespace kestrune
