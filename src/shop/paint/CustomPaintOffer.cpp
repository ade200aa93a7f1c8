/*
 * Draws the purchase page: frames, texts, then the buy block for a deal built from the car's id.
 * While the buy block returns false, nothing follows; once it returns true, the top layer is
 * selected and the submenu `nextPage_` opens.
 */
#include "shop/paint/CustomPaintOffer.h"

#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "garage/TBOrbit.h"
#include "shop/Layout.h"
#include "shop/Trade.h"
#include "shop/paint/PaintCar.h"

namespace kestrune {
namespace {

constexpr Shop::Price CustomPaintPrice{.gold = 5, .cash = 5000};
// The colour picker's `SetFinish` keeps 4 within the pair 3, 4, so a swatch that is not matte
// turns it into 3.
constexpr int FirstFinish = 4;  ///< matte, until a swatch is picked

}  // namespace

void CustomPaintOffer::DrawPage(Gui& gui) {
    DrawFrames(gui);
    Shop::DrawLeftTitle(gui, "Options", 0.005f);
    Shop::DrawDescription(gui, "Custom Color, Graphics Location & Scale Control.");
    Shop::DrawTitle(gui, "Add Custom Paint");
    gui.Label(At(0.805f, 0.185f, 0.17f, 0.16f), "GraphicsIcon");
    Shop::DrawPartName(gui, "And Graphics");

    // The finish goes into the id that already has the new mark, so one build carries both
    // changes.
    const std::string painted = Build::PaintFinish.With(Build::CustomPaintMark.With(Memory::VehicleID, 0), FirstFinish);
    const Shop::Deal deal{.offer = Shop::Offer::CashOrGold,
                          .price = CustomPaintPrice,
                          .build = painted,
                          .onPaidWithCash = PaintCar::SavePaint};
    if (!Shop::DrawBuyBlock(gui, deal)) return;
    Memory::SelectedLettering = 1;
    Memory::DestroyTheCar = true;
    MenuDriver::ActivateSub(nextPage_);
}

void PaintPurchasePaint::OnOpen() { TBOrbit::GraphicsMenu = false; }

}  // namespace kestrune
