/*
 * Sells rear wings, and hosts the accessory menus as a second view of the same page. The wing on
 * show is wingID, which Show sets along with the flag for the preview. Standard wings are owned by
 * style and stepped through three ids at a time, premium ones are owned and stepped through
 * singly. In DrawPage the left arrows come first, as they decide which of the two views is drawn.
 */
#include "shop/body/PaintWing.h"

#include "core/LangResolver.h"
#include "shop/Layout.h"
#include "shop/Trade.h"
#include "shop/body/PremiumParts.h"

namespace kestrune {
namespace {

constexpr int Variants = 3, LastStyle = 3, StandardWingAmount = Variants * LastStyle;
constexpr Shop::Price StylePrice{.gold = 1, .cash = 1500};

/// On some bodies the wing's digit chooses other things.
const char* GetWingPartName(int style) {
    // The style indexes four names, so it must be 0 to 3.
    switch (Memory::GetVehicleBodyId()) {
        case 92: return std::array{"", "Front Splitter", "Wing", "Front Splitter & Wing"}[style];
        case 93: return std::array{"", "Time Machine Body", "Standard Body", "Deluxe Body"}[style];
        case 94: return std::array{"", "Front Splitter", "Wing", "Police Accessories"}[style];
        default: return std::array{"No Wing", "Wing Style 1", "Wing Style 2", "Wing Style 3"}[style];
    }
}

// Rounds up, so 0 stays 0, wings 1 to 3 give style 1, 4 to 6 style 2 and 7 to 9 style 3.
constexpr int StyleOf(int wing) { return (wing + Variants - 1) / Variants; }
int OwnedStyle() { return StyleOf(Build::Wing.Read(Memory::VehiclePartsInventory)); }
bool IsPremium(int wing) { return wing > StandardWingAmount; }
// Steps of three keep the variant, as in 2, 5, 8; the minimum stops the next step at the first
// premium wing.
int WingAfter(int wing) { return IsPremium(wing) ? wing + 1 : std::min(wing + Variants, FirstPremiumID::Wing); }

void Show(int wing) {
    WingPreview::wingID = wing;
    Memory::InstallNewWing = true;
}

/// The page opens on something to buy, a premium wing if there is one.
int FirstOffer(int highest) {
    for (int wing = FirstPremiumID::Wing; wing <= highest; ++wing) {
        if (!Premium::Wings.Owns(wing)) return wing;
    }
    // The first variant of the next style: owning style 1 gives wing 4. With the last style owned,
    // the fitted wing is shown.
    return OwnedStyle() < LastStyle ? OwnedStyle() * Variants + 1 : Memory::GetVehicleWingID();
}

void HandleLegacyWings(Gui& gui, int wing) {
    Shop::DrawPartName(gui, GetWingPartName(StyleOf(wing)));
    const bool installed = Memory::GetVehicleWingID() == wing;
    // Ownership goes by style but fitting by exact wing, so with wing 4 fitted, wing 5 is owned
    // and not installed. The -1 matches no style, which leaves "Installed" to the test before it.
    const Shop::Deal deal{installed ? Shop::Offer::Installed : Shop::OfferFor(StyleOf(wing), OwnedStyle(), -1),
                          StylePrice, Build::Wing.With(Memory::VehicleID, wing)};
    if (!Shop::DrawBuyBlock(gui, deal)) return;
    // The last wing's digit is also the marker that refers to the record.
    Memory::VehicleExtendedID.wingID = wing;
    Memory::DestroyTheCar = true;
}

void HandlePremiumWings(Gui& gui, int wing, const std::function<void()>& onBought) {
    Premium::Part part{Premium::Wings, wing, Build::Wing.With(Memory::VehicleID, Build::ExtendedPartMarker)};
    part.extended.wingID = wing;
    Shop::DrawPartName(gui, Premium::NameOf(part, "Premium Wing Style"));
    if (const bool installed = Memory::GetVehicleWingID() == wing; installed || part.kind.Owns(wing))
        Premium::DrawOwned(gui, part, installed);
    else
        Premium::DrawOffer(gui, part, onBought);
}

}  // namespace

void PaintWing::ChooseFirstPart() {
    totalWingAmount = ResourceFiles().GetWingAmount(Memory::GetVehicleBodyId());
    // Read before Show replaces wingID. A premium wing leaves the offset as it was.
    if (!IsPremium(wingID)) standardWingIDOffset = wingID % Variants;
    Show(FirstOffer(totalWingAmount));
    accessories_.Reset();
}

/// The car gets its own parts back.
void PaintWing::OnSwitchOff() { Memory::InstallNewWing = Memory::InstallNewAccessory = true; }

void PaintWing::DrawPage(Gui& gui) {
    // A gold purchase can finish after the page is gone, hence WhileAlive around a callback that
    // uses this page.
    const auto onBought = WhileAlive([this] {
        Show(Memory::GetVehicleWingID());
        accessories_.Refresh();
    });
    DrawFrames(gui);
    Shop::DrawLeftTitle(gui, "Details", Shop::BodyTitleX);
    // A change of view puts the fitted wing back, so one that was merely looked at does not stay
    // on the car among the accessories.
    if (accessories_.DrawMenuArrows(gui)) Show(Memory::GetVehicleWingID());
    accessories_.IsOpen() ? accessories_.HandleAccessoriesGUI(gui, onBought) : HandleWingsGUI(gui, onBought);
}

int PaintWing::WingBefore(int wing) const {
    // Offsets 0, 1 and 2 lead back to wings 9, 8 and 7.
    if (wing == FirstPremiumID::Wing) return StandardWingAmount - standardWingIDOffset;
    return IsPremium(wing) ? wing - 1 : std::max(wing - Variants, 0);
}

void PaintWing::HandleWingsGUI(Gui& gui, const std::function<void()>& onBought) const {
    // The standard wings are on offer even if the body's files name fewer, so the bound is at
    // least 9.
    const bool more = WingAfter(wingID) <= std::max(totalWingAmount, StandardWingAmount);
    if (const int turn = Shop::RightFrameArrows(gui, Shop::PartArrowsTop, wingID > 0, more))
        Show(turn > 0 ? WingAfter(wingID) : WingBefore(wingID));

    gui.Label(Shop::AtLeft(0.015f, 0.18f, 0.195f, 0.25f), "MainTitle",
              Tr("Rear Wings Provide Stability, Improved Aerodynamics & Increased Traction."));
    Shop::DrawTitle(gui, "Rear Wing");
    gui.Label(At(0.803f, 0.17f, 0.17f, 0.16f), "Wing1");
    IsPremium(wingID) ? HandlePremiumWings(gui, wingID, onBought) : HandleLegacyWings(gui, wingID);
}

}  // namespace kestrune
