/*
 * Draws the page for wheels, tyres and wheel finishes. Choices are written to the preview in
 * `ChassisMenu::VehicleID`, while `Memory::VehicleID` remains the installed car until a build is
 * saved. The camera's focus selects the layout: with no axle in focus the tyre menu shows,
 * otherwise that axle's action button and finishes. Changes raise `Memory::InstallNewWheels`, and
 * those that go beyond the wheels also raise `Memory::DestroyTheCar`.
 */
#include "shop/chassis/ChassisTires.h"

#include "core/LangResolver.h"
#include "core/Memory.h"
#include "garage/hubs/Hubs.h"
#include "garage/scene/GarageCameraControl.h"
#include "platform/scene/Time.h"
#include "shop/Layout.h"
#include "shop/Trade.h"
#include "shop/chassis/OptionRow.h"

namespace kestrune {
namespace {

// A name's place is the number stored in the build, so reordering the list would relabel finishes
// already chosen.
constexpr std::string_view Finishes[] = {"Original",    "Standard Chrome", "Bright Chrome",     "Grey Aluminum",
                                         "Body Color",  "Wing Color",      "Lettering 1 Color", "Lettering 2 Color",
                                         "Gloss Black", "Flat Black"};

constexpr float FlashSeconds = 1.5f;

/// The tops of the two wheel pictures, as shares of the screen's height. They move apart for the focused axle's button.
struct WheelTops {
    float front, rear;
};
// The gap between the tops grows from 0.295 to 0.375 when the front is in focus, and shrinks to
// 0.252 for the rear, which leaves the room below it.
constexpr WheelTops Unfocused{0.135f, 0.43f}, FrontFocused{0.095f, 0.47f}, RearFocused{0.1f, 0.352f};
constexpr float FrontActionOffset = -0.26f;

// Any focus name other than the front axle's counts as the rear.
const Axle* FocusedAxle() {
    if (GarageCameraControl::FocusObject.empty()) return nullptr;
    return GarageCameraControl::FocusObject == FrontAxle.name ? &FrontAxle : &RearAxle;
}

// The width is taken from the computed height, which keeps the button square whatever the screen's
// shape.
bool CameraResetButton(Gui& gui, float x, float y) {
    const Rect corner = At(x, y, 0, 0.2f);
    return gui.Button({corner.x, corner.y, corner.height, corner.height}, "BackButton");
}

/// The car wears the preview on this page only.
void RebuildIfPreviewDiffers() {
    // Raises the flag but never clears it, so a rebuild already asked for stands. A difference in
    // ride height alone does not raise it.
    for (const Axle* axle : {&FrontAxle, &RearAxle})
        if (!axle->IsFitted(Memory::VehicleID, ChassisMenu::VehicleID)) Memory::DestroyTheCar = true;
}

ShopLook FrontmostLook() {
    ShopLook look = ChassisLook;
    look.depth = 1;
    return look;
}

}  // namespace

void DisplayColorMenuTitle(Gui& gui, std::string_view title) {
    gui.Label(At(0.8f, 0.1f, 0.195f, 0.05f), "MainTitle", Tr(title));
}

ChassisTires::ChassisTires() : ShopPage(FrontmostLook()) {}

void ChassisTires::OnOpen() {
    // The order matters: the defaults are checked against the lists, and may change the preview
    // that the last call compares.
    PopulateWheelsLists();
    SetDefaultIndices();
    RebuildIfPreviewDiffers();
}

/// A wheel that this car cannot have gives way to the first one bought.
void ChassisTires::SetDefaultIndices() {
    for (const Axle* axle : {&FrontAxle, &RearAxle}) {
        const int shown = axle->wheel.Read(ChassisMenu::VehicleID);
        // Entry 0 is the fallback when nothing else has been bought, so `wheelsPurchased` must not
        // be empty here.
        if (std::ranges::count(wheelsPurchased, shown) + std::ranges::count(wheelsNotPurchased, shown) == 0)
            ChangePartID(axle->wheel, wheelsPurchased[wheelsPurchased.size() > 1 ? 1 : 0]);
    }
}

void ChassisTires::OnSwitchOff() { RebuildIfPreviewDiffers(); }

void ChassisTires::OnFrame() { flashTimer_ = std::max(0.f, flashTimer_ - Time::Delta()); }

void ChassisTires::DrawPage(Gui& gui) {
    DrawLeftFrame(gui);
    // Fetched once, so a click later in the frame does not change the layout halfway through; the
    // new focus shows in the next frame.
    const Axle* focus = FocusedAxle();
    if (focus) {
        DisplayWheelActionButton(gui, *focus, focus->IsFront() ? FrontActionOffset : 0);
        DisplayWheelCustomizationMenu(gui, *focus);
    } else {
        DisplayTireMenu(gui);
    }
    const WheelTops tops = !focus ? Unfocused : focus->IsFront() ? FrontFocused : RearFocused;
    DisplayWheelWidgets(gui, FrontAxle, tops.front);
    DisplayWheelWidgets(gui, RearAxle, tops.rear);
}

void ChassisTires::DisplayWheelWidgets(Gui& gui, const Axle& axle, float top) {
    gui.Label(Shop::AtLeft(0.012f, top + 0.2f, 0.2f, 0.05f), "PartsText", Tr(axle.caption));

    // A rectangle of no width gives the centre line, and the square button is then set half its
    // height to the left of it.
    const Rect middle = Shop::AtLeft(0.113f, top, 0, 0.1958f);
    const std::string style = fmt::format("{}{}", axle.name, axle.wheel.Read(ChassisMenu::VehicleID));
    // Clicking the picture of the axle already in focus lets go of it.
    if (gui.Button({middle.x - middle.height / 2, middle.y, middle.height, middle.height}, style))
        ChangeFocus(FocusedAxle() == &axle ? nullptr : &axle);

    if (gui.Button(Shop::AtLeft(0.004f, top + 0.055f, 0.03f, 0.08f), "SmallLeftArrow")) StepWheel(axle, -1);
    if (gui.Button(Shop::AtLeft(0.19f, top + 0.055f, 0.03f, 0.08f), "SmallRightArrow")) StepWheel(axle, 1);
}

// Goes round the bought wheels and then the others as one ring. Adding the size before the
// remainder keeps a step back from the start positive: with 5 wheels, (0 - 1 + 5) % 5 = 4. A wheel
// in neither list has place 5, so a step forward lands on entry 1 and a step back on the last.
void ChassisTires::StepWheel(const Axle& axle, int turn) {
    std::vector<int> ring = wheelsPurchased;
    ring.insert(ring.end(), wheelsNotPurchased.begin(), wheelsNotPurchased.end());
    const int shown = axle.wheel.Read(ChassisMenu::VehicleID);
    const auto place = std::ranges::find(ring, shown) - ring.begin();
    ChangeWheel(axle, ring[(place + turn + std::ssize(ring)) % std::ssize(ring)]);
}

void ChassisTires::ChangeWheel(const Axle& axle, int wheelID) {
    std::string& preview = ChassisMenu::VehicleID;
    // Has to be read before the preview is overwritten, for the size comparison at the end.
    const int shown = axle.wheel.Read(preview);
    ChangeFocus(&axle);
    preview = axle.WithWheel(Memory::VehicleID, preview, wheelID);
    Memory::InstallNewWheels = true;
    // A change of size brings another tyre and perhaps another ride height, so new wheels alone
    // are not enough.
    if (GetWheelSize(wheelID) != GetWheelSize(shown)) Memory::DestroyTheCar = true;
}

void ChassisTires::ChangeFocus(const Axle* axle) {
    GarageCameraControl::FocusObject = axle ? axle->name : "";
    // The next axle may have fewer pages, so the menu starts again from the first.
    wheelCustomizationPageIndex_ = 0;
}

void ChassisTires::DisplayWheelCustomizationMenu(Gui& gui, const Axle& axle) {
    const auto pages = axle.DetermineWhichWheelCustomizationsAreAllowed(axle.wheel.Read(ChassisMenu::VehicleID));
    // The button is drawn in both cases; it moves aside when the finishes need the right frame.
    if (pages.empty() ? CameraResetButton(gui, 0.85f, 0.14f) : CameraResetButton(gui, 0.665f, 0.54f))
        ChangeFocus(nullptr);
    if (pages.empty()) return;

    DrawRightFrame(gui);
    const int last = static_cast<int>(pages.size()) - 1;
    int& index = wheelCustomizationPageIndex_;
    // Limited before the arrows are drawn, whose conditions then keep the index within `pages`.
    index = std::min(index, last);
    index += Shop::RightFrameArrows(gui, 0.305f, index > 0, index < last);
    const auto& [title, finish] = pages[index];
    DisplayColorMenuTitle(gui, title);
    DisplayWheelColorOptions(gui, finish);
}

void ChassisTires::DisplayWheelColorOptions(Gui& gui, Field finish) {
    for (int id = 0; id < std::ssize(Finishes); ++id) {
        const float y = 0.16f + Shop::OptionPitch * static_cast<float>(id);
        // Read again for each row, so a click higher up already unmarks the old choice further
        // down in the same frame.
        const bool chosen = id == finish.Read(ChassisMenu::VehicleID);
        const Rect box = At(0.812f, y, 0, 0);
        // The chosen finish's name is only read, so it may reach further right than a button's.
        const Rect caption = At(0.838f, y - 0.0025f, chosen ? 0.15f : 0.1f, 0.05f);
        if (Shop::OptionRow(gui, {box.x, box.y}, caption, Finishes[id], chosen)) {
            ChangePartID(finish, id);
            flashTimer_ = FlashSeconds;
        }
    }
}

// Touches the preview alone; the installed car keeps its old part until `SaveInstallation`.
void ChassisTires::ChangePartID(Field field, int id) {
    field.Write(ChassisMenu::VehicleID, id);
    Memory::InstallNewWheels = true;
}

void ChassisTires::SaveInstallation(const std::string& build) {
    Shop::Install(build);
    Shop::KeepPurchase();
    // Both flags are raised whatever was changed, so there is no need to compare the saved build
    // with the old one.
    Memory::InstallNewWheels = Memory::DestroyTheCar = true;
}

}  // namespace kestrune
