/*
 * Draws the pro tuning page in one of two forms, chosen at each draw by the car's ProTune field.
 * At 0 it is an offer, with a price and plates that light up in turn; otherwise it shows the mode
 * plates, the chassis hint and the "Options" button. The purchase writes mode 1, which leads to
 * the second form. bReset says whether the options are open, and panel_ what is open beside them.
 */
#include "shop/tuning/TuneTune.h"

#include "core/LangResolver.h"
#include "core/Memory.h"
#include "platform/device/Screen.h"
#include "platform/scene/Time.h"
#include "shop/Layout.h"
#include "shop/Trade.h"

namespace kestrune {
namespace {

constexpr int Modes = 6;
constexpr int TuningDepth = 2;  ///< in front of the hub
constexpr Shop::Price ProTuningPrice{1, 5000};

// The mode is part of the style's name, as in "TuneLabel3" and "TuneButton3", so the skin needs
// both for each mode.
std::string PlateStyle(int mode, bool lit) { return fmt::format("{}{}", lit ? "TuneLabel" : "TuneButton", mode); }

void DisplayTuneOptions(Gui& gui) {
    for (int mode = 1; mode <= Modes; ++mode) {
        // The offset fades along the row: mode 1 takes all of it, mode 6 none, and with an offset
        // of 50 mode 3 moves by 50 * 3 / 5 = 30. The product has to come first, as (Modes - mode)
        // / (Modes - 1) alone is an integer division and gives 0 from mode 2 on.
        const auto inset = static_cast<float>(Memory::OffsetLeft * (Modes - mode) / (Modes - 1));
        const Rect plate = At(0.022f + 0.16f * static_cast<float>(mode - 1), 0.135f, 0.15f, 0.085f).Moved(inset, 0);
        if (mode == Build::ProTune.Read(Memory::VehicleID))
            gui.Label(plate, PlateStyle(mode, true));
        else if (gui.Button(plate, PlateStyle(mode, false)))
            Shop::Install(Build::ProTune.With(Memory::VehicleID, mode));
    }
}

}  // namespace

void TuneTune::DrawPage(Gui& gui) {
    if (Build::ProTune.Read(Memory::VehicleID) == 0) return DrawOffer(gui);

    gui.SetDepth(TuningDepth);
    gui.Label(At(0, 0.044f, 1, 0.3f), "TuneShade");
    gui.Label(Shop::AtLeft(0.004f, 0.075f, 0.125f, 0.05f), "MainTitle", "Engine:");
    DisplayTuneOptions(gui);
    gui.Label(Shop::AtLeft(0, 0.23f, 1, 0.05f), "MainTitle",
              Tr("Chassis: Drag Icon To Adjust Instant Center and Ballast Position. Upper Left : Traction, Lower Right "
                 ": Stability"));
    if (bReset) DrawResetButtons(gui);
    if (gui.Button(Shop::AtLeft(0.022f, 0.29f, 0.15f, 0.085f), "PartsButton", "Options")) {
        // The panel is cleared on opening and closing alike, so the options open without one left
        // from last time.
        bReset = !bReset;
        panel_ = Panel::None;
    }
}

void TuneTune::DrawOffer(Gui& gui) {
    DrawFrames(gui);
    // The page's own names are shown as written.
    Shop::DrawTextPanel(gui, "Professional Engine and Chassis Tuning.",
                        "Tune Your Race Car For Maximum Reliability or Extreme Performance.", Shop::Words::AsWritten);
    gui.Label(Shop::AtLeft(Shop::BodyTitleX, 0.0925f, 0.195f, 0.05f), "MainTitle", "Tune Mode");
    CycleColorsOnTuneOptionsForNonTunedCar(gui);
    gui.Label(At(0.792f, 0.0925f, 0.195f, 0.05f), "MainTitle", "Unlimited");
    gui.Label(At(0.828f, 0.145f, 0.12f, 0.12f * Screen::Width() / Screen::Height()), "TuneIcon");  // square
    gui.Label(At(0.788f, 0.365f, 0.2f, 0.05f), "PartsText", "Pro Tuning");

    Shop::Deal deal{Shop::Offer::CashOrGold, ProTuningPrice, Build::ProTune.With(Memory::VehicleID, 1)};
    // Puts the clock back, so that a later offer starts from mode 1 again.
    deal.payload.onBought = WhileAlive([this] { TuneCount = 0; });
    deal.shortOfGold = Shop::Words::AsWritten;
    Shop::DrawBuyBlock(gui, deal);
}

void TuneTune::CycleColorsOnTuneOptionsForNonTunedCar(Gui& gui) {
    constexpr int Period = 2 * (Modes - 1);  // up the column and down again
    // A frame has several GUI events, and a pointer adds more: the clock keeps time once a frame.
    if (gui.Is(GuiEvent::Kind::Repaint)) TuneCount += Time::Delta();
    // Keeps step within 0 to 10, and lit thereby within 1 to 6: step 4 lights mode 5, and step 7
    // lights 1 + min(7, 3) = 4 on the way down.
    if (TuneCount > Period) TuneCount = 0;
    const int step = static_cast<int>(TuneCount), lit = 1 + std::min(step, Period - step);
    // Mode 1 stands at the bottom, 0.605 down, and mode 6 at the top, 0.15 down.
    for (int mode = 1; mode <= Modes; ++mode)
        gui.Label(Shop::AtLeft(0.032f, 0.15f + 0.091f * static_cast<float>(Modes - mode), 0.16f, 0.09f),
                  PlateStyle(mode, mode == lit));
}

}  // namespace kestrune
