/*
 * Sells three electronic parts and lets a car with the third one change its timing curve. A single
 * field holds it all: 0 for none, 1 and 2 for the first two parts, 3 to 9 for the ignition control
 * with its curve. TuneTiming::DrawPart derives a level and an item from Memory::PartIndex, draws
 * the item on the right, and its details or the curves on the left, and then offers the deal that
 * ElectronicsDeal makes of them.
 */
#include "core/Memory.h"
#include "shop/Trade.h"
#include "shop/tuning/TunePages.h"
#include "shop/tuning/TunePanels.h"

namespace kestrune {
namespace {

struct Electronics {
    std::string_view name, description, technical, detail;
    Shop::Price price;
};

constexpr Electronics Catalogue[] = {
    {"Line Lock",
     "Front Brakes Line Lock.",
     "Lock The Front Wheels During Burnout.\n\nSet Line Lock By Double Tapping Brakes In Burnout Area. Release By "
     "Pressing Brake Pedal Again.",
     "Keeps The Car In The Burnout Box While Heating Up The Tires.\n\nEngage by double tapping brake pedal In Burnout "
     "Box. To Disengage Hold Down Brakes During Burnout.",
     {1, 500}},
    {"Delay Box",
     "Reaction Time Delay Box.",
     "Cross-Over Delay Box With Adjustable Time Delay.\n\nTo Use, Set Delay Setting above 0.000 and Launch Off Top "
     "Yellow Bulb Of Slower Vehicle.",
     "Delay Boxes Are a Powerful Tool Used In Bracket Racing To Allow Racers To Launch Off The First Top Yellow Bulb "
     "of The Slower Car To Improve Reaction Time Consistency.",
     {2, 1000}},
    {"Ignition Control",
     "Electronic Power Management Timing Control.",
     Shop::PowerManagementAdvice,
     "Limit Engine Power During Launch and First Half of Run for Limited Traction and No Wheelie Bar Cars By Retarding "
     "Ignition Timing.",
     {3, 1500}},
};

/// The levels from the ignition control's on are its curves, which all come with it.
constexpr int IgnitionControl = 3, LastCurve = 9;
// Indexed by the level less IgnitionControl, from "No Retards" at 3 to "Curve 2" at 9. A change of
// LastCurve needs as many names, or the lookups in DrawPart leave the table.
constexpr std::string_view CurveNames[] = {"No Retards", "Step 1", "Step 2", "Ramp 1", "Ramp 2", "Curve 1", "Curve 2"};
// A curve's name stands lower than the details, under the curve's picture.
constexpr Shop::LeftText CurveName{.top = 0.21f, .narrowed = true};
constexpr Shop::Programs Curves{.title = "Timing Curve",
                                .style = "Ignition",
                                .field = Build::Electronics,
                                .levels = {IgnitionControl, LastCurve},
                                .spareStatus = "Owned",
                                .nameStyle = "MainBody",
                                .name = CurveName};

// Must write the same value that ElectronicsDeal puts into the payload's inventory, so that a cash
// purchase brings every curve too.
void OwnAllCurves() { Build::Electronics.Write(Memory::VehiclePartsInventory, LastCurve); }

Shop::Deal ElectronicsDeal(int level, int item, int installed) {
    // The price goes by item and not by level, so each curve costs what the ignition control
    // costs.
    Shop::Deal deal = Shop::DealFor(Build::Electronics, level, Catalogue[item - 1].price);
    // A higher value includes the parts before it: with 5 installed, all three items count as
    // installed.
    if (installed >= item) deal.offer = Shop::Offer::Installed;
    // Removal goes back to the part before: the ignition control leaves 2, the delay box. Taking
    // off the line lock leaves 0, and so takes the parts above it along.
    deal.removed = Build::Electronics.With(Memory::VehicleID, item - 1);
    deal.installedStatus = "Installed";
    deal.spareStatus = "Owned";
    if (item == IgnitionControl) {
        deal.payload.partsInventory = Build::Electronics.With(Memory::VehiclePartsInventory, LastCurve);
        deal.onPaidWithCash = OwnAllCurves;
    }
    return deal;
}

}  // namespace

void TuneTiming::DrawPart(Gui& gui) {
    const int installed = Build::Electronics.Read(Memory::VehicleID);
    Shop::Levels{.last = LastCurve}.Admit(installed);
    // Every curve folds into the ignition control: level 7 is item 3, with the curve name at 7 - 3
    // = 4, "Ramp 2".
    const int level = Memory::PartIndex, item = std::min(level, IgnitionControl);
    const Electronics& part = Catalogue[item - 1];

    Shop::DrawTitle(gui, "Electronics");
    if (item == IgnitionControl)
        gui.Label(At(0.803f, 0.16f, 0.17f, 0.187f), "Timing3");
    else
        gui.Label(At(0.833f, 0.165f, 0.11f, 0.178f), "Timing1");
    Shop::DrawPartName(gui, part.name);
    Shop::DrawTextPanel(gui, part.description, part.technical);

    // Curves can be switched only once the control is on the car. Without it, a level above 3
    // merely shows the curve's name.
    const bool onCurves = item == IgnitionControl && installed >= IgnitionControl;
    if (onCurves)
        Shop::DrawProgram(gui, Curves, CurveNames[level - IgnitionControl]);
    else if (level > IgnitionControl)
        Shop::DrawDetails(gui, CurveNames[level - IgnitionControl], CurveName);
    else
        Shop::DrawDetails(gui, part.detail, {.narrowed = true});

    // Steps from part to part and not from level to level: going back one from level 7 gives 3 - 1
    // = 2, the delay box. The two conditions keep the result within 1 to 3.
    if (const int turn = Shop::RightFrameArrows(gui, Shop::PartArrowsTop, item > 1, item < IgnitionControl))
        Memory::PartIndex = item + turn;
    if (Shop::DrawBuyBlock(gui, ElectronicsDeal(level, item, installed)) && onCurves && level >= installed)
        Memory::PartIndex = IgnitionControl;
}

}  // namespace kestrune
