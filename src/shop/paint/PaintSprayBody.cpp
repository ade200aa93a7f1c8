/*
 * Draws a page with two sides, the body's colour and an offer of window stickers, with the lights
 * button on both. Memory::PartIndex holds the side. A choice or purchase builds a changed copy of
 * the current build string and passes it to Shop to install or sell. Once the build has stickers,
 * the sticker side gives way to the WindowSticker page.
 */
#include "shop/paint/PaintSprayBody.h"

#include "core/LangResolver.h"
#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "shop/Layout.h"
#include "shop/Trade.h"

namespace kestrune {
namespace {

constexpr int StickersGoldPrice = 5;

/// By `Build::Headlights`.
constexpr std::array Lights{"Lights: Off",    "Lights: Factory", "Lights: HID",  "Lights: Red",    "Lights: Orange",
                            "Lights: Yellow", "Lights: Green",   "Lights: Blue", "Lights: Purple", "Lights: Magenta"};

void DrawLightsButton(Gui& gui) {
    const std::optional<int> lights = Build::Headlights.TryRead(Memory::VehicleID);
    // A build without a readable headlight value gets no button, and the early return keeps the
    // lines below from using an empty optional.
    if (!lights || !Shop::Action(gui, Shop::AtLeft(0.222f, 0.08f, 0.16f, 0.072f), Lights[*lights])) return;
    // Steps through the ten names and wraps: from 9, Magenta, (9 + 1) % 10 leads back to 0, Off.
    Shop::Install(Build::Headlights.With(Memory::VehicleID, (*lights + 1) % std::ssize(Lights)));
    Memory::InstallHeadLights = true;
}

void DrawColorTitles(Gui& gui) {
    Shop::DrawLeftTitle(gui, "Custom Color", 0);
    Shop::DrawTitle(gui, "Standard");
    gui.Label(At(0.788f, Memory::OffsetLeft > 0 ? 0.5725f : 0.54f, 0.2f, 0.05f), "PartsText", Tr("Dazeroed"));
}

void DrawStickerOffer(Gui& gui) {
    Shop::DrawLeftTitle(gui, "Customization", 0);
    Shop::DrawDescription(gui, "Custom Sticker Colors, Fonts, Sizes, & More.");
    gui.Label(At(0.8025f, 0.0925f, 0.195f, 0.05f), "MainTitle", Tr("Window Stickers"));
    gui.Label(At(0.803f, 0.16f, 0.17f, 0.385f), "WindowStickers");

    const Shop::BuyRows rows;
    gui.Label(rows.Label(0.57f), "GoldLabel",
              fmt::format("{}{}{}", Tr("All Styles $"), StickersGoldPrice, Tr(" Gold")));
    // The button is asked first so that it is still drawn while a purchase is running; a tap is
    // then ignored.
    if (Shop::Action(gui, rows.Button(0.635f), "Purchase") && !Memory::PurchaseInProgress)
        Shop::BuyWithGold(StickersGoldPrice, Build::WindowStickers.With(Memory::VehicleID, 1));
}

}  // namespace

void PaintSprayBody::DrawPage(Gui& gui) {
    const bool colors = Memory::PartIndex == ColorSide;
    // Comes before any drawing, so nothing of this page appears in the frame that switches over.
    // Any index but ColorSide counts as the sticker side.
    if (!colors && Build::WindowStickers.Read(Memory::VehicleID) != 0) return MenuDriver::ActivateSub("WindowSticker");

    DrawFrames(gui);
    DrawLightsButton(gui);
    colors ? DrawColorTitles(gui) : DrawStickerOffer(gui);
    const bool hasWindows = Memory::IsSteelBody() || Memory::IsProMod();
    // With two sides either arrow leads to the other, so the direction is not looked at.
    if (hasWindows && Shop::RightFrameArrows(gui, Shop::PaintArrowsTop))
        Memory::PartIndex = colors ? StickerSide : ColorSide;
}

}  // namespace kestrune
