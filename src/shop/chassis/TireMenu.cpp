/*
 * Shows and sells the tyres of one axle at a time. The tyre on show is read from the preview
 * build, and the arrows change it there, while "Installed" and the fixed-size check of the
 * purchase button go by the car's own build. A paid purchase copies just that axle's tyre into the
 * car's build. Axles whose previewed wheel has a fixed size are left out, and with neither axle on
 * offer nothing is drawn.
 */
#include "core/LangResolver.h"
#include "core/Memory.h"
#include "garage/hubs/Hubs.h"
#include "mainmenu/MainMenu.h"
#include "shop/Layout.h"
#include "shop/Trade.h"
#include "shop/chassis/ChassisTires.h"

// Tyres are bought with cash and never kept: each change costs the new tyre's price.
namespace kestrune {
namespace {

struct RearTire {
    std::string_view name;
    float height, width;  ///< inches; 0 where they are not told
    std::string_view style;
    float pictureWidth, pictureHeight;  ///< shares of the screen's height
    int cash;
};

// The index is the tyre's digit in the build, so reordering the rows would change the tyres of
// existing builds. The street tyre costs nothing and has no measurements to show.
constexpr RearTire RearTires[] = {
    {"Street Tires", 0, 0, "TiresStreet", 0.2f, 0.2f, 0},
    {"x235 Drag Radials", 26, 8.5f, "TiresRadial", 0.2f, 0.2f, 400},
    {"x275 Drag Radials", 28, 10.5f, "TiresRadial", 0.2f, 0.2f, 450},
    {"315 Drag Radials", 30, 11.5f, "TiresRadial", 0.2f, 0.2f, 500},
    {"28x10.5 Slicks", 28, 10.5f, "TiresSlicks", 0.14f, 0.18f, 400},
    {"29.5x10.5 Slicks", 29.5f, 10.5f, "TiresSlicks", 0.15f, 0.2f, 500},
    {"29.5x10.5W Slicks", 29.5f, 11.2f, "TiresSlicks", 0.18f, 0.2f, 500},
    {"33x10.5W Slicks", 33, 11.2f, "TiresSlicks", 0.18f, 0.22f, 600},
    {"33x15 Slicks", 33, 15, "TiresSlicks", 0.22f, 0.22f, 700},
    {"34.5x17 Slicks", 34.5f, 17, "TiresSlicks", 0.24f, 0.24f, 900},
};
constexpr int LastRearTire = std::ssize(RearTires) - 1;

// Id 0 is 28 inches and id 5 is 23; the small ones, from id 3, start at 25.
constexpr int TallestFrontTire = 28;  ///< inches; each id is one less
constexpr int FirstSmallFrontTire = 3, LastFrontTire = 5, FrontTireCash = 400;

/// All three are shares of the screen's height.
void DrawTire(Gui& gui, std::string_view style, float middleY, float width, float height) {
    const Rect middle = At(0.888f, middleY - height / 2, 0, height);
    // The width is also taken from the screen's height, so the picture keeps its proportions on
    // any screen shape. On 1920 by 1080, a width of 0.2 gives 216 pixels, 108 on each side of the
    // middle.
    const float pixels = width * ScreenSize().y;
    gui.Label({middle.x - pixels / 2, middle.y, pixels, middle.height}, style);
}

/// Gives the price, as does its twin.
int DisplayRearTireInfo(Gui& gui, int id) {
    const RearTire& tire = RearTires[id];
    DrawTire(gui, tire.style, 0.27f, tire.pictureWidth, tire.pictureHeight);
    DisplayColorMenuTitle(gui, "Rear Tires");
    std::string text(tire.name);
    if (tire.height > 0) text += fmt::format("\n\n{}\" Inches Tall\n{}\" Inches Wide", tire.height, tire.width);
    gui.Label(At(0.788f, 0.455f, 0.2f, 0.05f), "PartsText", text);
    return tire.cash;
}

int DisplayFrontTireInfo(Gui& gui, int id) {
    // The picture shrinks with the tyre, from 0.2 for id 0 to 0.175 for id 5.
    const float side = 0.2f - 0.005f * static_cast<float>(id);
    DrawTire(gui, "FrontWheel", 0.25f, side, side);
    DisplayColorMenuTitle(gui, "Front Tires");
    const char* effect = id < FirstSmallFrontTire ? "Tall Front Tires Slow Vehicle Reaction Time Reducing Red Lights"
                                                  : "Small Diameter Front Tires Improve Vehicle Reaction Time";
    gui.Label(At(0.808f, 0.425f, 0.16f, 0.05f), "PartsText",
              Tr(fmt::format("{}\" Front Tires", TallestFrontTire - id)) + "\n\n" + Tr(effect));
    return FrontTireCash;
}

/// True when the tyre has been paid for.
bool DisplayTirePurchaseButton(Gui& gui, const Axle& axle, int tire, int cash) {
    const Rect button = At(0.817f, 0.63f, 0.14f, 0.075f);
    // This is the wheel on the car, not the previewed one. A preview with an ordinary wheel brings
    // up the tyres, but while the car still wears a fixed-size wheel none can be bought.
    if (IsFixedSizeWheel(axle.wheel.Read(Memory::VehicleID))) {
        gui.Label(At(0.817f, 0.61f, 0.14f, 0.075f), "PartsText",
                  fmt::format("<color=red>{}</color>", Tr("Must install a different wheel first")));
    } else if (tire == axle.tire.Read(Memory::VehicleID)) {
        Shop::Status(gui, button, "Installed");
    } else {
        gui.Label(At(0.807f, 0.565f, 0.16f, 0.075f), "CashLabel", Shop::PriceText(cash, " Cash"));
        if (!Shop::Action(gui, button, "Purchase")) return false;
        // A free tyre skips the payment. When the cash does not suffice, the message is set and
        // the result stays false, so the caller saves nothing.
        if (cash == 0 || Memory::SubtractModCash(cash)) return true;
        MainMenu::PopUpText = "Not Enough Cash.";
    }
    return false;
}

/// The tyre that an arrow steps to, if one was pressed.
std::optional<int> DisplayTireArrows(Gui& gui, int displayedTireID, int maxTireID) {
    if (displayedTireID > 0 && gui.Button(At(0.78f, 0.225f, 0.03f, 0.08f), "SmallLeftArrow"))
        return displayedTireID - 1;
    if (displayedTireID < maxTireID && gui.Button(At(0.966f, 0.225f, 0.03f, 0.08f), "SmallRightArrow"))
        return displayedTireID + 1;
    return std::nullopt;
}

bool OffersTires(const Axle& axle) { return !IsFixedSizeWheel(axle.wheel.Read(ChassisMenu::VehicleID)); }

}  // namespace

void ChassisTires::DisplayTireMenu(Gui& gui) {
    const bool frontOffered = OffersTires(FrontAxle), rearOffered = OffersTires(RearAxle);
    if (!frontOffered && !rearOffered) return;
    // With one axle on offer the page is forced to it; with both, the player's last choice stands.
    if (frontOffered != rearOffered) activeTirePage_ = frontOffered ? &FrontAxle : &RearAxle;

    const Axle& axle = *activeTirePage_;
    const bool front = axle.IsFront();
    const int tire = axle.tire.Read(ChassisMenu::VehicleID);
    DrawRightFrame(gui);
    const int cash = front ? DisplayFrontTireInfo(gui, tire) : DisplayRearTireInfo(gui, tire);
    // Starts from the car's own build and not from the preview, so a wheel that is merely being
    // tried on is not saved along with the tyre.
    if (DisplayTirePurchaseButton(gui, axle, tire, cash)) SaveInstallation(axle.tire.With(Memory::VehicleID, tire));

    if (const auto next = DisplayTireArrows(gui, tire, front ? LastFrontTire : LastRearTire))
        ChangePartID(axle.tire, *next);
    // The rear page comes first and the front page second, so at most one arrow is enabled and its
    // direction need not be checked. Neither is enabled when the other axle has no tyres on offer.
    if (Shop::RightFrameArrows(gui, Shop::PartArrowsTop, front && rearOffered, !front && frontOffered) != 0)
        activeTirePage_ = front ? &RearAxle : &FrontAxle;
}

}  // namespace kestrune
