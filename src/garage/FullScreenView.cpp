/*
 * Turns short one-finger touches on the car into steps of the full-screen view. OnFrame remembers
 * where a touch began and calls Tap if it ends close by. Tap sets the shared flags in Memory and
 * TBOrbit, and OnGui reads them to draw the button that clears them again.
 */
#include "garage/FullScreenView.h"

#include "core/GoldPurchaseDialog.h"
#include "core/Memory.h"
#include "core/Overlays.h"
#include "core/ScreenNames.h"
#include "garage/TBOrbit.h"
#include "mainmenu/MenuWidgets.h"
#include "platform/base/Strings.h"
#include "platform/gui/GuiSystem.h"
#include "platform/input/Input.h"

namespace kestrune {
namespace {

constexpr float TapSlack = 10;  ///< pixels on each axis; a touch that moves further is a drag

bool ShowsCar(std::string_view screen) {
    return IsDealershipScreen(screen) ||
           IsOneOf(screen, {"GarageMyCar", "BodyMenu", "ChassisMenu", "ChassisBrakes", "ChassisCage", "ChassisBars",
                            "ChassisSuspension", "ChassisTires", "PaintSprayBody", "PaintGraphics", "WindowSticker",
                            "PaintPurchaseGraphics", "PaintPurchasePaint", "PaintHood", "PaintBody", "PaintWeight",
                            "PaintWing"});
}

// In full screen, taps count only until the button is up. Outside it they need a login.
bool TakesTaps() {
    if (UIImageSpinner::IsLoading() || GoldPurchaseDialog::isDisplayingConfirmGoldPurchaseDialog) return false;
    return ShowsCar(Memory::GameScreen) && (Memory::FullScreen ? !Memory::FullScreenBack : Memory::LoggedIn == 1);
}

void Tap() {
    // This must copy the flag before the next line sets it. The first tap then leaves it false,
    // and the second finds full screen on and brings up the button. The other way round, one tap
    // would do both.
    Memory::FullScreenBack = Memory::FullScreen;
    if (Memory::FullScreenDelay <= 0) Memory::FullScreen = TBOrbit::FullScreen = true;
}

}  // namespace

void FullScreenView::OnFrame() {
    // A second finger drops the pending tap, so a pinch that ends with one finger left on the
    // glass does not count.
    if (Input::Touches().size() != 1 || !TakesTaps()) return tapStart_.reset();
    const Touch& touch = Input::Touches().front();
    const Vec2 point = touch.GuiPosition();
    if (touch.phase == Touch::Phase::Began) {
        // The answer to a question in the middle of the screen is no tap on the car.
        const bool onCar =
            (Memory::FullScreen || At(0.3f, 0.3f, 0.4f, 0.4f).Contains(point)) && !GuiSystem::IsOnButton(point);
        tapStart_ = onCar ? std::optional(point) : std::nullopt;
    } else if (touch.phase == Touch::Phase::Ended && tapStart_) {
        // Both axes must stay under the limit: 9 pixels across and 9 down is still a tap, 10 on
        // either axis is not.
        if (glm::all(glm::lessThan(glm::abs(point - *tapStart_), Vec2(TapSlack)))) Tap();
    }
}

void FullScreenView::OnGui(Gui& gui) {
    if (!Memory::FullScreen || !Memory::FullScreenBack || UIImageSpinner::IsLoading()) return;
    gui.Use("GUI_ColorPicker", 2);
    if (gui.Button(CornerButtonRect(), "Back"))
        Memory::FullScreen = Memory::FullScreenBack = TBOrbit::FullScreen = false;
}

}  // namespace kestrune
