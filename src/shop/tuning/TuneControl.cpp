/*
 * Draws the page of the controller that tames a car's power adder. The fitted adder decides which
 * of three `Controller` records is used: nitrous flow, blower pulleys or turbo boost. Until the
 * controller is bought the page describes it; afterwards the record's `drawSettings` takes that
 * place and lets the player choose a program or pulleys. A car without an adder gets the offers of
 * adders instead.
 */
#include "core/LangResolver.h"
#include "core/Memory.h"
#include "platform/base/Format.h"
#include "shop/Trade.h"
#include "shop/tuning/AdderOffers.h"
#include "shop/tuning/TunePages.h"
#include "shop/tuning/TunePanels.h"

namespace kestrune {
namespace {

constexpr Shop::Programs NitrousPrograms{"Nitrous Flow", "Nitrous", Build::NitrousController, {.last = 9}, "Inventory"};
// Its arrows sit a little further out, beside the longer program names.
constexpr Shop::Programs BoostPrograms{"Program", "Turbo", Build::AdderControl, {.last = 27}, "Inventory",
                                       0.027f,    0.167f};

/// Programs come in nines: three launch shares, each with three lengths, the longest first.
std::string ProgramName(int program, const std::array<std::string_view, 3>& lengths) {
    // Program 14 has place 13 % 9 = 4, so its launch share is 25 * (4 / 3 + 1) = 50% and its
    // length is number 4 % 3 = 1, the middle one. As a boost program it takes group 13 / 9 = 1 and
    // reads "50% Launch", "2 Sec Ramp".
    const int place = (program - 1) % 9;
    return fmt::format("{}% Launch\n{}", 25 * (place / 3 + 1), lengths[place % 3]);
}

constexpr std::array<std::string_view, 3> Ramps{"3 Sec Ramp", "2 Sec Ramp", "1 Sec Ramp"};
// One group for each nine boost programs: 1 to 9, 10 to 18 and 19 to 27. Raising the last boost
// program above 27 needs another group here.
constexpr std::array<std::string_view, 3> BoostLengths[] = {
    {"Gears 1, 2, 3", "Gears 1 & 2", "1st Gear Only"}, Ramps, {"3 Gears - RPM", "2 Gears - RPM", "1 Gear - RPM"}};

void DrawNitrousFlow(Gui& gui) {
    // The levels are given the fitted program before `PartIndex` is read as the program to show.
    NitrousPrograms.levels.Admit(NitrousPrograms.field.Read(Memory::VehicleID));
    const int program = Memory::PartIndex;
    // Program 1 stands for full flow all the time, so it doesn't get the "25% Launch" name that
    // the scheme would give it.
    Shop::DrawProgram(gui, NitrousPrograms, program == 1 ? "100% Flow\nFull Time" : ProgramName(program, Ramps));
}

void DrawBoostProgram(Gui& gui) {
    BoostPrograms.levels.Admit(BoostPrograms.field.Read(Memory::VehicleID));
    const int program = Memory::PartIndex;
    Shop::DrawProgram(gui, BoostPrograms,
                      program == 1 ? "100% Boost\nFull Time" : ProgramName(program, BoostLengths[(program - 1) / 9]));
}

/// Gives the teeth of the fitted pulley.
int DrawPulleyGrid(Gui& gui, float top, Field pulley) {
    // Read once, before the grid is drawn. A pulley chosen in this event therefore counts in the
    // returned teeth from the next event on.
    const int fitted = pulley.Read(Memory::VehicleID);
    if (const auto size = Shop::NineCells(gui, top, Build::PulleySizes, fitted))
        Shop::Install(pulley.With(Memory::VehicleID, *size));
    return Build::PulleyTeeth(fitted);
}

// The driven pulley must have teeth, as it is the divisor. With 33 teeth driving 30 the ratio is
// 1.1, which reads "10% Overdrive"; 27 driving 30 gives 0.9, "10% Underdrive". Equal pulleys are
// handled first, or they would read "0% Underdrive".
std::string DriveRatioText(int drive, int driven) {
    if (drive == driven) return "1:1 Drive Ratio";
    const float ratio = static_cast<float>(drive) / static_cast<float>(driven);
    return fmt::format("{}{}", RoundToInt(std::abs(ratio - 1) * 100), Tr(ratio > 1 ? "% Overdrive" : "% Underdrive"));
}

void DrawPulleys(Gui& gui) {
    Shop::DrawShadowed(gui, Shop::AtLeftNarrowed(0.234f, 0.66f, 0.532f, 0.13f), "TextBody",
                       Tr("Underdrive : Less Power, Overdrive : More Power"));
    Shop::DrawLeftTitle(gui, "Drive Pulley Teeth", 0.005f);
    // Both grids are drawn before the footnote because their return values make up the ratio.
    const int drive = DrawPulleyGrid(gui, Shop::UpperGrid, Build::FirstPulley);
    Shop::DrawLeftHeading(gui, Shop::LowerGridHeading, "Driven Pulley Teeth");
    const int driven = DrawPulleyGrid(gui, Shop::LowerGrid, Build::SecondPulley);
    Shop::DrawLeftHeading(gui, Shop::GridFootnote, DriveRatioText(drive, driven), Shop::FootnoteX);
}

// What sets one kind of controller apart from another. `DrawPart` calls `drawSettings` only for a
// car that has the controller, so those functions don't check for it.
struct Controller {
    std::string_view title;  ///< none for the pulleys, whose picture fills the frame
    std::string_view style;
    Rect picture;  ///< shares of the screen
    std::string_view description, detail;
    Shop::Price price;
    Field clearedOnRemoval;
    void (*drawSettings)(Gui&);
};

constexpr Controller Nitrous{"Nitrous",
                             "NitrousController",
                             Shop::Square(0.818f, 0.12f, 0.14f),
                             "Progressive Nitrous Controller.",
                             "Limit Engine Power During Launch and First Half of Run for Limited Traction and No "
                             "Wheelie Bar Cars By Nitrous Flow Control.",
                             {1, 1000},
                             Build::NitrousController,
                             DrawNitrousFlow};
constexpr Controller Blower{"",
                            "BlowerController",
                            {0.838f, 0.095f, 0.11f, 0.19f * 1.78f},
                            "Blower Over/Under Pulley Kit.",
                            "Limit Engine Power for Limited Traction and No Wheelie Bar Cars By Controlling Blower "
                            "Rotational Drive Ratio Speeds.",
                            {1, 1500},
                            Build::NitrousController,
                            DrawPulleys};
constexpr Controller Turbo{"Boost",
                           "BoostController",
                           {0.818f, 0.155f, 0.14f, 0.196f},
                           "Turbo Boost Controller.",
                           "Limit Engine Power During Launch and Run for Limited Traction and No Wheelie Bar Cars With "
                           "Programmable Boost Level Control.",
                           {1, 2000},
                           Build::AdderControl,
                           DrawBoostProgram};

// Whatever is neither nitrous nor turbo counts as a blower. `Adder::None` would too, so the caller
// has to deal with it first.
const Controller& ControllerOf(Adder adder) {
    switch (adder) {
        case Adder::NitrousPlate:
        case Adder::NitrousFogger:
        case Adder::MultiStageNitrous: return Nitrous;
        case Adder::SingleTurbo:
        case Adder::TwinTurbo: return Turbo;
        default: return Blower;
    }
}

}  // namespace

void TuneControl::DrawPart(Gui& gui) {
    const Adder adder = Build::AdderOf(Memory::VehicleID);
    if (adder == Adder::None) return DrawAdderOffers(gui);

    const Controller& controller = ControllerOf(adder);
    gui.Label(Shop::OnScreen(controller.picture), controller.style);
    if (!controller.title.empty()) {
        Shop::DrawTitle(gui, controller.title);
        Shop::DrawPartName(gui, "Controller");
    }
    Shop::DrawTextPanel(gui, controller.description, Shop::PowerManagementAdvice);

    // One purchase serves every kind of adder.
    Shop::Deal deal = Shop::DealFor(Build::NitrousController, 1, controller.price);
    // Any value but 0 means that the controller is there. Testing for 1 would not do, since the
    // nitrous programs keep their number, 1 to 9, in this same field.
    if (Build::NitrousController.Read(Memory::VehicleID) == 0) {
        Shop::DrawDetails(gui, controller.detail);
    } else {
        controller.drawSettings(gui);
        // Set by hand because the deal was made for level 1, while the field may hold a higher
        // program.
        deal.offer = Shop::Offer::Installed;
        deal.installedStatus = "Installed";
        deal.removed = controller.clearedOnRemoval.With(Memory::VehicleID, 0);
    }
    Shop::DrawBuyBlock(gui, deal);
}

}  // namespace kestrune
