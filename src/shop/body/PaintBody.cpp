/*
 * Offers two ride heights, one at a time, with a description and a buy block. The height on show
 * is Memory::PartIndex, which DrawPage reads after drawing the arrows and uses for the texts, the
 * availability and the deal.
 */
#include "shop/body/PaintBody.h"

#include "core/Memory.h"
#include "shop/Layout.h"
#include "shop/Trade.h"

namespace kestrune {
namespace {

constexpr int Gasser = 1, Slammed = 2;
constexpr Shop::Levels Heights{Gasser, Slammed};
constexpr Shop::Price HeightPrice{.gold = 1, .cash = 2500};

bool IsAvailable(int height) {
    // Slammed alone can be ruled out, and only while a big wheel is fitted that does not allow it.
    return height != Slammed || !Memory::HasBigWheelInstalled() || Memory::IsBigWheelSlammedAvailable();
}

const char* DescriptionOf(int height) {
    if (!IsAvailable(height)) return "Not available due to wheel selection.";
    return height == Gasser
               ? "Raised Front End, additional ground clearance & better Weight Transfer During Launch."
               : "Lowered All Four Corners. Great for High Speed Stability, Aerodynamics and Consistent Launches.";
}

}  // namespace

void PaintBody::ChooseFirstPart() { Heights.Admit(Build::RideHeight.Read(Memory::VehicleID)); }

void PaintBody::DrawPage(Gui& gui) {
    DrawFrames(gui);
    Shop::DrawArrows(gui, Heights);
    const int height = Memory::PartIndex;
    const char* name = height == Gasser ? "Gasser" : "Slammed";
    Shop::DrawLeftTitle(gui, "Details", Shop::BodyTitleX);
    Shop::DrawDescription(gui, DescriptionOf(height));
    Shop::DrawTitle(gui, "Ride Height");
    gui.Label(At(0.803f, 0.17f, 0.17f, 0.16f), name);
    Shop::DrawPartName(gui, name, Shop::Words::AsWritten);
    // An unavailable height gets no buy block; the description has already given the reason.
    if (!IsAvailable(height)) return;

    Shop::Deal deal = Shop::DealFor(Build::RideHeight, height, HeightPrice);
    // Height 0 is neither of the two on sale, so this is the build without either.
    deal.removed = Build::RideHeight.With(Memory::VehicleID, 0);
    if (Shop::DrawBuyBlock(gui, deal)) Memory::DestroyTheCar = true;
}

}  // namespace kestrune
